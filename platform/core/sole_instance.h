#pragma once

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {

// The one live instance of a component that keeps itself across scene loads, for components
// whose static interface answers "none" while no instance lives (unlike the hub's Singleton,
// which makes one on demand). A later copy removes its own object.
//
//   void Awake() override {
//     if (!live.Claim(this)) return;  // a duplicate: its object goes
//     ...
//   }
//   void OnDestroy() override { live.Release(this); }
template <typename T>
class SoleInstance {
 public:
  // The live instance, or none.
  T* Get() const { return live_.Get(); }

  // Registers the component and keeps its object across scene loads; when another instance
  // lives, destroys the component's object instead and returns false.
  bool Claim(T* component) {
    if (Get() != nullptr && Get() != component) {
      Destroy(&component->gameObject());
      return false;
    }
    live_ = component;
    DontDestroyOnLoad(&component->gameObject());
    return true;
  }
  // Forgets the component when it is the registered one (also while it is being destroyed, when
  // Get no longer answers it); returns whether it was.
  bool Release(const T* component) {
    if (live_.GetUnchecked() != component) return false;
    live_.Reset();
    return true;
  }

 private:
  Handle<T> live_;
};

}  // namespace platform
