/*
 * Works on MIDI note numbers and on pitch classes, which are note numbers reduced to 0..11. Scales
 * hold offsets from a tonic, while a parsed chord holds absolute pitch classes, so chord tests
 * need no tonic but scale tests do. ParseChord builds the chords that the consonance tests and
 * NearestChordTone then compare against pitches.
 */
#include "audio/harmony.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tolvarin::audio {

namespace {

// The second modulo is needed because % keeps the sign: -1 % 12 is -1, which becomes 11.
int PitchClass(int pitch) {
  return ((pitch % 12) + 12) % 12;
}

bool InScale(int pitch, const Scale& scale, int tonic) {
  return std::find(scale.begin(), scale.end(), PitchClass(pitch - tonic)) != scale.end();
}

// Rounds down where plain division would round towards zero, so FloorDiv(-1, 7) is -1. b must be
// positive.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int NoteNumber(std::string_view name) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note name");
  // pc is left unwrapped so an accidental can cross the octave: "Cb4" gives 60 - 1 = 59, the B
  // below.
  int pc = kLetters[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    pc += 1, ++i;
  else if (name[i] == 'b')
    pc -= 1, ++i;
  if (i >= name.size()) throw std::invalid_argument("bad note name");
  const int octave = std::stoi(std::string(name.substr(i)));
  return 12 * (octave + 1) + pc;
}

// With the major scale on 60, degree 8 has index 7, octave 1 and gives 72; degree 0 has index -1,
// octave -1 and gives 60 - 12 + 11 = 59. The scale must not be empty.
int DegreePitch(const Scale& scale, int tonic, int degree) {
  const int n = static_cast<int>(scale.size());
  const int index = degree - 1;
  const int octave = FloorDiv(index, n);
  return tonic + 12 * octave + scale[index - octave * n];
}

// Moves before testing, so from a pitch outside the scale the first step lands on the next scale
// note down. The search ends only if the scale has an entry in 0..11.
int ScaleStepBelow(const Scale& scale, int tonic, int pitch, int steps) {
  int p = pitch;
  for (int s = 0; s < steps; ++s) {
    do --p;
    while (!InScale(p, scale, tonic));
  }
  return p;
}

int ScaleStepAbove(const Scale& scale, int tonic, int pitch, int steps) {
  int p = pitch;
  for (int s = 0; s < steps; ++s) {
    do ++p;
    while (!InScale(p, scale, tonic));
  }
  return p;
}

Chord ParseChord(std::string_view symbol, const Scale& scale, int tonic) {
  const auto fail = [&] { throw std::invalid_argument("unknown chord \"" + std::string(symbol) + "\""); };
  std::string_view rest = symbol;
  int shift = 0;
  if (!rest.empty() && (rest[0] == 'b' || rest[0] == '#')) {
    shift = rest[0] == 'b' ? -1 : 1;
    rest.remove_prefix(1);
  }
  // Longer numerals stand before their own prefixes; with "v" first, "vii" would be read as degree
  // 5 with a leftover "ii".
  static constexpr std::string_view kNumerals[] = {"vii", "iii", "vi", "iv", "ii", "v", "i"};
  static constexpr int kDegrees[] = {7, 3, 6, 4, 2, 5, 1};
  int degree = 0;
  bool major = false;
  for (int k = 0; k < 7 && degree == 0; ++k) {
    const std::string_view numeral = kNumerals[k];
    if (rest.size() < numeral.size()) continue;
    std::string head(rest.substr(0, numeral.size()));
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != numeral) continue;
    const bool allUpper = std::all_of(head.begin(), head.end(), [](char c) { return std::isupper(c); });
    const bool allLower = head == lower;
    if (!allUpper && !allLower) fail();
    degree = kDegrees[k];
    major = allUpper;
    rest.remove_prefix(numeral.size());
  }
  if (degree == 0 || static_cast<int>(scale.size()) < 7) fail();

  const int root = PitchClass(tonic + scale[degree - 1] + shift);
  // Sevenths extend the triad, while "o" and the sus suffixes replace it, so the numeral's case no
  // longer matters for those. V7 with tonic C has root 7 and tones 7, 11, 2, 5.
  std::vector<int> intervals{0, major ? 4 : 3, 7};
  if (rest == "7")
    intervals.push_back(10);
  else if (rest == "maj7")
    intervals.push_back(11);
  else if (rest == "o")
    intervals = {0, 3, 6};
  else if (rest == "sus4")
    intervals = {0, 5, 7};
  else if (rest == "sus2")
    intervals = {0, 2, 7};
  else if (!rest.empty())
    fail();

  Chord chord{root, {}};
  for (int i : intervals) chord.tones.push_back(PitchClass(root + i));
  return chord;
}

bool IsChordTone(int pitch, const Chord& chord) {
  return std::find(chord.tones.begin(), chord.tones.end(), PitchClass(pitch)) != chord.tones.end();
}

bool Clashes(int pitch, const Chord& chord) {
  // Must come first: the seventh of a maj7 chord and the fifth of a diminished one would otherwise
  // fail the interval tests below.
  if (IsChordTone(pitch, chord)) return false;
  if (PitchClass(pitch - chord.root) == 6) return true;
  for (int tone : chord.tones) {
    const int interval = PitchClass(pitch - tone);
    if (interval == 1 || interval == 11) return true;
  }
  return false;
}

int NearestChordTone(int pitch, const Chord& chord, const Scale& scale, int tonic) {
  int best = pitch, bestCost = 1 << 20;
  // Six semitones either way cover all twelve pitch classes. The extra 1 for going up settles ties
  // downwards: from 62 over C major in its own scale, 60 costs 8 and 64 costs 9. A chord without
  // tones returns pitch unchanged.
  for (int candidate = pitch - 6; candidate <= pitch + 6; ++candidate) {
    if (!IsChordTone(candidate, chord)) continue;
    // Distance first; a tone outside the melody's scale costs as much as 3 semitones more.
    const int cost = 4 * std::abs(candidate - pitch) + (InScale(candidate, scale, tonic) ? 0 : 12) +
                     (candidate > pitch ? 1 : 0);
    if (cost < bestCost) best = candidate, bestCost = cost;
  }
  return best;
}

// With low = 50 and pc = 0 the distance up is 10, giving 60.
int PlaceInWindow(int pc, int low) {
  return low + PitchClass(pc - low);
}

}  // namespace tolvarin::audio
