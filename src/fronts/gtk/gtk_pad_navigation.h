#pragma once
// A game controller in the GTK dialog and boxes. GTK does not read
// controllers: while one of our windows runs, a timer reads the controller's
// state and moves the focus, presses buttons, types into a text field or
// cancels the box, as the keyboard would.
#include <functional>

#include "fronts/input/pad_input.h"

namespace tolvarin {

// Where the controller's state comes from; null stops the navigation.
void SetDialogPadSource(std::function<PadSnapshot()> source);

}  // namespace tolvarin
