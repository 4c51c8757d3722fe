// Included by game_object.h: the templated lookups over every live component.
#pragma once

namespace platform {
namespace find_detail {
// Every component of the current engine, in creation order (destroyed ones included until their
// memory goes; callers filter).
const std::vector<Component*>& AllComponents();
// The component is alive, on an object of a loaded scene, and (unless includeInactive) active.
bool Findable(const Component* component, bool includeInactive);
}  // namespace find_detail

template <typename T>
T* FindObjectOfType(bool includeInactive) {
  for (Component* component : find_detail::AllComponents()) {
    if (!find_detail::Findable(component, includeInactive)) continue;
    if (auto* typed = dynamic_cast<T*>(component)) return typed;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (Component* component : find_detail::AllComponents()) {
    if (!find_detail::Findable(component, includeInactive)) continue;
    if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
  }
  return found;
}

}  // namespace platform
