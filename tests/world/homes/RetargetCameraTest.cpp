#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/homes/cameras/RetargetCamera.h"

namespace pelluna {
namespace {

/// Counts the times a zone makes its tile the current one.
class TileHolder : public Component {
 public:
  static void Describe(Type<TileHolder>& type) {
    type.Operation("SetActiveTileContainer", &TileHolder::SetActiveTileContainer);
  }
  void SetActiveTileContainer() { ++activations; }

  int activations = 0;
};

PELLUNA_COMPONENT(TileHolder);

// A zone retargets the follow point and makes its tile current; where the scene has no follow point, it only raises
// and lowers its own camera.
TEST(RetargetCameraTest, AZoneWithoutAFollowPointOnlyRaisesAndLowersItsCamera) {
  for (const bool withFollow : {false, true}) {
    RetargetCamera::ResetTarget();
    TestContent content;
    const auto tile = content.Instantiate(
        "{TileHolder: , /Zone: {position: [10, 0, 0], BoxCollider: {trigger: true},"
        "  RetargetCamera: {newCameraTarget: ., followCamera: Eye}, /Eye: {VirtualCamera: }}}");
    if (withFollow) content.Instantiate("{name: Follow, FollowObject: }");
    const auto pet = content.Instantiate("{tag: Player, RigidBody: {kinematic: true}, BoxCollider: [0.5, 0.5, 0.5]}");
    RunFrames(2);
    const auto zone = tile->FindChild("Zone")->GetComponent<RetargetCamera>();
    const auto eye = tile->FindDescendant("Eye")->GetComponent<VirtualCamera>();

    zone->OnTriggerEnter(pet->GetComponent<Collider>());
    EXPECT_EQ(eye->priority, 11) << withFollow;
    EXPECT_EQ(tile->GetComponent<TileHolder>()->activations, withFollow ? 1 : 0) << withFollow;
    zone->OnTriggerExit(pet->GetComponent<Collider>());
    EXPECT_EQ(eye->priority, 9) << withFollow;
  }
  RetargetCamera::ResetTarget();
}

}  // namespace
}  // namespace pelluna
