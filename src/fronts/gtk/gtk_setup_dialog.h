#pragma once
// The start-up dialog frmSetup as a GTK window around SetupDialog's logic.
namespace tolvarin {

struct SetupChoice;

enum class SetupOutcome {
  Started,      // Start handed SaveName and MusicOff over to the choice
  Closed,       // the player closed the window: no game
  Unavailable,  // GTK found no display
};

// Shows the dialog (its pictures come from choice.paths.dataDir) until Start or
// the window's close box ends it.
SetupOutcome RunSetupDialog(SetupChoice& choice);

}  // namespace tolvarin
