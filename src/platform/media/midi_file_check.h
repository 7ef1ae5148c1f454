#pragma once
// A Standard MIDI File checked before the synthesiser is given it: FluidSynth,
// handed a file it cannot read (no header, no tracks, a track that runs past the
// end, an event it does not know), tries again for ever and holds the sound device
// so that the window cannot close. The header, every chunk and every track's
// events are read as FluidSynth reads them, without playing anything.
#include <string>
#include <string_view>

namespace tolvarin {

// Why `bytes` cannot be played as a MIDI file, as the end of a sentence that begins
// with the file's name ("is empty", "declares 3 tracks but holds 2"), or empty when
// the synthesiser can read all of it.
std::string MidiFileProblem(std::string_view bytes);

// Whether the mixer would take the file for MIDI: by its name (.mid, .midi, .kar)
// or by its first bytes.
bool LooksLikeMidi(std::string_view path, std::string_view bytes);

}  // namespace tolvarin
