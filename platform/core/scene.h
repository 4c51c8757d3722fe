#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  friend GameObject* CreateGameObject(std::string name, GameObject* parent, bool withRectTransform);
  friend void DontDestroyOnLoad(GameObject* object);
  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// The progress of an asynchronous scene load or unload; awaitable from a routine.
class AsyncOperation {
 public:
  struct State {
    bool done = false;
    bool failed = false;
    std::string error;
  };
  AsyncOperation() : state_(std::make_shared<State>()) {}
  explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
  bool IsDone() const { return state_->done; }
  bool Failed() const { return state_->failed; }
  const std::string& Error() const { return state_->error; }
  const std::shared_ptr<State>& GetState() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

enum class LoadSceneMode { Single, Additive };

// Scenes are made by builder functions registered under their names. A load or unload completes
// in the scene step of a later frame: a single load builds the new scene first and replaces the
// loaded scenes only once it is built, so a scene that fails to build leaves the screen as it
// was.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static AsyncOperation LoadSceneAsync(const std::string& name,
                                       LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation UnloadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  static Scene* GetSceneByName(const std::string& name);
  static std::vector<Scene*> LoadedScenes();  // without the kept-objects scene
  static int sceneCount();
};

}  // namespace platform
