// Which colliders touch and overlap, step to step, and the callbacks that tell their objects.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

namespace {

// Deliveries that raise further ones (an exit that deactivates another object) settle within a
// few rounds; more would be a loop.
constexpr int kMaxDeliveryRounds = 8;

// The lower instance ID always goes first, so two colliders make the same key whichever order
// Bullet lists them in: IDs 7 and 3 give {3, 7}, as do 3 and 7. The trigger flag is part of the
// key, so a pair that turns from solid to trigger ends as a collision and begins as an overlap.
PairKey KeyOf(const ColliderEntry& a, const ColliderEntry& b, bool trigger) {
  const std::int64_t first = a.collider->GetInstanceID();
  const std::int64_t second = b.collider->GetInstanceID();
  return first < second ? PairKey{first, second, trigger} : PairKey{second, first, trigger};
}

Vector3 StartVelocity(const ColliderEntry& entry) {
  return entry.body != nullptr ? entry.body->stepStartVelocity : Vector3{};
}

// Copies all that delivery needs out of the entries, so the event does not depend on them once it
// is queued; QueueRemovalExits makes events for an entry that is on its way out. The handles
// answer whether a collider still lives, while the raw pointers identify it after the handle has
// gone dead.
PhysicsEvent MakeEvent(PhysicsEvent::Kind kind, const Pair& pair) {
  PhysicsEvent event;
  event.kind = kind;
  event.a = pair.a->collider;
  event.b = pair.b->collider;
  event.rawA = pair.a->collider;
  event.rawB = pair.b->collider;
  if (pair.a->body != nullptr) event.bodyA = pair.a->body->rigidbody;
  if (pair.b->body != nullptr) event.bodyB = pair.b->body->rigidbody;
  event.velocityA = StartVelocity(*pair.a);
  event.velocityB = StartVelocity(*pair.b);
  return event;
}

bool IsExit(PhysicsEvent::Kind kind) {
  return kind == PhysicsEvent::Kind::CollisionExit || kind == PhysicsEvent::Kind::TriggerExit;
}

const char* HookName(PhysicsEvent::Kind kind) {
  switch (kind) {
    case PhysicsEvent::Kind::CollisionEnter:
      return "OnCollisionEnter";
    case PhysicsEvent::Kind::CollisionExit:
      return "OnCollisionExit";
    case PhysicsEvent::Kind::TriggerEnter:
      return "OnTriggerEnter";
    case PhysicsEvent::Kind::TriggerStay:
      return "OnTriggerStay";
    case PhysicsEvent::Kind::TriggerExit:
      return "OnTriggerExit";
  }
  return "physics callback";
}

// One side of an event: the receiving collider's object and its body's object hear of other.
void Tell(Engine& engine, PhysicsEvent::Kind kind, Collider& self, Rigidbody* selfBody,
          Collider& other, Rigidbody* otherBody, Vector3 velocity, Vector3 otherVelocity) {
  // When the collider sits on its body's own object, that object is listed once, so its components
  // do not hear the same event twice.
  std::vector<GameObject*> objects{&self.gameObject()};
  if (selfBody != nullptr && &selfBody->gameObject() != &self.gameObject()) {
    objects.push_back(&selfBody->gameObject());
  }
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = otherBody;
  collision.velocity = velocity;
  collision.otherVelocity = otherVelocity;
  // Seen from the receiver, so the two sides get opposite signs: speeds of 3 and -1 along an axis
  // give 4 to one side and -4 to the other.
  collision.relativeVelocity = velocity - otherVelocity;
  const char* hook = HookName(kind);
  for (GameObject* object : objects) {
    // Tested inside the loop because a hook run for the first object may have destroyed or
    // deactivated the second.
    if (!object->IsAlive() || !object->activeInHierarchy()) continue;
    for (Component* component : object->Components()) {
      if (!component->IsAlive()) continue;
      engine.CallHook(component, hook, [&] {
        switch (kind) {
          case PhysicsEvent::Kind::CollisionEnter:
            component->OnCollisionEnter(collision);
            break;
          case PhysicsEvent::Kind::CollisionExit:
            component->OnCollisionExit(collision);
            break;
          case PhysicsEvent::Kind::TriggerEnter:
            component->OnTriggerEnter(other);
            break;
          case PhysicsEvent::Kind::TriggerStay:
            component->OnTriggerStay(other);
            break;
          case PhysicsEvent::Kind::TriggerExit:
            component->OnTriggerExit(other);
            break;
        }
      });
      // A hook may destroy the receiving collider. Nobody further hears for it then, neither the
      // remaining components nor the body's object.
      if (!self.IsAlive()) return;
    }
  }
}

void DeliverOne(Engine& engine, const PhysicsEvent& event) {
  // A destroyed collider hears nothing; the other side still hears that it left (its memory
  // lasts until the end of the frame, and every event naming it is delivered before that).
  const bool exit = IsExit(event.kind);
  if (event.a.IsAlive() && (exit || event.b.IsAlive())) {
    Tell(engine, event.kind, *event.rawA, event.bodyA.Get(), *event.rawB, event.bodyB.Get(),
         event.velocityA, event.velocityB);
  }
  // Liveness is read again here, after the first side's hooks have run. If they destroyed either
  // collider, an enter or stay goes no further, while an exit still reaches b as long as b itself
  // lives.
  if (event.b.IsAlive() && (exit || event.a.IsAlive())) {
    Tell(engine, event.kind, *event.rawB, event.bodyB.Get(), *event.rawA, event.bodyA.Get(),
         event.velocityB, event.velocityA);
  }
}

}  // namespace

// Builds the set of pairs touching now and compares it with the set kept from the last call. A
// pair only in the new set enters, one only in the old set exits, and one in both gives a stay if
// it is a trigger pair and nothing if it is solid. Events are only queued here; Deliver runs the
// hooks.
void PhysicsWorld::Impl::TrackPairs() {
  std::map<PairKey, Pair> next;
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      ColliderEntry* a = ResolveEntry(manifold->getBody0(), point.m_index0);
      ColliderEntry* b = ResolveEntry(manifold->getBody1(), point.m_index1);
      if (a == nullptr || b == nullptr || a == b) continue;
      if (a->body != nullptr && a->body == b->body) continue;
      // One trigger side makes the whole pair a trigger pair. A gap of 0.01 therefore counts as
      // touching between two solid colliders, but not when either is a trigger.
      const bool trigger = a->trigger || b->trigger;
      // Solid colliders touch within the contact margin (their contacts act there); a trigger
      // holds what overlaps it.
      if (point.getDistance() > (trigger ? 0 : kContactMargin)) continue;
      // Two colliders can share several contact points; emplace keeps the first and ignores the
      // rest, so they still make one pair and one event.
      next.emplace(KeyOf(*a, *b, trigger), Pair{a, b});
    }
  }
  for (const auto& [key, pair] : next) {
    if (!pairs.contains(key)) {
      events.push_back(MakeEvent(
          key.trigger ? PhysicsEvent::Kind::TriggerEnter : PhysicsEvent::Kind::CollisionEnter,
          pair));
    } else if (key.trigger) {
      events.push_back(MakeEvent(PhysicsEvent::Kind::TriggerStay, pair));
    }
  }
  for (const auto& [key, pair] : pairs) {
    if (next.contains(key)) continue;
    events.push_back(MakeEvent(
        key.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit, pair));
  }
  // Replaced only after both loops, since each of them compares against the old set.
  pairs = std::move(next);
}

// Pairs hold plain pointers to entries, so those naming an entry must go before it is freed, or
// the next TrackPairs would read it while making exits. Each one dropped here queues its exit now,
// and TrackPairs will not report it a second time.
void PhysicsWorld::Impl::QueueRemovalExits(ColliderEntry* entry) {
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->second.a != entry && it->second.b != entry) {
      ++it;
      continue;
    }
    events.push_back(MakeEvent(
        it->first.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit,
        it->second));
    it = pairs.erase(it);
  }
}

void PhysicsWorld::Impl::Deliver() {
  // A hook can lead back here. The nested call returns at once, and whatever it left queued goes
  // out in the outer call's next round.
  if (delivering) return;
  delivering = true;
  for (int round = 0; round < kMaxDeliveryRounds && !events.empty(); ++round) {
    std::vector<PhysicsEvent> batch;
    // Hooks may queue more events while these are delivered; swapping the queue out keeps the
    // loop's iterators valid and leaves the new ones for the next round.
    batch.swap(events);
    for (const PhysicsEvent& event : batch)
      DeliverOne(engine, event);
  }
  // Drops what is still queued after the last round, so a chain of hooks that keeps raising events
  // cannot carry over into the next delivery.
  events.clear();
  delivering = false;
}

// Sends one collider's queued events at once, without waiting for Deliver and even while it is
// running. They leave the queue before the first hook runs, so nothing a hook sets off can deliver
// them again.
void PhysicsWorld::Impl::DeliverInvolving(const Collider* collider) {
  std::vector<PhysicsEvent> now;
  std::erase_if(events, [&](const PhysicsEvent& event) {
    if (event.rawA != collider && event.rawB != collider) return false;
    now.push_back(event);
    return true;
  });
  for (const PhysicsEvent& event : now)
    DeliverOne(engine, event);
}

}  // namespace platform
