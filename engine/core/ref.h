#pragma once
// Liveness-aware references. Anything that can be destroyed while others still
// point at it (objects, components, joints) owns a Lifetime; a Ref to it reads
// as empty once the target is gone, so no code dereferences a dead pointer.
#include <memory>

namespace eng {

struct LifeToken {
  bool alive = true;
};

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<LifeToken>()) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { token_->alive = false; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr, std::shared_ptr<LifeToken> token) : ptr_(ptr), token_(std::move(token)) {}
  /// Builds a reference to anything that exposes `LifetimeToken()`.
  template <class U>
  Ref(U* target) : ptr_(target), token_(target ? target->LifetimeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.GetUnchecked()), token_(other.Token()) {}

  /// The target, or nullptr once it has been destroyed.
  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { ptr_ = nullptr; token_.reset(); }

  T* GetUnchecked() const { return ptr_; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace eng
