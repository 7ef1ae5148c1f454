/*
 * Turns the description of a piece into the bytes of a MIDI file. The form is first laid out as
 * sections with one chord per bar, which also fixes the total length. The melody, bass, comp, pad
 * and drums then each walk those sections and write their notes into a track of their own. Pitched
 * parts keep the sounding note open until a rest, a new note or a chord change ends it, so a note
 * can run over bar and section borders. Bad input stops the work with an exception that names the
 * piece's file.
 */
#include "audio/arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace tolvarin::audio {

namespace {

using Tick = std::uint32_t;

// Channels count from zero, so 9 is the tenth channel, which General MIDI keeps for percussion;
// there the note numbers below pick drums, not pitches.
constexpr int kLeadChannel = 0, kAnswerChannel = 1, kChordChannel = 2, kBassChannel = 3, kPadChannel = 4;
constexpr int kDrumChannel = 9;
constexpr int kCrash = 49, kSnare = 38, kKick = 36, kAcousticKick = 35;

// The time raster shared by all parts: a pattern token or drum hit lasts one step, and each
// position is a whole number of steps from the start.
struct Grid {
  Tick stepTicks;
  int stepsPerBar;
  int stepsPerBeat;
  Tick barTicks() const { return stepTicks * static_cast<Tick>(stepsPerBar); }
};

// Tokens of a step pattern, bar by bar.
using Bars = std::vector<std::vector<std::string>>;

class Arranger {
 public:
  // The piece is held by reference and must outlive the arranger. MakeGrid reads piece_ while the
  // members are still being initialised, so piece_ has to stay declared before grid_.
  explicit Arranger(const PieceDesc& piece) : piece_(piece), grid_(MakeGrid()) {
    // Only the melody and its answer use this scale; chord symbols are still parsed against the
    // piece's own scale.
    melodyScale_ = piece.melodyScale.empty() ? piece.scale : piece.melodyScale;
  }

  Bytes Run();

 private:
  struct Section {
    // Points into the piece's a or b description, so repeated sections share it.
    const SectionDesc* desc;
    bool isB, varied;
    // Counted from the start of the piece, not of the section.
    int firstBar;
    std::vector<Chord> chords;
    std::vector<std::string> symbols;
  };

  // A part's sounding notes, started together and ended together.
  struct Sounding {
    // Never empty while held: one pitch for melody and bass, one or more for the comp.
    std::vector<int> pitches;
    Tick start = 0;
    int velocity = 0;
    int token = 0;        // what the pattern asked for, to re-voice it on a new chord
    bool varied = false;  // started in a varied section
    // The chord at the moment the note started; the answer voice is fitted to this one, even if
    // the note ends under another.
    Chord chord{0, {}};
  };
  // What a part holds right now, if anything.
  class Held {
   public:
    // Test this before using the arrow: after reset() the old notes are still stored, but they no
    // longer count as sounding.
    explicit operator bool() const { return on_; }
    Sounding* operator->() { return &notes_; }
    Held& operator=(Sounding notes) {
      notes_ = std::move(notes);
      on_ = true;
      return *this;
    }
    void reset() { on_ = false; }

   private:
    bool on_ = false;
    Sounding notes_;
  };

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument(piece_.file + ": " + what);
  }
  Grid MakeGrid() const;
  Bars SplitBars(const std::string& pattern, const std::string& what) const;
  std::vector<Section> LayOutSections();
  int Velocity(int base, int stepInBar) const;
  // Absolute time from bar and step, so TickOf(totalBars_, 0) is the end of the music.
  Tick TickOf(int bar, int step) const { return grid_.barTicks() * bar + grid_.stepTicks * step; }

  void Melody(const std::vector<Section>& sections, MidiTrack& lead, MidiTrack* answer);
  void Bass(const std::vector<Section>& sections, MidiTrack& track);
  void Comp(const std::vector<Section>& sections, MidiTrack& track);
  void Pad(const std::vector<Section>& sections, MidiTrack& track);
  void Drums(const std::vector<Section>& sections, MidiTrack& track);

  const PieceDesc& piece_;
  Grid grid_;
  Scale melodyScale_;
  int totalBars_ = 0;
};

Grid Arranger::MakeGrid() const {
  const int note = piece_.stepNote, top = piece_.meterTop, bottom = piece_.meterBottom;
  // A step must be a whole number of ticks and a bar a whole number of steps, and a step may not
  // be longer than the meter's unit. The zero test comes first because the next one divides by
  // note.
  if (note <= 0 || (4 * kTicksPerQuarter) % note != 0 || (top * note) % bottom != 0 || note < bottom) {
    Fail("step note " + std::to_string(note) + " does not fit the meter");
  }
  if (piece_.tempo <= 0) Fail("tempo must be positive");
  // Meters such as 6/8 and 9/8 are felt in groups of three eighths. With sixteenth steps, 6/8
  // gives 12 steps to the bar and 3 * 16 / 8 = 6 to the beat, while 4/4 gives 16 and 4.
  const bool compound = bottom == 8 && top % 3 == 0 && top > 3;
  const int stepsPerBeat = compound ? 3 * note / 8 : note / bottom;
  return Grid{static_cast<Tick>(4 * kTicksPerQuarter / note), top * note / bottom, std::max(1, stepsPerBeat)};
}

Bars Arranger::SplitBars(const std::string& pattern, const std::string& what) const {
  Bars bars;
  std::stringstream whole(pattern);
  std::string bar;
  while (std::getline(whole, bar, '|')) {
    std::stringstream tokens(bar);
    std::vector<std::string> steps;
    for (std::string token; tokens >> token;) steps.push_back(token);
    // Blank stretches between bar lines are dropped, so a leading, trailing or doubled bar line is
    // harmless. The bar number in the error below counts only bars that hold tokens.
    if (steps.empty()) continue;
    if (static_cast<int>(steps.size()) != grid_.stepsPerBar) {
      Fail(what + ", bar " + std::to_string(bars.size() + 1) + ": " + std::to_string(steps.size()) +
           " steps, expected " + std::to_string(grid_.stepsPerBar));
    }
    bars.push_back(steps);
  }
  if (bars.empty()) Fail(what + " is empty");
  return bars;
}

// Has to run before any part is written, since it sets totalBars_, which the parts need to close
// their last notes.
std::vector<Arranger::Section> Arranger::LayOutSections() {
  std::vector<Section> sections;
  int bar = 0;
  for (const std::string& name : piece_.form) {
    if (name != "A" && name != "A'" && name != "B" && name != "B'") Fail("unknown section \"" + name + "\"");
    // A trailing prime marks the section as varied; the name check above leaves the length 2 no
    // other meaning.
    Section s{name[0] == 'A' ? &piece_.a : &piece_.b, name[0] == 'B', name.size() == 2, bar, {}, {}};
    if (s.desc->chords.empty()) Fail("section " + name + " has no chords");
    for (const std::string& symbol : s.desc->chords) {
      try {
        // Each symbol fills one bar, so the number of chords is the section's length in bars.
        s.chords.push_back(ParseChord(symbol, piece_.scale, piece_.tonic));
      } catch (const std::invalid_argument& e) {
        // Rethrown so that the message also carries the file and the section's letter.
        Fail(std::string("section ") + name[0] + ": " + e.what());
      }
      s.symbols.push_back(symbol);
    }
    bar += static_cast<int>(s.chords.size());
    sections.push_back(std::move(s));
  }
  if (sections.empty()) Fail("the form is empty");
  totalBars_ = bar;
  return sections;
}

int Arranger::Velocity(int base, int stepInBar) const {
  // The bar's first step is loudest, other beats come next and steps between beats are softest: a
  // base of 90 gives 98, 93 and 85. The clamp stays above 0 because a MIDI note-on with velocity 0
  // means note-off.
  const int accent = stepInBar == 0 ? 8 : (stepInBar % grid_.stepsPerBeat == 0 ? 3 : -5);
  return std::clamp(base + accent, 1, 127);
}

// The melody: repeated to fill each section, closed on the chord's root when it
// repeats, embellished in varied sections, and moved to a chord tone wherever a
// beat would otherwise clash with the harmony.
void Arranger::Melody(const std::vector<Section>& sections, MidiTrack& lead, MidiTrack* answer) {
  struct Step {
    char kind;  // 'n' note, '-' hold, '.' rest
    int pitch;
  };
  Held current;
  // Writes the held note now that its end is known and, in varied sections, the answer voice below
  // it. It must run before current is overwritten, or the old note would be lost.
  const auto flush = [&](Tick end) {
    if (!current) return;
    const int pitch = current->pitches[0];
    lead.Note(current->start, end, kLeadChannel, pitch, current->velocity);
    if (answer && current->varied) {
      // The answer starts two scale steps under the lead. If that clashes, the search goes down
      // from three to nine semitones below the lead for a chord tone; when there is none, the
      // first choice stays.
      int below = ScaleStepBelow(melodyScale_, piece_.tonic, pitch, 2);
      for (int p = pitch - 3; Clashes(below, current->chord) && p >= pitch - 9; --p) {
        if (IsChordTone(p, current->chord)) below = p;
      }
      answer->Note(current->start, end, kAnswerChannel, below, piece_.answer.velocity);
    }
    current.reset();
  };

  for (const Section& section : sections) {
    const std::string label = std::string("melody of section ") + (section.isB ? "B" : "A");
    const Bars bars = SplitBars(section.desc->melody, label);
    const int sectionBars = static_cast<int>(section.chords.size());
    // The melody must fit a whole number of times, as the tiling below would otherwise cut its
    // last statement short.
    if (sectionBars % static_cast<int>(bars.size()) != 0) {
      Fail(label + ": " + std::to_string(bars.size()) + " bars do not divide the section's " +
           std::to_string(sectionBars));
    }
    std::vector<std::vector<Step>> steps;
    for (int b = 0; b < sectionBars; ++b) {
      std::vector<Step> bar;
      for (const std::string& token : bars[b % bars.size()]) {
        if (token == "-" || token == ".") {
          bar.push_back({token[0], 0});
          continue;
        }
        // A step is a scale degree followed by octave marks: 3'' is the third degree two octaves
        // up, and 5, is the fifth degree one octave down.
        std::size_t used = 0;
        int degree = 0;
        try {
          degree = std::stoi(token, &used);
        } catch (const std::exception&) {
          Fail(label + ": bad step \"" + token + "\"");
        }
        int octave = 0;
        for (char mark : token.substr(used)) {
          if (mark == '\'')
            ++octave;
          else if (mark == ',')
            --octave;
          else
            Fail(label + ": bad step \"" + token + "\"");
        }
        bar.push_back({'n', DegreePitch(melodyScale_, piece_.tonic, degree) + 12 * octave});
      }
      steps.push_back(bar);
    }
    // Only a repeated melody is closed this way; one as long as its section keeps its own last
    // bar.
    if (static_cast<int>(bars.size()) < sectionBars) {
      // The last statement comes home: the chord's root, held for the bar.
      int reference = piece_.tonic;
      // The reference is the first note of the last bar. If that bar has no note, the last note
      // before it serves, and the tonic if the section has none at all.
      for (const auto& bar : steps)
        for (const Step& s : bar)
          if (s.kind == 'n') reference = s.pitch;
      for (const Step& s : steps.back())
        if (s.kind == 'n') {
          reference = s.pitch;
          break;
        }
      int root = reference;
      // Looks for the chord root nearest the reference. Six semitones either way reach every pitch
      // class, so one is always found, and a tie at six goes down. From 67 with a root on 60, the
      // search stops at 72, five up, before reaching 60, seven down.
      for (int d = 0; d <= 6; ++d) {
        if ((reference - d - section.chords.back().root) % 12 == 0) {
          root = reference - d;
          break;
        }
        if ((reference + d - section.chords.back().root) % 12 == 0) {
          root = reference + d;
          break;
        }
      }
      steps.back().assign(grid_.stepsPerBar, Step{'-', 0});
      steps.back()[0] = Step{'n', root};
    }
    // Runs after the closing bar is set, so that long root is embellished too.
    if (section.varied) {
      // Long notes get an upper neighbour halfway through.
      std::vector<Step*> flat;
      // One flat list lets a hold be measured across bar lines. The pointers stay valid because
      // steps is not resized from here on.
      for (auto& bar : steps)
        for (Step& s : bar) flat.push_back(&s);
      for (std::size_t i = 0; i < flat.size(); ++i) {
        if (flat[i]->kind != 'n') continue;
        std::size_t length = 1;
        while (i + length < flat.size() && flat[i + length]->kind == '-') ++length;
        // The scan later reaches the inserted note and treats it the same way: a note of 8 steps
        // gets a new one at its step 4 and, from that, another at step 6, each a scale step
        // higher.
        if (length >= 4)
          *flat[i + length / 2] = Step{'n', ScaleStepAbove(melodyScale_, piece_.tonic, flat[i]->pitch, 1)};
      }
    }

    for (int b = 0; b < sectionBars; ++b) {
      const Chord& chord = section.chords[b];
      const int bar = section.firstBar + b;
      for (int i = 0; i < grid_.stepsPerBar; ++i) {
        const Step& s = steps[b][i];
        const Tick tick = TickOf(bar, i);
        const bool onBeat = i % grid_.stepsPerBeat == 0;
        const auto start = [&](int pitch) {
          // Notes between beats may clash, as passing notes; only those on a beat are moved.
          if (onBeat && Clashes(pitch, chord))
            pitch = NearestChordTone(pitch, chord, melodyScale_, piece_.tonic);
          current = Sounding{{pitch}, tick, Velocity(piece_.lead.velocity, i), 0, section.varied, chord};
        };
        if (s.kind == 'n') {
          flush(tick);
          start(s.pitch);
        } else if (s.kind == '.') {
          flush(tick);
        } else if (current && i == 0 && Clashes(current->pitches[0], chord)) {
          const int pitch = current->pitches[0];
          flush(tick);
          start(pitch);
        }
      }
    }
  }
  // The last note may still be held, and nothing else would write it.
  flush(TickOf(totalBars_, 0));
}

void Arranger::Bass(const std::vector<Section>& sections, MidiTrack& track) {
  const Bars bars = SplitBars(piece_.bass, "bass");
  const auto pitchOf = [&](int token, const Chord& chord) {
    const int root = PlaceInWindow(chord.root, piece_.bassPart.low);
    // Lifts a chord tone into the octave above the placed root. The second modulo is needed for
    // negative differences: for root 9 and tone 4, -5 becomes 7.
    const auto above = [&](int tone) { return root + ((tone - chord.root) % 12 + 12) % 12; };
    switch (token) {
      case '3':
        return above(chord.tones[1]);
      case '5':
        return above(chord.tones[2]);
      case '7':
        // A chord of three tones has no seventh, so the octave is played.
        return chord.tones.size() > 3 ? above(chord.tones[3]) : root + 12;
      case '8':
        return root + 12;
      default:
        return root;
    }
  };
  Held current;
  const auto flush = [&](Tick end) {
    if (current) track.Note(current->start, end, kBassChannel, current->pitches[0], current->velocity);
    current.reset();
  };
  for (const Section& section : sections) {
    for (int b = 0; b < static_cast<int>(section.chords.size()); ++b) {
      const int bar = section.firstBar + b;
      const Chord& chord = section.chords[b];
      // Indexed by the bar in the whole piece, so the pattern runs on through section borders and
      // does not restart there.
      const auto& pattern = bars[bar % bars.size()];
      for (int i = 0; i < grid_.stepsPerBar; ++i) {
        const std::string& token = pattern[i];
        const Tick tick = TickOf(bar, i);
        if (token == ".") {
          flush(tick);
          continue;
        }
        if (token == "-") {
          // A new chord under a held note: play the same chord tone of the new chord.
          if (!current || i != 0 || pitchOf(current->token, chord) == current->pitches[0]) continue;
        } else if (token.size() != 1 || std::string("13578").find(token[0]) == std::string::npos) {
          Fail("bass: bad step \"" + token + "\"");
        }
        const int code = token == "-" ? current->token : token[0];
        flush(tick);
        current =
            Sounding{{pitchOf(code, chord)}, tick, Velocity(piece_.bassPart.velocity, i), code, false, chord};
      }
    }
  }
  flush(TickOf(totalBars_, 0));
}

void Arranger::Comp(const std::vector<Section>& sections, MidiTrack& track) {
  const Bars barsA = SplitBars(piece_.comp, "comp");
  const Bars barsB = piece_.compB.empty() ? barsA : SplitBars(piece_.compB, "comp of section B");
  const auto voicing = [&](const Chord& chord) {
    std::vector<int> notes;
    // Each tone is placed in the window by itself and then sorted, so the chord's lowest note need
    // not be its root.
    for (int tone : chord.tones) notes.push_back(PlaceInWindow(tone, piece_.chords.low));
    std::sort(notes.begin(), notes.end());
    return notes;
  };
  const auto pitchesOf = [&](int token, const Chord& chord) {
    const std::vector<int> notes = voicing(chord);
    if (token == 'x') return notes;
    // Digits count the voicing from the bottom and wrap an octave higher: on three notes, 4 is the
    // lowest plus 12 and 6 the highest plus 12.
    const int k = token - '1', n = static_cast<int>(notes.size());
    return std::vector<int>{notes[k % n] + 12 * (k / n)};
  };
  Held current;
  const Tick gap = grid_.stepTicks / 6;
  const auto flush = [&](Tick end, bool detached) {
    if (!current) return;
    // A note followed at once by another ends a sixth of a step early, so the new attack is heard
    // apart; with steps of 120 ticks, one step sounds for 100. Very short notes keep their length,
    // as do those ending in a rest.
    if (detached && end - current->start > 2 * gap) end -= gap;
    for (int p : current->pitches) track.Note(current->start, end, kChordChannel, p, current->velocity);
    current.reset();
  };
  for (const Section& section : sections) {
    const Bars& bars = section.isB ? barsB : barsA;
    for (int b = 0; b < static_cast<int>(section.chords.size()); ++b) {
      const int bar = section.firstBar + b;
      const Chord& chord = section.chords[b];
      const auto& pattern = bars[bar % bars.size()];
      for (int i = 0; i < grid_.stepsPerBar; ++i) {
        const std::string& token = pattern[i];
        const Tick tick = TickOf(bar, i);
        if (token == ".") {
          flush(tick, false);
          continue;
        }
        if (token == "-") {
          if (!current || i != 0 || pitchesOf(current->token, chord) == current->pitches) continue;
        } else if (token.size() != 1 || std::string("x123456").find(token[0]) == std::string::npos) {
          Fail("comp: bad step \"" + token + "\"");
        }
        const int code = token == "-" ? current->token : token[0];
        flush(tick, true);
        current =
            Sounding{pitchesOf(code, chord), tick, Velocity(piece_.chords.velocity, i), code, false, chord};
      }
    }
  }
  flush(TickOf(totalBars_, 0), false);
}

// Sustained chords, held for as long as the chord stays.
void Arranger::Pad(const std::vector<Section>& sections, MidiTrack& track) {
  std::vector<int> sounding;
  Tick start = 0;
  const auto flush = [&](Tick end) {
    for (int p : sounding) track.Note(start, end, kPadChannel, p, piece_.pad.velocity);
    sounding.clear();
  };
  for (const Section& section : sections) {
    for (int b = 0; b < static_cast<int>(section.chords.size()); ++b) {
      std::vector<int> notes;
      for (int tone : section.chords[b].tones) notes.push_back(PlaceInWindow(tone, piece_.pad.low));
      std::sort(notes.begin(), notes.end());
      // Compares pitches, not symbols, so two chords with the same voicing sound as one long note.
      if (notes == sounding) continue;
      const Tick tick = TickOf(section.firstBar + b, 0);
      // Must come before start is moved, since it writes the old chord from its own start.
      flush(tick);
      sounding = notes;
      start = tick;
    }
  }
  flush(TickOf(totalBars_, 0));
}

void Arranger::Drums(const std::vector<Section>& sections, MidiTrack& track) {
  struct Line {
    int note;
    std::string hits;  // one character per step, whole bars
  };
  const auto prepare = [&](const std::vector<DrumLine>& lines) {
    std::vector<Line> out;
    for (const DrumLine& line : lines) {
      std::string hits;
      for (char c : line.hits) {
        // Spaces and bar lines are only for reading; without them, the index in hits is the step
        // number.
        if (c == ' ' || c == '|') continue;
        if (std::string("Xxo.").find(c) == std::string::npos) {
          Fail("drum " + std::to_string(line.note) + ": bad hit '" + std::string(1, c) + "'");
        }
        hits += c;
      }
      if (hits.empty() || hits.size() % grid_.stepsPerBar != 0) {
        Fail("drum " + std::to_string(line.note) + ": " + std::to_string(hits.size()) +
             " steps are not whole bars");
      }
      out.push_back({line.note, hits});
    }
    return out;
  };
  const std::vector<Line> linesA = prepare(piece_.drums);
  const std::vector<Line> linesB = piece_.drumsB.empty() ? linesA : prepare(piece_.drumsB);
  const Tick length = std::max<Tick>(grid_.stepTicks / 2, 1);
  for (const Section& section : sections) {
    const std::vector<Line>& lines = section.isB ? linesB : linesA;
    const int bars = static_cast<int>(section.chords.size());
    for (int b = 0; b < bars; ++b) {
      const int bar = section.firstBar + b;
      const bool fillBar = piece_.fills && b == bars - 1;
      const int fillFrom = grid_.stepsPerBar - grid_.stepsPerBeat;
      if (piece_.fills && b == 0)
        track.Note(TickOf(bar, 0), TickOf(bar, 0) + length, kDrumChannel, kCrash, 100);
      for (const Line& line : lines) {
        // Lines may differ in length and each loops by itself: with 16 steps to the bar, a line of
        // 32 hits plays its second half in bar 5, counted from 0.
        const int barsInLine = static_cast<int>(line.hits.size()) / grid_.stepsPerBar;
        for (int i = 0; i < grid_.stepsPerBar; ++i) {
          const char hit = line.hits[(bar % barsInLine) * grid_.stepsPerBar + i];
          if (hit == '.') continue;
          // On the last beat of a section, the snare roll below replaces every line but the kicks.
          if (fillBar && i >= fillFrom && line.note != kKick && line.note != kAcousticKick) continue;
          const int velocity = hit == 'X' ? 112 : hit == 'x' ? 88 : 52;
          track.Note(TickOf(bar, i), TickOf(bar, i) + length, kDrumChannel, line.note, velocity);
        }
      }
      if (fillBar) {
        for (int i = fillFrom; i < grid_.stepsPerBar; ++i) {
          // The roll swells from 70 to 110; with four steps to the beat it goes 70, 83, 96, 110. A
          // beat of one step takes 110 directly, which avoids dividing by zero.
          const int rise = grid_.stepsPerBeat > 1 ? 40 * (i - fillFrom) / (grid_.stepsPerBeat - 1) : 40;
          track.Note(TickOf(bar, i), TickOf(bar, i) + length, kDrumChannel, kSnare, 70 + rise);
        }
      }
    }
  }
}

Bytes Arranger::Run() {
  const std::vector<Section> sections = LayOutSections();
  const Tick musicEnd = TickOf(totalBars_, 0);
  // A piece that loops must end exactly on its last bar line to repeat in time; others get one
  // more beat for the sound to die away.
  const Tick release = piece_.loops ? 0 : grid_.stepTicks * grid_.stepsPerBeat;

  std::vector<MidiTrack> tracks;
  MidiTrack conductor(piece_.file);
  conductor.Tempo(0, piece_.tempo);
  conductor.TimeSignature(0, piece_.meterTop, piece_.meterBottom);
  tracks.push_back(conductor);

  // A General MIDI synthesiser turns channel volume v into 40 log10(v / 127) dB.
  const double volumeFactor = std::pow(10.0, piece_.levelDb / 40.0);
  const auto setUp = [volumeFactor](MidiTrack& track, int channel, const Instrument& instrument) {
    track.Program(0, channel, instrument.program < 0 ? 0 : instrument.program);
    // By that law, scaling the volume by 10^(dB/40) shifts each part by the same number of
    // decibels: at -6 dB, 100 becomes 71. A raised level stops at 127.
    const long volume = std::lround(instrument.volume * volumeFactor);
    track.Control(0, channel, 7, static_cast<int>(std::clamp(volume, 0L, 127L)));
    track.Control(0, channel, 10, instrument.pan);
    track.Control(0, channel, 91, instrument.reverb);
  };

  if (piece_.lead.program < 0) Fail("the lead needs an instrument");
  MidiTrack lead("lead"), answer("answer");
  setUp(lead, kLeadChannel, piece_.lead);
  const bool hasAnswer = piece_.answer.program >= 0;
  if (hasAnswer) setUp(answer, kAnswerChannel, piece_.answer);
  Melody(sections, lead, hasAnswer ? &answer : nullptr);
  // The vector takes a copy, so a track has to be complete before it is added.
  tracks.push_back(lead);
  // The answer only plays in varied sections; without any, its track would hold nothing but the
  // settings.
  if (answer.HasNotes()) tracks.push_back(answer);

  if (piece_.chords.program >= 0) {
    MidiTrack track("chords");
    setUp(track, kChordChannel, piece_.chords);
    Comp(sections, track);
    tracks.push_back(track);
  }
  if (piece_.bassPart.program >= 0) {
    MidiTrack track("bass");
    setUp(track, kBassChannel, piece_.bassPart);
    Bass(sections, track);
    tracks.push_back(track);
  }
  if (piece_.pad.program >= 0) {
    MidiTrack track("pad");
    setUp(track, kPadChannel, piece_.pad);
    Pad(sections, track);
    tracks.push_back(track);
  }
  if (!piece_.drums.empty()) {
    MidiTrack track("drums");
    setUp(track, kDrumChannel, Instrument{0, 0, 0, 64, piece_.drumVolume, 30});
    Drums(sections, track);
    tracks.push_back(track);
  }
  return EncodeMidiFile(kTicksPerQuarter, tracks, musicEnd + release);
}

}  // namespace

// Throws std::invalid_argument when the description does not hold together.
Bytes ArrangePiece(const PieceDesc& piece) {
  return Arranger(piece).Run();
}

}  // namespace tolvarin::audio
