/*
 * Picks a template by the setting's type, and within a type by its movie_id, then instantiates it
 * and initialises the Item it carries. The setting must not be null.
 */
#include "minigames/space/Factory.h"

#include <fmt/core.h>

#include "core/diagnostics/Log.h"
#include "engine/scene/Template.h"
#include "minigames/space/Item.h"
#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Factory);

void Factory::Describe(Type<Factory>& type) {
  using Self = Factory;
  type.Field("planet", &Self::planet).Field("map", &Self::map).Field("gun", &Self::gun);
  type.Field("bottle", &Self::bottle).Field("chest", &Self::chest).Field("space", &Self::space);
  type.Required("planet", "map", "gun", "bottle", "chest", "space");
}

Weak<Item> Factory::Create(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects,
                           const Weak<SoundSheduler>& soundSheduler, const Tuning* constants,
                           const Weak<SceneObject>& parent) {
  // Stays null for an unknown type, which ends the call before anything is instantiated. A PLANET
  // whose movie_id is "Earth7" comes from `map`, any other planet from `planet`.
  const Ref<Template>* look = nullptr;
  if (setting->type() == Settings::PLANET) look = setting->movie_id() == "Earth7" ? &map : &planet;
  if (setting->type() == Settings::GUN) look = &gun;
  if (setting->type() == Settings::BOTTLE) look = setting->movie_id() == "UFO" ? &chest : &bottle;
  if (!look) return nullptr;
  const Weak<SceneObject> object = Instantiate(*look, parent);
  object->SetName(fmt::format("{}[{}]", setting->type(), setting->movie_id()));
  const Weak<Item> item = object->GetComponent<Item>();
  if (!item) {
    Log::Error("The template of a {} has no item", setting->type());
    return nullptr;
  }
  // Must come before Init: a planet already turns itself to the run's angle there, and without the
  // game it would skip that.
  item->space = space;
  item->Init(setting, effects, soundSheduler, constants);
  return item;
}

}  // namespace pelluna::StarPlunder
