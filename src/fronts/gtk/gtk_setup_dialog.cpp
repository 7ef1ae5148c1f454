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
#include "state/latin1.h"

namespace tolvarin {
namespace {

constexpr int kTitleWidth = 180;
constexpr int kTitleHeight = 40;
constexpr int kTitleFrames = 8;
constexpr unsigned kTitleFrameMs = 120;

int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

enum class Kind { Picture, Label, CentredLabel, CheckBox, Button };

struct Control {
  DialogControl id;
  Kind kind;
  int left, top, width, height;  // twips
  const char* caption;
  const char* tooltip;
};

constexpr const char* kControls =
    "Controls:  [Arrow Keys - Move Character]  [O key - Open doors]  [Q key - Quit Prompt/Pause]  [S key - "
    "Save a "
    "Continue Flag]  [L key - List Items] [J - Fire Extinguisher] [K - Fire Shock Wave] [M - Fire Napalm] [I "
    "- "
    "Fire Freeze Beam] [D - Destroy all Thrown Waves]";

// The controller's buttons, in the free space under Load Filename.
constexpr const char* kPadControls =
    "Gamepad:  [D-pad or Left Stick - Move]  [Y - Freeze Beam] [X - Extinguisher] [B - Shock Wave] "
    "[A - Napalm]  [LB - Open doors]  [Start - Quit Prompt/Pause]  [RB - Save a Continue Flag]  "
    "[Back - List Items]  [LT - Destroy all Thrown Waves]  [RT - Badge]  At the prompt: A Yes, B No, "
    "X Retry.  Here: D-pad to choose, A to press, B to cancel.";
constexpr int kPadControlsLeft = 120, kPadControlsTop = 2760, kPadControlsWidth = 6135,
              kPadControlsHeight = 1110;

const std::array<Control, 12> kLayout = {{
    {DialogControl::Image1, Kind::Picture, 1680, 120, 2700, 600, nullptr, nullptr},
    {DialogControl::Label1, Kind::Label, 120, 720, 6135, 855, kControls, nullptr},
    {DialogControl::Check1, Kind::CheckBox, 120, 1680, 1575, 255, "Music Enabled", "Turns music on or off."},
    {DialogControl::Command1, Kind::Button, 3840, 1680, 2415, 615, "Start",
     "If you're ready to begin the game, then click here."},
    {DialogControl::Command3, Kind::Button, 120, 2160, 3015, 495, kLoadFilenameCaption,
     "When you specify a file, the game will save to this file when you find an SFlag."},
    {DialogControl::Command2, Kind::Button, 120, 3960, 1695, 375, "Enter Code",
     "Enter the code that you find at the end."},
    {DialogControl::Label2, Kind::Label, 120, 4680, 6135, 615, kFullCreditsThanks, nullptr},
    {DialogControl::Label3, Kind::CentredLabel, 720, 5400, 4935, 255,
     "Produced, Edited, and Directed by Brannock", nullptr},
    {DialogControl::Label4, Kind::CentredLabel, 720, 5640, 4935, 255, "Background Music by Brannock",
     nullptr},
    {DialogControl::Label5, Kind::CentredLabel, 720, 5880, 4935, 255, "Artwork and Level Design by Brannock",
     nullptr},
    {DialogControl::Label6, Kind::CentredLabel, 720, 6240, 4935, 255, "Made with C++, SDL and GTK", nullptr},
    {DialogControl::Label7, Kind::CentredLabel, 240, 6600, 5895, 255,
     "Thanks to forum.tolvarin.example for tests and development!", nullptr},
}};

// The look of the old dialog: small text, a large bold Start, buttons that fit
// their fixed sizes. Scoped to this window so the boxes keep the theme's look.
constexpr const char* kStyle = R"(
#tolvarin-setup, #tolvarin-setup * { font-family: "MS Sans Serif", Sans; font-size: 8pt; }
#tolvarin-setup button { padding: 0 4px; min-height: 0; min-width: 0; }
#tolvarin-setup #Command1, #tolvarin-setup #Command1 * { font-size: 18pt; font-weight: bold; }
#tolvarin-setup checkbutton { padding: 0; min-height: 0; }
)";

GdkPixbuf* PixbufOf(const Surface& s) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, s.width, s.height);
  guchar* row = gdk_pixbuf_get_pixels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < s.height; ++y, row += stride)
    for (int x = 0; x < s.width; ++x) {
      const uint32_t p = s.at(x, y);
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
  explicit GtkSetupWindow(SetupChoice& choice) : logic_(choice, *this), dataDir_(choice.paths.dataDir) {
    build();
  }
  ~GtkSetupWindow() override {
    if (timer_) g_source_remove(timer_);
    if (window_) gtk_widget_destroy(window_);
    for (GdkPixbuf* frame : frames_) g_object_unref(frame);
    GtkFlush();
  }

  SetupOutcome run() {
    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(widget(DialogControl::Command1));
    gtk_main();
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
    if (GTK_IS_BUTTON(w)) ConfineCaption(w);
  }
  void setEnabled(DialogControl control, bool enabled) override {
    gtk_widget_set_sensitive(widget(control), enabled);
  }
  void setFocus(DialogControl control) override { gtk_widget_grab_focus(widget(control)); }
  bool isChecked(DialogControl control) override {
    GtkWidget* w = widget(control);
    return GTK_IS_TOGGLE_BUTTON(w) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
  }
  void setHeight(int twips) override {
    gtk_widget_set_size_request(view_, Pixels(kSetupWidthTwips), Pixels(twips));
  }
  void close() override {
    gtk_widget_hide(window_);
    gtk_main_quit();
  }

 private:
  GtkWidget* widget(DialogControl control) { return widgets_.at(control); }

  void build() {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(window_, "tolvarin-setup");
    gtk_window_set_title(GTK_WINDOW(window_), "Welcome To Tolvarin!");
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    // A dialog's hint: the window manager offers neither minimise nor maximise.
    gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
    if (GdkPixbuf* icon = gdk_pixbuf_new_from_file((dataDir_ + "/tolvarin.png").c_str(), nullptr)) {
      gtk_window_set_icon(GTK_WINDOW(window_), icon);
      gtk_window_set_default_icon(icon);  // the game's boxes too
      g_object_unref(icon);
    }
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    g_signal_connect(window_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                       gtk_main_quit();
                       return TRUE;
                     }),
                     nullptr);

    // The controls below the window's height exist but are out of sight: the
    // fixed area is seen through a view of the window's size that never scrolls.
    view_ = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(view_), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
    setHeight(kSetupHeightTwips);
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

    for (const Control& c : kLayout) {
      GtkWidget* w = make(c);
      gtk_widget_set_size_request(w, Pixels(c.width), Pixels(c.height));
      if (c.tooltip) gtk_widget_set_tooltip_text(w, c.tooltip);
      gtk_fixed_put(GTK_FIXED(fixed), w, Pixels(c.left), Pixels(c.top));
      widgets_[c.id] = w;
    }
    GtkWidget* pad = gtk_label_new(kPadControls);
    gtk_label_set_line_wrap(GTK_LABEL(pad), TRUE);
    gtk_label_set_xalign(GTK_LABEL(pad), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(pad), 0.0f);
    gtk_label_set_max_width_chars(GTK_LABEL(pad), 1);
    gtk_widget_set_size_request(pad, Pixels(kPadControlsWidth), Pixels(kPadControlsHeight));
    gtk_fixed_put(GTK_FIXED(fixed), pad, Pixels(kPadControlsLeft), Pixels(kPadControlsTop));
    GtkWidget* start = widget(DialogControl::Command1);
    gtk_widget_set_can_default(start, TRUE);
    gtk_window_set_default(GTK_WINDOW(window_), start);
    OfferOnlyMoveAndClose(window_);
  }

  GtkWidget* make(const Control& c) {
    switch (c.kind) {
      case Kind::Picture:
        return makeTitle();
      case Kind::Label:
      case Kind::CentredLabel: {
        GtkWidget* label = gtk_label_new(c.caption);
        gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
        const bool centred = c.kind == Kind::CentredLabel;
        gtk_label_set_justify(GTK_LABEL(label), centred ? GTK_JUSTIFY_CENTER : GTK_JUSTIFY_LEFT);
        gtk_label_set_xalign(GTK_LABEL(label), centred ? 0.5f : 0.0f);
        gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
        // A wrapping label asks for its longest line; the fixed width decides.
        gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
        return label;
      }
      case Kind::CheckBox: {
        GtkWidget* box = gtk_check_button_new_with_label(c.caption);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), TRUE);
        return box;
      }
      case Kind::Button:
        break;
    }
    GtkWidget* button = gtk_button_new_with_label(c.caption);
    if (c.id == DialogControl::Command1) gtk_widget_set_name(button, "Command1");
    ConfineCaption(button);
    using Handler = void (SetupDialog::*)();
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
    if (!LoadBmp(dataDir_ + "/title.bmp", strip) || strip.width < kTitleWidth ||
        strip.height < kTitleHeight * kTitleFrames)
      return image;
    GdkPixbuf* all = PixbufOf(strip);
    for (int f = 0; f < kTitleFrames; ++f)
      frames_.push_back(gdk_pixbuf_new_subpixbuf(all, 0, f * kTitleHeight, kTitleWidth, kTitleHeight));
    g_object_unref(all);  // the frames keep its pixels
    gtk_image_set_from_pixbuf(GTK_IMAGE(image), frames_[0]);
    title_ = image;
    timer_ = g_timeout_add(
        kTitleFrameMs,
        +[](gpointer data) -> gboolean {
          auto* self = static_cast<GtkSetupWindow*>(data);
          self->frame_ = (self->frame_ + 1) % kTitleFrames;
          gtk_image_set_from_pixbuf(GTK_IMAGE(self->title_), self->frames_[self->frame_]);
          return G_SOURCE_CONTINUE;
        },
        this);
    return image;
  }

  struct Click {
    GtkSetupWindow* window;
    void (SetupDialog::*handler)();
  };

  SetupDialog logic_;
  std::string dataDir_;
  GtkWidget* window_ = nullptr;
  GtkWidget* view_ = nullptr;
  GtkWidget* title_ = nullptr;
  std::map<DialogControl, GtkWidget*> widgets_;
  std::vector<GdkPixbuf*> frames_;
  std::deque<Click> clicks_;  // stable addresses for the signal handlers
  int frame_ = 0;
  guint timer_ = 0;
};

}  // namespace

SetupOutcome RunSetupDialog(SetupChoice& choice) {
  if (!GtkReady()) return SetupOutcome::Unavailable;
  GtkSetupWindow window(choice);
  return window.run();
}

}  // namespace tolvarin
