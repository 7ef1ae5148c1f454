#pragma once
// Stereo samples written as an Ogg Vorbis file.
#include <string>
#include <utility>
#include <vector>

namespace tolvarin::web_music {

using VorbisTags = std::vector<std::pair<std::string, std::string>>;

// samples: interleaved left, right, full scale 1. quality: Vorbis's own scale,
// -0.1 (smallest) to 1.0. tags: the comment header's names and values. False,
// with the reason in error, when the file cannot be written.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int rate, float quality,
                    const VorbisTags& tags, std::string& error);

}  // namespace tolvarin::web_music
