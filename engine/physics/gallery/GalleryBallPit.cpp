#include <set>

#include "core/math/Random.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Physics.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// A trigger of the physics gallery, which counts the balls that it has met and those that are inside.
class GalleryGate : public Component, public ContactHandler {
 public:
  static void Describe(Type<GalleryGate>& type) { type.Field("onCount", &GalleryGate::onCount); }

  void OnTriggerEnter(const Weak<Collider>& other) override { Count(other, 1); }
  void OnTriggerExit(const Weak<Collider>& other) override { Count(other, -1); }

 private:
  void Count(const Weak<Collider>& other, int change) {
    if (!other->Body()) return;
    met.insert(other.Get());
    inside += change;
    onCount.Raise(String(fmt::format("{}: {} met, {} inside", Object()->Name(), met.size(), inside)));
  }

  BoundEvent<String> onCount;
  std::set<const Collider*> met;
  int inside = 0;
};

/// Passes on each trigger entry of its object to another object, as a segment of a chain tells its head.
class GalleryRelay : public Component, public ContactHandler {
 public:
  static void Describe(Type<GalleryRelay>& type) { type.Field("target", &GalleryRelay::target); }

  void OnTriggerEnter(const Weak<Collider>& other) override {
    if (target) Physics::RaiseTriggerEnter(target, other);
  }

 private:
  Weak<SceneObject> target;
};

/// Counts the entries that it is told of.
class GalleryTally : public Component, public ContactHandler {
 public:
  static void Describe(Type<GalleryTally>& type) { type.Field("onCount", &GalleryTally::onCount); }

  void OnTriggerEnter(const Weak<Collider>&) override {
    onCount.Raise(String(fmt::format("Told of {} through the hoop", ++told)));
  }

 private:
  BoundEvent<String> onCount;
  int told = 0;
};

/// Asks the objects above it to move it when it is clicked, with a message that names nobody.
class GalleryNudge : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(const Ref<PointerEvent>&) override { Object()->SendUp("MoveScoop"); }
};

/// Pours the balls of the physics gallery, and moves its scoop when that is clicked.
class GalleryBallPit : public Component {
 public:
  static void Describe(Type<GalleryBallPit>& type) {
    using Self = GalleryBallPit;
    type.Field("balls", &Self::balls).Field("scoop", &Self::scoop).Field("onSay", &Self::onSay);
    type.Operation("Pour", &Self::Pour).Operation("MoveScoop", &Self::MoveScoop);
  }

 private:
  static constexpr int kBalls = 200;

  void Pour() {
    Random random(1);
    for (int index = 0; index < kBalls; ++index) {
      const Vector3 place(index % 5 * 0.7f - 1.4f, 6 + index / 20 * 0.7f, index / 5 % 4 * 0.7f - 1.05f);
      const Vector3 nudge{random.Range(-0.05f, 0.05f), 0, random.Range(-0.05f, 0.05f)};
      Instantiate(balls.at(index % balls.size()), place + nudge, {}, Object())->SetActive(true);
    }
  }

  /// Between its place beside the pit and the pit. The message that asks for it names no sender.
  void MoveScoop(Weak<SceneObject> sender) {
    const Vector3 from = scoop->Position();
    scoop->SetPosition(from.WithX(from.x == 0 ? kScoopRest : 0));
    const auto hit = Physics::Raycast({{0, 3, 0}, Vector3::Down()});
    onSay.Raise("The ray hits: " + (hit ? hit->object->Name() : "nothing") + (sender ? "" : ", asked by nobody"));
  }

  static constexpr float kScoopRest = 6.5f;

  std::vector<Weak<SceneObject>> balls;
  Weak<SceneObject> scoop;
  BoundEvent<String> onSay;
};

PELLUNA_COMPONENT(GalleryGate);
PELLUNA_COMPONENT(GalleryRelay);
PELLUNA_COMPONENT(GalleryTally);
PELLUNA_COMPONENT(GalleryNudge);
PELLUNA_COMPONENT(GalleryBallPit);

}  // namespace pelluna
