/*
 * Drives the frame loop and the life of scenes, objects and components. Step advances time and
 * runs the phases in a fixed order; components reach their hooks through AwakeIfReady,
 * RefreshLive, RunStarts and RunUpdates, which share the awoken_, live_ and started_ flags.
 * Destruction has two stages: QueueDestroy marks a subtree dead at once, and FlushDestroyed later
 * runs the last hooks and frees the memory. Scene requests wait in scene_ops_ until a later frame,
 * while LoadNow loads within the call.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {
namespace {
Engine* current_engine = nullptr;
std::uint64_t next_engine_serial = 1;

}  // namespace

// Builders are registered once per process (scene.cpp), at start-up of the program or a test.
std::map<std::string, SceneManager::Builder>& SceneBuilders();

Engine::Engine(EngineOptions options)
    : fixed_delta_(options.fixedDeltaTime),
      maximum_delta_(options.maximumDeltaTime),
      serial_(next_engine_serial++) {
  if (current_engine != nullptr) {
    Log::Warning("A second engine was created; the first stops being current");
  }
  current_engine = this;
  // A clock passed in the options is borrowed and must outlive the engine; only a missing one is
  // created and owned here.
  if (options.clock == nullptr) owned_clock_ = std::make_unique<SystemClock>();
  if (options.wallClock == nullptr) owned_wall_clock_ = std::make_unique<SystemWallClock>();
  clock_ = options.clock != nullptr ? options.clock : owned_clock_.get();
  wall_clock_ = options.wallClock != nullptr ? options.wallClock : owned_wall_clock_.get();
  // A seed of 0 means the wall clock picks one; any other value makes the sequence repeatable.
  random_.Seed(options.randomSeed != 0
                   ? options.randomSeed
                   : static_cast<std::uint64_t>(wall_clock_->UnixMilliseconds()));
  // This scene stays out of scenes_, so a Single load, which tears down everything in scenes_,
  // leaves its objects alone.
  kept_scene_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
  kept_scene_->loaded_ = true;
  auto untitled = std::make_unique<Scene>("", next_scene_handle_++);
  untitled->loaded_ = true;
  active_scene_ = untitled.get();
  scenes_.push_back(std::move(untitled));
  start_real_ = clock_->Now();
  last_real_ = start_real_;
}

Engine::~Engine() {
  tearing_down_ = true;
  // Objects go first, while services, routines and delayed calls still exist, because OnDisable
  // and OnDestroy hooks may use them.
  for (auto& scene : scenes_)
    TearDownScene(*scene);
  TearDownScene(*kept_scene_);
  FlushDestroyed();
  scenes_.clear();
  routines_.Clear();
  invokes_.Clear();
  phase_hooks_.clear();
  // Newest first; a service's destructor may still look up the older ones, never itself.
  while (!services_.empty()) {
    EngineService* last = services_.back().get();
    std::erase_if(service_index_, [last](const auto& entry) { return entry.second == last; });
    services_.pop_back();
  }
  // An older engine that is no longer current must not clear the pointer to the newer one.
  if (current_engine == this) current_engine = nullptr;
}

Engine& Engine::Current() {
  if (current_engine == nullptr) throw MissingObjectError("No engine is running");
  return *current_engine;
}

Engine* Engine::TryCurrent() {
  return current_engine;
}

std::uint64_t Engine::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
  const std::uint64_t id = next_hook_id_++;
  phase_hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void Engine::RemovePhaseHook(std::uint64_t id) {
  std::erase_if(phase_hooks_, [id](const PhaseHook& hook) { return hook.id == id; });
}

void Engine::RunPhase(FramePhase phase) {
  // The index and the size read on each turn let a service be added during the phase: the vector
  // may move, and the new service still gets this phase.
  for (std::size_t i = 0; i < services_.size(); ++i) {
    EngineService* service = services_[i].get();
    Guarded("engine service", [&] { service->OnPhase(phase); });
  }
  // Hooks may add or remove hooks while they run, so the loop walks a copy. One removed during the
  // pass can still run once more; one added waits for the next pass.
  const auto hooks = phase_hooks_;
  for (const PhaseHook& hook : hooks) {
    if (hook.phase == phase) Guarded("frame hook", hook.fn);
  }
}

void Engine::Step() {
  ApplyCover();
  if (cover_active_) {
    StepCovered();
    return;
  }
  const double now = clock_->Now();
  // The time between construction and the first frame would otherwise arrive as one large delta.
  if (first_frame_) {
    first_frame_ = false;
    unscaled_delta_ = 0;
  } else {
    unscaled_delta_ = static_cast<float>(std::max(0.0, now - last_real_));
  }
  last_real_ = now;
  unscaled_time_ = now - start_real_;
  // The cap comes before the scale: with a maximum of 0.1 and a time scale of 2, a hitch of 0.5 s
  // gives a delta of 0.2 s. The cap also bounds how many fixed steps one frame can run.
  delta_time_ = std::min(unscaled_delta_, maximum_delta_) * time_scale_;
  time_ += delta_time_;
  ++frame_count_;

  input_.BeginFrame();
  RunPhase(FramePhase::Input);

  RunStarts();
  fixed_accumulator_ += delta_time_;
  // Whole steps are taken and the rest is carried over: 0.05 s with a step of 0.02 runs two steps
  // and keeps 0.01. The small tolerance lets a sum that rounding left just short of a step still
  // count as one.
  while (fixed_accumulator_ + 1e-7 >= fixed_delta_) {
    fixed_accumulator_ -= fixed_delta_;
    fixed_time_ += fixed_delta_;
    in_fixed_step_ = true;
    RunUpdates(0);
    RunPhase(FramePhase::FixedStep);
    RunPhase(FramePhase::AfterFixedStep);
    in_fixed_step_ = false;
  }

  // Components woken during the fixed steps get their Start here, before their first Update.
  RunStarts();
  RunUpdates(1);
  RunPhase(FramePhase::Update);
  routines_.RunFrame();
  RunPhase(FramePhase::Routines);
  invokes_.RunFrame();
  RunPhase(FramePhase::DelayedCalls);
  RunPhase(FramePhase::Tweens);
  RunUpdates(2);
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::Network);
  // A scene loaded here has been through Awake and OnEnable when Render runs; its Start hooks come
  // at the top of the next uncovered frame.
  ProcessSceneOps();
  RunPhase(FramePhase::SceneLoads);
  RunPhase(FramePhase::Render);
  // Memory goes late in the frame, so what was destroyed during the updates stays readable until
  // then.
  FlushDestroyed();
  RunPhase(FramePhase::Destroy);
}

// Takes over a requested cover at the start of a frame. Hooks go out only when the combined paused
// or focused answer changes, so covering an application that is already paused sends no second
// pause.
void Engine::ApplyCover() {
  if (cover_requested_ == cover_active_) return;
  const bool was_paused = applicationPaused();
  const bool was_focused = applicationFocused();
  cover_active_ = cover_requested_;
  const bool paused = applicationPaused();
  const bool focused = applicationFocused();
  // Covered: focus goes first, then the pause; uncovered: the resume, then the focus.
  if (cover_active_ && focused != was_focused) BroadcastFocus(focused);
  if (paused != was_paused) BroadcastPause(paused);
  if (!cover_active_ && focused != was_focused) BroadcastFocus(focused);
}

void Engine::StepCovered() {
  // Real time goes on for what covers the window; the game sees a frame that took no time.
  const double now = clock_->Now();
  first_frame_ = false;
  // Moving this on each covered frame keeps the covered time out of the next ordinary frame's
  // delta. Starts, updates, routines, delayed calls and scene requests all wait meanwhile.
  last_real_ = now;
  unscaled_time_ = now - start_real_;
  unscaled_delta_ = 0;
  delta_time_ = 0;
  ++frame_count_;
  input_.BeginFrame();
  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::Network);
  RunPhase(FramePhase::Render);
  FlushDestroyed();
  RunPhase(FramePhase::Destroy);
}

// Repeats until a pass starts nothing, so a component woken by another's Start is started in the
// same call. Components that are not live go back into the queue, and progressed ends the loop
// when only such ones remain.
void Engine::RunStarts() {
  bool progressed = true;
  while (progressed && !pending_start_.empty()) {
    progressed = false;
    std::vector<Component*> pending;
    pending.swap(pending_start_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
      Component* component = pending[i];
      // A component can be queued more than once, by its Awake and by each time it is enabled
      // before its Start; started_ makes the extra entries harmless.
      if (!component->IsAlive() || component->started_) continue;
      if (!component->live_) {
        pending_start_.push_back(component);
        continue;
      }
      // Set before the call, so a Start that throws is not tried again.
      component->started_ = true;
      progressed = true;
      CallHook(component, "Start", [component] { component->Start(); });
    }
  }
}

void Engine::RunUpdates(int which) {
  // Components registered during the pass lie beyond this count and wait for the next one.
  // Indexing is needed because registering can move the vector's storage.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (!component->IsAlive() || !component->live_ || !component->started_) continue;
    switch (which) {
      case 0:
        CallHook(component, "FixedUpdate", [component] { component->FixedUpdate(); });
        break;
      case 1:
        CallHook(component, "Update", [component] { component->Update(); });
        break;
      default:
        CallHook(component, "LateUpdate", [component] { component->LateUpdate(); });
        break;
    }
  }
}

void Engine::RegisterComponent(Component* component) {
  components_.push_back(component);
}

// Chooses where a new object goes: the scene being built, else the active one. After the last
// scene was unloaded there is neither, and an untitled scene is made on demand.
Scene* Engine::CreationScene() {
  if (building_scene_ != nullptr) return building_scene_;
  if (active_scene_ == nullptr) {
    auto untitled = std::make_unique<Scene>("", next_scene_handle_++);
    untitled->loaded_ = true;
    active_scene_ = untitled.get();
    scenes_.push_back(std::move(untitled));
  }
  return active_scene_;
}

void Engine::AwakeIfReady(Component* component) {
  // During a scene build this returns early; AwakeTree comes back for the same components once the
  // scene is complete.
  if (component->awoken_ || !component->IsAlive() || AwakeSuspended()) return;
  GameObject& object = component->gameObject();
  if (!object.activeInHierarchy()) return;
  Scene* scene = object.scene();
  if (scene == nullptr || !scene->isLoaded()) return;
  component->awoken_ = true;
  CallHook(component, "Awake", [component] { component->Awake(); });
  if (!component->IsAlive()) return;
  // Queued even when disabled: RunStarts keeps it waiting until it goes live.
  pending_start_.push_back(component);
  // Awake may have disabled the component, deactivated the object or already brought the component
  // live, so the state is read again.
  if (component->enabled_ && object.activeInHierarchy() && !component->live_) {
    component->live_ = true;
    CallHook(component, "OnEnable", [component] { component->OnEnable(); });
  }
}

// Brings each component's live_ in line with its enabled flag and the object's place in the
// hierarchy, then does the same for the children. OnEnable and OnDisable run only on a change, so
// repeated calls send nothing twice.
void Engine::RefreshLive(GameObject* object) {
  if (object == nullptr || !object->IsAlive()) return;
  const bool active = object->activeInHierarchy();
  for (Component* component : object->Components()) {
    if (!component->IsAlive()) continue;
    if (!component->awoken_) {
      AwakeIfReady(component);
      continue;
    }
    const bool should_live = active && component->enabled_;
    if (should_live == component->live_) continue;
    // Set before the hook, so a nested refresh from inside it sees the new state and does not call
    // the hook again.
    component->live_ = should_live;
    if (should_live) {
      if (!component->started_) pending_start_.push_back(component);
      CallHook(component, "OnEnable", [component] { component->OnEnable(); });
    } else {
      CallHook(component, "OnDisable", [component] { component->OnDisable(); });
    }
  }
  if (!object->IsAlive()) return;
  for (GameObject* child : object->children())
    RefreshLive(child);
}

void Engine::DeactivateRoutines(GameObject* object) {
  for (Component* component : object->Components())
    routines_.StopAll(component);
  for (GameObject* child : object->children())
    DeactivateRoutines(child);
}

// After this the whole subtree reports itself dead and the update loops skip it, though its memory
// and last hooks wait for FlushDestroyed.
void Engine::MarkTreeDestroyed(GameObject* object) {
  for (Component* component : object->Components()) {
    routines_.StopAll(component);
    component->MarkDestroyed();
  }
  for (GameObject* child : object->children())
    MarkTreeDestroyed(child);
  object->MarkDestroyed();
}

void Engine::QueueDestroy(GameObject* object) {
  // Destroying a parent and then its child queues only the parent, since the child is already
  // marked. In the other order both are queued and the child is freed first, so the parent no
  // longer owns it.
  if (object == nullptr || !object->IsAlive() || object->destroy_queued_) return;
  object->destroy_queued_ = true;
  MarkTreeDestroyed(object);
  destroy_queue_.push_back(object);
}

void Engine::QueueDestroy(Component* component) {
  if (component == nullptr || !component->IsAlive()) return;
  component->MarkDestroyed();
  routines_.StopAll(component);
  component_destroy_queue_.push_back(component);
}

// Runs the last hooks once and returns false if they have already run. OnDisable goes only to a
// live component and OnDestroy only to one that has woken. The flags change before the calls, so a
// hook that leads back here does not repeat them.
bool Engine::RunDestroyHooks(Component* component) {
  if (component->destroy_hooks_done_) return false;
  component->destroy_hooks_done_ = true;
  if (component->live_) {
    component->live_ = false;
    CallHook(component, "OnDisable", [component] { component->OnDisable(); });
  }
  if (component->awoken_) {
    CallHook(component, "OnDestroy", [component] { component->OnDestroy(); });
  }
  return true;
}

void Engine::RunDestroyHooks(GameObject* object) {
  // Components are already marked destroyed; the hooks run on what is still in memory.
  for (auto& owned : object->components_) {
    RunDestroyHooks(owned.get());
  }
  for (auto& child : object->children_)
    RunDestroyHooks(child.get());
}

// Frees everything queued, including what the last hooks destroy on the way. It shrinks
// components_, so it must not run inside RunUpdates or Broadcast, which walk that list with a
// count taken beforehand.
void Engine::FlushDestroyed() {
  std::unordered_set<Component*> freed;
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    std::vector<Component*> components;
    // Swapping leaves an empty queue for the hooks to add to; the outer loop picks those entries
    // up on its next turn.
    components.swap(component_destroy_queue_);
    for (Component* component : components) {
      if (!RunDestroyHooks(component)) continue;
      GameObject& owner = component->gameObject();
      auto& list = owner.components_;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
          routines_.Drop(component);
          freed.insert(component);
          list.erase(it);
          break;
        }
      }
    }

    std::vector<GameObject*> objects;
    objects.swap(destroy_queue_);
    // All hooks run before any object of this batch is freed, so one object's OnDestroy can still
    // reach another in the batch.
    for (GameObject* object : objects)
      RunDestroyHooks(object);
    for (GameObject* object : objects) {
      // Collect every component of the subtree before the memory goes.
      std::vector<GameObject*> stack{object};
      while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        for (auto& owned : current->components_) {
          routines_.Drop(owned.get());
          freed.insert(owned.get());
        }
        for (auto& child : current->children_)
          stack.push_back(child.get());
      }
      auto detach = [object](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
          if (it->get() == object) {
            // Ownership leaves the list before the object dies, so its destructors run when the
            // list is whole again.
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            return owned;
          }
        }
        return std::unique_ptr<GameObject>{};
      };
      std::unique_ptr<GameObject> owned;
      if (object->parent_ != nullptr) {
        owned = detach(object->parent_->children_);
      } else if (object->scene_ != nullptr) {
        owned = detach(object->scene_->roots_);
      }
      owned.reset();
    }
  }
  if (!freed.empty()) {
    // The set's pointers are dangling by now; they are only compared, not followed. One sweep at
    // the end also spares a search of the list for each component.
    std::erase_if(components_, [&](Component* c) { return freed.contains(c); });
    std::erase_if(pending_start_, [&](Component* c) { return freed.contains(c); });
  }
}

// Queuing leaves roots_ unchanged, which allows the loop; the flush then empties the scene at once
// instead of at the end of the frame.
void Engine::TearDownScene(Scene& scene) {
  for (auto& root : scene.roots_)
    QueueDestroy(root.get());
  FlushDestroyed();
}

AsyncOperation Engine::RequestLoad(const std::string& name, LoadSceneMode mode) {
  AsyncOperation operation;
  scene_ops_.push_back(
      {PendingSceneOp::Kind::Load, name, mode, operation.GetState(), frame_count_});
  return operation;
}

AsyncOperation Engine::RequestUnload(const std::string& name) {
  AsyncOperation operation;
  scene_ops_.push_back({PendingSceneOp::Kind::Unload, name, LoadSceneMode::Additive,
                        operation.GetState(), frame_count_});
  return operation;
}

void Engine::ProcessSceneOps() {
  // A request made in frame 10 is served in frame 11 at the earliest, even if it came before this
  // point. Requests made by hooks during a load carry the current frame too, so they cannot keep
  // this loop going.
  while (!scene_ops_.empty() && scene_ops_.front().requestedFrame < frame_count_) {
    // Taken out before it is carried out, because the hooks that run may append to scene_ops_ and
    // move its elements.
    PendingSceneOp op = std::move(scene_ops_.front());
    scene_ops_.erase(scene_ops_.begin());
    if (op.kind == PendingSceneOp::Kind::Load) {
      CompleteLoad(op);
    } else {
      CompleteUnload(op);
    }
    // Set for failures as well; failed and error tell them apart.
    op.state->done = true;
  }
}

// Builds the new scene aside, with Awake held back, and touches the loaded scenes only once the
// build has succeeded. A failed load therefore leaves the running scenes as they were; the price
// is that old and new exist together for a while.
void Engine::CompleteLoad(PendingSceneOp& op) {
  const auto found = SceneBuilders().find(op.name);
  if (found == SceneBuilders().end()) {
    op.state->failed = true;
    op.state->error = "Scene '" + op.name + "' couldn't be loaded: no such scene is registered";
    Log::Error(op.state->error);
    return;
  }
  auto staging = std::make_unique<Scene>(op.name, next_scene_handle_++);
  Scene* previous_building = building_scene_;
  // CreationScene now returns the staging scene, so objects the builder makes land in it.
  building_scene_ = staging.get();
  ++awake_suspended_;
  bool built = true;
  try {
    found->second(*staging);
  } catch (...) {
    built = false;
    LogContainedException("building scene " + op.name, std::current_exception());
  }
  --awake_suspended_;
  building_scene_ = previous_building;
  if (!built) {
    op.state->failed = true;
    op.state->error = "Scene '" + op.name + "' couldn't be built";
    Log::Error(op.state->error);
    // Nothing in it has woken, so it goes without hooks.
    TearDownScene(*staging);
    return;
  }
  if (op.mode == LoadSceneMode::Single) {
    for (auto& scene : scenes_)
      TearDownScene(*scene);
    scenes_.clear();
    active_scene_ = nullptr;
  }
  // Must come before AwakeTree: AwakeIfReady passes over components whose scene is not loaded.
  staging->loaded_ = true;
  Scene* scene = staging.get();
  scenes_.push_back(std::move(staging));
  if (op.mode == LoadSceneMode::Single || active_scene_ == nullptr) active_scene_ = scene;
  // A copy of the list, since an Awake may create or move root objects.
  const auto roots = scene->GetRootGameObjects();
  for (GameObject* root : roots)
    AwakeTree(root);
}

// Wakes an object's own components before those of its children.
void Engine::AwakeTree(GameObject* object) {
  if (!object->IsAlive()) return;
  for (Component* component : object->Components())
    AwakeIfReady(component);
  // An Awake may have destroyed the object, and its children with it.
  if (!object->IsAlive()) return;
  for (GameObject* child : object->children())
    AwakeTree(child);
}

void Engine::CompleteUnload(PendingSceneOp& op) {
  // When several scenes share the name, the one loaded first goes.
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const auto& scene) { return scene->name() == op.name; });
  if (it == scenes_.end()) {
    op.state->failed = true;
    op.state->error = "Scene '" + op.name + "' can't be unloaded: it is not loaded";
    Log::Error(op.state->error);
    return;
  }
  Scene* scene = it->get();
  TearDownScene(*scene);
  scene->loaded_ = false;
  // Compared before the erase, which frees the scene. The oldest remaining scene then becomes
  // active.
  const bool was_active = active_scene_ == scene;
  scenes_.erase(it);
  if (was_active) active_scene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene* Engine::SceneByName(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_)
    loaded.push_back(scene.get());
  return loaded;
}

std::vector<GameObject*> Engine::AllRootsInLoadedScenes() const {
  std::vector<GameObject*> roots;
  for (const auto& scene : scenes_) {
    for (GameObject* root : scene->GetRootGameObjects())
      roots.push_back(root);
  }
  for (GameObject* root : kept_scene_->GetRootGameObjects())
    roots.push_back(root);
  return roots;
}

template <typename ComponentCall, typename ServiceCall>
void Engine::Broadcast(const char* hook, ComponentCall onComponent, ServiceCall onService) {
  // Live components are reached even before their Start, unlike in RunUpdates; services follow
  // after them.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (!component->IsAlive() || !component->live_) continue;
    CallHook(component, hook, [&] { onComponent(*component); });
  }
  for (std::size_t i = 0; i < services_.size(); ++i) {
    EngineService* service = services_[i].get();
    Guarded(hook, [&] { onService(*service); });
  }
}

void Engine::BroadcastPause(bool paused) {
  Broadcast(
      "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); },
      [paused](EngineService& s) { s.OnApplicationPause(paused); });
}

void Engine::BroadcastFocus(bool focused) {
  Broadcast(
      "OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); },
      [focused](EngineService& s) { s.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
  if (window_paused_ == paused) return;
  const bool was = applicationPaused();
  // Stored even when the combined answer stays the same, so ApplyCover later compares against the
  // window's real state.
  window_paused_ = paused;
  if (applicationPaused() != was) BroadcastPause(paused);
}

void Engine::SetFocused(bool focused) {
  if (window_focused_ == focused) return;
  const bool was = applicationFocused();
  window_focused_ = focused;
  if (applicationFocused() != was) BroadcastFocus(focused);
}

void Engine::SendQuit() {
  if (quit_sent_) return;
  quit_sent_ = true;
  Broadcast(
      "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); },
      [](EngineService& s) { s.OnApplicationQuit(); });
}

namespace find_detail {
const std::vector<Component*>& AllComponents() {
  return Engine::Current().AllComponents();
}

bool Findable(const Component* component, bool includeInactive) {
  if (!component->IsAlive()) return false;
  const GameObject& object = component->gameObject();
  const Scene* scene = object.scene();
  // Objects of a scene still being built are not found; the kept scene's are, because the
  // constructor marks it loaded.
  if (scene == nullptr || !scene->isLoaded()) return false;
  return includeInactive || object.activeInHierarchy();
}
}  // namespace find_detail

}  // namespace platform

namespace platform {

// Loads in Single mode within the call, past the request queue and its wait of a frame. On success
// the old scenes are freed before it returns, so it must not be called from a component that lives
// in one of them.
bool Engine::LoadNow(const std::string& name) {
  PendingSceneOp op{PendingSceneOp::Kind::Load, name, LoadSceneMode::Single,
                    std::make_shared<AsyncOperation::State>(), frame_count_};
  CompleteLoad(op);
  op.state->done = true;
  return !op.state->failed;
}

}  // namespace platform
