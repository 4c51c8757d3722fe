/*
 * Keeps one record per pointer id and carries it through raycast, hover, press, drag and release,
 * calling handler mixins on the objects that are hit. ProcessPointer updates the position and
 * delta first, then hands the record to Press, Move or Release, each of which raycasts afresh
 * through RaycastTop. Handlers run in the middle of these steps and may destroy objects or edit
 * the record, so the code reads its handles again after a dispatch instead of keeping earlier
 * pointers. The selection is shared by all pointers, and a press can clear it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Longest gap, in unscaled seconds, between two successive presses that still raises the click
// count.
constexpr double kDoubleClickSeconds = 0.3;

// Unscaled time, so a change of game speed does not alter click counting. With no current engine
// every press is at 0.0, and repeated presses on one object then keep counting up.
double Now() {
  const Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->unscaledTime() : 0.0;
}

// Strict ordering for the sort. Two world hits at distances 2 and 5 are decided by distance even
// if the farther has the higher sortingOrder; two screen hits compare sortingOrder and depth
// first, and distance only breaks a tie.
bool Before(const RaycastResult& a, const RaycastResult& b) {
  if (a.sortOrderPriority != b.sortOrderPriority) return a.sortOrderPriority > b.sortOrderPriority;
  if (a.sortOrderPriority < RaycastResult::kScreenPriority && a.distance != b.distance) {
    return a.distance < b.distance;
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.distance < b.distance;
}

}  // namespace

// Asked for each component just before its call, so one that an earlier handler of the same event
// disabled is skipped.
bool HandlerTakesEvents(Component* component) {
  return component != nullptr && component->IsAlive() && component->isActiveAndEnabled();
}

// Called from the catch block in Execute, which then goes on to the next component, so one
// throwing handler does not keep the event from the others.
void ReportHandlerError(Component* component, std::string_view what, std::exception_ptr error) {
  LogContainedException(component->Describe() + "." + std::string(what), std::move(error));
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() {
  return UiSystem::Get().eventSystem();
}

void EventSystem::AddRaycaster(Raycaster* raycaster) {
  if (raycaster == nullptr) return;
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end()) {
    raycasters_.push_back(raycaster);
  }
}

void EventSystem::RemoveRaycaster(Raycaster* raycaster) {
  std::erase(raycasters_, raycaster);
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  results.clear();
  // Iterates over a copy, because a raycaster that adds or removes one during its call would
  // invalidate iterators into the member.
  const auto raycasters = raycasters_;
  for (Raycaster* raycaster : raycasters) {
    Guarded("UI raycaster", [&] { raycaster->Raycast(screenPosition, results); });
  }
  // Stable, so hits that compare equal keep the order in which the raycasters were added and
  // appended them.
  std::stable_sort(results.begin(), results.end(), Before);
}

GameObject* EventSystem::currentSelectedGameObject() const {
  return selected_.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* previous = selected_.Get();
  if (previous == object) return;
  // Stored before either handler runs, so a handler that asks for the selection already sees the
  // new one.
  selected_ = object;
  if (previous != nullptr) {
    Execute<DeselectHandler>(previous, "OnDeselect", [](DeselectHandler& h) { h.OnDeselect(); });
  }
  // A deselect handler may have selected something else already.
  if (object != nullptr && selected_.Get() == object) {
    Execute<SelectHandler>(object, "OnSelect", [](SelectHandler& h) { h.OnSelect(); });
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : pointers_) {
    // Any negative id matches every pointer. The answer comes from each pointer's last raycast; no
    // new one is made.
    if (pointerId >= 0 && id != pointerId) continue;
    if (data.pointerCurrentRaycast.isValid()) return true;
  }
  return false;
}

float EventSystem::pixelDragThreshold() const {
  if (drag_threshold_override_ > 0) return drag_threshold_override_;
  const Engine* engine = Engine::TryCurrent();
  if (engine == nullptr) return 10;
  const float side =
      static_cast<float>(std::min(engine->screen().widthPixels, engine->screen().heightPixels));
  // A 1920x1080 screen gives 10 pixels and a 1280x720 one about 6.7; below a shorter side of 324
  // the floor of 3 applies.
  return std::max(3.0f, 10.0f * side / 1080.0f);
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second;
}

PointerEventData& EventSystem::Data(int pointerId) {
  // Creates the record on first use. Map references survive the insertion of other ids, which
  // matters because callers hold this one across handler calls.
  PointerEventData& data = pointers_[pointerId];
  data.pointerId = pointerId;
  return data;
}

GameObject* EventSystem::RaycastTop(PointerEventData& data) {
  RaycastAll(data.position, scratch_);
  // Cleared first, so a raycast that finds nothing valid does not leave the previous hit behind.
  data.pointerCurrentRaycast = RaycastResult{};
  for (const RaycastResult& result : scratch_) {
    if (result.isValid()) {
      data.pointerCurrentRaycast = result;
      break;
    }
  }
  scratch_.clear();
  return data.pointerCurrentRaycast.gameObject.Get();
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
  GameObject* previous = data.pointerEnter.Get();
  if (previous == target) return;
  // The objects that stay hovered are the ones over both (their common ancestors).
  std::vector<GameObject*> keep;
  if (target != nullptr) {
    for (GameObject* object = target; object != nullptr; object = object->parent()) {
      keep.push_back(object);
    }
  }
  auto kept = [&](GameObject* object) {
    return std::find(keep.begin(), keep.end(), object) != keep.end();
  };
  // Exits run over a copy, since handlers receive the record and may change its list. The list is
  // ordered outermost first, so walking it backwards exits children before parents. Moving from A
  // to its sibling B under Panel exits A, leaves Panel alone and enters B.
  const auto hovered = data.hovered;
  for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
    GameObject* object = it->Get();
    if (object == nullptr || kept(object)) continue;
    Execute<PointerExitHandler>(object, "OnPointerExit",
                                [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  std::erase_if(data.hovered, [&](const Handle<GameObject>& handle) {
    GameObject* object = handle.Get();
    return object == nullptr || !kept(object);
  });
  // Exit handlers still see the old target here, enter handlers the new one.
  data.pointerEnter = target;
  // Enter, from the outermost newly hovered object in.
  std::vector<GameObject*> entering;
  for (GameObject* object : keep) {
    const bool already =
        std::any_of(data.hovered.begin(), data.hovered.end(),
                    [&](const Handle<GameObject>& h) { return h.Get() == object; });
    if (!already) entering.push_back(object);
  }
  for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
    if (!(*it)->IsAlive()) continue;
    data.hovered.emplace_back(*it);
    Execute<PointerEnterHandler>(*it, "OnPointerEnter",
                                 [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::ProcessPointer(const PointerEvent& event) {
  PointerEventData& data = Data(event.pointerId);
  const Vector2 previous = data.position;
  switch (event.type) {
    case PointerEvent::Type::Down:
      // Runs before the new position is stored, so the old press ends where the pointer was last
      // known to be.
      if (data.pressed) Release(data);  // the up was lost: finish that press first
      data.delta = {};
      data.position = event.position;
      Press(data);
      break;
    case PointerEvent::Type::Move:
      data.delta = event.position - previous;
      data.position = event.position;
      Move(data);
      break;
    case PointerEvent::Type::Up:
      // A release at a new place counts as a move first. Down at (100, 100) and up at (100, 140)
      // with a threshold of 10 begins a drag, sends one OnDrag, then ends it without a click.
      if (event.position != previous) {
        data.delta = event.position - previous;
        data.position = event.position;
        Move(data);
      }
      data.delta = {};
      Release(data);
      break;
  }
}

void EventSystem::Press(PointerEventData& data) {
  data.pressed = true;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.Reset();
  GameObject* over = RaycastTop(data);
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  UpdateHover(data, over);
  // Hover handlers may have destroyed the object that was hit, so it is fetched again through its
  // handle; the same is done after the deselection below.
  over = data.pointerCurrentRaycast.gameObject.Get();

  // A press on something that would not take the selection drops it.
  if (GetEventHandler<SelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
  over = data.pointerCurrentRaycast.gameObject.Get();

  GameObject* pressed = ExecuteHierarchy<PointerDownHandler>(
      over, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that only handles clicks still has to be recorded as pressed, or Release would have
  // nothing to match the click against.
  if (pressed == nullptr) pressed = GetEventHandler<PointerClickHandler>(over);
  if (pressed != nullptr && !pressed->IsAlive()) pressed = nullptr;

  const double now = Now();
  // Each press is timed against the one before, not the first of the series: presses at 0, 0.25
  // and 0.5 seconds count 1, 2, 3. OnPointerDown has already run, so it sees the previous count.
  if (pressed != nullptr && pressed == data.lastPress.Get() &&
      now - data.clickTime < kDoubleClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  GameObject* drag = GetEventHandler<DragHandler>(over);
  data.pointerDrag = drag;
  if (drag != nullptr) {
    Execute<InitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag",
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
}

void EventSystem::Move(PointerEventData& data) {
  GameObject* over = RaycastTop(data);
  UpdateHover(data, over);
  if (!data.pressed) return;
  GameObject* drag = data.pointerDrag.Get();
  if (drag == nullptr) return;
  if (!data.dragging) {
    const float threshold = pixelDragThreshold();
    // Squared lengths avoid a root. With a threshold of 10, an offset of (6, 7) gives 85 < 100 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (data.useDragThreshold &&
        (data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) {
      return;
    }
    data.dragging = true;
    Execute<BeginDragHandler>(drag, "OnBeginDrag",
                              [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // A press that became a drag clicks nothing; a press handler that is not the dragger is
  // let go now.
  data.eligibleForClick = false;
  GameObject* pressed = data.pointerPress.Get();
  // OnBeginDrag may have changed or cleared the drag target, so it is read again.
  drag = data.pointerDrag.Get();
  if (pressed != nullptr && pressed != drag) {
    // Emptied before the call, so Release finds no press and does not send a second pointer-up.
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    Execute<PointerUpHandler>(pressed, "OnPointerUp",
                              [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  }
  if (drag != nullptr) {
    Execute<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::Release(PointerEventData& data) {
  GameObject* over = RaycastTop(data);
  GameObject* pressed = data.pointerPress.Get();
  if (pressed != nullptr) {
    Execute<PointerUpHandler>(pressed, "OnPointerUp",
                              [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  }
  over = data.pointerCurrentRaycast.gameObject.Get();
  GameObject* click_handler = GetEventHandler<PointerClickHandler>(over);
  pressed = data.pointerPress.Get();
  // Both sides are resolved up the hierarchy, so pressing a button's label and letting go over its
  // icon still clicks the button.
  if (pressed != nullptr && pressed == click_handler && data.eligibleForClick) {
    Execute<PointerClickHandler>(pressed, "OnPointerClick",
                                 [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  GameObject* drag = data.pointerDrag.Get();
  if (data.dragging && drag != nullptr) {
    Execute<EndDragHandler>(drag, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Null when a drag took the press away, which makes the next press start again at a count of 1.
  data.lastPress = pressed;
  data.pressed = false;
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
}

void EventSystem::CancelPresses() {
  for (auto& [id, data] : pointers_) {
    if (!data.pressed) continue;
    // Must precede Release, which would otherwise click if the pointer is still over the pressed
    // object.
    data.eligibleForClick = false;
    Release(data);
  }
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
  // A temporary record, so scrolling leaves the hover, press and click state of the real pointers
  // untouched.
  PointerEventData data;
  data.pointerId = -1;
  data.position = position;
  data.scrollDelta = delta;
  GameObject* over = RaycastTop(data);
  ExecuteHierarchy<ScrollHandler>(over, "OnScroll", [&](ScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::UpdateSelected() {
  GameObject* selected = selected_.Get();
  if (selected == nullptr) return;
  Execute<UpdateSelectedHandler>(selected, "OnUpdateSelected",
                                 [](UpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

}  // namespace platform
