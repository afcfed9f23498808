#include <set>

#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Time.h"

namespace pelluna {

/// A trigger of the 2D physics gallery, which counts the balls that it has met and those that are inside.
class GalleryBasket : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<GalleryBasket>& type) { type.Field("onCount", &GalleryBasket::onCount); }

  void OnTriggerEnter2D(const Weak<Collider2D>& other) override { Count(other, 1); }
  void OnTriggerExit2D(const Weak<Collider2D>& other) override { Count(other, -1); }

 private:
  void Count(const Weak<Collider2D>& other, int change) {
    if (!other->Body()) return;
    met.insert(other.Get());
    inside += change;
    onCount.Raise(String(fmt::format("{}: {} met, {} inside", Object()->Name(), met.size(), inside)));
  }

  BoundEvent<String> onCount;
  std::set<const Collider2D*> met;
  int inside = 0;
};

/// Flies across the 2D gallery at 40 units a second, moved by its transform, until it hits something.
class GalleryComet : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<GalleryComet>& type) {
    type.Field("onSay", &GalleryComet::onSay).Operation("Shoot", &GalleryComet::Shoot);
  }

  void Update() override {
    if (!flying) return;
    Object()->SetPosition(Object()->Position() + Vector3(kSpeed * Time::Delta(), 0, 0));
    if (Object()->Position().x > kEnd) flying = false;
  }

  /// Stops where it touched, as the hero of the space game lands.
  void OnContactEnter2D(const Contact2D& contact) override {
    if (!flying) return;
    flying = false;
    const Vector2 point = contact.points.front().point;
    Object()->SetPosition(Vector3(point + contact.points.front().normal * kRadius, Object()->Position().z));
    onSay.Raise(String(
        fmt::format("The comet hit the {} at {:.1f}, {:.1f}", contact.other->Object()->Name(), point.x, point.y)));
  }

 private:
  static constexpr float kSpeed = 40;
  static constexpr float kStart = -9;
  static constexpr float kEnd = 9;
  static constexpr float kRadius = 0.1f;

  void Shoot() {
    Object()->SetPosition(Object()->Position().WithX(kStart));
    flying = true;
    onSay.Raise("The comet flies");
  }

  BoundEvent<String> onSay;
  bool flying = false;
};

/// Hops from pad to pad, and stands still on each, as a frog does.
class GalleryFrog : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<GalleryFrog>& type) {
    type.Field("onSay", &GalleryFrog::onSay).Operation("Hop", &GalleryFrog::Hop);
  }

  void OnContactEnter2D(const Contact2D& contact) override {
    const Weak<RigidBody2D> body = GetComponent<RigidBody2D>();
    body->Sleep();
    body->AddForce({});
    onSay.Raise(String(fmt::format("The frog stands on {}", contact.other->Object()->Name())));
  }

 private:
  void Hop() {
    GetComponent<RigidBody2D>()->AddForce({2.2f, 6}, ForceMode2D::Impulse);
    onSay.Raise("The frog hops");
  }

  BoundEvent<String> onSay;
};

/// Pours the balls of the 2D physics gallery, and casts its ray.
class GalleryPour2D : public Component {
 public:
  static void Describe(Type<GalleryPour2D>& type) {
    using Self = GalleryPour2D;
    type.Field("balls", &Self::balls).Field("onSay", &Self::onSay);
    type.Operation("Pour", &Self::Pour).Operation("Ray", &Self::Ray);
  }

 private:
  static constexpr int kBalls = 60;

  void Pour() {
    for (int index = 0; index < kBalls; ++index) {
      const Vector3 place(index % 10 * 0.5f - 4.6f + index / 10 % 2 * 0.2f, 5 + index / 10 * 0.5f, 0);
      Instantiate(balls.at(index % balls.size()), place, Quaternion(), Object())->SetActive(true);
    }
  }

  /// Straight down through everything in the middle of the pit.
  void Ray() {
    String said = "The ray meets:";
    for (const RayHit2D& hit : Physics2D::RaycastAll({-2.5f, 6}, Vector2::Down(), 20)) {
      said += " " + hit.object->Name();
    }
    onSay.Raise(said);
  }

  std::vector<Weak<SceneObject>> balls;
  BoundEvent<String> onSay;
};

PELLUNA_COMPONENT(GalleryBasket);
PELLUNA_COMPONENT(GalleryComet);
PELLUNA_COMPONENT(GalleryFrog);
PELLUNA_COMPONENT(GalleryPour2D);

}  // namespace pelluna
