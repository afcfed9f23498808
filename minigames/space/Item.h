#pragma once

#include <memory>
#include <vector>

#include "core/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace pelluna {
class SoundSheduler;
}  // namespace pelluna

namespace pelluna::StarPlunder {

class Effects;
class HeroMan;
class Settings;
class Space;
struct Tuning;

/// An item of the route in the scene, made by the `Factory` from its setting: a planet, a gun or a bottle. It stands
/// where its setting says and shows the picture of its kind; what the item does to the hero is the run's.
class Item : public Component {
 public:
  static void Describe(Type<Item>& type);

  /// Places the item at its setting and keeps what it shows its effects and sounds with.
  virtual void Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects,
                    const Weak<SoundSheduler>& soundSheduler, const Tuning* constants);
  const std::shared_ptr<Settings>& settings() const { return _setting; }

  /// The picture of that name; with none, the first, and the lack is logged.
  Ref<Sprite> GetSpriteByName(std::string_view name) const;
  /// Shows the picture of `kind` on the item's sprite renderer.
  void Show(std::string_view kind);

  std::vector<Ref<Sprite>> sprites;
  /// The game whose route the item belongs to.
  Weak<Space> space;

 protected:
  /// A short effect over the route, in front of the items.
  void Effect(const char* name, Vector2 at, float rotation) const;

  std::shared_ptr<Settings> _setting;
  Weak<Effects> effects;
  Weak<SoundSheduler> soundSheduler;
  const Tuning* constants = nullptr;
};

/// An item that the hero stands on or sits in: a planet or a gun. `index` is its chain's place in the route.
class Gravity : public Item {
 public:
  static void Describe(Type<Gravity>& type);

  int index() const;
  /// The hero arrived, first touching the item at `landPoint`.
  virtual void land(const Weak<HeroMan>& hero, Vector2 landPoint) {}
  /// The hero left the item; false when it is not the item that lets him go.
  virtual bool launch(const Weak<HeroMan>& hero) { return false; }
};

}  // namespace pelluna::StarPlunder
