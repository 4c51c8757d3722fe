/*
 * Turns the physics callbacks an object receives into text lines that a test can count or compare
 * in order. Each callback builds its line and passes it to one function, which stores it and then
 * calls the test's hook, so a test can act from inside a callback, for instance to destroy an
 * object.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace physicstest {

// Writes every physics callback its object hears as "Kind:OtherName"; collisions also keep the
// velocities they carried.
class Recorder final : public platform::Component {
 public:
  std::vector<std::string> lines;
  std::vector<platform::Collision> collisions;
  std::function<void(const std::string&)> onLine;

  int Count(const std::string& line) const {
    int count = 0;
    for (const std::string& l : lines)
      count += l == line ? 1 : 0;
    return count;
  }

  void OnCollisionEnter(const platform::Collision& c) override {
    // Stored before the line is added, so the hook already finds this collision in the list.
    collisions.push_back(c);
    Add("CollisionEnter:" + c.collider->gameObject().name());
  }
  void OnCollisionExit(const platform::Collision& c) override {
    Add("CollisionExit:" + c.collider->gameObject().name());
  }
  void OnTriggerEnter(platform::Collider& other) override {
    Add("Enter:" + other.gameObject().name());
  }
  void OnTriggerStay(platform::Collider& other) override {
    Add("Stay:" + other.gameObject().name());
  }
  void OnTriggerExit(platform::Collider& other) override {
    Add("Exit:" + other.gameObject().name());
  }

 private:
  void Add(const std::string& line) {
    lines.push_back(line);
    // Runs last, so a hook that reads the lines finds the new one among them.
    if (onLine) onLine(line);
  }
};

}  // namespace physicstest
