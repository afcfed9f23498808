/*
 * Turns the route's configuration, from JSON or from the all-string form, into a table of floats,
 * checks that the table can drive a route, and builds the objects that draw its values. JSON text
 * goes through Parse and FromJson, and the string form through Convert; the ranges stay plain data
 * until JsonToRandValue wraps them. Problem is a separate step, so a table that parses may still
 * be unusable and has to be checked before its variant numbers are used as indices. Drawn and
 * JsonToRandValue follow the same precedence and must change together, or the check would judge
 * other ranges than those drawn from.
 */
#include "minigames/space/model/ChainConfig.h"

#include <cmath>

#include <fmt/format.h>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

using pelluna::Json;

namespace {

// Ten variants from a gentle start to long flights with guns and chests. Entry 0 of the level list is never read.
constexpr const char* kBuiltIn = R"({
  "levels": {
    "item": [{"level": [0, 0, 1, 0, 1, 2, 1, 2, 3]}, {"level": [2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7]}],
    "end": {"ligth": [3, 4, 5], "hard": [6, 7, 8, 9]}
  },
  "variant": [
    {"gun_after_planet": 0, "gun_after_gun": 0, "planet_boss": 0, "gun_boss": 0, "second_boss": 0,
     "reverse_rotation": 0.2,
     "num_bottle_from_planet": {"min_max": {"min": 3, "max": 5.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -62, "max": -50}},
     "fly_distance_from_planet": {"min_max": {"min": 430, "max": 520}},
     "planet_radius": {"min_max": {"min": 110, "max": 140}},
     "land_rotation": {"min_max": {"min": -15, "max": 10}},
     "planet_rotation": {"min_max": {"min": 55, "max": 65}}},
    {"gun_after_planet": 0.25, "gun_after_gun": 0, "planet_boss": 0.2, "gun_boss": 0.2, "second_boss": 0,
     "reverse_rotation": 0.3,
     "num_bottle_from_planet": {"min_max": {"min": 4, "max": 6.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -65, "max": -45}},
     "fly_distance_from_planet": {"min_max": {"min": 450, "max": 560}},
     "planet_radius": {"min_max": {"min": 95, "max": 135}},
     "land_rotation": {"min_max": {"min": -20, "max": 15}},
     "planet_rotation": {"min_max": {"min": 60, "max": 72}}},
    {"gun_after_planet": 0.35, "gun_after_gun": 0.2, "planet_boss": 0.25, "gun_boss": 0.3, "second_boss": 0.2,
     "reverse_rotation": 0.4,
     "num_bottle_from_planet": {"sequence": [{"min": 4, "max": 5.9}, {"min": 6, "max": 7.9}]},
     "jamp_rotate_from_planet": {"rand_sequence": [{"min": -70, "max": -60}, {"min": -50, "max": -40}]},
     "fly_distance_from_planet": {"min_max": {"min": 480, "max": 600}},
     "planet_radius": {"min_max": {"min": 85, "max": 130}},
     "land_rotation": {"min_max": {"min": -25, "max": 20}},
     "planet_rotation": {"min_max": {"min": 65, "max": 80}}},
    {"gun_after_planet": 0.4, "gun_after_gun": 0.25, "planet_boss": 0.3, "gun_boss": 0.35, "second_boss": 0.3,
     "reverse_rotation": 0.5,
     "num_bottle_from_planet": {"min_max": {"min": 5, "max": 8.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -70, "max": -40}},
     "fly_distance_from_planet": {"min_max": {"min": 500, "max": 640}},
     "planet_radius": {"min_max": {"min": 80, "max": 125}},
     "land_rotation": {"min_max": {"min": -30, "max": 25}},
     "planet_rotation": {"min_max": {"min": 70, "max": 85}}},
    {"gun_after_planet": 0.5, "gun_after_gun": 0.3, "planet_boss": 0.35, "gun_boss": 0.4, "second_boss": 0.3,
     "reverse_rotation": 0.5,
     "num_bottle_from_planet": {"min_max": {"min": 5, "max": 8.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -72, "max": -38}},
     "fly_distance_from_planet": {"min_max": {"min": 520, "max": 680}},
     "planet_radius": {"min_max": {"min": 75, "max": 120}},
     "land_rotation": {"min_max": {"min": -30, "max": 30}},
     "planet_rotation": {"min_max": {"min": 75, "max": 90}}},
    {"gun_after_planet": 0.3, "gun_after_gun": 0.1, "planet_boss": 0.4, "gun_boss": 0.3, "second_boss": 0.4,
     "reverse_rotation": 0.6,
     "num_bottle_from_planet": {"sequence": [{"min": 6, "max": 6}, {"min": 8, "max": 8}, {"min": 4, "max": 4}]},
     "jamp_rotate_from_planet": {"min_max": {"min": -75, "max": -40}},
     "fly_distance_from_planet": {"min_max": {"min": 540, "max": 700}},
     "planet_radius": {"min_max": {"min": 70, "max": 115}},
     "land_rotation": {"min_max": {"min": -35, "max": 30}},
     "planet_rotation": {"min_max": {"min": 80, "max": 95}}},
    {"gun_after_planet": 0.55, "gun_after_gun": 0.35, "planet_boss": 0.4, "gun_boss": 0.45, "second_boss": 0.35,
     "reverse_rotation": 0.6,
     "num_bottle_from_planet": {"min_max": {"min": 6, "max": 9.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -75, "max": -35}},
     "fly_distance_from_planet": {"min_max": {"min": 560, "max": 720}},
     "planet_radius": {"min_max": {"min": 65, "max": 110}},
     "land_rotation": {"min_max": {"min": -35, "max": 35}},
     "planet_rotation": {"min_max": {"min": 85, "max": 100}}},
    {"gun_after_planet": 0.6, "gun_after_gun": 0.4, "planet_boss": 0.45, "gun_boss": 0.5, "second_boss": 0.4,
     "reverse_rotation": 0.65,
     "num_bottle_from_planet": {"min_max": {"min": 6, "max": 9.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -78, "max": -35}},
     "fly_distance_from_planet": {"min_max": {"min": 580, "max": 740}},
     "planet_radius": {"min_max": {"min": 62, "max": 105}},
     "land_rotation": {"min_max": {"min": -40, "max": 35}},
     "planet_rotation": {"min_max": {"min": 90, "max": 105}}},
    {"gun_after_planet": 0.45, "gun_after_gun": 0.5, "planet_boss": 0.5, "gun_boss": 0.5, "second_boss": 0.45,
     "reverse_rotation": 0.7,
     "num_bottle_from_planet": {"rand_sequence": [{"min": 5, "max": 6.9}, {"min": 8, "max": 10.9}]},
     "jamp_rotate_from_planet": {"min_max": {"min": -80, "max": -35}},
     "fly_distance_from_planet": {"min_max": {"min": 600, "max": 760}},
     "planet_radius": {"min_max": {"min": 60, "max": 100}},
     "land_rotation": {"min_max": {"min": -40, "max": 40}},
     "planet_rotation": {"min_max": {"min": 95, "max": 110}}},
    {"gun_after_planet": 0.65, "gun_after_gun": 0.45, "planet_boss": 0.5, "gun_boss": 0.55, "second_boss": 0.5,
     "reverse_rotation": 0.7,
     "num_bottle_from_planet": {"min_max": {"min": 7, "max": 10.9}},
     "jamp_rotate_from_planet": {"min_max": {"min": -80, "max": -32}},
     "fly_distance_from_planet": {"min_max": {"min": 620, "max": 780}},
     "planet_radius": {"min_max": {"min": 60, "max": 95}},
     "land_rotation": {"min_max": {"min": -45, "max": 40}},
     "planet_rotation": {"min_max": {"min": 100, "max": 115}}}
  ]
})";

// Keeps fractions as they come: the level lists hold variant numbers as floats, and rounding them
// down is left to the users of the table.
std::vector<float> Floats(const Json& list) {
  std::vector<float> out;
  for (const Json& item : list.Items()) out.push_back(item.AsFloat());
  return out;
}

// Nothing here demands that min is the smaller end. A range from 10 to 4 still draws between the
// two, since a draw is min + (max - min) * r.
ChainJsonDataNew::MinMax Range(const Json& json) { return {json["min"].AsFloat(), json["max"].AsFloat()}; }

// Tells an absent list from an empty one: null gives nullopt, while [] gives an empty vector. Both
// are passed over when a source is picked.
std::optional<std::vector<ChainJsonDataNew::MinMax>> Ranges(const Json& json) {
  if (json.IsNull()) return std::nullopt;
  std::vector<ChainJsonDataNew::MinMax> out;
  for (const Json& item : json.Items()) out.push_back(Range(item));
  return out;
}

// More than one of the three forms may be set at once. All are kept here, and which one counts is
// decided later by Drawn and JsonToRandValue.
ChainJsonDataNew::MinMaxSequenceData Spec(const Json& json) {
  ChainJsonDataNew::MinMaxSequenceData spec;
  if (!json["min_max"].IsNull()) spec.min_max = Range(json["min_max"]);
  spec.sequence = Ranges(json["sequence"]);
  spec.rand_sequence = Ranges(json["rand_sequence"]);
  return spec;
}

bool Finite(float value) { return std::isfinite(value); }

// Looks at the ranges of all three forms, also at those that a form of higher precedence hides, so
// an infinite end in an unused sequence is enough to fail.
bool Finite(const ChainJsonDataNew::MinMaxSequenceData& spec) {
  auto ranges = [](const auto& list) {
    if (!list) return true;
    for (const auto& range : *list)
      if (!Finite(range.min) || !Finite(range.max)) return false;
    return true;
  };
  return (!spec.min_max || (Finite(spec.min_max->min) && Finite(spec.min_max->max))) && ranges(spec.sequence) &&
         ranges(spec.rand_sequence);
}

/// The ranges that a value draws from, in the order of precedence that JsonToRandValue follows.
std::vector<ChainJsonDataNew::MinMax> Drawn(const ChainJsonDataNew::MinMaxSequenceData& spec) {
  // A range of zero width counts as not set, so a fixed value such as 6 has to be written as a
  // sequence with the one range 6 to 6. A NaN width would compare as different from 0 and be
  // accepted, so Finite has to run before this.
  if (spec.min_max && spec.min_max->max - spec.min_max->min != 0) return {*spec.min_max};
  if (spec.sequence && !spec.sequence->empty()) return *spec.sequence;
  if (spec.rand_sequence && !spec.rand_sequence->empty()) return *spec.rand_sequence;
  return {};
}

// Accepts only text that stof reads to its last character: "1.5x" leaves used at 3 against a size
// of 4 and throws. A space in front passes, because stof skips it, but one behind does not. The
// texts "nan" and "inf" are numbers to stof and come through, left for Problem to refuse.
float ParseNumber(const std::string& text) {
  size_t used = 0;
  float value = 0;
  try {
    value = std::stof(text, &used);
  } catch (const std::exception&) {
    // stof throws one exception for text without a number and another for a number too large for a
    // float. Both end in the FormatError below, so callers meet a single kind.
    used = 0;
  }
  if (used == 0 || used != text.size()) throw pelluna::FormatError("not a number: \"" + text + "\"");
  return value;
}

// The piece after the last comma is added before the return, so the result is never empty. An
// empty text or a comma at the end gives an empty piece, on which ParseNumber throws.
std::vector<float> ParseList(const std::string& text) {
  std::vector<float> out;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // substr takes a length, not an end position: in "10,25" the comma is at 2, so the first piece
    // has length 2, and the second starts at 3 and runs to the end.
    out.push_back(ParseNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// A missing end is treated differently in the two kinds of form. min_max is kept only when both
// its texts are filled, while in a list a missing end, or a whole missing element, reads as 0: an
// element with only the max "4" becomes 0 to 4.
ChainJsonDataNew::MinMaxSequenceData ConvertSpec(const ChainJsonData::MinMaxSequenceData& strings) {
  auto range = [](const std::optional<ChainJsonData::MinMax>& element) {
    ChainJsonDataNew::MinMax out;
    if (element && !element->min.empty()) out.min = ParseNumber(element->min);
    if (element && !element->max.empty()) out.max = ParseNumber(element->max);
    return out;
  };
  auto list = [&](const auto& elements) -> std::optional<std::vector<ChainJsonDataNew::MinMax>> {
    // An empty list becomes an absent one, so that it does not hide the "all null error" below.
    if (!elements || elements->empty()) return std::nullopt;
    std::vector<ChainJsonDataNew::MinMax> out;
    for (const auto& element : *elements) out.push_back(range(element));
    return out;
  };
  ChainJsonDataNew::MinMaxSequenceData spec;
  if (strings.min_max && !strings.min_max->max.empty() && !strings.min_max->min.empty())
    spec.min_max = range(strings.min_max);
  spec.sequence = list(strings.sequence);
  spec.rand_sequence = list(strings.rand_sequence);
  // Only presence is tested here: a min_max of zero width gets past this line, and Problem then
  // finds nothing to draw in it.
  if (!spec.min_max && !spec.sequence && !spec.rand_sequence) throw pelluna::FormatError("all null error");
  return spec;
}

}  // namespace

// Copies without judging, so variant numbers out of range and empty pools come through. The order
// of the variant array matters, because a variant's position is the number by which the level
// lists name it.
ChainJsonDataNew ChainJsonDataNew::FromJson(const Json& json) {
  ChainJsonDataNew data;
  for (const Json& item : json["levels"]["item"].Items()) data.levels.item.push_back({Floats(item["level"])});
  data.levels.end.ligth = Floats(json["levels"]["end"]["ligth"]);
  data.levels.end.hard = Floats(json["levels"]["end"]["hard"]);
  for (const Json& entry : json["variant"].Items()) {
    Variant variant;
    variant.gun_after_planet = entry["gun_after_planet"].AsFloat();
    variant.gun_after_gun = entry["gun_after_gun"].AsFloat();
    variant.planet_boss = entry["planet_boss"].AsFloat();
    variant.gun_boss = entry["gun_boss"].AsFloat();
    variant.second_boss = entry["second_boss"].AsFloat();
    variant.reverse_rotation = entry["reverse_rotation"].AsFloat();
    variant.num_bottle_from_planet = Spec(entry["num_bottle_from_planet"]);
    variant.jamp_rotate_from_planet = Spec(entry["jamp_rotate_from_planet"]);
    variant.fly_distance_from_planet = Spec(entry["fly_distance_from_planet"]);
    variant.planet_radius = Spec(entry["planet_radius"]);
    variant.land_rotation = Spec(entry["land_rotation"]);
    variant.planet_rotation = Spec(entry["planet_rotation"]);
    data.variant.push_back(std::move(variant));
  }
  return data;
}

ChainJsonDataNew ChainJsonDataNew::Parse(std::string_view text) { return FromJson(Json::Parse(text)); }

const char* ChainJsonDataNew::BuiltInText() { return kBuiltIn; }

ChainJsonDataNew ChainJsonDataNew::BuiltIn() { return Parse(kBuiltIn); }

// Returns the first problem met, worded to be put in a log message. The order of the tests counts:
// the level lists are compared against the number of variants, and Drawn may only be asked once
// the ranges are known to be finite.
std::string ChainJsonDataNew::Problem() const {
  const int count = static_cast<int>(variant.size());
  if (count == 0) return "no variants";
  // Entries are floored before they are compared, just as the generator floors them. With ten
  // variants 9.7 means 9 and is accepted, while -0.5 means -1 and is refused. NaN needs the Finite
  // test, since both comparisons are false for it.
  auto known = [&](const std::vector<float>& list, const char* what) -> std::string {
    for (float entry : list) {
      const float number = std::floor(entry);
      if (!Finite(number) || number < 0 || number >= static_cast<float>(count))
        return std::string(what) + " names variant " + fmt::format("{}", entry) + ", which does not exist";
    }
    return {};
  };
  for (const Item& item : levels.item)
    if (auto problem = known(item.level, "the level list"); !problem.empty()) return problem;
  if (auto problem = known(levels.end.ligth, "the light pool"); !problem.empty()) return problem;
  if (auto problem = known(levels.end.hard, "the hard pool"); !problem.empty()) return problem;
  // The generator picks from both pools once the level list has run out, and an index into an
  // empty pool would read past its end. An empty level list is no problem: the pools then take
  // over at the first change of variant.
  if (levels.end.ligth.empty() || levels.end.hard.empty()) return "an end pool is empty";
  for (int number = 0; number < count; ++number) {
    const Variant& v = variant[number];
    const std::string at = "variant " + std::to_string(number);
    // Probabilities below 0 or above 1 pass, because the generator clamps them; NaN cannot be
    // repaired that way.
    for (float p : {v.gun_after_planet, v.gun_after_gun, v.planet_boss, v.gun_boss, v.second_boss, v.reverse_rotation})
      if (!Finite(p)) return at + " has a probability that is not a number";
    for (const auto* spec : {&v.num_bottle_from_planet, &v.jamp_rotate_from_planet, &v.fly_distance_from_planet,
                             &v.planet_radius, &v.land_rotation, &v.planet_rotation}) {
      if (!Finite(*spec)) return at + " has a value that is not a number";
      if (Drawn(*spec).empty()) return at + " has a value with nothing to draw";
    }
    // Each range in use has to reach above zero, so a sequence of 50 to 80 and -20 to 0 is refused
    // for its second range. A single range of -10 to 50 passes, since some of its draws are
    // positive.
    for (const MinMax& range : Drawn(v.planet_radius))
      if (std::max(range.min, range.max) <= 0) return at + " has a planet radius that is never positive";
  }
  return {};
}

// A text that is not a number ends the whole conversion with a FormatError, so a partly filled
// table never reaches the caller. The numbers themselves are not judged, and the result needs
// Problem as much as a parsed one does.
ChainJsonDataNew ChainJsonDataNew::Convert(const ChainJsonData& strings) {
  ChainJsonDataNew data;
  for (const auto& item : strings.levels.item) data.levels.item.push_back({ParseList(item.level)});
  // Both pools must hold text here, since ParseList throws on an empty one, whereas FromJson lets
  // an empty pool through to Problem.
  data.levels.end.ligth = ParseList(strings.levels.end.ligth);
  data.levels.end.hard = ParseList(strings.levels.end.hard);
  for (size_t k = 0; k < strings.variant.size(); ++k) {
    const auto& from = strings.variant[k];
    pelluna::Log::Warning("variant {}", k);
    Variant variant;
    variant.gun_after_planet = ParseNumber(from.gun_after_planet);
    variant.gun_after_gun = ParseNumber(from.gun_after_gun);
    variant.planet_boss = ParseNumber(from.planet_boss);
    variant.gun_boss = ParseNumber(from.gun_boss);
    variant.second_boss = ParseNumber(from.second_boss);
    variant.reverse_rotation = ParseNumber(from.reverse_rotation);
    variant.num_bottle_from_planet = ConvertSpec(from.num_bottle_from_planet);
    variant.jamp_rotate_from_planet = ConvertSpec(from.jamp_rotate_from_planet);
    variant.fly_distance_from_planet = ConvertSpec(from.fly_distance_from_planet);
    variant.planet_radius = ConvertSpec(from.planet_radius);
    variant.land_rotation = ConvertSpec(from.land_rotation);
    variant.planet_rotation = ConvertSpec(from.planet_rotation);
    data.variant.push_back(std::move(variant));
  }
  return data;
}

namespace pelluna::StarPlunder {

// With a count of 3, a draw of 0.5 gives int(1.5) = 1. The min matters for a draw of 1, where the
// product equals count. A count of 0 takes no draw and gives 0, which is no valid index into an
// empty list, so callers have to rule that case out themselves.
int PickIndex(Random& random, int count) {
  if (count <= 0) return 0;
  return std::min(static_cast<int>(random.Value() * static_cast<float>(count)), count - 1);
}

// current marks the element used last, so the first value comes from the one after the element
// drawn here: with three elements and a draw of 0.5 it starts at 1, and the values come from
// elements 2, 0, 1 and so on. The draw is taken for an empty list too.
Sequence::Sequence(std::vector<std::unique_ptr<IRandValue>> seqs, Random& random) : seqs(std::move(seqs)) {
  // this-> is needed because the parameter of the same name has been moved from and no longer
  // holds the elements.
  current = static_cast<int>(random.Value() * static_cast<float>(this->seqs.size()));
}

float Sequence::value(Random& random) {
  if (seqs.empty()) return 0;
  current += 1;
  // Testing with >= also covers a start index equal to the size, which a draw of 1 in the
  // constructor would give.
  if (current >= static_cast<int>(seqs.size())) current = 0;
  return seqs[current]->value(random);
}

// Takes one draw to pick the element, and the element then takes its own, so a value from a range
// costs two. The same element may come up several times running.
float RandSequence::value(Random& random) {
  if (seqs.empty()) return 0;
  return seqs[PickIndex(random, static_cast<int>(seqs.size()))]->value(random);
}

// Never returns null: data with nothing to draw gives an empty Sequence, whose value is 0.
// Building a Sequence takes a draw from random, while building the other two takes none, so the
// form of the data shifts the numbers that later calls get from the same seed.
std::unique_ptr<IRandValue> JsonToRandValue(const ChainJsonDataNew::MinMaxSequenceData& data, Random& random) {
  auto ranges = [](const std::vector<ChainJsonDataNew::MinMax>& list) {
    std::vector<std::unique_ptr<IRandValue>> out;
    for (const auto& range : list) out.push_back(std::make_unique<MinMax>(range.min, range.max));
    return out;
  };
  if (data.min_max && data.min_max->max - data.min_max->min != 0)
    return std::make_unique<MinMax>(data.min_max->min, data.min_max->max);
  if (data.sequence && !data.sequence->empty()) return std::make_unique<Sequence>(ranges(*data.sequence), random);
  if (data.rand_sequence && !data.rand_sequence->empty())
    return std::make_unique<RandSequence>(ranges(*data.rand_sequence));
  return std::make_unique<Sequence>(std::vector<std::unique_ptr<IRandValue>>{}, random);
}

}  // namespace pelluna::StarPlunder
