#pragma once
// A piece of music as a small description: the arranger (arranger.h) turns it into
// a MIDI file. Change a piece by editing its description in pieces.cpp.
//
// Step patterns are written on a grid of `stepNote` notes (8: eighths, 16:
// sixteenths), bars separated by '|', one whitespace-separated token per step:
//   melody  "1".."9" a degree of the melody scale ("5'" an octave up, "5," down),
//           "-" holds the previous note (also across a bar line), "." is a rest;
//   bass    "1" root, "3" third, "5" fifth, "7" seventh (the octave if the chord
//           has none), "8" the root an octave up, "-" hold, "." rest;
//   comp    "x" the whole chord, "1".."6" one note of the chord voiced upwards from
//           the part's lowest note (past the chord's size the count goes on an
//           octave up), "-" hold, "." rest.
// Drum lines give one character per step: "X" accent, "x" hit, "o" soft, "." none.
// Bass, comp and drum patterns last one bar or a few bars and repeat.
#include <string>
#include <vector>

#include "audio/harmony.h"

namespace tolvarin::audio {

struct Instrument {
  int program = -1;  // General MIDI program 0..127; -1 leaves the part out
  int low = 48;      // the lowest note of the part's window (bass, comp, pad)
  int velocity = 80;
  int pan = 64;
  int volume = 100;
  int reverb = 40;
};

struct DrumLine {
  int note;  // General MIDI percussion key on channel 10
  std::string hits;
};

struct SectionDesc {
  std::vector<std::string> chords = {};  // one chord per bar; the section lasts this many bars
  std::string melody = {};               // repeats to fill the section; must divide it in whole bars
};

struct PieceDesc {
  std::string file;
  double tempo;  // quarter notes per minute
  int meterTop = 4, meterBottom = 4;
  int stepNote = 8;
  int tonic;               // MIDI note of the melody's degree 1
  Scale scale;             // the harmony's seven-note scale, for the chord numerals
  Scale melodyScale = {};  // the melody's scale; empty means `scale`
  SectionDesc a = {}, b = {};
  // Sections in order: "A", "B", and "A'" / "B'" for a varied repeat (embellished
  // melody doubled by the answer voice).
  std::vector<std::string> form = {"A", "A'", "B", "A"};
  std::string bass, comp;
  std::string compB = {};  // comp in B sections; empty means `comp`
  std::vector<DrumLine> drums = {};
  std::vector<DrumLine> drumsB = {};  // drums in B sections; empty means `drums`
  bool fills = true;                  // a snare run in the last beat of every section
  Instrument lead = {}, answer = {}, chords = {}, bassPart = {}, pad = {};
  int drumVolume = 100;  // the drum kit's channel volume: its hits are the peaks of many pieces
  bool loops = true;     // a loop ends exactly on its last bar line; otherwise a beat of release follows
  // The whole piece louder or softer, in decibels, through every part's channel
  // volume: how pieces are matched to each other and kept from clipping.
  double levelDb = 0;
};

}  // namespace tolvarin::audio
