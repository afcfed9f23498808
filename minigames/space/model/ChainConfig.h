#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Json.h"
#include "core/math/Random.h"

struct ChainJsonData;

// The route's configuration: a table of variants, each one set of generation parameters, and the level list that says
// which variant is in force as the hero gets further. The keys of the JSON form are the field names.
struct ChainJsonDataNew {
  struct MinMax {
    float min = 0, max = 0;
  };
  /// A value to draw: a range, a sequence of ranges taken in turn, or ranges picked at random.
  struct MinMaxSequenceData {
    std::optional<MinMax> min_max;
    std::optional<std::vector<MinMax>> sequence;
    std::optional<std::vector<MinMax>> rand_sequence;
  };
  struct Item {
    std::vector<float> level;
  };
  struct End {
    std::vector<float> ligth, hard;
  };
  struct Levels {
    std::vector<Item> item;
    End end;
  };
  struct Variant {
    float gun_after_planet = 0, gun_after_gun = 0, planet_boss = 0, gun_boss = 0, second_boss = 0, reverse_rotation = 0;
    MinMaxSequenceData num_bottle_from_planet, jamp_rotate_from_planet, fly_distance_from_planet, planet_radius,
        land_rotation, planet_rotation;
  };

  Levels levels;
  std::vector<Variant> variant;

  /// Throws FormatError on malformed text or a value of the wrong kind.
  static ChainJsonDataNew Parse(std::string_view text);
  static ChainJsonDataNew FromJson(const pelluna::Json& json);
  /// The built-in configuration, used when none is downloaded or the downloaded one cannot drive the route.
  static const char* BuiltInText();
  static ChainJsonDataNew BuiltIn();

  /// Why this configuration cannot drive the route (a variant number with no entry, an empty end pool, a planet
  /// radius that can never be positive, a value that is not finite), or empty when it can.
  std::string Problem() const;

  /// The float form of the all-string form; throws FormatError ("all null error" for an empty value).
  static ChainJsonDataNew Convert(const ChainJsonData& strings);
};

/// The all-string form: numbers are texts, and each level list is one text of numbers separated by commas.
struct ChainJsonData {
  struct MinMax {
    std::string min, max;
  };
  struct MinMaxSequenceData {
    std::optional<MinMax> min_max;
    std::optional<std::vector<std::optional<MinMax>>> sequence, rand_sequence;
  };
  struct Item {
    std::string level;
  };
  struct End {
    std::string ligth, hard;
  };
  struct Levels {
    std::vector<Item> item;
    End end;
  };
  struct Variant {
    std::string gun_after_planet, gun_after_gun, planet_boss, gun_boss, second_boss, reverse_rotation;
    MinMaxSequenceData num_bottle_from_planet, jamp_rotate_from_planet, fly_distance_from_planet, planet_radius,
        land_rotation, planet_rotation;
  };
  Levels levels;
  std::vector<Variant> variant;
};

namespace pelluna::StarPlunder {

/// A source of values drawn from the game's generator.
class IRandValue {
 public:
  virtual ~IRandValue() = default;
  virtual float value(Random& random) = 0;
};

class MinMax final : public IRandValue {
 public:
  MinMax(float min, float max) : min(min), max(max) {}
  float value(Random& random) override { return min + (max - min) * random.Value(); }
  float min, max;
};

/// Starts at a random element and then cycles through them in order. An empty sequence gives 0.
class Sequence final : public IRandValue {
 public:
  Sequence(std::vector<std::unique_ptr<IRandValue>> seqs, Random& random);
  float value(Random& random) override;
  int Current() const { return current; }

 private:
  std::vector<std::unique_ptr<IRandValue>> seqs;
  int current = 0;
};

class RandSequence final : public IRandValue {
 public:
  explicit RandSequence(std::vector<std::unique_ptr<IRandValue>> seqs) : seqs(std::move(seqs)) {}
  float value(Random& random) override;

 private:
  std::vector<std::unique_ptr<IRandValue>> seqs;
};

/// A range of non-zero width wins; else a non-empty sequence; else a non-empty random sequence; else an empty sequence.
std::unique_ptr<IRandValue> JsonToRandValue(const ChainJsonDataNew::MinMaxSequenceData& data, Random& random);

/// A uniform pick of int(r x count), kept below count.
int PickIndex(Random& random, int count);

}  // namespace pelluna::StarPlunder
