#pragma once
// A part of a turn that may span frames: a coroutine that suspends where the game
// waits (a presented frame, a hold, a question) and hands that wait to whoever
// drives the game, instead of blocking. Awaiting one runs it as part of the caller,
// so the order of everything inside a turn is the order of the code.
#include <coroutine>
#include <exception>
#include <utility>

#include "shell/frame_pool.h"

namespace tolvarin {

class [[nodiscard]] Frames {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return TakeFrameMemory(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { GiveFrameMemory(frame, size); }

    Frames get_return_object() { return Frames(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct BackToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept {
          const std::coroutine_handle<> next = done.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return BackToCaller{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Frames(Frames&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Frames& operator=(Frames&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Frames(const Frames&) = delete;
  Frames& operator=(const Frames&) = delete;
  ~Frames() {
    if (handle_) handle_.destroy();
  }

  // A part with nothing to do: awaiting it costs no coroutine.
  static Frames None() { return Frames(Handle{}); }

  // co_await: run this part now, inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().continuation = caller;
    return handle_;
  }
  void await_resume() const { rethrowError(); }

  // For the driver, which resumes the outermost part.
  Handle handle() const { return handle_; }
  bool done() const { return !handle_ || handle_.done(); }
  void rethrowError() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  explicit Frames(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace tolvarin
