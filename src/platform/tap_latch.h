#pragma once
// Quick taps for the key poll, when the player asks for them: a key pressed since
// the last poll counts as held at the next one, even if it was let go before it,
// so every tap takes a step. Off, it holds nothing and the poll reads the keys as
// they are. Both fronts keep one beside their held keys.
#include <bitset>

namespace tolvarin {

class TapLatch {
 public:
  void setEnabled(bool enabled) {
    enabled_ = enabled;
    pending_.reset();
    visible_.reset();
  }
  bool enabled() const { return enabled_; }

  // A key (a virtual-key code) went down.
  void pressed(int code) {
    if (enabled_ && inRange(code)) pending_.set(static_cast<std::size_t>(code));
  }
  // A poll begins: it sees the presses since the last one, and only those.
  void pollBegins() {
    visible_ = pending_;
    pending_.reset();
  }
  // Whether this poll counts the key as held though it may be up now.
  bool tapped(int code) const { return inRange(code) && visible_.test(static_cast<std::size_t>(code)); }

 private:
  static constexpr int kCodes = 128;
  static bool inRange(int code) { return code >= 0 && code < kCodes; }

  bool enabled_ = false;
  std::bitset<kCodes> pending_;
  std::bitset<kCodes> visible_;
};

}  // namespace tolvarin
