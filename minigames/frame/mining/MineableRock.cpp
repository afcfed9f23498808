/*
 * Runs one rock of the mine from idle to broken. InRange fades the glow as the pet's light comes
 * and goes, while the pointer handlers and Update show the pick-axe on a rock that can be struck.
 * The first valid press sets wasClicked, which blocks further strikes, and starts WaitAndBreak;
 * that hands the find to the quest, sets wasMined and removes the rock. Start collects the glowing
 * materials that the fade works on, and hides the rock's siblings, which UnSpawn shows again if
 * the rock was not mined.
 */
#include "minigames/frame/mining/MineableRock.h"

#include <algorithm>

#include "client/shell/sound/MusicController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "world/homes/clicks/SetTarget.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {
namespace {

constexpr const char* kGlow = "_EmissionAmount";
constexpr const char* kTint = "_Color";

// Indexed by MineableColor, so the order here must follow the enum.
constexpr Color kColors[] = {
    {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0.92156863f, 0.015686275f, 1},
};

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

PELLUNA_COMPONENT(MineableRock);

void MineableRock::Describe(Type<MineableRock>& type) {
  using Self = MineableRock;
  type.Field("particles", &Self::particles).Field("rockColor", &Self::rockColor);
  type.Field("emissionColor", &Self::emissionColor).Field("unmined", &Self::unmined).Field("mined", &Self::mined);
  type.Field("rockAnim", &Self::rockAnim).Field("pickAxeGameObject", &Self::pickAxeGameObject);
  type.Field("pickAxeAnim", &Self::pickAxeAnim).Field("lowEmissionValue", &Self::lowEmissionValue);
  type.Field("raisedEmissionValue", &Self::raisedEmissionValue);
  type.Field("waitBeforeBreakTime", &Self::waitBeforeBreakTime).Field("isRockMinable", &Self::isRockMinable);
  type.Operation("SetData", &Self::SetData).Operation("SetRockNotMineable", &Self::SetRockNotMineable);
}

void MineableRock::Start() {
  for (const auto& renderer : FindAllInChildren<MeshRenderer>(Inactive::Include)) {
    for (const Ref<Material>& material : renderer->GetMaterials()) {
      // Only materials with the glow property join emissions, so the fade never writes to the
      // others.
      if (!material->HasProperty(kGlow)) continue;
      material->SetColor(kTint, WithAlpha(rockColor, 0.5f));
      material->SetColor("_EmissionColor", emissionColor);
      emissions.Add(material);
      material->SetFloat(kGlow, lowEmissionValue);
    }
  }
  SetGlitterColor(emissionColor);
  if (mined) mined->SetActive(false);
  if (unmined) unmined->SetActive(true);
  if (const auto parent = Object()->Parent()) {
    // The siblings stay hidden while the rock is there. UnSpawn turns them back on, except after
    // mining.
    for (const auto& other : parent->Children()) {
      if (other != Object()) other->SetActive(false);
    }
  }
  // The quest gives its items a walk-to target; a press on a rock strikes it instead.
  if (const auto target = GetComponent<SetTarget>()) target->SetEnabled(false);
}

void MineableRock::SetData(int color) {
  // The kept colour is clamped, so -1 becomes White and 9 becomes Yellow. SetColor gets the raw
  // number and leaves rockColor alone when it is out of range.
  mColor = static_cast<MineableColor>(std::clamp(color, 0, static_cast<int>(Yellow)));
  SetColor(color);
  ShowGlitter(false);
}

void MineableRock::SetColor(int color) {
  // This changes the field and not the materials; their tint follows at the next fade, which reads
  // rockColor.
  if (color >= White && color <= Yellow) rockColor = kColors[color];
  SetGlitterColor(rockColor);
}

void MineableRock::InRange(bool inRange) {
  // A repeated call with the same value does not restart the fade. The old state is compared here
  // and replaced only at the end. ChangeEmissions reads emissions[0], so the list must not be
  // empty.
  if (inRange != inLightRange && !emissions.IsEmpty()) {
    glowing.Stop();
    glowing = StartRoutine(ChangeEmissions(inRange));
  }
  // Before a press the pick-axe is hidden on every call, and Update shows it again if the pointer
  // is still over a rock in range. After a press WaitAndBreak hides it.
  if (!wasClicked) ShowPickAxe(false);
  ShowGlitter(inRange);
  ClickItem::InRange(inRange);
  inLightRange = inRange;
}

Routine MineableRock::ChangeEmissions(bool raise) {
  const float diff = raisedEmissionValue - lowEmissionValue;
  // The fade starts from the present glow, so turning back halfway causes no jump. With values 0.1
  // and 1 and a glow of 0.55, f is 0.5; t then starts at 0.3 of 0.6 seconds in either direction,
  // and b starts at 0.5. Equal end values would divide by zero, so f is set to 1.
  const float f = diff == 0 ? 1 : (emissions[0]->GetFloat(kGlow) - lowEmissionValue) / diff;
  float t = raise ? f * kGlowTime : kGlowTime * (1 - f);
  while (t < kGlowTime) {
    const float b = raise ? t / kGlowTime : 1 - t / kGlowTime;
    for (const Ref<Material>& material : emissions) {
      material->SetFloat(kGlow, lowEmissionValue + diff * b);
      material->SetColor(kTint, WithAlpha(rockColor, 0.5f + 0.5f * b));
    }
    t += Time::Delta();
    co_await NextFrame();
  }
  // The loop stops short of the last step, so the exact end values are written here.
  for (const Ref<Material>& material : emissions) {
    material->SetFloat(kGlow, raise ? raisedEmissionValue : lowEmissionValue);
    material->SetColor(kTint, WithAlpha(rockColor, raise ? 1 : 0.5f));
  }
}

void MineableRock::Update() {
  if (pointerOver && !wasClicked && IsInRangeOfPet() && isRockMinable && pickAxeGameObject) {
    ShowPickAxe(true);
    PickAxeDirection();
  }
}

void MineableRock::OnPointerEnter(const Ref<PointerEvent>&) { pointerOver = true; }

void MineableRock::OnPointerExit(const Ref<PointerEvent>&) {
  pointerOver = false;
  if (!IsClicked() && !wasClicked) ShowPickAxe(false);
}

void MineableRock::PickAxeDirection() {
  const auto camera = Camera::Main();
  if (!camera || !pickAxeGameObject) return;
  const auto& view = camera->Object();
  const Vector3 rock = Object()->Position();
  const Vector3 toRock = rock - view->Position();
  // A view standing on the rock has no direction to it; the zero vector makes side 0 and takes the
  // second branch.
  const Vector3 d = toRock.Magnitude() <= 1e-5f ? Vector3::Zero() : toRock.Normalized();
  // The sign tells on which side of the view the rock lies. Looking along +z, a rock towards +x
  // gives a positive side, and the pick-axe is then placed at the rock minus the view's right. A
  // negative side places it at the rock plus the right and turns it by 180 degrees.
  const float side = Vector3::Dot(Vector3::Cross(view->Forward(), d), Vector3::Up());
  const Vector3 ground{rock.x, 0, rock.z};
  const Vector3 height = Vector3::Up() * pickAxeGameObject->Position().y;
  if (side < 0) {
    pickAxeGameObject->SetPosition(ground + view->Right() + height);
    pickAxeGameObject->SetEulerAngles(view->EulerAngles() + Vector3{0, 180, 0});
  } else {
    pickAxeGameObject->SetPosition(ground - view->Right() + height);
    pickAxeGameObject->SetEulerAngles(view->EulerAngles() + Vector3{0, 1, 0});
  }
}

void MineableRock::OnPointerDown(const Ref<PointerEvent>& event) {
  if (!wasClicked && IsInRangeOfPet() && isRockMinable) {
    // Set at once rather than when the rock breaks, so a second press during the wait cannot start
    // another strike.
    wasClicked = true;
    ShowPickAxe(true);
    PickAxeDirection();
    if (pickAxeAnim) pickAxeAnim->SetTrigger("Hit");
    if (mined) mined->SetActive(true);
    if (unmined) unmined->SetActive(false);
    breaking = StartRoutine(WaitAndBreak());
  }
  // The base handler gets every press, including those that do not strike.
  ClickItem::OnPointerDown(event);
}

Routine MineableRock::WaitAndBreak() {
  // With the default 0.3 seconds, the sound comes at 0.3, the quest item at 0.5 and the removal at
  // 0.9 seconds after the press.
  co_await Seconds(waitBeforeBreakTime);
  if (rockAnim) {
    if (const auto animator = rockAnim->GetComponent<Animator>()) animator->SetTrigger("End");
  }
  MusicController::PlayEffect(kBreakSound);
  co_await Seconds(kBreakSoundWait);
  if (controller) controller->AddQuestItem(itemId, 1);
  ShowPickAxe(false);
  wasMined = true;
  processedItems = true;
  co_await Seconds(kRemovalWait);
  // The handle is dropped before the removal, so that OnDestroy does not stop the routine that is
  // still running.
  breaking = {};
  RemoveItem();
}

void MineableRock::UnSpawn(bool) {
  // A mined rock is taken away by WaitAndBreak, so its siblings are not brought back.
  if (wasMined) return;
  if (const auto parent = Object()->Parent()) {
    for (const auto& other : parent->Children()) {
      if (other != Object()) other->SetActive(true);
    }
  }
  Object()->SetActive(false);
}

void MineableRock::OnDestroy() {
  glowing.Stop();
  breaking.Stop();
  ClickItem::OnDestroy();
}

void MineableRock::ShowGlitter(bool shown) const {
  if (particles) particles->Object()->SetActive(shown);
}

void MineableRock::SetGlitterColor(Color color) const {
  if (particles) particles->color = color;
}

void MineableRock::ShowPickAxe(bool shown) const {
  if (pickAxeGameObject) pickAxeGameObject->SetActive(shown);
}

}  // namespace pelluna
