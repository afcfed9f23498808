// The roots of the templates with which a property is styled.

#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pelluna {

class ExteriorWallGroup : public Component {
 public:
  static void Describe(Type<ExteriorWallGroup>& type);

  /// Runs along z.
  Weak<SceneObject> leftWall;
  /// Runs along x.
  Weak<SceneObject> rightWall;
};

/// The pieces of fence that a yard tile can have.
struct Fences {
  /// Of a component that has them as its fields.
  template <class Holder>
  static void DescribeIn(Type<Holder>& type) {
    using Piece = Weak<SceneObject> Holder::*;
    type.Field("frontRightFence", Piece(&Holder::frontRightFence))
        .Field("backLeftFence", Piece(&Holder::backLeftFence));
    type.Field("backRightFenceLeft", Piece(&Holder::backRightFenceLeft));
    type.Field("backRightFenceRight", Piece(&Holder::backRightFenceRight));
  }

  Weak<SceneObject> frontRightFence;
  Weak<SceneObject> backLeftFence;
  Weak<SceneObject> backRightFenceLeft;
  Weak<SceneObject> backRightFenceRight;
};

class FenceGroup : public Component, public Fences {
 public:
  static void Describe(Type<FenceGroup>& type) { DescribeIn(type); }
};

class GroundCoverGroup : public Component {
 public:
  static void Describe(Type<GroundCoverGroup>& type);

  Ref<Material> yardMaterial;
};

}  // namespace pelluna
