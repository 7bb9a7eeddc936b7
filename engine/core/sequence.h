#pragma once
// Timed sequences: C++20 coroutines owned by a game object. A sequence stops
// when its object is switched off or destroyed; disabling only the component
// that started it does not stop it.
//
//   eng::Sequence Blink() {
//     co_await eng::WaitSeconds(0.5f);   // scaled time
//     co_await eng::WaitRealSeconds(1);  // real time, runs at time scale 0
//     co_await eng::NextFrame();
//     co_await eng::EndOfFrame();
//     co_await eng::NextPhysicsStep();
//     co_await eng::WaitUntil([&] { return done; });
//     co_await OtherSequence();          // runs a nested sequence to its end
//   }
//
// A sequence made by a member function of a component (or an object) belongs
// to it as well: once that component is destroyed the sequence ends there. A
// caller awaiting it goes on as if it had returned.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace eng {

struct SequenceState;

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Until, Child };

class Sequence {
 public:
  struct promise_type {
    SequenceState* state = nullptr;
    std::coroutine_handle<promise_type> parent;  // set while nested
    std::exception_ptr error;
    std::weak_ptr<LifeToken> callee;  // the component or object whose member made it
    bool hasCallee = false;

    promise_type() = default;
    // A member coroutine's promise is given the object first.
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&...) {
      TieTo(self);
    }
    template <class T>
    void TieTo(T& self) {
      if constexpr (std::is_pointer_v<T>) {
        if (self) TieTo(*self);
      } else if constexpr (requires { self.LifetimeToken(); }) {
        callee = self.LifetimeToken();
        hasCallee = true;
      }
    }
    bool CalleeGone() const {
      if (!hasCallee) return false;
      auto t = callee.lock();
      return !t || !t->alive;
    }

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return bool(handle_); }

  // Awaiting a sequence inside another runs it as a nested step.
  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

/// What a suspended sequence waits for; the scheduler reads it.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double until = 0;  // target time for the two second-waits
  long frame = 0;    // frame the wait started in
  long step = 0;     // physics step count when the wait started
  std::function<bool()> condition;
};

namespace detail {
void SetWait(Sequence::Handle h, WaitRequest request);
}

struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the first frame (after the frame updates) where `condition` holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
