/*
 * Reads the route's configuration from a JSON text resource into plain structs, with numbers still
 * as text. Load walks the tree through small helpers that throw when a member is missing, and a
 * single handler at its end turns the exception into a log line and an empty result. A caller
 * therefore gets the whole configuration or none of it.
 */
#include "minigames/space/ChainData.h"

#include <exception>

#include "core/data/Json.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace pelluna::StarPlunder {
namespace {

/// A member that the resource must have: a missing one fails the whole load, as malformed text does.
const Json& Member(const Json& node, std::string_view key) {
  // The message names the key alone, not the element that lacks it, as the same helper serves all
  // levels of the tree.
  if (!node.Has(key)) throw FormatError(fmt::format("no \"{}\"", key));
  return node[key];
}

std::string Text(const Json& node, std::string_view key) { return Member(node, key).AsString().Str(); }

// Both ends are required: a range with "min" alone throws instead of taking a default.
ChainData::Min_max Range(const Json& node) { return {Text(node, "min"), Text(node, "max")}; }

/// The ranges of a sequence: one for each element of an array, or the one range of an object.
std::vector<ChainData::Min_max> Ranges(const Json& node) {
  // An object wraps its range in "min_max", while the elements of an array hold "min" and "max"
  // directly. So {"min_max": {"min": "2", "max": "4"}} and [{"min": "2", "max": "4"}] both give
  // one range of 2 to 4. An empty array gives an empty list, not an error.
  if (!node.IsArray()) return {Range(Member(node, "min_max"))};
  std::vector<ChainData::Min_max> out;
  for (const Json& element : node.Items()) out.push_back(Range(element));
  return out;
}

}  // namespace

ChainData::ChainSettings ChainData::ParseChainData(const Json& node) {
  ChainSettings settings;
  // The first key found decides: a node with both "min_max" and "sequence" keeps just the range. A
  // node with none of the three keys returns with all parts empty, which does not fail the load.
  if (node.Has("min_max"))
    settings.Min_max = Range(node["min_max"]);
  else if (node.Has("sequence"))
    settings.Sequence = ChainSequence{Ranges(node["sequence"])};
  else if (node.Has("rand_sequence"))
    settings.Rand_sequence = Rand_sequence{Ranges(node["rand_sequence"])};
  return settings;
}

std::optional<ChainData> ChainData::Load(std::string_view) {
  try {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>("Placeholders/chain");
    // Thrown inside the try, so that a missing resource ends in the same handler as malformed
    // text.
    if (!asset) throw IoError("no text resource Placeholders/chain");
    const Json root = Json::Parse(asset->Text());
    // Filled locally and returned at the very end, so a throw halfway drops what was read so far.
    ChainData data;
    const Json& levels = Member(root, "levels");
    for (const Json& item : Member(levels, "item").Items()) data.Levels.Item.push_back({Text(item, "level")});
    const Json& end = Member(levels, "end");
    // The key is "ligth", spelled so; a resource without exactly that key fails the load.
    data.Levels.End = {Text(end, "ligth"), Text(end, "hard")};
    for (const Json& element : Member(root, "variant").Items()) {
      Variant variant;
      // The node must exist, but what it holds may be none of the known forms; the setting then
      // stays empty.
      variant.Num_bottle_from_planet = ParseChainData(Member(element, "num_bottle_from_planet"));
      variant.Jamp_rotate_from_planet = ParseChainData(Member(element, "jamp_rotate_from_planet"));
      variant.FlyChainFromPlanet = ParseChainData(Member(element, "fly_distance_from_planet"));
      variant.Planet_radius = ParseChainData(Member(element, "planet_radius"));
      variant.Land_rotation = ParseChainData(Member(element, "land_rotation"));
      variant.Planet_rotation = ParseChainData(Member(element, "planet_rotation"));
      // Taken over as plain text: lists are not split and numbers not checked here, so a malformed
      // one passes the load and reaches whoever parses it.
      variant.Gun_after_planet = Text(element, "gun_after_planet");
      variant.Gun_after_gun = Text(element, "gun_after_gun");
      variant.Planet_boss = Text(element, "planet_boss");
      variant.Gun_boss = Text(element, "gun_boss");
      variant.Second_boss = Text(element, "second_boss");
      variant.Reverse_rotation = Text(element, "reverse_rotation");
      data.Variants.push_back(std::move(variant));
    }
    return data;
  } catch (const std::exception& error) {
    Log::Error("Exception loading config file: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace pelluna::StarPlunder
