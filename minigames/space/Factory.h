#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace pelluna {
class SoundSheduler;
class Template;
}  // namespace pelluna

namespace pelluna::StarPlunder {

class Effects;
class Item;
class Settings;
class Space;
struct Tuning;

/// Turns the settings of a chain into the items of the route, each from the template of its kind.
class Factory : public Component {
 public:
  static void Describe(Type<Factory>& type);

  /// The item for `setting`, under `parent` and initialised; none for a setting of no known type.
  Weak<Item> Create(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects,
                    const Weak<SoundSheduler>& soundSheduler, const Tuning* constants, const Weak<SceneObject>& parent);

 private:
  /// `map` is the planet of the kind "Earth7", `chest` the boss's bottle.
  Ref<Template> planet, map, gun, bottle, chest;
  Weak<Space> space;
};

}  // namespace pelluna::StarPlunder
