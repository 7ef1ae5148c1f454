#pragma once
// A contact sheet for one area: the pictures its maps use, in its own tile style,
// so a map maker sees at a glance what the area is drawn with.
#include <set>
#include <string>
#include <string_view>

#include "art/image.h"

namespace tolvarin::art {

// The character codes the cells of a map file use: sign and pickup texts ("?" or
// "!" up to "@") are not cells, and neither are the line ends.
std::set<int> CodesInMapText(std::string_view text);

// The labelled pictures of these codes in the style, under the title.
Image MakeAreaSheet(const std::string& title, int style, const std::set<int>& codes);

}  // namespace tolvarin::art
