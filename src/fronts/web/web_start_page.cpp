/*
 * Builds the setup dialog in HTML and carries calls both ways between the page and the shared
 * dialog rules. A click stores the page's answer in a member and then runs the rules, which call
 * back into this object and read that answer as if a blocking box had returned it. A Yes/No
 * question with no answer yet goes to the page and counts as No until the click is repeated. Text
 * crosses to the page as UTF-8.
 */
#include "fronts/web/web_start_page.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/media/bitmap_file.h"
#include "shell/setup_layout.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

// The enum's number is the key both sides share: addControl registers a control under it, and
// later calls find the control by it.
int ControlId(DialogControl control) {
  return static_cast<int>(control);
}

std::string Utf8(std::string_view latin1) {
  return Latin1ToUtf8(latin1);
}

// The title's frames as RGBA rows, top frame first; empty when the picture is
// missing or too small (the dialog then shows none, as the desktop's does).
std::vector<uint8_t> TitleFrames(const std::string& dataDir) {
  Surface strip;
  // A larger picture is accepted, but only its top left part is read.
  if (!LoadBmp(dataDir + "/title.bmp", strip) || strip.width < kSetupTitleWidth ||
      strip.height < kSetupTitleHeight * kSetupTitleFrames)
    return {};
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(kSetupTitleWidth) * kSetupTitleHeight * kSetupTitleFrames * 4);
  for (int y = 0; y < kSetupTitleHeight * kSetupTitleFrames; ++y)
    for (int x = 0; x < kSetupTitleWidth; ++x) {
      // The pixel holds red, green and blue from bit 16 down, so 0x00FF8040 becomes the bytes 255,
      // 128, 64. Alpha is written as 255 because the top byte is dropped.
      const uint32_t pixel = strip.at(x, y);
      rgba.push_back(static_cast<uint8_t>(pixel >> 16));
      rgba.push_back(static_cast<uint8_t>(pixel >> 8));
      rgba.push_back(static_cast<uint8_t>(pixel));
      rgba.push_back(255);
    }
  return rgba;
}

}  // namespace

void WebStartPage::open(const std::string& dataDir) {
  EM_ASM({ Module.page.beginSetup(UTF8ToString($0), $1, $2); }, Utf8(kSetupTitle).c_str(), kSetupWidthTwips,
         logic_.HeightTwips());
  for (const SetupControl& c : kSetupLayout) {
    const std::string caption = c.caption ? Utf8(c.caption) : std::string();
    const std::string tooltip = c.tooltip ? Utf8(c.tooltip) : std::string();
    EM_ASM({ Module.page.addControl($0, $1, $2, $3, $4, $5, UTF8ToString($6), UTF8ToString($7)); },
           ControlId(c.id), static_cast<int>(c.kind), c.left, c.top, c.width, c.height, caption.c_str(),
           tooltip.c_str());
  }
  EM_ASM({ Module.page.addNote(UTF8ToString($0), $1, $2, $3, $4); }, Utf8(kSetupPadControlsText).c_str(),
         kSetupPadControlsLeft, kSetupPadControlsTop, kSetupPadControlsWidth, kSetupPadControlsHeight);
  EM_ASM({ Module.page.setPrompts(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2), UTF8ToString($3)); },
         Utf8(kLoadFilenamePrompt).c_str(), Utf8(kLoadTitle).c_str(), Utf8(kPassCodePrompt).c_str(),
         Utf8(kCodeTitle).c_str());
  const std::vector<uint8_t> frames = TitleFrames(dataDir);
  // slice copies the bytes out of the program's memory, so the page's frames outlive this vector.
  if (!frames.empty())
    EM_ASM({ Module.page.setTitleFrames(HEAPU8.slice($0, $0 + $1), $2, $3, $4, $5); }, frames.data(),
           static_cast<int>(frames.size()), kSetupTitleWidth, kSetupTitleHeight, kSetupTitleFrames,
           static_cast<int>(kSetupTitleFrameMs));
  EM_ASM({ Module.page.showSetup(); });
}

void WebStartPage::startClicked(std::optional<MessageResult> yesNo) {
  // The answer must be in place before the rules run, since messageBox reads it during StartClick.
  // With none, the question goes to the page; a second click carrying Yes gets Yes back at once.
  // Clearing it afterwards keeps a later click from reusing it.
  yesNo_ = yesNo;
  logic_.StartClick();
  yesNo_.reset();
}

void WebStartPage::loadFilenameClicked(std::string answer) {
  // Stored first, because the rules fetch it through inputBox while the click runs.
  answer_ = std::move(answer);
  logic_.LoadFilenameClick();
}

void WebStartPage::enterCodeClicked(std::string answer) {
  answer_ = std::move(answer);
  logic_.EnterCodeClick();
}

MessageResult WebStartPage::messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                       MessageIcon icon) {
  const std::string shownText = Utf8(text), shownTitle = Utf8(title);
  if (buttons == MessageButtons::YesNo) {
    // Answered already: the page asked when this click first came.
    if (yesNo_) return *yesNo_;
    EM_ASM({ Module.page.askBeforeStart(UTF8ToString($0), UTF8ToString($1), $2); }, shownText.c_str(),
           shownTitle.c_str(), static_cast<int>(icon));
    // Nothing has changed yet: the click comes again with the answer.
    return MessageResult::No;
  }
  // Returns without waiting for the player, so the rules run on while the box is still showing.
  EM_ASM({ Module.page.showBox(UTF8ToString($0), UTF8ToString($1), $2); }, shownText.c_str(),
         shownTitle.c_str(), static_cast<int>(icon));
  return MessageResult::Ok;
}

// The prompt and title are ignored here: open already gave the page its prompts, and the text was
// typed before the click arrived.
std::string WebStartPage::inputBox(std::string_view, std::string_view) {
  return answer_;
}

void WebStartPage::setCaption(DialogControl control, std::string_view caption) {
  EM_ASM({ Module.page.setCaption($0, UTF8ToString($1)); }, ControlId(control), Utf8(caption).c_str());
}

void WebStartPage::setEnabled(DialogControl control, bool enabled) {
  EM_ASM({ Module.page.setEnabled($0, $1); }, ControlId(control), enabled ? 1 : 0);
}

void WebStartPage::setFocus(DialogControl control) {
  // Asked while a question is still to come is no real answer: the page
  // focuses only once the question is answered.
  if (!yesNo_) return;
  EM_ASM({ Module.page.setFocus($0); }, ControlId(control));
}

bool WebStartPage::isChecked(DialogControl control) {
  return EM_ASM_INT({ return Module.page.isChecked($0) ? 1 : 0; }, ControlId(control)) != 0;
}

void WebStartPage::setHeight(int twips) {
  EM_ASM({ Module.page.setSetupHeight($0); }, twips);
}

void WebStartPage::close() {
  EM_ASM({ Module.page.closeSetup(); });
}

}  // namespace tolvarin
