/*
 * Test components that record the pointer events delivered to them, so a test can compare the
 * order of events across several objects. The handlers pass a fixed event name to Note, which is
 * the one place that writes the log and runs the callback. The log belongs to the test and is held
 * as a raw pointer, so it must outlive the probes that watch it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_behaviour.h"

namespace uitest {

// Takes every pointer event and writes "name:Event" to a shared log.
class Probe : public platform::UiBehaviour,
              public platform::PointerDownHandler,
              public platform::PointerUpHandler,
              public platform::PointerClickHandler,
              public platform::PointerEnterHandler,
              public platform::PointerExitHandler {
 public:
  void Watch(std::vector<std::string>* log) { log_ = log; }
  std::function<void(const std::string& event)> onEvent;

  void OnPointerDown(platform::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(platform::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(platform::PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(platform::PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(platform::PointerEventData&) override { Note("Exit"); }

 protected:
  void Note(const std::string& event) {
    // The entry is written before the callback runs, so a callback that reads the log already
    // finds this event there.
    if (log_ != nullptr) log_->push_back(gameObject().name() + ":" + event);
    if (onEvent) onEvent(event);
  }

 private:
  std::vector<std::string>* log_ = nullptr;
};

// A probe that also drags.
class DragProbe : public Probe,
                  public platform::BeginDragHandler,
                  public platform::DragHandler,
                  public platform::EndDragHandler {
 public:
  void OnBeginDrag(platform::PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(platform::PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(platform::PointerEventData&) override { Note("EndDrag"); }
};

// Only the events that are not hover.
inline std::vector<std::string> WithoutHover(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    // The colon is part of the match: "Enter:Down", from an object named Enter, is kept.
    if (line.ends_with(":Enter") || line.ends_with(":Exit")) continue;
    out.push_back(line);
  }
  return out;
}

}  // namespace uitest
