#pragma once

#include "client/shell/followers/UIObjectFollower.h"
#include "core/math/Vector2.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class Animator;
class Image;
class PlxPlayerAvatar;

/// The meter that follows a young pet after a task: the task meter runs from the old count to the new one, and the
/// bonus meter with it, after it has filled once round with hearts when the bonus has come full circle.
class BabyGrowth : public UIObjectFollower {
 public:
  using Self = BabyGrowth;
  static constexpr const char* kTemplate = "UI/Controls/AdoptionCenter/BabyGrowthPanel";

  static void Describe(Type<BabyGrowth>& type);

  /// Makes one on the canvas that follows the head, its pivot `offset` away from it.
  static Weak<BabyGrowth> Show(const Weak<SceneObject>& canvas, const Weak<SceneObject>& head, Vector2 offset);
  /// The new task count is read from the pet.
  void SetAvatar(int oldGrowthCount, int newGrowthCount, int oldBonusGrowthCount, int newBonusGrowthCount,
                 const Ref<PlxPlayerAvatar>& playerAvatar);

  float OldValue() const { return oldValue; }
  float NewValue() const { return newValue; }
  float OldBonusValue() const { return oldBonusValue; }
  float NewBonusValue() const { return newBonusValue; }
  bool BonusGrowthComplete() const { return bonusGrowthComplete; }

  void Start() override;
  /// Follows as any follower does, but keeps the whole panel on the screen: a head near the top edge, as in the
  /// crib's close-up, would otherwise push the title off it.
  void LateUpdate() override;

 private:
  Routine RunMeters(float start, float finish, float bonusStart, float bonusFinish);
  void SetFills(float growth, float bonus) const;
  void ShowHearts(bool shown) const;
  /// What scales in and out: the follower's pivot, else the whole panel.
  Weak<SceneObject> Scaled() const;

  Weak<SceneObject> growthPanel;
  Weak<Image> growthMeter;
  Weak<SceneObject> bonusGrowthPanel;
  Weak<Image> bonusGrowthMeter;
  Weak<Animator> heartAnimator;
  Weak<SceneObject> babyLook;
  Weak<SceneObject> childLook;
  float easeInTime = 3;
  float easeOutTime = 3;
  float bonusIncrementTime = 1.5f;
  float fillIncrementTime = 3;
  float oldValue = 0;
  float newValue = 0;
  float oldBonusValue = 0;
  float newBonusValue = 0;
  bool bonusGrowthComplete = false;
};

}  // namespace pelluna
