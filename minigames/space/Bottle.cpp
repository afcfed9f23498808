#include "minigames/space/Bottle.h"

#include "engine/animation/Animator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/Template.h"
#include "minigames/space/Screens.h"
#include "minigames/space/model/Route.h"
#include "minigames/space/model/SpaceRun.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Bottle);

void Bottle::Describe(Type<Bottle>& type) {
  type.Field("scoreEffect", &Bottle::scoreEffect).Field("wakeSeconds", &Bottle::wakeSeconds);
  type.Operation("TurnOnAnimator", &Bottle::TurnOnAnimator);
}

void Bottle::Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects_,
                  const Weak<SoundSheduler>& soundSheduler_, const Tuning* constants_) {
  Item::Init(setting, effects_, soundSheduler_, constants_);
  if (!sprites.empty()) Show(setting->movie_id());
  Object()->SetLocalRotation(Quaternion::Euler(0, 0, -bottle_settings().rotation()));
  if (const auto circle = GetComponent<CircleCollider2D>()) circle->SetRadius(setting->radius() / SpaceRun::kScale);
  // Each bottle draws its own wait from where it lies, so that the route's seeded draws stay as they are.
  // Unsigned, so that a bottle far along an endless route wraps instead of overflowing.
  const auto whole = [](float value) { return static_cast<uint32_t>(static_cast<int64_t>(value)); };
  random.Seed(whole(setting->x()) * 7919u + whole(setting->y()));
  CallAfter(random.Value() * wakeSeconds, &Bottle::TurnOnAnimator);
}

const BottleSettings& Bottle::bottle_settings() const { return static_cast<const BottleSettings&>(*_setting); }

void Bottle::TurnOnAnimator() {
  if (const auto animator = GetComponent<Animator>()) animator->SetEnabled(true);
}

void Bottle::shoot(int points, int speedGame) {
  // It is taken once; what is left of it fades and goes a second later.
  if (const auto circle = GetComponent<CircleCollider2D>()) circle->SetEnabled(false);
  if (const auto animator = GetComponent<Animator>()) {
    animator->SetEnabled(true);
    animator->SetBool("die", true);
    Destroy(Object(), 1);
  } else {
    Destroy(Object());
  }
  const Vector3 at = Object()->Position();
  Effect("GemTake", {at.x, at.y}, Object()->LocalEulerAngles().z);
  if (!scoreEffect) return;
  const Weak<SceneObject> label = Instantiate(scoreEffect, Object()->Parent());
  label->SetPosition({at.x, at.y, at.z + 5});
  if (const auto shown = label->GetComponent<ScoreEffect>()) shown->SetScore(points, speedGame);
  Destroy(label, 1);
}

}  // namespace pelluna::StarPlunder
