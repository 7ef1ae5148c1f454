#pragma once
// The game's four sound effects, synthesised: ready-made WAV file bytes.
#include <cstdint>
#include <vector>

namespace tolvarin::audio {

std::vector<std::uint8_t> MakeDoorOpen();   // latch, then a creaking swing
std::vector<std::uint8_t> MakeDoorClose();  // a swish, a wooden thud and the latch
std::vector<std::uint8_t> MakeExplosion();  // a crack, a darkening burst and a rumble
std::vector<std::uint8_t> MakeWheeze();     // the hiss and sizzle of a fire put out

}  // namespace tolvarin::audio
