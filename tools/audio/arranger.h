#pragma once
// Turns a piece description into a Standard MIDI File. Deterministic: the same
// description always gives the same bytes.
#include "audio/midi_file.h"
#include "audio/piece.h"

namespace tolvarin::audio {

inline constexpr int kTicksPerQuarter = 480;

// Throws std::invalid_argument naming the piece and the faulty part of its description.
Bytes ArrangePiece(const PieceDesc& piece);

}  // namespace tolvarin::audio
