/*
 * Puts a real pet on ground it can walk on and keeps weak handles to its body, controller and
 * animator for the tests built on it. Adopt can be called again to change the model: it destroys
 * the old body and points all three handles at the new one, so a handle copied earlier goes dead.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {

/// The real puppy on a lawn of 20 by 20, with Ada signed in.
class PetFixture : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The box is 1 high and centred at -0.5, so its top lies at height 0. It reaches from -10 to
    // 10 along x and z.
    land = content.Instantiate("{NavSurface: , /Lawn: {position: [0, -0.5, 0], BoxCollider: [20, 1, 20]}}");
    stable = SceneObject::Create("Stable");
    Adopt("puppy/PuppyAdult");
  }

  void Adopt(const std::string& model) {
    DestroyNow(body);
    body = content.Instantiate("{from: /delivered/pets/" + model + "}", stable);
    pet = body->GetComponent<PetController>();
    animator = pet->GetAnimator();
    // Frames pass both before and after navigation is enabled, so the new body has been running
    // for a while when a test gives its first order.
    RunFrames(2);
    pet->EnableNavigation(true);
    RunFrames(2);
  }

  String Playing() const { return animator->CurrentState().name; }
  // Takes the body at the point's own height, so only the distance along the ground counts.
  float DistanceTo(Vector3 point) const { return Vector3::Distance(body->Position().WithY(point.y), point); }

  TestContent content;
  Weak<SceneObject> land;
  Weak<SceneObject> stable;
  Weak<SceneObject> body;
  Weak<PetController> pet;
  Weak<Animator> animator;
};

}  // namespace pelluna
