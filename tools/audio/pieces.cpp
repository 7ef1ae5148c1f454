/*
 * Describes the game's music as data: thirteen area pieces and one finishing fanfare, each a set
 * of chords, melody, rhythm patterns and instrument settings. The enums name General MIDI numbers,
 * Part packs them with mixing values into an Instrument, and MakePieces sets those into one
 * PieceDesc per piece. GamePieces is the way in from outside: its first call runs MakePieces, and
 * later calls hand back the same list. No code here reads the patterns back, so a mistyped step
 * passes through unnoticed until the list is used.
 */
#include "audio/pieces.h"

namespace tolvarin::audio {

namespace {

using namespace scales;

// General MIDI programs (0-based) used below.
enum Program {
  // The numbers count from 0, while printed program charts often count from 1, so piano is 0 here
  // and 1 there; take one off when adding an entry from such a chart. The enum is unscoped, which
  // lets its names convert to the int that Part takes.
  kPiano = 0,
  kElectricPiano = 4,
  kCelesta = 8,
  kMusicBox = 10,
  // Leads both icebeach.mid and basis.mid. The first gives it reverb 60 and the second 90, so the
  // length of the echo belongs to the piece and not to the program.
  kVibraphone = 11,
  kMarimba = 12,
  kAccordion = 21,
  kNylonGuitar = 24,
  kSteelGuitar = 25,
  kCleanGuitar = 27,
  kOverdrivenGuitar = 29,
  // The bass of six pieces, with a low value from 31 (zerolith.mid) to 43 (heights.mid); a change
  // of this number is heard in all six.
  kAcousticBass = 32,
  kFingerBass = 33,
  kPickedBass = 34,
  kFretlessBass = 35,
  kSynthBass = 38,
  // Both a lead and a bass: tunnel.mid leads with it and passes 0 for low, while snow.mid and
  // basis.mid use it as the bass with 41 and 37. The role comes from the PieceDesc field, not from
  // the program.
  kCello = 42,
  kPizzicato = 45,
  kHarp = 46,
  kTimpani = 47,
  // Chords in adventure.mid and boutit~1.mid, pad in heights.mid and crforest.mid. As chords it
  // gets velocity 62 and 66, as a pad 42 and 40, so it is struck more softly where it only fills
  // the background.
  kStrings = 48,
  kSlowStrings = 49,
  kChoir = 52,
  kVoiceOohs = 53,
  // Leads the first and the last piece of the list: adventure.mid at velocity 96 and the fanfare
  // at 110, the highest velocity in the list.
  kTrumpet = 56,
  kTrombone = 57,
  kFrenchHorn = 60,
  kBrass = 61,
  kOboe = 68,
  kBassoon = 70,
  // Answers in heights.mid at pan 44 and in tunnel.mid at 84, but leads zerolith.mid from the
  // centre with the default pan of 64.
  kClarinet = 71,
  kFlute = 73,
  kPanFlute = 75,
  kShakuhachi = 77,
  kOcarina = 79,
  kSawLead = 81,
  kWarmPad = 89,
  kChoirPad = 91,
  // The pad of the two slowest pieces, tunnel.mid at tempo 84 and basis.mid at 76, which are also
  // the two that set the form A, B, A'.
  kBowedPad = 92,
  kHaloPad = 94,
  kSitar = 104,
  kBanjo = 105,
  kKoto = 107,
  kKalimba = 108,
  kFiddle = 110,
};

// General MIDI percussion keys on channel 10.
enum Drum {
  // These are note numbers on the drum channel, not programs, though the two enums share values:
  // kSnare and kSynthBass are both 38. Part takes a plain int, so a drum name passed to it
  // compiles and picks a melodic instrument. In a pattern, "X..x.x.." reads as hits on steps 1, 4
  // and 6 of an eight-step bar.
  kKick = 36,
  // Stands where a snare would: heights.mid, icebeach.mid and zerolith.mid use it, and none of
  // them has a kSnare row.
  kSideStick = 37,
  kSnare = 38,
  // In adventure.mid and rockma~1.mid the hat of drums gives way to kRide in drumsB, while the
  // kick and snare rows are the same in both. A change to either of those two rows has to be made
  // in both sets to keep them matched.
  kClosedHat = 42,
  // Takes the kick's place in blizz.mid and japja.mid, which have no kKick row; boutit~1.mid plays
  // both, and there they meet on step 1.
  kLowTom = 45,
  kRide = 51,
  // Falls on steps 3 and 6 of the six-step bar in blizz.mid and on 3 and 7 of the eight-step bar
  // in crforest.mid. The row follows the bar length of its piece, so it cannot be copied between
  // meters unchanged.
  kTambourine = 54,
  // Plays steps 2, 4, 7 and 8 in crforest.mid against 1, 4 and 7 for kLowBongo, so the pair strike
  // together on 4 and 7 and leave 3, 5 and 6 free.
  kHighBongo = 60,
  kLowBongo = 61,
  kMuteConga = 62,
  kOpenConga = 63,
  kLowConga = 64,
  kMaracas = 70,
  kClaves = 75,
  kLowWoodBlock = 77,
  // The only drum in snow.mid: "o.....|......" strikes on step 1 and then rests for eleven steps,
  // which is one stroke in two six-step bars.
  kOpenTriangle = 81,
  // Level 1 of General MIDI stops at key 81, and this key comes from the Level 2 extension, so the
  // shaker sounds only where the drum kit provides it.
  kShaker = 82,
  // Used in the fanfare on the first step of bars 1 and 4, its opening and its held last chord. It
  // stands out of numeric order, which does not matter as every value is written out.
  kCrash = 49,
};

// Builds one player from its program and its mix. The default pan of 64 is the middle of MIDI's 0
// to 127 range, so chords at 44 sit a little left and answers at 84 right. Leads and answers pass
// 0 for low; chords, bass and pads pass 31 to 60. The arguments are all ints, so two swapped ones
// still compile. To set reverb a caller must also write out pan and volume, as the kPanFlute lead
// does with 64, 100, 50.
Instrument Part(int program, int low, int velocity, int pan = 64, int volume = 100, int reverb = 40) {
  // The braces fill Instrument by position, so this order has to follow its declaration; a
  // reordering there could change what these values mean without an error.
  return Instrument{program, low, velocity, pan, volume, reverb};
}

// The levels (levelDb) put every area piece near -19 dBFS RMS as FluidSynth plays
// it with TimGM6mb at the loudest volume key, so no area is louder than the next;
// the fanfare sits a little above them. Where a piece's plucks and hits pile up
// on the downbeats, its drums or comp are softer rather than the whole piece.
std::vector<PieceDesc> MakePieces() {
  // Each push_back names the PieceDesc fields it sets. C++ requires the names in declaration
  // order, and a field left out keeps its default; basis.mid leaves out drums and the fanfare
  // leaves out answer. A melody bar is written as eight steps, or six in blizz.mid and snow.mid:
  // three beats of two steps make 6. An area section sets eight chords against four bars of
  // melody, the fanfare four against four. Keep those counts when editing a line.
  std::vector<PieceDesc> pieces;

  // Initializa Plains and the Shrine: a cheerful marching adventure.
  pieces.push_back(PieceDesc{.file = "adventure.mid",
                             .tempo = 132,
                             .tonic = NoteNumber("D5"),
                             .scale = kMajor,
                             .a = {{"I", "V", "vi", "IV", "I", "V", "IV", "V"},
                                   "1 - 5, 1 3 - 5 - | 4 - 3 2 5, - - - | 6 - 5 6 8 - 6 5 | 4 - 5 4 6 - 5 -"},
                             .b = {{"vi", "IV", "I", "V", "vi", "IV", "ii", "V"},
                                   "3 - - 2 3 - 6, - | 4 - - 3 4 - 1 - | 5 - 3 - 1 - 3 5 | 5 - - - 2 - - -"},
                             .bass = "1 - 5 - 8 - 5 -",
                             .comp = "x - - x - - x -",
                             .drums = {{kKick, "X..xx..."}, {kSnare, "..x...x."}, {kClosedHat, "xoxoxoxo"}},
                             .drumsB = {{kKick, "X..xx..."}, {kSnare, "..x...x."}, {kRide, "xoxoxoxo"}},
                             .lead = Part(kTrumpet, 0, 96, 64, 100),
                             .answer = Part(kFlute, 0, 80, 80, 90),
                             .chords = Part(kStrings, 57, 62, 44, 90),
                             .bassPart = Part(kFingerBass, 38, 92),
                             .levelDb = -7.4});

  // Jusk Hills Zone: a breezy walk over open hills.
  pieces.push_back(PieceDesc{.file = "heights.mid",
                             .tempo = 112,
                             .tonic = NoteNumber("G5"),
                             .scale = kMajor,
                             .a = {{"I", "IV", "vi", "V", "I", "IV", "V", "I"},
                                   "5 - - 3 2 1 2 3 | 4 - 5 4 6 - 5 - | 3 - 2 3 5 - 3 - | 2 - - - 5, - 7, -"},
                             .b = {{"vi", "IV", "I", "V", "vi", "IV", "ii", "V"},
                                   "6 - 5 6 8 - 6 5 | 4 - 3 4 6 - 5 4 | 3 - 1 3 5 - 8 - | 7 - 6 5 2 - - -"},
                             .bass = "1 - - 5 8 - 5 -",
                             .comp = "1 2 3 4 2 3 4 3",
                             .drums = {{kKick, "x...x..."}, {kSideStick, "....x..."}, {kShaker, "oxoxoxox"}},
                             .lead = Part(kFlute, 0, 92),
                             .answer = Part(kClarinet, 0, 74, 44),
                             .chords = Part(kSteelGuitar, 55, 64, 84),
                             .bassPart = Part(kAcousticBass, 43, 88),
                             .pad = Part(kStrings, 50, 42, 64, 80),
                             .levelDb = -2.8});

  // Port Grier: a sea shanty in a snowstorm, in six-eight.
  pieces.push_back(PieceDesc{.file = "blizz.mid",
                             .tempo = 120,
                             .meterTop = 6,
                             .meterBottom = 8,
                             .tonic = NoteNumber("E5"),
                             .scale = kDorian,
                             .a = {{"i", "VII", "IV", "i", "i", "III", "VII", "i"},
                                   "5 - 5 4 3 2 | 2 - 1 2 - 3 | 4 - 5 6 - 5 | 5 - 3 1 - -"},
                             .b = {{"III", "VII", "IV", "i", "III", "VII", "IV", "v"},
                                   "8 - 7 5 - 3 | 7 - 6 4 - 2 | 6 - 5 4 - 3 | 1 - - 5, - -"},
                             .bass = "1 - - 5 - -",
                             .comp = "1 2 3 4 3 2",
                             .drums = {{kLowTom, "X..x.."}, {kTambourine, "..o..o"}},
                             .fills = false,
                             .lead = Part(kAccordion, 0, 90),
                             .answer = Part(kFiddle, 0, 76, 84),
                             .chords = Part(kNylonGuitar, 52, 60, 44),
                             .bassPart = Part(kAcousticBass, 40, 86),
                             .pad = Part(kSlowStrings, 52, 40, 64, 85, 80),
                             .levelDb = -0.4});

  // Wallway Mines: slow, low and dark, with the clink of picks far off.
  pieces.push_back(
      PieceDesc{.file = "tunnel.mid",
                .tempo = 84,
                .tonic = NoteNumber("C4"),
                .scale = kHarmonicMinor,
                .a = {{"i", "i", "VI", "V", "i", "iv", "VI", "V"},
                      "1 - - 2 3 - - 1 | 5, - - 6, 5, - 1 - | 6 - 8 - 6 - 3 - | 7 - 6 7 5 - - -"},
                .b = {{"iv", "iv", "i", "i", "VI", "iv", "V", "V"},
                      "4 - 6 - 8 - 6 - | 6 - 4 - 3 - 4 - | 5 - - 3 1 - - 3 | 1 - - - 5, - - -"},
                .form = {"A", "B", "A'"},
                .bass = "1 - - - - - 1 -",
                .comp = "1 . 3 . 2 . 3 .",
                .drums = {{kKick, "X.....x."}, {kShaker, "o.o.o.o."}, {kClaves, "......o."}},
                .fills = false,
                .lead = Part(kCello, 0, 90),
                .answer = Part(kClarinet, 0, 70, 84),
                .chords = Part(kMarimba, 55, 50, 40, 85),
                .bassPart = Part(kSynthBass, 31, 84),
                .pad = Part(kBowedPad, 48, 50, 64, 90, 70),
                .levelDb = -1.7});

  // Nøjabroq Mountain: an airy waltz of falling snow.
  pieces.push_back(PieceDesc{.file = "snow.mid",
                             .tempo = 96,
                             .meterTop = 3,
                             .tonic = NoteNumber("F5"),
                             .scale = kLydian,
                             .a = {{"I", "II", "iii", "II", "I", "II", "vi", "V"},
                                   "5 - - 6 5 3 | 4 - - 3 2 - | 3 - 5 - 7 - | 6 - - - 4 -"},
                             .b = {{"vi", "iii", "II", "V", "vi", "iii", "II", "II"},
                                   "8 - 6 - 5 - | 7 - 5 - 3 - | 2 - 4 - 6 - | 5 - - - - -"},
                             .bass = "1 - - - 5 -",
                             .comp = "1 2 3 4 5 6",
                             .drums = {{kOpenTriangle, "o.....|......"}},
                             .fills = false,
                             .lead = Part(kCelesta, 0, 88, 64, 100, 80),
                             .answer = Part(kFlute, 0, 70, 84, 90, 80),
                             .chords = Part(kHarp, 53, 58, 44, 90, 70),
                             .bassPart = Part(kCello, 41, 62, 64, 85),
                             .pad = Part(kHaloPad, 60, 45, 64, 85, 90),
                             .levelDb = 3.0});

  // Hexadiemme Lake: a cool bossa on the ice beach.
  pieces.push_back(
      PieceDesc{.file = "icebeach.mid",
                .tempo = 104,
                .tonic = NoteNumber("Eb5"),
                .scale = kMajor,
                .a = {{"Imaj7", "vi7", "ii7", "V7", "Imaj7", "vi7", "ii7", "V7"},
                      "3 - - 5 - - 7 - | 8 - 7 6 - - 5 - | 4 - - 6 - - 8 - | 7 - - 6 5 - - -"},
                .b = {{"IVmaj7", "iii7", "ii7", "V7", "IVmaj7", "iii7", "vi7", "V7"},
                      "6 - 5 6 - - 3 - | 5 - 3 5 - - 2 - | 4 - - 4 6 - 8 - | 7 - - - 5 - - -"},
                .bass = "1 - - 5 - - 5 -",
                .comp = "x . . x . . x .",
                .drums = {{kKick, "x..xx..x"}, {kSideStick, "x..x..x...x..x.."}, {kMaracas, "oxoxoxox"}},
                .fills = false,
                .lead = Part(kVibraphone, 0, 90, 64, 100, 60),
                .answer = Part(kVoiceOohs, 0, 64, 84, 85, 70),
                .chords = Part(kElectricPiano, 52, 58, 44),
                .bassPart = Part(kFretlessBass, 36, 86),
                .levelDb = -0.4});

  // Coineque di Pyreth Swamp: pan pipes over kalimba and congas.
  pieces.push_back(PieceDesc{.file = "jungilis.mid",
                             .tempo = 116,
                             .tonic = NoteNumber("A4"),
                             .scale = kDorian,
                             .a = {{"i", "IV", "i", "VII", "III", "IV", "VII", "i"},
                                   "1 - 3 5 - 3 4 5 | 6 - 5 4 - - 3 - | 5 - - 3 - 1 3 - | 2 - 1 7, 5, - - -"},
                             .b = {{"III", "VII", "IV", "i", "III", "VII", "IV", "v"},
                                   "3 - 5 - 8 - 7 - | 7 - 6 5 4 - - - | 6 - 5 6 8 - 6 - | 5 - - - 3 - 1 -"},
                             .bass = "1 . 1 5 . 1 5 .",
                             .comp = "1 3 2 3 1 3 2 3",
                             .drums = {{kLowConga, "x..x..x."},
                                       {kOpenConga, "..x..x.x"},
                                       {kMuteConga, "o.o.o.o."},
                                       {kShaker, "xoxoxoxo"}},
                             .fills = false,
                             .lead = Part(kPanFlute, 0, 92, 64, 100, 50),
                             .answer = Part(kMarimba, 0, 76, 84),
                             .chords = Part(kKalimba, 57, 62, 44),
                             .bassPart = Part(kAcousticBass, 33, 88),
                             .levelDb = -0.9});

  // D'boutit Peaks: an epic climb, horns over driving strings.
  pieces.push_back(PieceDesc{.file = "boutit~1.mid",
                             .tempo = 138,
                             .tonic = NoteNumber("B4"),
                             .scale = kMinor,
                             .a = {{"i", "VI", "III", "VII", "i", "VI", "iv", "V"},
                                   "1 - - 5, 1 - 3 - | 4 - 3 2 3 - 1 - | 5 - - 3 5 - 8 - | 7 - 6 5 2 - - -"},
                             .b = {{"iv", "VII", "III", "VI", "iv", "VII", "V", "V"},
                                   "4 - 3 4 6 - 4 - | 5 - 4 5 7 - 5 - | 5 - - 7 8 - - - | 8 - 7 6 4 - - -"},
                             .bass = "1 1 1 1 1 1 1 1",
                             .comp = "1 2 3 2 1 2 3 2",
                             .drums = {{kKick, "X..x..x."}, {kSnare, "....X..."}, {kLowTom, "x.x....."}},
                             .lead = Part(kFrenchHorn, 0, 100),
                             .answer = Part(kBrass, 0, 80, 84),
                             .chords = Part(kStrings, 54, 66, 44),
                             .bassPart = Part(kFingerBass, 35, 90),
                             .levelDb = -8.2});

  // Bundirec Grassland: straight-ahead rock.
  pieces.push_back(PieceDesc{.file = "rockma~1.mid",
                             .tempo = 144,
                             .tonic = NoteNumber("E4"),
                             .scale = kMixolydian,
                             .a = {{"I", "VII", "IV", "I", "I", "VII", "IV", "V"},
                                   "1 - 1 2 3 - 5 - | 7 - 5 - 4 - 2 - | 1 - 4 - 6 - 5 4 | 3 - - 2 1 - - -"},
                             .b = {{"vi", "IV", "VII", "I", "vi", "IV", "VII", "VII"},
                                   "6 - 5 6 8 - 6 - | 4 - 3 4 6 - 4 - | 7 - 6 7 9 - 7 - | 8 - - - 5 - - -"},
                             .bass = "1 1 1 1 1 1 5 8",
                             .comp = "x . x . x . x x",
                             .drums = {{kKick, "X..x.x.."}, {kSnare, "..X...X."}, {kClosedHat, "xxxxxxxx"}},
                             .drumsB = {{kKick, "X..x.x.."}, {kSnare, "..X...X."}, {kRide, "xoxoxoxo"}},
                             .lead = Part(kOverdrivenGuitar, 0, 92),
                             .answer = Part(kSawLead, 0, 70, 84, 80),
                             .chords = Part(kCleanGuitar, 52, 66, 40),
                             .bassPart = Part(kPickedBass, 40, 94),
                             .levelDb = -2.2});

  // Hiacojira Town: a pentatonic koto tune with wood blocks.
  pieces.push_back(PieceDesc{.file = "japja.mid",
                             .tempo = 100,
                             .tonic = NoteNumber("C5"),
                             .scale = kMajor,
                             .melodyScale = kMajorPentatonic,
                             .a = {{"I", "vi", "IV", "I", "I", "vi", "ii", "V"},
                                   "1 - 2 3 4 - 3 2 | 5 - 4 5 6 - 5 - | 4 - 5 - 6 - 5 4 | 3 - 2 1 - - - -"},
                             .b = {{"IV", "V", "vi", "iii", "IV", "V", "vi", "V"},
                                   "6 - - 5 4 - 5 - | 7 - - 6 5 - 4 - | 5 - 3 - 5 - 6 - | 4 - 3 - 2 - 3 -"},
                             .bass = "1 - - - 5 - - -",
                             .comp = "1 . 3 . 2 . 3 .",
                             .drums = {{kLowTom, "X.....x."}, {kLowWoodBlock, "....x..."}},
                             .fills = false,
                             .lead = Part(kKoto, 0, 96, 64, 100, 50),
                             .answer = Part(kShakuhachi, 0, 70, 84, 85, 60),
                             .chords = Part(kPizzicato, 57, 56, 44, 80),
                             .bassPart = Part(kAcousticBass, 36, 84),
                             .pad = Part(kSlowStrings, 60, 38, 64, 80, 70),
                             .drumVolume = 62,
                             .levelDb = 2.2});

  // Contraband Farms: sneaking through the fields, banjo and clarinet.
  pieces.push_back(
      PieceDesc{.file = "zerolith.mid",
                .tempo = 108,
                .tonic = NoteNumber("G4"),
                .scale = kMinor,
                .a = {{"i", "iv", "V", "i", "i", "iv", "VI", "V"},
                      "1 . 3 . 5 . 4 3 | 4 . 6 . 8 . 7 6 | 5 . 5 . 2' . 5 . | 1 - 7, 1 3 - 1 -"},
                .b = {{"VI", "III", "iv", "V", "VI", "III", "iv", "V"},
                      "3 - 4 3 1 - 3 - | 5 - 3 5 7 - 5 - | 6 - 4 - 1 - 4 - | 5 - - - 2 - - -"},
                .bass = "1 . 5 . 8 . 5 .",
                .comp = "1 2 4 1 2 4 1 2",
                .drums = {{kKick, "x...x..."}, {kSideStick, "..x...x."}, {kClosedHat, "oxoxoxox"}},
                .fills = false,
                .lead = Part(kClarinet, 0, 90),
                .answer = Part(kBassoon, 0, 74, 44),
                .chords = Part(kBanjo, 55, 58, 84),
                .bassPart = Part(kAcousticBass, 31, 84),
                .levelDb = 0.8});

  // Nickel Desert Island Towers: warm and exotic, oboe over sitar and hand drums.
  pieces.push_back(
      PieceDesc{.file = "crforest.mid",
                .tempo = 96,
                .tonic = NoteNumber("D5"),
                .scale = kPhrygianDominant,
                .a = {{"I", "II", "I", "II", "iv", "vii", "II", "I"},
                      "1 - 3 2 3 - 5 4 | 4 - 6 - 4 3 2 - | 5 - - 6 5 - 3 - | 2 - - 3 2 - - -"},
                .b = {{"iv", "vii", "II", "I", "iv", "vii", "II", "II"},
                      "4 - 6 - 8 - 6 - | 7 - 6 - 4 - 2 - | 6 - 4 - 2 - 4 - | 3 - - 2 1 - - -"},
                .bass = "1 - - 1 5 - - -",
                .comp = "1 2 3 2 1 2 3 2",
                .drums = {{kLowBongo, "x..x..x."}, {kHighBongo, ".x.x..xx"}, {kTambourine, "..o...o."}},
                .fills = false,
                .lead = Part(kOboe, 0, 92),
                .answer = Part(kSitar, 0, 78, 84),
                .chords = Part(kNylonGuitar, 50, 62, 44),
                .bassPart = Part(kAcousticBass, 38, 86),
                .pad = Part(kStrings, 57, 40, 64, 80, 60),
                .levelDb = -3.1});

  // Amazing Cavern: slow and mysterious, vibraphone echoing over a bowed pad.
  pieces.push_back(PieceDesc{.file = "basis.mid",
                             .tempo = 76,
                             .tonic = NoteNumber("F#5"),
                             .scale = kDorian,
                             .a = {{"i", "VII", "IV", "i", "III", "VII", "IV", "i"},
                                   "5 - - - 3 - 1 - | 2 - - - 4 - 7, - | 4 - 6 - 8 - - - | 7 - 5 - 3 - - -"},
                             .b = {{"III", "VII", "i", "IV", "III", "VII", "IV", "v"},
                                   "8 - 7 - 5 - 3 - | 4 - 2 - 7, - 2 - | 3 - 5 - 8 - 7 - | 6 - - - 4 - - -"},
                             .form = {"A", "B", "A'"},
                             .bass = "1 - - - 5 - - -",
                             .comp = "1 2 3 4 5 4 3 2",
                             .lead = Part(kVibraphone, 0, 84, 64, 100, 90),
                             .answer = Part(kChoir, 0, 60, 84, 85, 90),
                             .chords = Part(kHarp, 54, 54, 44, 90, 80),
                             .bassPart = Part(kCello, 37, 70),
                             .pad = Part(kBowedPad, 57, 50, 64, 90, 90),
                             .levelDb = 0.2});

  // The finishing fanfare: four bars of brass that end on a held chord.
  pieces.push_back(PieceDesc{
      .file = "fanfare.mid",
      .tempo = 120,
      .tonic = NoteNumber("Bb4"),
      .scale = kMajor,
      .a = {{"I", "IV", "V", "I"}, "1 . 1 1 3 - 5 - | 6 - 5 - 4 - 6 - | 5 - 7 - 9 - 7 - | 8 - - - - - - -"},
      .form = {"A"},
      .bass = "1 . . 1 1 . 5 . | 1 . . 1 1 . 5 . | 1 . 1 . 5 . 5 . | 1 - - - - - - -",
      .comp = "x . . x x . x . | x . . x x . x . | x . x . x . x x | x - - - - - - -",
      .drums = {{kSnare, "x.xxx.xx|x.xxx.xx|xxxxxxxx|........"},
                {kKick, "X...x...|X...x...|X.x.X.x.|X......."},
                {kCrash, "X.......|........|........|X......."}},
      .fills = false,
      .lead = Part(kTrumpet, 0, 110),
      .chords = Part(kBrass, 58, 84, 44),
      .bassPart = Part(kTrombone, 41, 92, 84),
      .loops = false,
      .levelDb = -0.5});

  // The list now holds fourteen entries, adventure.mid at index 0 and the fanfare at 13. Position
  // carries meaning, so a piece inserted in the middle shifts the index of each one after it. The
  // levelDb values run from -8.2 for boutit~1.mid to 3.0 for snow.mid; a change to a part's
  // velocity, volume or pattern calls for that piece's level to be measured again.
  return pieces;
}

}  // namespace

// Hands out the whole list by reference without copying it. The static inside is built on the
// first call, once even if several threads arrive together, and lives until the program's statics
// are destroyed, so callers may keep references into it until then.
const std::vector<PieceDesc>& GamePieces() {
  // If MakePieces throws, for instance from a failed allocation, the static stays unbuilt and the
  // next call tries again.
  static const std::vector<PieceDesc> pieces = MakePieces();
  return pieces;
}

}  // namespace tolvarin::audio
