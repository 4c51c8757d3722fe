#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/handle.h"

#include "platform/core/math.h"

namespace platform {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. The hierarchy itself
// is held by the game objects; the transform reads it through its own object.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // A transform lives and dies with its object, so handles to it watch the object's life.
  const std::shared_ptr<LifeToken>& Life() const;

  Vector3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 value) { local_position_ = value; }
  Quaternion localRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion value) { local_rotation_ = value; }
  Vector3 localScale() const { return local_scale_; }
  void SetLocalScale(Vector3 value) { local_scale_ = value; }
  Vector3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(Vector3 eulerDegrees) {
    SetLocalRotation(local_rotation_ * Quaternion::Euler(eulerDegrees));
  }
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

  // Hierarchy.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or by a path of names joined with '/'; only live objects count.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;
  // Grows whenever any object changes its parent, so that caches of who sits under whom (the
  // colliders a body carries) know when to look again.
  static std::uint64_t HierarchyVersion();

 protected:
  virtual bool IsRect() const { return false; }

 private:
  GameObject* owner_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
};

}  // namespace platform
