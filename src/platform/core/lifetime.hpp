#pragma once

#include <memory>

namespace platform {

/// Tells whether an Owner is still there. It may outlive the owner.
class Lifetime {
 public:
  Lifetime() = default;
  bool alive() const { return alive_ && *alive_; }

 private:
  friend class Owner;
  explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

  std::shared_ptr<const bool> alive_;
};

/// What timers, tweens and listeners belong to: they end when it does, so their callbacks may hold
/// plain references to it. Derive from it or keep one as a member.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { endLife(); }

  bool alive() const { return *alive_; }
  Lifetime lifetime() const { return Lifetime(alive_); }

 protected:
  void endLife() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A checked reference to an Owner: empty once the object is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), lifetime_(object.lifetime()) {}

  T* get() const { return lifetime_.alive() ? object_ : nullptr; }
  explicit operator bool() const { return lifetime_.alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace platform
