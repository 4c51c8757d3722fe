#include "platform/ui/back_actions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Where an element is drawn: its canvas batch in drawing order, then its place in the batch.
// Elements outside the UI rank below every UI element.
struct DrawRank {
  int batch = -1;
  int position = -1;
  auto operator<=>(const DrawRank&) const = default;
};

bool IsUiElement(const GameObject& element) {
  return dynamic_cast<const RectTransform*>(&element.transform()) != nullptr;
}

}  // namespace

BackActions* BackActions::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<BackActions>() : nullptr;
}

BackActions& BackActions::Get() {
  Engine& engine = Engine::Current();
  if (BackActions* found = engine.FindService<BackActions>()) return *found;
  // The UI comes first, so it has laid out the frame and taken its taps before a press.
  UiSystem::Get();
  return engine.AddService(std::make_unique<BackActions>());
}

BackActions::Id BackActions::Register(GameObject& element, std::function<void()> action) {
  const Id id = next_id_++;
  entries_.push_back({id, Handle<GameObject>(&element), std::move(action)});
  return id;
}

void BackActions::Unregister(Id id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

BackActions::Id BackActions::AddBlocker(std::function<bool()> isBlocked) {
  const Id id = next_id_++;
  blockers_.push_back({id, std::move(isBlocked)});
  return id;
}

void BackActions::RemoveBlocker(Id id) {
  std::erase_if(blockers_, [id](const Blocker& blocker) { return blocker.id == id; });
}

bool BackActions::Blocked() const {
  return std::any_of(blockers_.begin(), blockers_.end(), [](const Blocker& blocker) {
    bool blocked = false;
    Guarded("BackActions blocker", [&] { blocked = blocker.isBlocked && blocker.isBlocked(); });
    return blocked;
  });
}

const BackActions::Entry* BackActions::TopmostEntry() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.element.IsAlive(); });
  if (entries_.empty()) return nullptr;

  // The UI as it stands now, also when a screen was shown earlier in this very step.
  UiSystem& ui = UiSystem::Get();
  ui.LayoutNow();
  const UiTree& tree = ui.tree();
  std::unordered_map<const GameObject*, DrawRank> ranks;
  for (std::size_t batch = 0; batch < tree.batches.size(); ++batch) {
    const std::vector<int>& nodes = tree.batches[batch].nodes;
    for (std::size_t position = 0; position < nodes.size(); ++position) {
      ranks[tree.nodes[static_cast<std::size_t>(nodes[position])].object] = {
          static_cast<int>(batch), static_cast<int>(position)};
    }
  }

  const Entry* top = nullptr;
  DrawRank top_rank;
  for (const Entry& entry : entries_) {
    const GameObject* element = entry.element.Get();
    if (element == nullptr || !element->activeInHierarchy()) continue;
    std::optional<DrawRank> rank;
    if (!IsUiElement(*element)) {
      rank = DrawRank{};
    } else if (const auto found = ranks.find(element); found != ranks.end()) {
      rank = found->second;
    }
    // A UI element that is not drawn (no active canvas holds it) is not on screen.
    if (!rank) continue;
    // Entries are in registration order: an equal rank later on wins.
    if (top == nullptr || top_rank <= *rank) {
      top = &entry;
      top_rank = *rank;
    }
  }
  return top;
}

GameObject* BackActions::Topmost() {
  const Entry* top = TopmostEntry();
  return top != nullptr ? top->element.Get() : nullptr;
}

bool BackActions::Press() {
  if (Blocked()) return false;
  const Entry* top = TopmostEntry();
  if (top == nullptr || !top->action) return false;
  // The action may register or unregister entries: it runs from a copy.
  const std::function<void()> action = top->action;
  Guarded("BackActions press", action);
  return true;
}

void BackActions::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  if (Engine::Current().input().KeyDown(KeyCode::Escape)) Press();
}

void BackAction::OnEnable() {
  Handle<BackAction> self(this);
  id_ = BackActions::Get().Register(gameObject(), [self] {
    if (BackAction* live = self.Get(); live != nullptr && live->action) live->action();
  });
}

void BackAction::OnDisable() {
  if (id_ == 0) return;
  if (BackActions* actions = BackActions::Find()) actions->Unregister(id_);
  id_ = 0;
}

BackAction* AddBackButton(Button& button) {
  auto* back = button.gameObject().AddComponent<BackAction>();
  back->action = WeakCall(&button, &Button::Press);
  return back;
}

}  // namespace platform
