#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelluna {
class Json;
}

namespace pelluna::StarPlunder {

/// The route's configuration as the text resource "Placeholders/chain" holds it: the same keys as the configuration
/// record, with every number kept as its text, and each level list one text of numbers separated by commas.
struct ChainData {
  struct Min_max {
    std::string Min, Max;
    bool operator==(const Min_max&) const = default;
  };
  struct ChainSequence {
    std::vector<Min_max> Min_max;
  };
  struct Rand_sequence {
    std::vector<ChainData::Min_max> Min_max;
  };
  /// One value to draw: a range, or ranges in turn, or ranges at random. Only one part is filled, or none.
  struct ChainSettings {
    std::optional<ChainData::Min_max> Min_max;
    std::optional<ChainData::ChainSequence> Sequence;
    std::optional<ChainData::Rand_sequence> Rand_sequence;
  };
  struct LevelsItem {
    std::string Level;
  };
  struct End {
    std::string Ligth, Hard;
  };
  struct Levels {
    std::vector<LevelsItem> Item;
    ChainData::End End;
  };
  struct Variant {
    ChainSettings Num_bottle_from_planet, Jamp_rotate_from_planet, FlyChainFromPlanet, Planet_radius, Land_rotation,
        Planet_rotation;
    std::string Gun_after_planet, Gun_after_gun, Planet_boss, Gun_boss, Second_boss, Reverse_rotation;
  };

  ChainData::Levels Levels;
  std::vector<Variant> Variants;

  /// Reads "Placeholders/chain", whatever `path` says. Nothing when the resource is missing or cannot be read, which
  /// the log tells.
  static std::optional<ChainData> Load(std::string_view path);
  /// One value to draw, as that form writes it.
  static ChainSettings ParseChainData(const Json& node);
};

}  // namespace pelluna::StarPlunder
