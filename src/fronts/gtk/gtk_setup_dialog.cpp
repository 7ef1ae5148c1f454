/*
 * Shows the start-up dialog as a GTK window and reports whether the player started the game or
 * closed it. The constructor builds the controls from the layout table; run() then blocks in the
 * main loop. Clicks go to the SetupDialog logic, which acts on the window through the
 * DialogToolkit overrides, so the two refer to each other. Closing the window, close() and the
 * modal stop each end the loop, and the outcome is then read from the logic, not from what ended
 * it.
 */
#include "fronts/gtk/gtk_setup_dialog.h"

#include <gtk/gtk.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fronts/gtk/gtk_boxes.h"
#include "fronts/gtk/gtk_session.h"
#include "platform/media/bitmap_file.h"
#include "shell/setup_dialog.h"
#include "shell/setup_layout.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

// Adding half a pixel before the integer division rounds to the nearest pixel for sizes of zero or
// more. If a pixel were 15 twips, 100 twips would give (100 + 7) / 15 = 7, and 110 would give 117
// / 15 = 7, while 113 would give 8.
int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The look of the old dialog: small text, a large bold Start, buttons that fit
// their fixed sizes. Scoped to this window so the boxes keep the theme's look.
constexpr const char* kStyle = R"(
#tolvarin-setup, #tolvarin-setup * { font-family: "MS Sans Serif", Sans; font-size: 8pt; }
#tolvarin-setup button { padding: 0 4px; min-height: 0; min-width: 0; }
#tolvarin-setup #Command1, #tolvarin-setup #Command1 * { font-size: 18pt; font-weight: bold; }
#tolvarin-setup checkbutton { padding: 0; min-height: 0; }
)";

// Copies the surface into a new pixbuf without alpha; the caller owns the reference.
GdkPixbuf* PixbufOf(const Surface& s) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, s.width, s.height);
  guchar* row = gdk_pixbuf_get_pixels(pixbuf);
  // Rows may be padded beyond 3 * width bytes, so the row pointer advances by the stride.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < s.height; ++y, row += stride)
    for (int x = 0; x < s.width; ++x) {
      const uint32_t p = s.at(x, y);
      // Red is taken from bits 16 to 23, green from 8 to 15, blue from 0 to 7; the top byte is
      // dropped. 0x00FF8040 becomes 255, 128, 64.
      row[3 * x] = static_cast<guchar>(p >> 16);
      row[3 * x + 1] = static_cast<guchar>(p >> 8);
      row[3 * x + 2] = static_cast<guchar>(p);
    }
  return pixbuf;
}

// A button keeps its size whatever its caption: a long one is cut short.
void ConfineCaption(GtkWidget* button) {
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(button));
  if (!GTK_IS_LABEL(label)) return;
  gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
}

class GtkSetupWindow : public DialogToolkit {
 public:
  // The data directory must be set before build(), which loads the icon and the title strip from
  // it.
  explicit GtkSetupWindow(SetupChoice& choice) : logic_(choice, *this), dataDir_(choice.paths.dataDir) {
    build();
  }
  ~GtkSetupWindow() override {
    // The timer goes first, because its callback uses the title widget and the frames. The final
    // flush lets the window leave the screen before the caller goes on.
    if (timer_) g_source_remove(timer_);
    if (window_) gtk_widget_destroy(window_);
    for (GdkPixbuf* frame : frames_) g_object_unref(frame);
    GtkFlush();
  }

  SetupOutcome run() {
    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(widget(DialogControl::Command1));
    // Told to end, the dialog closes as if the player had closed it.
    bool stopped = false;
    const guint stopCheck = g_timeout_add(
        kModalStopCheckMs,
        +[](gpointer data) -> gboolean {
          if (!ModalStopAsked()) return G_SOURCE_CONTINUE;
          *static_cast<bool*>(data) = true;
          // If a box opened by a click is still up, its own stop check answers it, and this loop
          // ends once that box has returned.
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        },
        &stopped);
    gtk_main();
    // After a stop the source has removed itself, and its id must not be removed a second time.
    if (!stopped) g_source_remove(stopCheck);
    return logic_.started() ? SetupOutcome::Started : SetupOutcome::Closed;
  }

  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override {
    return GtkMessageBox(text, title, buttons, icon, {GTK_WINDOW(window_)});
  }
  std::string inputBox(std::string_view prompt, std::string_view title) override {
    return GtkInputBox(prompt, title, {GTK_WINDOW(window_)});
  }
  void setCaption(DialogControl control, std::string_view caption) override {
    GtkWidget* w = widget(control);
    const std::string text = Latin1ToUtf8(caption);
    if (GTK_IS_LABEL(w))
      gtk_label_set_text(GTK_LABEL(w), text.c_str());
    else if (GTK_IS_BUTTON(w))
      gtk_button_set_label(GTK_BUTTON(w), text.c_str());
    // Setting a button's label replaces the child label, so the caption has to be confined again.
    if (GTK_IS_BUTTON(w)) ConfineCaption(w);
  }
  void setEnabled(DialogControl control, bool enabled) override {
    gtk_widget_set_sensitive(widget(control), enabled);
  }
  void setFocus(DialogControl control) override { gtk_widget_grab_focus(widget(control)); }
  // A control that is not a toggle counts as unchecked.
  bool isChecked(DialogControl control) override {
    GtkWidget* w = widget(control);
    return GTK_IS_TOGGLE_BUTTON(w) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
  }
  void setHeight(int twips) override {
    // Only the view's requested size changes. The window is not resizable, so it follows that
    // request and shows more or less of the fixed area.
    gtk_widget_set_size_request(view_, Pixels(kSetupWidthTwips), Pixels(twips));
  }
  void close() override {
    // Hidden, not destroyed: a click handler may still be running on one of its widgets. The
    // destructor destroys the window.
    gtk_widget_hide(window_);
    gtk_main_quit();
  }

 private:
  // Throws std::out_of_range for a control that the layout table has not put in the map.
  GtkWidget* widget(DialogControl control) { return widgets_.at(control); }

  void build() {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // This name is the selector in kStyle; changing one without the other loses the styling.
    gtk_widget_set_name(window_, "tolvarin-setup");
    gtk_window_set_title(GTK_WINDOW(window_), kSetupTitle);
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    // A dialog's hint: the window manager offers neither minimise nor maximise.
    gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
    // A missing or unreadable icon gives null, and the dialog goes on without one.
    if (GdkPixbuf* icon = gdk_pixbuf_new_from_file((dataDir_ + "/tolvarin.png").c_str(), nullptr)) {
      gtk_window_set_icon(GTK_WINDOW(window_), icon);
      gtk_window_set_default_icon(icon);  // the game's boxes too
      g_object_unref(icon);
    }
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    // The provider applies to the whole screen and is not removed with the window, so only the
    // selectors keep its rules off other windows.
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    g_signal_connect(window_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                       gtk_main_quit();
                       // TRUE stops GTK from destroying the window itself; the destructor still
                       // needs it.
                       return TRUE;
                     }),
                     nullptr);

    // The controls below the window's height exist but are out of sight: the
    // fixed area is seen through a view of the window's size that never scrolls.
    view_ = gtk_scrolled_window_new(nullptr, nullptr);
    // The external policy draws no scroll bars and keeps the larger fixed area from forcing the
    // view to its own size.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(view_), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
    setHeight(kSetupHeightTwips);
    // This handler runs ahead of the scrolled window's own, and TRUE ends the event there.
    g_signal_connect(view_, "scroll-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean { return TRUE; }), nullptr);
    GtkWidget* viewport = gtk_viewport_new(nullptr, nullptr);
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(viewport), GTK_SHADOW_NONE);
    for (GtkAdjustment* a : {gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(viewport)),
                             gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(viewport))})
      g_signal_connect(a, "value-changed", G_CALLBACK(+[](GtkAdjustment* adj, gpointer) {
                         if (gtk_adjustment_get_value(adj) != 0) gtk_adjustment_set_value(adj, 0);
                       }),
                       nullptr);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(viewport), fixed);
    gtk_container_add(GTK_CONTAINER(view_), viewport);
    gtk_container_add(GTK_CONTAINER(window_), view_);

    for (const SetupControl& c : kSetupLayout) {
      GtkWidget* w = make(c);
      gtk_widget_set_size_request(w, Pixels(c.width), Pixels(c.height));
      if (c.tooltip) gtk_widget_set_tooltip_text(w, c.tooltip);
      gtk_fixed_put(GTK_FIXED(fixed), w, Pixels(c.left), Pixels(c.top));
      widgets_[c.id] = w;
    }
    // This label is not in the widget map, so the logic cannot reach it.
    GtkWidget* pad = gtk_label_new(kSetupPadControlsText);
    gtk_label_set_line_wrap(GTK_LABEL(pad), TRUE);
    gtk_label_set_xalign(GTK_LABEL(pad), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(pad), 0.0f);
    gtk_label_set_max_width_chars(GTK_LABEL(pad), 1);
    gtk_widget_set_size_request(pad, Pixels(kSetupPadControlsWidth), Pixels(kSetupPadControlsHeight));
    gtk_fixed_put(GTK_FIXED(fixed), pad, Pixels(kSetupPadControlsLeft), Pixels(kSetupPadControlsTop));
    GtkWidget* start = widget(DialogControl::Command1);
    // GTK accepts a window's default widget only if it can be a default. Enter then presses Start.
    gtk_widget_set_can_default(start, TRUE);
    gtk_window_set_default(GTK_WINDOW(window_), start);
    // This realizes the window, so the hints are in place before run() first shows it.
    OfferOnlyMoveAndClose(window_);
  }

  GtkWidget* make(const SetupControl& c) {
    switch (c.kind) {
      case SetupControlKind::Picture:
        return makeTitle();
      case SetupControlKind::Label:
      case SetupControlKind::CentredLabel: {
        GtkWidget* label = gtk_label_new(c.caption);
        gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
        const bool centred = c.kind == SetupControlKind::CentredLabel;
        // Justification aligns wrapped lines with each other, while xalign places the whole text
        // within the control's width; centring needs both.
        gtk_label_set_justify(GTK_LABEL(label), centred ? GTK_JUSTIFY_CENTER : GTK_JUSTIFY_LEFT);
        gtk_label_set_xalign(GTK_LABEL(label), centred ? 0.5f : 0.0f);
        gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
        // A wrapping label asks for its longest line; the fixed width decides.
        gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
        return label;
      }
      case SetupControlKind::CheckBox: {
        GtkWidget* box = gtk_check_button_new_with_label(c.caption);
        // Boxes start ticked. No signal reports a change: the state is read on demand through
        // isChecked().
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), TRUE);
        return box;
      }
      case SetupControlKind::Button:
        break;
    }
    GtkWidget* button = gtk_button_new_with_label(c.caption);
    if (c.id == DialogControl::Command1) gtk_widget_set_name(button, "Command1");
    ConfineCaption(button);
    using Handler = void (SetupDialog::*)();
    // Any button other than Command1 and Command3 gets EnterCodeClick, so a new button in the
    // layout needs its own case here.
    const Handler handler = c.id == DialogControl::Command1   ? &SetupDialog::StartClick
                            : c.id == DialogControl::Command3 ? &SetupDialog::LoadFilenameClick
                                                              : &SetupDialog::EnterCodeClick;
    clicks_.push_back({this, handler});
    g_signal_connect(button, "clicked", G_CALLBACK(+[](GtkButton*, gpointer data) {
                       auto* click = static_cast<Click*>(data);
                       (click->window->logic_.*click->handler)();
                     }),
                     &clicks_.back());
    return button;
  }

  // "title.bmp": eight frames stacked top to bottom, shown in turn.
  GtkWidget* makeTitle() {
    GtkWidget* image = gtk_image_new();
    Surface strip;
    // A strip that is missing or too small leaves an empty image: no frames, no timer, and title_
    // stays null.
    if (!LoadBmp(dataDir_ + "/title.bmp", strip) || strip.width < kSetupTitleWidth ||
        strip.height < kSetupTitleHeight * kSetupTitleFrames)
      return image;
    GdkPixbuf* all = PixbufOf(strip);
    // Frame f begins at row f * kSetupTitleHeight: with a height of 100, frame 2 would cover rows
    // 200 to 299. The size check above keeps the last frame inside the strip.
    for (int f = 0; f < kSetupTitleFrames; ++f)
      frames_.push_back(
          gdk_pixbuf_new_subpixbuf(all, 0, f * kSetupTitleHeight, kSetupTitleWidth, kSetupTitleHeight));
    g_object_unref(all);  // the frames keep its pixels
    gtk_image_set_from_pixbuf(GTK_IMAGE(image), frames_[0]);
    title_ = image;
    timer_ = g_timeout_add(
        kSetupTitleFrameMs,
        +[](gpointer data) -> gboolean {
          auto* self = static_cast<GtkSetupWindow*>(data);
          // The index wraps, so with eight frames 7 is followed by (7 + 1) % 8 = 0.
          self->frame_ = (self->frame_ + 1) % kSetupTitleFrames;
          gtk_image_set_from_pixbuf(GTK_IMAGE(self->title_), self->frames_[self->frame_]);
          return G_SOURCE_CONTINUE;
        },
        this);
    return image;
  }

  // A signal handler gets a single data pointer, so the window and the method to call on it travel
  // together.
  struct Click {
    GtkSetupWindow* window;
    void (SetupDialog::*handler)();
  };

  // Constructed before the widget map, so the overrides that look up a control work only once
  // build() has filled it.
  SetupDialog logic_;
  std::string dataDir_;
  // Destroying the window destroys the widgets inside it; the other widget pointers here are
  // borrowed.
  GtkWidget* window_ = nullptr;
  GtkWidget* view_ = nullptr;
  GtkWidget* title_ = nullptr;
  std::map<DialogControl, GtkWidget*> widgets_;
  // Holds one reference to each frame, released in the destructor.
  std::vector<GdkPixbuf*> frames_;
  std::deque<Click> clicks_;  // stable addresses for the signal handlers
  int frame_ = 0;
  // Zero while no title animation runs.
  guint timer_ = 0;
};

}  // namespace

SetupOutcome RunSetupDialog(SetupChoice& choice) {
  // Checked before the window is constructed, because its constructor already creates widgets.
  // Unavailable tells the caller that no dialog was shown, as distinct from one the player closed.
  if (!GtkReady()) return SetupOutcome::Unavailable;
  GtkSetupWindow window(choice);
  return window.run();
}

}  // namespace tolvarin
