#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/enum_name.h"

namespace platform {

// Shared by an object and the handles to it; cleared the moment the object is destroyed, so a
// handle reads absent at once even though the memory goes at the end of the frame.
struct LifeToken {
  bool alive = true;
};

// Thrown when code reaches a destroyed or missing object through a handle. Every callback
// boundary of the engine catches it and logs it, so the rest of the frame goes on.
class MissingObjectError : public std::runtime_error {
 public:
  explicit MissingObjectError(const std::string& what, bool warning_only = false)
      : std::runtime_error(what), warning_only_(warning_only) {}
  // A missing optional manager is a warning; a destroyed object reached is an error.
  bool WarningOnly() const { return warning_only_; }

 private:
  bool warning_only_ = false;
};

// A weak reference to an engine object (a game object or a component).
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: reads like a null pointer on purpose
  template <typename U>
  Handle(U* object)  // NOLINT: a plain pointer converts, as an engine reference does
      : object_(object), life_(object != nullptr ? object->Life() : nullptr) {}
  template <typename U>
  Handle(const Handle<U>& other) : object_(other.GetUnchecked()), life_(other.LifeWeak()) {}

  T* Get() const {
    if (object_ == nullptr) return nullptr;
    const auto life = life_.lock();
    return (life != nullptr && life->alive) ? object_ : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }

  // Reaching through a dead handle is a reported error, never undefined behaviour.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    T* object = Get();
    if (object == nullptr) {
      throw MissingObjectError("Missing object: " + std::string(TypeName<T>()) +
                               (object_ == nullptr ? " is not set" : " has been destroyed"));
    }
    return *object;
  }

  void Reset() {
    object_ = nullptr;
    life_.reset();
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  T* GetUnchecked() const { return object_; }
  const std::weak_ptr<LifeToken>& LifeWeak() const { return life_; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<LifeToken> life_;
};

}  // namespace platform
