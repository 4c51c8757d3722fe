#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour on a game object. The engine calls its hooks in a fixed order: Awake (once, when
// its object first becomes active in the hierarchy), OnEnable, Start (once, before its first
// Update), then every frame FixedUpdate (per fixed step), Update and LateUpdate while it is
// enabled and its object active; OnDisable and OnDestroy at the end. Each hook is a callback
// boundary: an exception is logged and the frame goes on.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *game_object_; }
  Transform& transform() const;
  template <typename T>
  T& transformAs() const {
    return static_cast<T&>(transform());
  }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics, after each fixed step (platform/physics): contacts of solid colliders begin and
  // end; overlaps with triggers begin, last (every step, also while both bodies sleep) and end.
  // They reach the components of both objects and of a child collider's body object.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Starts a routine owned by this component; it runs at once up to its first wait and stops
  // when the object is deactivated or destroyed. An inactive object starts nothing.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

  // Delayed calls by name, in game time.
  void Invoke(std::string name, double delay, std::function<void()> call);
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // "ClassName (object name)": how log lines name a component.
  std::string Describe() const;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroy_hooks_done_ = false;
};

}  // namespace platform
