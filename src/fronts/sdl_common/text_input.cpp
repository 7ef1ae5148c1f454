#include "fronts/sdl_common/text_input.h"

namespace tolvarin {
namespace {

// The length of a sequence from its lead byte, with the lead's payload bits;
// 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead, unsigned& payload) {
  if (lead < 0x80) {
    payload = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    payload = lead & 0x1F;
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    payload = lead & 0x0F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    payload = lead & 0x07;
    return 4;
  }
  return 0;
}

}  // namespace

std::string Utf8ToLatin1(std::string_view utf8) {
  constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned codePoint = 0;
    const int length = SequenceLength(static_cast<unsigned char>(utf8[i]), codePoint);
    if (length == 0) {
      ++i;
      continue;
    }
    int taken = 1;
    while (taken < length && i + taken < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
      ++taken;
    }
    i += taken;  // a broken sequence resumes at the byte that broke it
    if (taken != length || codePoint < kSmallest[length]) continue;
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
    if (codePoint <= 0xFF && !control) out.push_back(static_cast<char>(codePoint));
  }
  return out;
}

}  // namespace tolvarin
