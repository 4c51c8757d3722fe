/*
 * Scenes own root objects, and objects own their children and components, so activity and scene
 * membership are found by walking up parent pointers. Creation, activation and destruction go
 * through the current engine, which registers components, refreshes live state and queues
 * destruction. Objects that are no longer alive can still sit in the owning vectors, so the
 * listing functions filter them out and return copies of raw, non-owning pointers. A component's
 * routines and delayed calls go to the engine's schedulers with the component as their owner.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/core/type_name.h"

namespace platform {

GameObject::GameObject(std::string name, bool withRectTransform) : name_(std::move(name)) {
  if (withRectTransform) {
    transform_ = std::make_unique<RectTransform>(*this);
  } else {
    transform_ = std::make_unique<Transform>(*this);
  }
}

GameObject::~GameObject() {
  // Children first, then components, so no component outlives the object it reads.
  children_.clear();
  // Clearing in the destructor body runs while the name and transform still exist, whatever order
  // the members are declared in.
  components_.clear();
}

// One inactive ancestor is enough for false: an object whose own flag is on still counts as
// inactive under a switched-off parent. Nothing is cached, so the cost grows with depth.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->active_self_) return false;
  }
  return true;
}

void GameObject::SetActive(bool value) {
  if (active_self_ == value) return;
  // Must be read before the flag changes, or the step from active to inactive could not be seen.
  // Under an inactive parent it is false, so routines are not deactivated again.
  const bool was_active = activeInHierarchy();
  active_self_ = value;
  Engine& engine = Engine::Current();
  if (was_active && !activeInHierarchy()) engine.DeactivateRoutines(this);
  if (!IsAlive()) return;
  engine.RefreshLive(this);
}

// Only the root's scene pointer counts, as CreateGameObject sets none on a child. Moving a whole
// tree to another scene therefore changes a single pointer.
Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr)
    root = root->parent_;
  return root->scene_;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> live;
  live.reserve(children_.size());
  for (const auto& child : children_) {
    if (child->IsAlive()) live.push_back(child.get());
  }
  return live;
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> live;
  live.reserve(components_.size());
  for (const auto& component : components_) {
    if (component->IsAlive()) live.push_back(component.get());
  }
  return live;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The back pointer and ownership must be in place before the engine calls below, since a
  // component awakened there may already use its object.
  raw->game_object_ = this;
  components_.push_back(std::move(component));
  Engine& engine = Engine::Current();
  engine.RegisterComponent(raw);
  engine.AwakeIfReady(raw);
}

namespace {
// Depth first, parent before children. An inactive object hides its whole subtree, even on an
// exact name match.
GameObject* FindInTree(GameObject* object, std::string_view name) {
  if (!object->IsAlive() || !object->activeInHierarchy()) return nullptr;
  if (object->name() == name) return object;
  for (GameObject* child : object->children()) {
    if (GameObject* found = FindInTree(child, name)) return found;
  }
  return nullptr;
}

template <typename Visit>
void VisitActive(GameObject* object, Visit& visit) {
  if (!object->IsAlive() || !object->activeInHierarchy()) return;
  visit(object);
  for (GameObject* child : object->children())
    VisitActive(child, visit);
}
}  // namespace

// A plain name matches at any depth; a name with a slash is a path from a root. For
// "/UI/Panel/Title" the leading slash goes, the root must be called "UI", and its transform looks
// up "Panel/Title". If that fails, the next root is tried, so several roots may share a name.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine& engine = Engine::Current();
  const auto slash = nameOrPath.find('/');
  for (GameObject* root : engine.AllRootsInLoadedScenes()) {
    if (slash == std::string_view::npos) {
      if (GameObject* found = FindInTree(root, nameOrPath)) return found;
      continue;
    }
    std::string_view path = nameOrPath;
    // A slash was found, so the view is not empty and front() is valid.
    if (path.front() == '/') path.remove_prefix(1);
    const auto first = path.find('/');
    if (root->name() != path.substr(0, first) || !root->activeInHierarchy()) continue;
    if (first == std::string_view::npos) return root;
    Transform* found = root->transform().Find(path.substr(first + 1));
    if (found != nullptr && found->gameObject().activeInHierarchy()) return &found->gameObject();
  }
  return nullptr;
}

// Walks all active objects before taking the first match, so it costs as much as the full list.
GameObject* GameObject::FindWithTag(std::string_view tag) {
  const auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  auto visit = [&](GameObject* object) {
    if (object->CompareTag(tag)) found.push_back(object);
  };
  for (GameObject* root : Engine::Current().AllRootsInLoadedScenes())
    VisitActive(root, visit);
  return found;
}

// A null or dead parent makes the new object a root of the creation scene. The returned pointer
// does not own the object.
GameObject* CreateGameObject(std::string name, GameObject* parent, bool withRectTransform) {
  Engine& engine = Engine::Current();
  auto object = std::make_unique<GameObject>(std::move(name), withRectTransform);
  GameObject* raw = object.get();
  if (parent != nullptr && parent->IsAlive()) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    Scene* scene = engine.CreationScene();
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
  }
  return raw;
}

void Destroy(Object* object) {
  if (object == nullptr) return;
  Engine& engine = Engine::Current();
  if (auto* game_object = dynamic_cast<GameObject*>(object)) {
    engine.QueueDestroy(game_object);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    engine.QueueDestroy(component);
  }
}

void Destroy(const Handle<GameObject>& object) {
  Destroy(object.Get());
}

void SetActive(const Handle<GameObject>& object, bool active) {
  if (GameObject* live = object.Get()) live->SetActive(active);
}

// Only roots are held by a scene, so passing a child keeps its entire tree.
void DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || !object->IsAlive()) return;
  while (object->parent() != nullptr)
    object = object->parent();
  Engine& engine = Engine::Current();
  Scene& kept = engine.KeptScene();
  Scene* from = object->scene_;
  if (from == &kept || from == nullptr) return;
  for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it) {
    if (it->get() == object) {
      // Ownership is taken out before the erase, which would otherwise leave only an emptied
      // slot's loss to chance; returning at once avoids using the iterator that erase invalidates.
      std::unique_ptr<GameObject> owned = std::move(*it);
      from->roots_.erase(it);
      owned->scene_ = &kept;
      kept.roots_.push_back(std::move(owned));
      return;
    }
  }
}

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> live;
  for (const auto& root : roots_) {
    if (root->IsAlive()) live.push_back(root.get());
  }
  return live;
}

// Component.

Component::~Component() = default;

Transform& Component::transform() const {
  return game_object_->transform();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before the component has awoken, only the flag is recorded.
  if (awoken_ && IsAlive()) Engine::Current().RefreshLive(game_object_);
}

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && game_object_->activeInHierarchy();
}

// The component must already be attached, as its object is read even for the error message. A
// disabled component on an active object may still start routines; a refusal returns an empty
// Coroutine.
Coroutine Component::StartCoroutine(Routine routine) {
  if (!IsAlive() || !game_object_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + game_object_->name() +
               "' is inactive or destroyed");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
  Engine::Current().routines().Stop(coroutine);
}

void Component::StopAllCoroutines() {
  Engine::Current().routines().StopAll(this);
}

void Component::Invoke(std::string name, double delay, std::function<void()> call) {
  // Same scheduler as InvokeRepeating, with a rate of 0. The name is what CancelInvoke and
  // IsInvoking match later.
  Engine::Current().invokes().Schedule(this, std::move(name), delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, double delay, double rate,
                                std::function<void()> call) {
  Engine::Current().invokes().Schedule(this, std::move(name), delay, rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  Engine::Current().invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
  Engine::Current().invokes().CancelAll(this);
}

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().invokes().IsPending(this, name);
}

bool Component::IsInvoking() const {
  return Engine::Current().invokes().IsPending(this);
}

std::string Component::Describe() const {
  // typeid on the dereferenced pointer gives the derived type, as in "Mover (Player)". The null
  // check lets an unattached component be described too.
  return UnqualifiedTypeName(typeid(*this)) + " (" +
         (game_object_ != nullptr ? game_object_->name() : std::string("?")) + ")";
}

}  // namespace platform
