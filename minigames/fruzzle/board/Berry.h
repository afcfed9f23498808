#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "minigames/fruzzle/board/Grid.h"

namespace pelluna {
class AnimationClip;
class Animator;
class Template;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class Bonus;

/// The direction of a chain's line from one berry to the next.
enum class Lines { Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown };
enum class BerriesStates { Idle, Splash, BonusSplash };

/// A piece that can move: a berry, whose colour is the layer of its object, or a cup.
class Berry : public Component {
 public:
  static void Describe(Type<Berry>& type);
  void OnCreate() override;
  void OnEnable() override { Disactivate(); }
  void Update() override;

  /// The selected look.
  void Activate() { ShowLooks(true, false); }
  void Disactivate() { ShowLooks(false, true); }
  void CreateLine(Lines direction);
  void DeleteLine();
  void MakeBerryBonus(bool horizontal);
  void HideBonusMark();
  /// The object is destroyed when the splash is over.
  void SplahBerry(bool byBonus);

  bool HasColorOf(const Berry& other) const { return Object()->GetLayer() == other.Object()->GetLayer(); }
  bool IsBonus() const { return isBonus; }
  bool IsHorizontalBonus() const { return horizontalBonus; }

  /// In the board's space.
  Vector2 Position() const;
  bool HasArrived() const;
  /// Does nothing without a target.
  void MoveTowardTarget(float distance);

  Cell cell;
  bool cup = false;
  /// None until the piece first moves.
  std::optional<Vector2> targetTransform;

 private:
  void ShowLooks(bool selected, bool unselected);
  const Ref<Template>& LineFor(Lines direction) const;

  Weak<Bonus> bonus;
  Weak<SceneObject> unactive;
  Weak<SceneObject> active;
  Ref<Template> up, down, left, right, leftUp, leftDown, rightUp, rightDown;
  Ref<AnimationClip> splashAnimation;
  Ref<AnimationClip> splashAnimationBonus;

  Weak<Animator> animator;
  Weak<SceneObject> createdLine;
  bool isBonus = false;
  bool horizontalBonus = false;
};

}  // namespace pelluna::Fruzzle
