/*
 * Works out which fixtures overlap and which touch, compares that with the step before, and calls
 * the contact handlers for what began, goes on or ended. Stir collects the fixtures whose overlaps
 * need a new look; Report retests those alone and carries the other pairs over, while contacts are
 * read afresh from Bullet's manifolds. Pairs hold ids instead of pointers, so they are looked up
 * in the index again before use, and a fixture that has gone by then is passed over.
 */
#include "engine/physics/internal/Touches.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Convert.h"
#include "engine/scene/ObjectHandlers.h"

namespace pelluna::physics {
namespace {

using Handlers = ObjectHandlers<ContactHandler>;

const Weak<SceneObject>& MainObjectOf(const Fixture& fixture) {
  return fixture.mover ? fixture.mover->body->Object() : fixture.collider->Object();
}

Handlers HandlersOf(const Fixture& fixture) { return {*fixture.collider->Object(), *MainObjectOf(fixture)}; }

/// Scenery that merely stands in a trigger is of no interest, and neither are the parts of one body.
bool CanMeet(const Fixture& a, const Fixture& b) {
  // A null mover differs from any body, so a body meets loose colliders but none of its own parts.
  if (a.mover || b.mover) return a.mover != b.mover;
  return (a.roams || b.roams) && a.collider->Object() != b.collider->Object();
}

/// The commonest case has a quick answer, where the general test is at its slowest.
std::optional<bool> BallMeetsBox(const Fixture& ball, const Fixture& box) {
  if (ball.geometry.kind != ColliderGeometry::Kind::Sphere || box.geometry.kind != ColliderGeometry::Kind::Box)
    return {};
  // In the box's own space the box is axis-aligned, so the distance from ball to box is simple to
  // get. With half extents of 1 and a radius of 0.5, a center at (1.3, 0, 0) gives 0.09 <= 0.25, a
  // hit.
  const Vector3 center = FromBullet(box.Pose().invXform(ball.Pose().getOrigin()));
  return Bounds({}, box.geometry.extents * 2).SqrDistance(center) <= ball.geometry.extents.x * ball.geometry.extents.x;
}

}  // namespace

void Touches::Stir(Fixture& fixture) {
  // The flag keeps a fixture from being listed twice, however often it is stirred before the next
  // report.
  if (!std::exchange(fixture.stirred, true)) stirred.push_back(fixture.id);
}

void Touches::Report(int64_t step, bool simulated) {
  currentStep = step;
  // Everything is found before anybody is told, because handlers may change the world.
  const std::vector<Pair> earlierOverlaps = std::exchange(overlaps, FindOverlaps());
  // Stays empty without a simulation, and the contacts are then kept as they are for the next
  // comparison.
  std::map<Pair, Touch> earlierContacts;
  if (simulated) earlierContacts = std::exchange(contacts, FindContacts());

  for (const Pair& pair : earlierOverlaps) {
    if (!std::binary_search(overlaps.begin(), overlaps.end(), pair)) Tell(pair, &ContactHandler::OnTriggerExit);
  }
  for (const Pair& pair : overlaps) {
    const bool known = std::binary_search(earlierOverlaps.begin(), earlierOverlaps.end(), pair);
    Tell(pair, known ? &ContactHandler::OnTriggerStay : &ContactHandler::OnTriggerEnter);
  }
  if (!simulated) return;
  for (const auto& [pair, touch] : earlierContacts) {
    if (!contacts.contains(pair)) Tell(pair, {}, &ContactHandler::OnContactExit);
  }
  for (const auto& [pair, touch] : contacts) {
    if (!earlierContacts.contains(pair)) {
      Tell(pair, touch, &ContactHandler::OnContactEnter);
    } else if (touch.awake) {
      Tell(pair, touch, &ContactHandler::OnContactStay);
    }
  }
}

std::vector<Touches::Pair> Touches::FindOverlaps() {
  std::vector<Pair> found;
  for (const Pair& pair : overlaps) {
    const Fixture* a = index.Find(pair.first);
    const Fixture* b = index.Find(pair.second);
    // A pair with a stirred fixture is dropped here and comes back only if the test below finds it
    // again.
    if (a && b && !a->stirred && !b->stirred) found.push_back(pair);
  }
  std::vector<Fixture*> near;
  for (const uint64_t id : stirred) {
    Fixture* fixture = index.Find(id);
    if (!fixture) continue;
    near.clear();
    // An overlap needs at least one trigger, so a fixture that is none has to look among triggers
    // only.
    fixture->trigger ? index.AllIn(fixture->leaf->volume, near) : index.TriggersIn(fixture->leaf->volume, near);
    for (Fixture* other : near) {
      // Of two stirred fixtures, the one whose turn comes last does the test.
      if (!other->stirred && Overlap(*fixture, *other)) found.push_back(std::minmax(id, other->id));
    }
    // Cleared only after its own turn, so the fixture also skips itself when its volume turns it
    // up. If A and B are both stirred, A passes over B, and B then tests A, which gives the pair
    // once.
    fixture->stirred = false;
  }
  stirred.clear();
  // Report searches this list by halves, now as the new one and next time as the earlier one.
  std::sort(found.begin(), found.end());
  return found;
}

bool Touches::Overlap(Fixture& a, Fixture& b) {
  if (!CanMeet(a, b) || !dynamics.rules.Allow(a, b)) return false;
  if (const std::optional<bool> answer = BallMeetsBox(a, b)) return *answer;
  if (const std::optional<bool> answer = BallMeetsBox(b, a)) return *answer;
  return dynamics.FindOverlap(a.solid, b.solid).has_value();
}

std::map<Touches::Pair, Touches::Touch> Touches::FindContacts() {
  std::map<Pair, Touch> found;
  btDispatcher& dispatcher = *dynamics.getDispatcher();
  const int count = dispatcher.getNumManifolds();
  for (int at = 0; at < count; ++at) AddContacts(*dispatcher.getManifoldByIndexInternal(at), found);
  return found;
}

void Touches::AddContacts(const btPersistentManifold& manifold, std::map<Pair, Touch>& found) {
  const auto& first = *static_cast<const Solid*>(manifold.getBody0());
  const auto& second = *static_cast<const Solid*>(manifold.getBody1());
  for (int at = 0; at < manifold.getNumContacts(); ++at) {
    const btManifoldPoint& point = manifold.getContactPoint(at);
    // A point that has drifted apart still counts if it passed on an impulse in this step, as in a
    // quick bounce.
    if (point.getDistance() > Physics::kContactOffset && point.getAppliedImpulse() <= 0) continue;
    Fixture& a = first.Part(point.m_index0);
    Fixture& b = second.Part(point.m_index1);
    if (!IsHeard(a) && !IsHeard(b)) continue;

    // Bullet's normal points from its second body to its first. The sign turns it towards the
    // fixture with the lower id: for a = 7 and b = 3 the pair is (3, 7) and the normal is flipped
    // to point at 3.
    const float side = a.id < b.id ? 1 : -1;
    const Vector3 normal = FromBullet(point.m_normalWorldOnB) * side;
    // Points of the same pair gather in one touch, so the impulse is the sum over all of them.
    Touch& touch = found[std::minmax(a.id, b.id)];
    touch.points.push_back({FromBullet(point.getPositionWorldOnB()), normal});
    touch.impulse += normal * point.getAppliedImpulse();
    touch.relativeVelocity = (second.earlierVelocity - first.earlierVelocity) * side;
    touch.awake = first.isActive() || second.isActive();
  }
}

bool Touches::IsHeard(Fixture& fixture) const {
  // Handlers are looked up once per fixture and step; Report must therefore set currentStep before
  // anything asks.
  if (std::exchange(fixture.heardStep, currentStep) != currentStep) fixture.heard = !HandlersOf(fixture).IsEmpty();
  return fixture.heard;
}

void Touches::Tell(Pair pair, TriggerHook hook) {
  Fixture* a = index.Find(pair.first);
  Fixture* b = index.Find(pair.second);
  if (!a || !b || (!IsHeard(*a) && !IsHeard(*b))) return;
  // Both sides are told, even if the first switches itself off.
  const Weak<Collider> colliderA = a->collider, colliderB = b->collider;
  const Handlers handlersA = HandlersOf(*a), handlersB = HandlersOf(*b);
  handlersA.Call(hook, colliderB);
  if (colliderA) handlersB.Call(hook, colliderA);
}

void Touches::Tell(Pair pair, const Touch& touch, ContactHook hook) {
  const Fixture* a = index.Find(pair.first);
  const Fixture* b = index.Find(pair.second);
  if (!a || !b) return;
  const Contact forA{a->collider, b->collider, MainObjectOf(*b), touch.relativeVelocity, touch.impulse, touch.points};
  Contact forB{b->collider, a->collider, MainObjectOf(*a), -touch.relativeVelocity, -touch.impulse, touch.points};
  // The second side sees the same points from across, so normals, impulse and velocity all change
  // sign.
  for (ContactPoint& point : forB.points) point.normal = -point.normal;
  const Handlers handlersA = HandlersOf(*a), handlersB = HandlersOf(*b);
  handlersA.Call(hook, forA);
  if (forB.other) handlersB.Call(hook, forB);
}

}  // namespace pelluna::physics
