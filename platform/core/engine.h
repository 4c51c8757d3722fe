#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/input.h"
#include "platform/core/invoke.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"

namespace platform {

class Component;
class GameObject;

// The steps of one frame, in order.
enum class FramePhase {
  Input,           // events applied; pointer events dispatched to the UI
  FixedStep,       // once per fixed step, after the components' FixedUpdate: physics
  AfterFixedStep,  // trigger and contact callbacks
  Update,
  Routines,
  DelayedCalls,
  Tweens,
  LateUpdate,
  Network,  // request completions
  SceneLoads,
  Render,
  Destroy,
};

// A subsystem that takes part in the frame (tweens, HTTP, UI, audio, preferences...). Services
// live as long as the engine and are destroyed after every object, in reverse order of adding.
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnPhase(FramePhase /*phase*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
};

struct EngineOptions {
  Clock* clock = nullptr;          // default: a system clock owned by the engine
  WallClock* wallClock = nullptr;  // default: the system wall clock
  std::uint64_t randomSeed = 0;    // 0: seeded from the wall clock
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
};

// One running game: the objects and scenes, time, input, routines, delayed calls and the
// services. There is one current engine at a time; the static facades (Time, Input,
// SceneManager, FindObjectOfType...) speak to it.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();
  // Unique in the process: per-run state can tell one engine from the next (EngineLocal).
  std::uint64_t serial() const { return serial_; }

  // Runs one frame at the clock's current time.
  void Step();

  // Application events, as the window reports them.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Something outside the game (a full-screen ad) covers the window, as another app covers a
  // phone app. From the next frame until the next frame after the cover ends, the app has lost
  // focus and is paused (both sent once each way, together with the window's own reports): no
  // component update, start, fixed step, routine, delayed call, tween or scene load runs, and
  // neither game time nor the frame's real-time delta moves. The services' input, network,
  // render and destroy steps go on, so what covers the window takes taps and draws. The first
  // frame after the cover has a one-frame delta.
  void SetCovered(bool covered) { cover_requested_ = covered; }
  bool covered() const { return cover_active_; }
  // What the components were last told.
  bool applicationPaused() const { return window_paused_ || cover_active_; }
  bool applicationFocused() const { return window_focused_ && !cover_active_; }
  // Tells every component and service that the app quits (once).
  void SendQuit();
  bool quitSent() const { return quit_sent_; }
  // Asked by the game (Application.Quit); the host ends the loop.
  void RequestQuit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }

  // Services.
  template <typename T>
  T& AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    service_index_[std::type_index(typeid(T))] = raw;
    services_.push_back(std::move(service));
    return *raw;
  }
  template <typename T>
  T* FindService() const {
    const auto found = service_index_.find(std::type_index(typeid(T)));
    return found == service_index_.end() ? nullptr : static_cast<T*>(found->second);
  }

  // Runs fn in every frame's phase, after the services (registration order).
  std::uint64_t AddPhaseHook(FramePhase phase, std::function<void()> fn);
  void RemovePhaseHook(std::uint64_t id);

  // Frame control asked for by the game; the window host honours them.
  int targetFrameRate = -1;
  int vSyncCount = 1;

  Clock& clock() const { return *clock_; }
  WallClock& wallClock() const { return *wall_clock_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }

  // Time.
  double time() const { return time_; }
  float deltaTime() const { return in_fixed_step_ ? fixed_delta_ : delta_time_; }
  double unscaledTime() const { return unscaled_time_; }
  float unscaledDeltaTime() const { return unscaled_delta_; }
  double realtimeSinceStartup() const { return clock_->Now() - start_real_; }
  double fixedTime() const { return fixed_time_; }
  float fixedDeltaTime() const { return fixed_delta_; }
  float maximumDeltaTime() const { return maximum_delta_; }
  float timeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  std::int64_t frameCount() const { return frame_count_; }

  // Object model, used by GameObject, Component and SceneManager.
  void RegisterComponent(Component* component);
  void AwakeIfReady(Component* component);
  void RefreshLive(GameObject* object);
  void DeactivateRoutines(GameObject* object);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  const std::vector<Component*>& AllComponents() const { return components_; }
  Scene* CreationScene();
  Scene& KeptScene() { return *kept_scene_; }
  bool AwakeSuspended() const { return awake_suspended_ > 0; }

  // Scenes. LoadNow builds a scene at once, as the engine does for the first scene.
  bool LoadNow(const std::string& name);
  AsyncOperation RequestLoad(const std::string& name, LoadSceneMode mode);
  AsyncOperation RequestUnload(const std::string& name);
  Scene* ActiveScene() const { return active_scene_; }
  Scene* SceneByName(const std::string& name) const;
  std::vector<Scene*> LoadedScenes() const;
  std::vector<GameObject*> AllRootsInLoadedScenes() const;

  // Hooks of a component, guarded.
  template <typename Fn>
  void CallHook(Component* component, const char* hook, Fn&& fn);

 private:
  struct PendingSceneOp {
    enum class Kind { Load, Unload };
    Kind kind;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation::State> state;
    std::int64_t requestedFrame;
  };
  struct PhaseHook {
    std::uint64_t id;
    FramePhase phase;
    std::function<void()> fn;
  };

  void RunPhase(FramePhase phase);
  void ApplyCover();
  // The frame of a covered app: services only.
  void StepCovered();
  void RunStarts();
  void RunUpdates(int which);  // 0 FixedUpdate, 1 Update, 2 LateUpdate
  void ProcessSceneOps();
  void CompleteLoad(PendingSceneOp& op);
  void CompleteUnload(PendingSceneOp& op);
  void AwakeTree(GameObject* object);
  void FlushDestroyed();
  void RunDestroyHooks(GameObject* object);
  // OnDisable (if live) and OnDestroy (if awoken), once; false when they had run already.
  bool RunDestroyHooks(Component* component);
  void TearDownScene(Scene& scene);
  void MarkTreeDestroyed(GameObject* object);
  // An application event to every live component, then to every service.
  template <typename ComponentCall, typename ServiceCall>
  void Broadcast(const char* hook, ComponentCall onComponent, ServiceCall onService);
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);

  std::unique_ptr<Clock> owned_clock_;
  std::unique_ptr<WallClock> owned_wall_clock_;
  Clock* clock_;
  WallClock* wall_clock_;
  Random random_;
  Input input_;
  Screen screen_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;

  double start_real_ = 0;
  double last_real_ = 0;
  bool first_frame_ = true;
  double time_ = 0;
  float delta_time_ = 0;
  double unscaled_time_ = 0;
  float unscaled_delta_ = 0;
  double fixed_time_ = 0;
  double fixed_accumulator_ = 0;
  float fixed_delta_;
  float maximum_delta_;
  float time_scale_ = 1;
  bool in_fixed_step_ = false;
  std::int64_t frame_count_ = 0;

  std::vector<Component*> components_;
  std::vector<Component*> pending_start_;
  std::vector<GameObject*> destroy_queue_;
  std::vector<Component*> component_destroy_queue_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_scene_;
  Scene* active_scene_ = nullptr;
  Scene* building_scene_ = nullptr;
  int awake_suspended_ = 0;
  int next_scene_handle_ = 1;
  std::vector<PendingSceneOp> scene_ops_;

  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, EngineService*> service_index_;
  std::vector<PhaseHook> phase_hooks_;
  std::uint64_t next_hook_id_ = 1;

  std::uint64_t serial_;
  bool window_paused_ = false;
  bool window_focused_ = true;
  bool cover_requested_ = false;
  bool cover_active_ = false;
  bool quit_sent_ = false;
  bool quit_requested_ = false;
  bool tearing_down_ = false;
};

}  // namespace platform

#include "platform/core/guard.h"

namespace platform {
template <typename Fn>
void Engine::CallHook(Component* component, const char* hook, Fn&& fn) {
  try {
    std::forward<Fn>(fn)();
  } catch (...) {
    LogContainedException(component->Describe() + "." + hook, std::current_exception());
  }
}
}  // namespace platform
