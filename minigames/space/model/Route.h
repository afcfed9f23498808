#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/math/Rect.h"
#include "minigames/space/model/Tuning.h"

namespace pelluna::StarPlunder {

class ChainSetting;

/// A route item: a planet, a gun or a bottle, centred on (x, y) in level pixels.
class Settings {
 public:
  static constexpr const char* PLANET = "planet";
  static constexpr const char* GUN = "gun";
  static constexpr const char* BOTTLE = "bottle";

  Settings(std::string type, std::string movie_id, float x, float y)
      : _type(std::move(type)), _x(x), _y(y), _movie_id(std::move(movie_id)) {}
  virtual ~Settings() = default;

  const std::string& type() const { return _type; }
  float x() const { return _x; }
  float y() const { return _y; }
  virtual const std::string& movie_id() const { return _movie_id; }
  virtual float radius() const { return 0; }

 protected:
  std::string _type;
  float _x, _y;
  std::string _movie_id;
};

/// An item the hero stands on or sits in. `index` is its chain's place in the route.
class GravitySetting : public Settings {
 public:
  using Settings::Settings;
  int index = 0;
};

class PlanetSettings final : public GravitySetting {
 public:
  /// `speed_rotation` in degrees per second; the radius is kept between the smallest and largest planet.
  PlanetSettings(std::string movie_id, float x, float y, float speed_rotation, float radius, const Tuning& constants);
  float radius() const override { return _radius; }
  float speed_rotation() const { return _speed_rotation; }
  float hero_place_scale() const { return _hero_place_scale; }
  float scale() const { return _scale; }

 private:
  float _speed_rotation, _radius, _scale, _hero_place_scale;
};

class GunSettings final : public GravitySetting {
 public:
  static constexpr float RADIUS = 75;
  GunSettings(float x, float y, float rotation) : GravitySetting(GUN, "Gun", x, y), _rotation(rotation) {}
  float rotation() const { return _rotation; }
  float radius() const override { return RADIUS; }

 private:
  float _rotation;
};

class BottleSettings final : public Settings {
 public:
  BottleSettings(std::string movie_id, float x, float y, float rotation, const Tuning& constants)
      : Settings(BOTTLE, movie_id, x, y),
        _boss(movie_id == constants.BOSS_BOTTLE_ID),
        _rotation(rotation),
        _radius(_boss ? constants.BOTTLE_BOSS_RADIUS : constants.BOTTLE_RADIUS) {}
  bool hit() const { return _hit; }
  bool boss() const { return _boss; }
  float rotation() const { return _rotation; }
  float radius() const override { return _radius; }
  /// Collected: the play side makes no scene object for it any more.
  void shoot() { _hit = true; }

  ChainSetting* chain = nullptr;

 private:
  bool _hit = false;
  bool _boss;
  float _rotation;
  float _radius;
};

/// One hop: the item the hero reaches, the bottles on the flight there, the view that frames it and its bounds.
class ChainSetting {
 public:
  std::shared_ptr<GravitySetting> gravity;
  std::vector<std::shared_ptr<BottleSettings>> bottles;
  bool discovered = false;
  Rect camera{0, 0, 0, 0};
  Rect bounds{0, 0, 0, 0};
  std::string generateId;
};

}  // namespace pelluna::StarPlunder
