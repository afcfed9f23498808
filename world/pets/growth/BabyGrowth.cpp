/*
 * Shows a panel over a pet that plays its growth progress as filling meters, then removes itself.
 * Show creates and places the panel, and SetAvatar turns old and new counts into shares from 0 to
 * 1 and sets the meters to the old ones. Start pops the panel open and then hands the shares to
 * RunMeters, which animates them, shrinks the panel and destroys it. Meanwhile LateUpdate keeps
 * the panel inside the screen.
 */
#include "world/pets/growth/BabyGrowth.h"

#include <algorithm>

#include "client/shell/sound/MusicController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {
namespace {

constexpr const char* kRiseSound = "UI/Sounds/baby_growth_meter_rise";
constexpr float kHeartSeconds = 1.5f;

// A total of 0, as when the species is unknown, gives an empty meter instead of a division by
// zero.
float Share(int count, int total) { return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0; }

// The bonus meter fills once every so many bonus points.
float BonusShare(int count) {
  // An exact multiple of the threshold gives 0, not 1, so a full meter never comes from here;
  // RunMeters sets it itself.
  constexpr int threshold = RootConst::bonusGrowthThreshold;
  return static_cast<float>(count % threshold) / threshold;
}

void SetShown(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

PELLUNA_COMPONENT(BabyGrowth);

void BabyGrowth::Describe(Type<BabyGrowth>& type) {
  type.Field("growthPanel", &Self::growthPanel)
      .Field("growthMeter", &Self::growthMeter)
      .Field("bonusGrowthPanel", &Self::bonusGrowthPanel)
      .Field("bonusGrowthMeter", &Self::bonusGrowthMeter)
      .Field("heartAnimator", &Self::heartAnimator)
      .Field("babyLook", &Self::babyLook)
      .Field("childLook", &Self::childLook);
  type.Field("easeInTime", &Self::easeInTime)
      .Field("easeOutTime", &Self::easeOutTime)
      .Field("bonusIncrementTime", &Self::bonusIncrementTime)
      .Field("fillIncrementTime", &Self::fillIncrementTime);
}

// Returns null if the template can't be created or lacks this component. The meters have no values
// yet at this point, so SetAvatar has to follow.
Weak<BabyGrowth> BabyGrowth::Show(const Weak<SceneObject>& canvas, const Weak<SceneObject>& head, Vector2 offset) {
  const auto panel = Instantiate(Resources::Load<Template>(kTemplate), canvas, Keep::Local);
  const auto growth = panel ? panel->GetComponent<BabyGrowth>() : nullptr;
  if (!growth) return nullptr;
  growth->resizeOnZoom = false;
  growth->SetUIProperties(head);
  growth->SetUIPivot(offset);
  return growth;
}

void BabyGrowth::SetAvatar(int oldGrowthCount, int, int oldBonusGrowthCount, int newBonusGrowthCount,
                           const Ref<PlxPlayerAvatar>& playerAvatar) {
  oldBonusValue = BonusShare(oldBonusGrowthCount);
  newBonusValue = BonusShare(newBonusGrowthCount);
  // A share that falls means the count has passed a multiple of the threshold. If that were 10,
  // going from 8 to 12 would give 0.8 and then 0.2. This works as long as one gain is smaller than
  // the threshold.
  bonusGrowthComplete = newBonusValue < oldBonusValue;
  SetShown(bonusGrowthPanel, oldBonusGrowthCount < newBonusGrowthCount);
  ShowHearts(false);

  const bool baby = playerAvatar->state == PlxAvatar::STATE_BABY;
  SetShown(babyLook, baby);
  SetShown(childLook, playerAvatar->state == PlxAvatar::STATE_KID);
  const Ref<PlxAvatar>& species = playerAvatar->avatar;
  int count = 0, total = 0, oldCount = oldGrowthCount;
  if (baby) {
    count = playerAvatar->babyTasks;
    total = species ? species->babyTasks : 0;
    // A wrapped bonus counts as a task of its own, which the old count has not seen yet.
    if (bonusGrowthComplete && oldValue == newValue) oldCount = std::max(oldGrowthCount - 1, 0);
  } else {
    count = playerAvatar->kidTasks;
    total = species ? species->kidTasks : 0;
  }
  oldValue = Share(oldCount, total);
  newValue = Share(count, total);
  // A completed bonus shows the growth meter even when the task count is the same as before.
  SetShown(growthPanel, oldGrowthCount != count || bonusGrowthComplete);
  // The panel opens on the old values, so that the player sees the rise from them.
  SetFills(oldValue, oldBonusValue);
}

// The pivot is what grows and shrinks when there is one, otherwise the whole object.
Weak<SceneObject> BabyGrowth::Scaled() const { return Pivot() ? Pivot()->Object() : Object(); }

void BabyGrowth::Start() {
  const auto pivot = Scaled();
  // The designed scale has to be read before it is set to zero, as it is the target of the tween.
  const Vector3 scale = pivot->LocalScale();
  pivot->SetLocalScale(Vector3::Zero());
  Tween::Scale(pivot, scale, easeOutTime).SetEase(Ease::OutBounce).OnComplete(this, [this] {
    // The four values are read when the tween ends, not when it starts, so SetAvatar must have run
    // by then.
    StartRoutine(RunMeters(oldValue, newValue, oldBonusValue, newBonusValue));
  });
}

void BabyGrowth::LateUpdate() {
  // The follower places the panel first and the correction comes on top in the same frame; the
  // other way round, the follower would overwrite it.
  UIObjectFollower::LateUpdate();
  const Weak<UiRect> panel = Pivot();
  const Weak<UiRect> rect = UiRect::Of(Object());
  const Weak<UiRect> screen = rect->ParentRect();
  if (!panel || !screen) return;
  // The follower stands at the canvas's lower left corner and the panel at its middle, so this is the panel's centre.
  const Vector2 at = rect->AnchoredPosition();
  const Vector2 centre = at + panel->AnchoredPosition();
  const Vector2 half = panel->Size() * 0.5f;
  const Vector2 room = screen->Size();
  Vector2 shift;
  for (int axis = 0; axis < 2; ++axis) {
    // A panel as large as the screen can't fit on this axis, so it is left where it is. This also
    // means that at most one of the two tests below can hold.
    if (2 * half[axis] >= room[axis]) continue;
    // With a half size of 50 and 800 of room, a centre at 30 is moved by 20 to 50, and a centre at
    // 780 is moved by -30 to 750.
    if (centre[axis] - half[axis] < 0) shift[axis] = half[axis] - centre[axis];
    if (centre[axis] + half[axis] > room[axis]) shift[axis] = room[axis] - half[axis] - centre[axis];
  }
  if (shift.x != 0 || shift.y != 0) rect->SetAnchoredPosition(at + shift);
}

void BabyGrowth::SetFills(float growth, float bonus) const {
  if (growthMeter) growthMeter->SetFill(growth);
  if (bonusGrowthMeter) bonusGrowthMeter->SetFill(bonus);
}

void BabyGrowth::ShowHearts(bool shown) const {
  if (heartAnimator) heartAnimator->Object()->SetActive(shown);
}

// A completed bonus gets a stage of its own first: its meter runs up to full and the hearts show
// for a while. After that, or straight away without one, both meters move together to their final
// values.
Routine BabyGrowth::RunMeters(float start, float finish, float bonusStart, float bonusFinish) {
  MusicController::PlayEffect(kRiseSound);
  if (bonusGrowthComplete) {
    for (float t = 0; t < bonusIncrementTime; t += Time::Delta()) {
      // Covers the part that is still empty: from 0.8, the meter stands at 0.9 halfway through.
      // Meters are tested inside the loop, so the timing is the same without one.
      if (bonusGrowthMeter)
        bonusGrowthMeter->SetFill(bonusStart + std::clamp(t / bonusIncrementTime, 0.0f, 1.0f) * (1 - bonusStart));
      co_await NextFrame();
    }
    if (bonusGrowthMeter) bonusGrowthMeter->SetFill(1);
    ShowHearts(true);
    co_await Seconds(kHeartSeconds);
    ShowHearts(false);
    MusicController::PlayEffect(kRiseSound);
  }
  for (float t = 0; t < fillIncrementTime; t += Time::Delta()) {
    const float share = std::clamp(t / fillIncrementTime, 0.0f, 1.0f);
    SetFills(start + share * (finish - start), bonusStart + share * (bonusFinish - bonusStart));
    co_await NextFrame();
  }
  // The loop stops once the time is over, and its last frame usually falls a little short, so the
  // exact end values are set here.
  SetFills(finish, bonusFinish);
  // The object is destroyed after it has shrunk away, which also ends the following in LateUpdate.
  Tween::Scale(Scaled(), Vector3::Zero(), easeInTime).SetEase(Ease::InBounce).OnComplete(this, [this] {
    Destroy(Object());
  });
}

}  // namespace pelluna
