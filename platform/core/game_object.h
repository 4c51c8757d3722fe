#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class Scene;
class Engine;

class GameObject final : public Object {
 public:
  GameObject(std::string name, bool withRectTransform);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }
  template <typename T>
  T& transformAs() const {
    return static_cast<T&>(*transform_);
  }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  // Live children in sibling order.
  std::vector<GameObject*> children() const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (!component->IsAlive()) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (!component->IsAlive()) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children()) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  T& GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return *AddComponent<T>();
  }

  // Live components, in the order they were added.
  std::vector<Component*> Components() const;

  // An active object by name, or by a path from a root ("Canvas/Panel/Button").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend GameObject* CreateGameObject(std::string name, GameObject* parent, bool withRectTransform);
  friend void DontDestroyOnLoad(GameObject* object);

  void AttachComponent(std::unique_ptr<Component> component);
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* own : GetComponents<T>())
      found.push_back(own);
    for (GameObject* child : children())
      child->CollectInChildren<T>(found, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  Scene* scene_ = nullptr;  // for roots; children take their root's scene
  bool destroy_queued_ = false;
};

template <typename T>
T* Component::GetComponent() const {
  return game_object_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return game_object_->GetComponentInChildren<T>(includeInactive);
}

// Makes an object in the scene being built, else under parent, else in the active scene.
// withRectTransform gives it a RectTransform (UI objects) in place of a plain Transform.
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr,
                             bool withRectTransform = false);
// Destroys an object with its children, or one component. The object leaves every lookup and
// every handle reads absent at once; OnDisable and OnDestroy run, and the memory goes, at the
// end of the frame.
void Destroy(Object* object);
void Destroy(const Handle<GameObject>& object);
// Shows or hides the object a designer field points at; an empty or dead handle is skipped.
void SetActive(const Handle<GameObject>& object, bool active);
// Keeps a root object (or the root of the given one) across single scene loads.
void DontDestroyOnLoad(GameObject* object);

// Live components of type T on objects of the loaded scenes, in creation order.
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace platform

#include "platform/core/find.inl"
