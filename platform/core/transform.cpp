/*
 * Computes world positions, rotations and scales by recursing through the parents on each call,
 * and edits the hierarchy that the game objects own. World setters convert their value into the
 * parent's space and store it as a local one, so moving a parent carries its children along
 * without touching them. Reparenting and reordering move the owning pointer between or within the
 * lists held by parents and scenes, where destroyed objects may still sit beside live ones.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {
// Raised by SetParent alone, once an object has really left its old list; a change of sibling
// order leaves it as it is.
std::uint64_t hierarchy_version = 0;
}  // namespace

std::uint64_t Transform::HierarchyVersion() {
  return hierarchy_version;
}

const std::shared_ptr<LifeToken>& Transform::Life() const {
  return owner_->Life();
}

Transform* Transform::parent() const {
  GameObject* parent = owner_->parent();
  return parent != nullptr ? &parent->transform() : nullptr;
}

// An object's own rotation and scale do not affect its position; those of its ancestors do.
Vector3 Transform::position() const {
  const Transform* p = parent();
  return p != nullptr ? p->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p != nullptr ? p->rotation() * local_rotation_ : local_rotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  SetLocalRotation(p != nullptr ? p->rotation().Inverse() * world : world);
}

// Multiplies the scales axis by axis and ignores the rotations between levels, so it does not
// express the skew that a turned child gets under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p != nullptr ? Vector3::Scale(p->lossyScale(), local_scale_) : local_scale_;
}

// Applies scale, then rotation, then position. Without rotation, scale 2 and position 5 take a
// local x of 1 to 7; InverseTransformPoint undoes this in reverse order, (7 - 5) / 2 = 1.
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 in_parent = local_rotation_ * Vector3::Scale(local, local_scale_) + local_position_;
  const Transform* p = parent();
  return p != nullptr ? p->TransformPoint(in_parent) : in_parent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  const Vector3 in_parent = p != nullptr ? p->InverseTransformPoint(world) : world;
  const Vector3 unrotated = local_rotation_.Inverse() * (in_parent - local_position_);
  // An axis scaled to zero has no inverse, so it reads as 0 instead of dividing by zero.
  auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safe(unrotated.x, local_scale_.x), safe(unrotated.y, local_scale_.y),
          safe(unrotated.z, local_scale_.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 forward = (worldTarget - position()).Normalized();
  // A direction without length gives nothing to face, so the rotation stays unchanged.
  if (forward.SqrMagnitude() < 1e-8f) return;
  Vector3 right = Vector3::Cross(worldUp, forward).Normalized();
  // The cross product vanishes when the view direction is parallel to worldUp, so a fixed sideways
  // axis stands in.
  if (right.SqrMagnitude() < 1e-8f) right = Vector3::Right();
  const Vector3 up = Vector3::Cross(forward, right);
  // Rotation matrix columns right, up, forward to a quaternion.
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  Quaternion q;
  const float trace = m00 + m11 + m22;
  // The branches pick a quaternion component that is well away from zero to divide by. A half turn
  // about y has diagonal -1, 1, -1 and trace -1: the first formula would divide by zero, while the
  // m11 branch gets s = 4 and y = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  SetRotation(q);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* object = owner_;
  GameObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
  if (target == object->parent_) return;
  for (const Transform* t = newParent; t != nullptr; t = t->parent()) {
    if (t == this) return;  // a parent cannot become its own descendant
  }
  // Read before relinking, because both values depend on the old parent chain.
  const Vector3 world_position = position();
  const Quaternion world_rotation = rotation();

  // Holds ownership between the two lists, so that erasing the old entry does not delete the
  // object.
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == object) {
        owned = std::move(*it);
        list.erase(it);
        return;
      }
    }
  };
  // Fetched while the object is still attached, since an object that becomes a root joins the
  // roots of this scene.
  Scene* scene = object->scene();
  if (object->parent_ != nullptr) {
    take(object->parent_->children_);
  } else if (object->scene_ != nullptr) {
    take(object->scene_->roots_);
  }
  if (owned == nullptr) return;
  ++hierarchy_version;
  object->parent_ = target;
  if (target != nullptr) {
    // The scene pointer is kept on roots only; a child's is null.
    object->scene_ = nullptr;
    target->children_.push_back(std::move(owned));
  } else {
    object->scene_ = scene;
    if (scene != nullptr) scene->roots_.push_back(std::move(owned));
  }
  // Position and rotation are restored but scale is not, so the world size can change under a
  // scaled parent. Rectangles keep their anchored values and are laid out afresh in the new
  // parent.
  if (worldPositionStays && !IsRect()) {
    SetPosition(world_position);
    SetRotation(world_rotation);
  }
}

int Transform::childCount() const {
  return static_cast<int>(owner_->children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto children = owner_->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[index]->transform();
}

// Searches direct children only, one path segment per level. If several children share the first
// name, one without the rest of the path is passed over and the next is tried.
Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* child : owner_->children()) {
    if (child->name() != head) continue;
    if (slash == std::string_view::npos) return &child->transform();
    if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const GameObject* parent = owner_->parent_;
  const auto& list = parent != nullptr ? parent->children_ : owner_->scene_->roots_;
  int index = 0;
  for (const auto& sibling : list) {
    if (sibling.get() == owner_) return index;
    // Destroyed siblings stay in the list for a while but take no index: after one live and one
    // destroyed sibling, the index is 1.
    if (sibling->IsAlive()) ++index;
  }
  return index;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* parent = owner_->parent_;
  if (parent == nullptr && owner_->scene_ == nullptr) return;
  auto& list = parent != nullptr ? parent->children_ : owner_->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(),
                         [this](const auto& entry) { return entry.get() == owner_; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  // Removed before counting, so the index is the final place: moving a to 1 in a, b, c counts over
  // b, c and gives b, a, c.
  list.erase(it);
  // Count live siblings only, as indexes are read.
  index = std::max(0, index);
  auto position = list.begin();
  int live = 0;
  // An index past the end stops at the end of the list, which SetAsLastSibling relies on.
  while (position != list.end() && live < index) {
    if ((*position)->IsAlive()) ++live;
    ++position;
  }
  list.insert(position, std::move(owned));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent() != nullptr)
    t = t->parent();
  return const_cast<Transform*>(t);
}

// An object counts as its own child here, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == other) return true;
  }
  return false;
}

}  // namespace platform
