#pragma once
// Scales, chords written as Roman numerals, and the few tests the arranger needs
// to keep a melody consonant with its chord.
#include <string_view>
#include <vector>

namespace tolvarin::audio {

// Semitones above the tonic, ascending, within one octave.
using Scale = std::vector<int>;

namespace scales {
inline const Scale kMajor{0, 2, 4, 5, 7, 9, 11};
inline const Scale kMinor{0, 2, 3, 5, 7, 8, 10};
inline const Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
inline const Scale kDorian{0, 2, 3, 5, 7, 9, 10};
inline const Scale kMixolydian{0, 2, 4, 5, 7, 9, 10};
inline const Scale kLydian{0, 2, 4, 6, 7, 9, 11};
inline const Scale kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};
inline const Scale kMajorPentatonic{0, 2, 4, 7, 9};
inline const Scale kMinorPentatonic{0, 3, 5, 7, 10};
inline const Scale kYo{0, 2, 5, 7, 9};
}  // namespace scales

// A MIDI note number from a name such as "C4" (60), "F#3" or "Bb5".
int NoteNumber(std::string_view name);

// The pitch of a 1-based scale degree; degrees past the scale's size climb octaves,
// degrees below 1 descend.
int DegreePitch(const Scale& scale, int tonic, int degree);

// The scale pitch `steps` scale steps below pitch (pitch itself need not be in the scale).
int ScaleStepBelow(const Scale& scale, int tonic, int pitch, int steps);
int ScaleStepAbove(const Scale& scale, int tonic, int pitch, int steps);

struct Chord {
  int root;                // pitch class 0..11
  std::vector<int> tones;  // pitch classes: root, third, fifth, [seventh]
};

// "I", "vi", "V7", "IVmaj7", "bVII", "iio", "Vsus4", "Isus2": the numeral names the
// scale degree of the root, upper case major, lower case minor.
// Throws std::invalid_argument for anything else.
Chord ParseChord(std::string_view symbol, const Scale& scale, int tonic);

bool IsChordTone(int pitch, const Chord& chord);
// A semitone or major seventh against a chord tone, or a tritone against the root.
bool Clashes(int pitch, const Chord& chord);
// The chord tone nearest to pitch, preferring tones that are also in the scale.
int NearestChordTone(int pitch, const Chord& chord, const Scale& scale, int tonic);
// The pitch of pitch class pc in [low, low + 12).
int PlaceInWindow(int pc, int low);

}  // namespace tolvarin::audio
