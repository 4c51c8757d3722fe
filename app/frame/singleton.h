#pragma once

#include <string>

#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace hub {

// The registration of a manager: weak (a destroyed object reads as absent). Reaching through an
// empty one is a logged warning for that callback, never a crash.
template <typename T>
class Registration : public platform::Handle<T> {
 public:
  using platform::Handle<T>::Handle;
  Registration& operator=(T* object) {
    platform::Handle<T>::operator=(platform::Handle<T>(object));
    return *this;
  }
  T* operator->() const {
    T* object = this->Get();
    if (object == nullptr) {
      throw platform::MissingObjectError(
          "No " + std::string(platform::TypeName<T>()) + " is present", /*warning_only=*/true);
    }
    return object;
  }
};

namespace singleton_detail {
template <typename T>
T* FindOrCreate(Registration<T>& registration) {
  if (T* registered = registration.Get()) return registered;
  if (T* found = platform::FindObjectOfType<T>()) {
    registration = found;
    return found;
  }
  platform::GameObject* object = platform::CreateGameObject(std::string(platform::TypeName<T>()));
  T* created = object->AddComponent<T>();  // its creation hook runs at once
  registration = created;
  return created;
}
}  // namespace singleton_detail

// Base of app-lifetime managers: the first instance registers itself and survives scene loads;
// a later duplicate destroys its own object. A derived Awake calls this one first.
template <typename T>
class Singleton : public platform::Component {
 public:
  static inline Registration<T> instance;
  static T* Instance() { return singleton_detail::FindOrCreate(instance); }

  void Awake() override {
    if (!instance) {
      instance = static_cast<T*>(this);
      platform::DontDestroyOnLoad(&gameObject());
    } else if (instance.Get() != this) {
      platform::Destroy(&gameObject());
    }
  }
};

// Base of scene-level managers: the first live instance registers; a duplicate stays
// unregistered and goes on working; once the registered object is gone the next one registers.
template <typename T>
class InstanceOF : public platform::Component {
 public:
  static inline Registration<T> instance;
  static T* Instance() { return singleton_detail::FindOrCreate(instance); }

  void Awake() override {
    if (!instance) instance = static_cast<T*>(this);
  }
};

}  // namespace hub
