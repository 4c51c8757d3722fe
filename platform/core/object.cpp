/*
 * Numbers objects in creation order and marks their life token dead on destruction.
 */
#include "platform/core/object.h"

namespace platform {
namespace {
std::int64_t next_instance_id = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), instance_id_(next_instance_id++) {}

Object::~Object() {
  life_->alive = false;
}

}  // namespace platform
