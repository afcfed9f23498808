#pragma once

#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Which active objects a surface is made of: its own and those below, those under a NavModifier, or all.
PELLUNA_ENUM(NavCollect, Children, Marked, All);
/// Colliders means the solid ones.
PELLUNA_ENUM(NavGeometry, Colliders, Meshes);

/// Adds ground and walls to the navigation mesh, for as long as it is enabled. Objects under an agent, an obstacle or
/// a body are never part of it.
class NavSurface : public Component {
 public:
  static void Describe(Type<NavSurface>& type);

  /// Takes the objects as they are now, in place of what it took before. Agents carry on.
  void Build();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  NavCollect collect = NavCollect::Children;
  NavGeometry geometry = NavGeometry::Colliders;
  int layers = Layer::kEverything;

 private:
  /// A surface that nobody has built by then builds itself when it starts.
  bool built = false;
};

}  // namespace pelluna
