/*
 * Holds constants only: kSetupLayout places the controls, and each entry's id is the name by which
 * SetupDialog later addresses that control through DialogToolkit. Label2 and the labels after it
 * lie below the starting height of 4410 twips, so they come into view only when a granted code
 * makes the window taller. The gamepad text and the title's frames have constants of their own
 * outside the table.
 */
#pragma once
// What the start-up dialog shows, and where, for every toolkit that draws it:
// the controls in twips, their captions and tips, the controller's key list and
// the animated title. The behaviour is SetupDialog's.
#include <array>

#include "shell/setup_dialog.h"

namespace tolvarin {

enum class SetupControlKind { Picture, Label, CentredLabel, CheckBox, Button };

// Divide by kTwipsPerPixel for pixels. The positions and sizes in kSetupLayout are multiples of
// 15, so nothing is rounded: Image1's 2700 by 600 twips are 180 by 40 pixels, exactly one title
// frame. A null caption or tooltip means the control has none.
struct SetupControl {
  DialogControl id;
  SetupControlKind kind;
  int left, top, width, height;  // twips
  const char* caption;
  const char* tooltip;
};

inline constexpr const char* kSetupTitle = "Welcome To Tolvarin!";

inline constexpr const char* kSetupControlsText =
    "Controls:  [Arrow Keys - Move Character]  [O key - Open doors]  [Q key - Quit Prompt/Pause]  [S key - "
    "Save a "
    "Continue Flag]  [L key - List Items] [J - Fire Extinguisher] [K - Fire Shock Wave] [M - Fire Napalm] [I "
    "- "
    "Fire Freeze Beam] [D - Destroy all Thrown Waves]";

// The controller's buttons, in the free space under Load Filename.
inline constexpr const char* kSetupPadControlsText =
    "Gamepad:  [D-pad or Left Stick - Move]  [Y - Freeze Beam] [X - Extinguisher] [B - Shock Wave] "
    "[A - Napalm]  [LB - Open doors]  [Start - Quit Prompt/Pause]  [RB - Save a Continue Flag]  "
    "[Back - List Items]  [LT - Destroy all Thrown Waves]  [RT - Badge]  At the prompt: A Yes, B No, "
    "X Retry.  Here: D-pad to choose, A to press, B to cancel.";
// Fills the gap between two buttons: Command3 ends at 2160 + 495 = 2655, this text runs from 2760
// to 3870, and Command2 starts at 3960.
inline constexpr int kSetupPadControlsLeft = 120, kSetupPadControlsTop = 2760, kSetupPadControlsWidth = 6135,
                     kSetupPadControlsHeight = 1110;

// "title.bmp": eight frames stacked top to bottom, shown in turn.
inline constexpr int kSetupTitleWidth = 180;
inline constexpr int kSetupTitleHeight = 40;
// Frame n starts at pixel row n * 40, so the picture is 320 rows high; at 120 ms a frame one round
// takes 960 ms.
inline constexpr int kSetupTitleFrames = 8;
inline constexpr unsigned kSetupTitleFrameMs = 120;

// One entry for each DialogControl, but not in the enum's order: find an entry by its id, not by
// using the id as an index. An entry left out would not fail to compile; the array would end in a
// zeroed one that reads as a second Image1 without size. The short credits height of 5800 stops
// above Label5 at 5880, while the full 7400 reaches past the end of Label7 at 6855.
inline constexpr std::array<SetupControl, 12> kSetupLayout = {{
    {DialogControl::Image1, SetupControlKind::Picture, 1680, 120, 2700, 600, nullptr, nullptr},
    {DialogControl::Label1, SetupControlKind::Label, 120, 720, 6135, 855, kSetupControlsText, nullptr},
    {DialogControl::Check1, SetupControlKind::CheckBox, 120, 1680, 1575, 255, "Music Enabled",
     "Turns music on or off."},
    {DialogControl::Command1, SetupControlKind::Button, 3840, 1680, 2415, 615, "Start",
     "If you're ready to begin the game, then click here."},
    {DialogControl::Command3, SetupControlKind::Button, 120, 2160, 3015, 495, kLoadFilenameCaption,
     "When you specify a file, the game will save to this file when you find an SFlag."},
    {DialogControl::Command2, SetupControlKind::Button, 120, 3960, 1695, 375, "Enter Code",
     "Enter the code that you find at the end."},
    {DialogControl::Label2, SetupControlKind::Label, 120, 4680, 6135, 615, kFullCreditsThanks, nullptr},
    {DialogControl::Label3, SetupControlKind::CentredLabel, 720, 5400, 4935, 255,
     "Produced, Edited, and Directed by Brannock", nullptr},
    {DialogControl::Label4, SetupControlKind::CentredLabel, 720, 5640, 4935, 255,
     "Background Music by Brannock", nullptr},
    {DialogControl::Label5, SetupControlKind::CentredLabel, 720, 5880, 4935, 255,
     "Artwork and Level Design by Brannock", nullptr},
    {DialogControl::Label6, SetupControlKind::CentredLabel, 720, 6240, 4935, 255,
     "Made with C++, SDL and GTK", nullptr},
    {DialogControl::Label7, SetupControlKind::CentredLabel, 240, 6600, 5895, 255,
     "Thanks to forum.tolvarin.example for tests and development!", nullptr},
}};

}  // namespace tolvarin
