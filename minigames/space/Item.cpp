/*
 * Holds what the items of the route share: placing them from their setting, choosing a sprite by
 * name and starting effects. Init has to run before anything that reads the setting.
 */
#include "minigames/space/Item.h"

#include "core/diagnostics/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/space/Screens.h"
#include "minigames/space/model/SpaceRun.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Item);
PELLUNA_COMPONENT(Gravity);

void Item::Describe(Type<Item>& type) { type.Field("sprites", &Item::sprites); }

void Item::Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects_,
                const Weak<SoundSheduler>& soundSheduler_, const Tuning* constants_) {
  _setting = setting;
  effects = effects_;
  soundSheduler = soundSheduler_;
  // Kept as a plain pointer, so the constants must outlive the item.
  constants = constants_;
  const Vector2 at = SpaceRun::World(*setting);
  // Local to the parent, so moving the route's container moves the item along.
  Object()->SetLocalPosition({at.x, at.y, 0});
}

Ref<Sprite> Item::GetSpriteByName(std::string_view name) const {
  // The name must match exactly. Empty entries are skipped here, but the fallback below takes the
  // first entry as it is, and the caller must allow for an empty result.
  for (const Ref<Sprite>& each : sprites)
    if (each && each->Name().View() == name) return each;
  Log::Error("No {} sprite", name);
  return sprites.empty() ? Ref<Sprite>() : sprites.front();
}

void Item::Show(std::string_view kind) {
  const Ref<Sprite> sprite = GetSpriteByName(kind);
  if (!sprite) return;
  if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void Item::Effect(const char* name, Vector2 at, float rotation) const {
  if (effects) effects->addEffect(name, {at.x, at.y, -0.2f}, rotation);
}

void Gravity::Describe(Type<Gravity>& type) {}

// Gives -1 before Init. The cast is not checked, so a Gravity must be initialised with a
// GravitySetting.
int Gravity::index() const { return _setting ? static_cast<const GravitySetting&>(*_setting).index : -1; }

}  // namespace pelluna::StarPlunder
