/*
 * Runs coroutines as chains of nested calls, with one SequenceState per chain. An awaiter writes
 * its wait into that state and suspends; a later pass tests the wait through ResumeWhere and hands
 * the state to Resume, which runs the innermost coroutine and climbs to its caller when it ends.
 * Stopping marks a state dead and frees its frames, at once or when the running coroutine gives
 * control back. Collect erases dead states after a pass.
 */
#include "engine/core/sequence_scheduler.h"

#include <cstdio>
#include <exception>

#include "engine/core/debug_log.h"

namespace eng {

// --- awaiters ---------------------------------------------------------------

namespace detail {
// Stamps the frame and step in which the wait began. The resume passes compare these with the
// clock, so a frame or physics wait cannot end in the pass that started it.
void SetWait(Sequence::Handle h, WaitRequest request) {
  SequenceState* s = h.promise().state;
  const Time& t = s->scheduler->time();
  request.frame = t.frameCount;
  request.step = t.stepCount;
  s->wait = std::move(request);
}
}  // namespace detail

std::coroutine_handle<> Sequence::await_suspend(Handle parent) {
  // Ownership leaves the awaited Sequence, whose destructor would otherwise destroy the frame;
  // from here on the scheduler destroys it.
  Handle child = Release();
  SequenceState* s = parent.promise().state;
  child.promise().state = s;
  child.promise().parent = parent;
  s->current = child;
  s->wait = {};
  return child;  // run the nested sequence at once, up to its first wait
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  const Time& t = h.promise().state->scheduler->time();
  // The target is an absolute time: 0.5 s asked for at 2.0 ends at 2.5. A length of zero still
  // waits for a later frame, since ResumeFrameWaits turns away waits begun in the current one.
  detail::SetWait(h, {WaitKind::ScaledSeconds, t.time + seconds});
}
void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
  const Time& t = h.promise().state->scheduler->time();
  detail::SetWait(h, {WaitKind::RealSeconds, t.unscaledTime + seconds});
}
void NextFrame::await_suspend(Sequence::Handle h) const { detail::SetWait(h, {WaitKind::NextFrame}); }
void EndOfFrame::await_suspend(Sequence::Handle h) const { detail::SetWait(h, {WaitKind::EndOfFrame}); }
void NextPhysicsStep::await_suspend(Sequence::Handle h) const { detail::SetWait(h, {WaitKind::PhysicsStep}); }
void WaitUntil::await_suspend(Sequence::Handle h) const {
  WaitRequest r{WaitKind::Until};
  r.condition = condition;
  detail::SetWait(h, std::move(r));
}

// --- scheduler --------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() { StopAll(); Collect(); }

int SequenceScheduler::Start(GameObject* owner, const Component* starter, Sequence sequence) {
  if (!sequence.Valid()) return 0;
  auto state = std::make_unique<SequenceState>();
  state->id = ++nextId_;
  state->owner = owner;
  state->starter = starter;
  state->scheduler = this;
  state->current = sequence.Release();
  state->current.promise().state = state.get();
  // Refers to the heap object, so it stays valid when the sequence starts others and states_
  // grows.
  SequenceState& s = *state;
  states_.push_back(std::move(state));
  int id = s.id;
  Resume(s);
  return id;
}

void SequenceScheduler::Resume(SequenceState& s) {
  while (!s.dead) {
    s.wait = {};
    s.running = true;
    Sequence::Handle h = s.current;
    h.resume();
    s.running = false;
    if (!h.done()) break;
    // The error is not passed to a caller: Kill destroys the whole chain, callers included.
    if (h.promise().error) {
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "sequence %d stopped by an exception: %s\n", s.id, e.what());
      } catch (...) {
        std::fprintf(stderr, "sequence %d stopped by an exception\n", s.id);
      }
      Kill(s);
      break;
    }
    Sequence::Handle parent = h.promise().parent;
    h.destroy();
    if (!parent) {
      s.current = {};
      s.dead = true;
      break;
    }
    s.current = parent;  // the nested sequence ended: its caller goes on at once
  }
  // A stop that came while the coroutine ran could only set dead; its frames are freed here.
  if (s.dead && s.current) Kill(s);
}

void SequenceScheduler::Kill(SequenceState& s) {
  s.dead = true;
  if (s.running) return;  // destroyed once control comes back to Resume
  Sequence::Handle h = s.current;
  // Cleared before the frames go, so a destructor that stops this sequence again finds nothing
  // left to destroy.
  s.current = {};
  while (h) {
    Sequence::Handle parent = h.promise().parent;
    h.destroy();
    h = parent;
  }
}

void SequenceScheduler::Stop(int id) {
  for (auto& s : states_)
    if (s->id == id) Kill(*s);
}

void SequenceScheduler::StopOwnedBy(const GameObject* owner) {
  for (auto& s : states_)
    if (s->owner == owner) Kill(*s);
}

void SequenceScheduler::StopStartedBy(const Component* starter) {
  for (auto& s : states_)
    if (s->starter == starter) Kill(*s);
}

void SequenceScheduler::StopAll() {
  for (auto& s : states_) Kill(*s);
}

// A dead state that is still running stays, because Resume is using it further up the stack.
void SequenceScheduler::Collect() {
  std::erase_if(states_, [](const std::unique_ptr<SequenceState>& s) { return s->dead && !s->running && !s->current; });
}

// Returns true when a caller is left to resume. If A awaits B, B awaits C and B's component is
// gone, C and B are destroyed and A becomes current; if A's own is gone, all three go and the
// state is dead.
bool SequenceScheduler::EndGoneCallees(SequenceState& s) {
  // The outermost nested sequence whose component is gone ends, with all it awaits.
  Sequence::Handle cut;
  for (Sequence::Handle h = s.current; h; h = h.promise().parent)
    if (h.promise().CalleeGone()) cut = h;
  if (!cut) return false;
  DebugLogOnce("sequence", "a sequence ended early because the component that made it is gone");
  Sequence::Handle caller = cut.promise().parent;
  for (Sequence::Handle h = s.current; h != caller;) {
    Sequence::Handle parent = h.promise().parent;
    h.destroy();
    h = parent;
  }
  s.current = caller;
  if (!caller) s.dead = true;
  return caller != nullptr;
}

template <class Pred>
void SequenceScheduler::ResumeWhere(Pred ready) {
  // Sequences started while this pass runs wait for the next pass.
  size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceState& s = *states_[i];
    if (s.dead || s.running || !s.current) continue;
    // A wait of a gone component is never checked: its condition may read it.
    if (EndGoneCallees(s) || (!s.dead && ready(s.wait))) Resume(s);
  }
  Collect();
}

void SequenceScheduler::ResumeFrameWaits() {
  const long frame = time_.frameCount;
  ResumeWhere([&](const WaitRequest& w) {
    if (w.frame >= frame) return false;  // started this frame: at the earliest next frame
    switch (w.kind) {
      case WaitKind::NextFrame: return true;
      // The tolerance keeps rounding in the summed clock from delaying the end by a frame.
      case WaitKind::ScaledSeconds: return time_.time >= w.until - 1e-9;
      case WaitKind::RealSeconds: return time_.unscaledTime >= w.until - 1e-9;
      case WaitKind::Until: return !w.condition || w.condition();
      default: return false;
    }
  });
}

void SequenceScheduler::ResumeEndOfFrame() {
  // No frame check here: a wait begun earlier in this frame ends now. One begun during the pass
  // waits for the next, as each state is visited once.
  ResumeWhere([](const WaitRequest& w) { return w.kind == WaitKind::EndOfFrame; });
}

void SequenceScheduler::ResumePhysicsStep() {
  const long step = time_.stepCount;
  // The world raises stepCount before this pass, so a wait begun in OnFixedUpdate at count 4 ends
  // once the count is 5.
  ResumeWhere([step](const WaitRequest& w) { return w.kind == WaitKind::PhysicsStep && w.step < step; });
}

size_t SequenceScheduler::RunningCount() const {
  size_t n = 0;
  for (auto& s : states_) n += !s->dead;
  return n;
}

}  // namespace eng
