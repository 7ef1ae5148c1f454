// The controller in the real GTK windows, on a virtual X server: the d-pad
// moves the focus and the focus ring shows at once, in the start-up dialog and
// in the boxes it opens.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "fronts/gtk/gtk_boxes.h"
#include "fronts/gtk/gtk_pad_navigation.h"
#include "fronts/gtk/gtk_session.h"
#include "fronts/gtk/gtk_setup_dialog.h"
#include "shell/setup_dialog.h"

namespace tolvarin {
namespace {

// Far longer than any script needs; then every window is closed, so a broken
// navigation fails the test instead of hanging it.
constexpr guint kWatchdogMs = 10000;

// The window the controller answers to, as the player sees it: a box in
// front of the dialog, else the dialog.
GtkWindow* Front() {
  GtkWindow* front = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* l = all; l; l = l->next) {
    GtkWindow* w = GTK_WINDOW(l->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(w)) || gtk_window_get_window_type(w) != GTK_WINDOW_TOPLEVEL)
      continue;
    if (!front || gtk_window_get_modal(w)) front = w;
  }
  g_list_free(all);
  return front;
}

bool IsBox(GtkWindow* w) {
  return w && GTK_IS_MESSAGE_DIALOG(w);
}

GtkWidget* Focus() {
  GtkWindow* w = Front();
  return w ? gtk_window_get_focus(w) : nullptr;
}

bool FocusVisible() {
  GtkWindow* w = Front();
  return w && gtk_window_get_focus_visible(w);
}

std::string FocusLabel() {
  GtkWidget* f = Focus();
  if (!f || !GTK_IS_BUTTON(f)) return {};
  const char* label = gtk_button_get_label(GTK_BUTTON(f));
  return label ? label : "";
}

// The X server has no window manager to give a new window the keyboard focus:
// do as one would, else GTK moves no focus inside the window.
void ActivateFront() {
  GtkWindow* w = Front();
  if (w && gtk_widget_get_mapped(GTK_WIDGET(w)) && !gtk_window_is_active(w))
    gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(w)), GDK_CURRENT_TIME);
}

PadSnapshot Holding(std::vector<PadInput> inputs) {
  PadSnapshot pad;
  for (const PadInput input : inputs) pad.set(input);
  return pad;
}

// A controller played by a script: each step holds its inputs for at least two
// reads, until its condition is met; then the next step. A step without a
// condition holds until the test ends (its press closes the window).
class ScriptedPad {
 public:
  struct Step {
    PadSnapshot hold;
    std::function<bool()> until;  // null: the last step
  };

  explicit ScriptedPad(std::vector<Step> steps) : steps_(std::move(steps)) {
    SetDialogPadSource([this] { return read(); });
    watchdog_ = g_timeout_add(kWatchdogMs, CloseEverything, this);
  }
  ~ScriptedPad() {
    SetDialogPadSource(nullptr);
    if (watchdog_) g_source_remove(watchdog_);
  }

  bool timedOut() const { return timedOut_; }

 private:
  PadSnapshot read() {
    ActivateFront();
    Step& step = steps_[next_];
    if (++reads_ > 2 && step.until && step.until()) {
      ++next_;
      reads_ = 0;
    }
    return steps_[next_].hold;
  }

  static gboolean CloseEverything(gpointer data) {
    auto* self = static_cast<ScriptedPad*>(data);
    self->timedOut_ = true;
    if (GtkWindow* w = Front()) gtk_window_close(w);
    return G_SOURCE_CONTINUE;  // the dialog behind a box next
  }

  std::vector<Step> steps_;  // never empty
  std::size_t next_ = 0;
  int reads_ = 0;
  guint watchdog_ = 0;
  bool timedOut_ = false;
};

class GtkPadFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GtkReady()) GTEST_SKIP() << "no display";
  }
  void TearDown() override { GtkFlush(); }
};

TEST_F(GtkPadFocus, DpadMovesAVisibleFocusInTheSetupDialogAndTheBoxItOpens) {
  GtkWidget* start = nullptr;
  bool visibleBeforeAnyPress = true, visibleAfterMove = false, movedOffStart = false;
  bool boxVisibleBeforeItsMove = false, boxVisibleAfterMove = false;
  std::string boxFocusBefore;
  const ScriptedPad::Step wait{{}, [] { return true; }};
  ScriptedPad pad({
      {{},
       [&] {
         start = Focus();
         visibleBeforeAnyPress = FocusVisible();
         return start && FocusLabel() == "Start";
       }},
      {Holding({PadInput::DpadDown}),
       [&] {
         movedOffStart = Focus() && Focus() != start;
         visibleAfterMove = FocusVisible();
         return movedOffStart;
       }},
      wait,
      {Holding({PadInput::DpadUp}), [&] { return Focus() == start; }},
      wait,
      // Start without a file name asks first: the box opens after a press.
      {Holding({PadInput::A}), [] { return IsBox(Front()); }},
      {{},
       [&] {
         boxFocusBefore = FocusLabel();
         boxVisibleBeforeItsMove = FocusVisible();
         return !boxFocusBefore.empty();
       }},
      {Holding({PadInput::DpadRight}),
       [&] {
         boxVisibleAfterMove = FocusVisible();
         return FocusLabel() != boxFocusBefore;
       }},
      wait,
      // Round the two buttons until the focus is on Yes, then answer it.
      {Holding({PadInput::DpadRight}), [] { return FocusLabel() == "_Yes"; }},
      wait,
      {Holding({PadInput::A}), nullptr},
  });

  SetupChoice choice{{"/nonexistent-data", "/nonexistent-saves"}, "", false};
  const SetupOutcome outcome = RunSetupDialog(choice);

  EXPECT_FALSE(pad.timedOut());
  EXPECT_EQ(outcome, SetupOutcome::Started);
  EXPECT_FALSE(visibleBeforeAnyPress) << "GTK showed the focus before the controller was used";
  EXPECT_TRUE(movedOffStart);
  EXPECT_TRUE(visibleAfterMove);
  EXPECT_TRUE(boxVisibleBeforeItsMove) << "the box opened by a press hid its focus";
  EXPECT_TRUE(boxVisibleAfterMove);
}

// A box the game opens on a controller press (the press still held) shows its
// focus before the controller moves it.
TEST_F(GtkPadFocus, BoxOpenedByAPressShowsItsFocusAndAnswersTheFocusedButton) {
  bool visibleOnOpening = false;
  std::string focusOnOpening;
  ScriptedPad pad({
      {Holding({PadInput::Start}),
       [&] {
         focusOnOpening = FocusLabel();
         visibleOnOpening = FocusVisible();
         return IsBox(Front()) && !focusOnOpening.empty();
       }},
      {{}, [] { return true; }},
      {Holding({PadInput::DpadLeft}), [&] { return FocusLabel() != focusOnOpening; }},
      {{}, [] { return true; }},
      {Holding({PadInput::A}), nullptr},
  });

  const MessageResult answer =
      GtkMessageBox("Quit the game?", "Tolvarin", MessageButtons::YesNo, MessageIcon::Question);

  EXPECT_FALSE(pad.timedOut());
  EXPECT_TRUE(visibleOnOpening);
  // The focus left the button it opened on, and A answered the other one.
  ASSERT_TRUE(focusOnOpening == "_Yes" || focusOnOpening == "_No") << focusOnOpening;
  EXPECT_EQ(answer, focusOnOpening == "_Yes" ? MessageResult::No : MessageResult::Yes);
}

}  // namespace
}  // namespace tolvarin
