// The route's configuration in its text-resource form, where every number is kept as its text.

#include <gtest/gtest.h>

#include "core/diagnostics/Log.h"
#include "minigames/space/ChainData.h"
#include "tools/content/TestContent.h"

namespace pelluna::StarPlunder {
namespace {

// Texts and bare numbers are mixed on purpose, as are the ways to write a value: a plain range, an
// array of ranges, an object holding one range, and an empty object.
constexpr const char* kChain = R"({
  "levels": {"item": [{"level": "0,1,1"}, {"level": 2}], "end": {"ligth": "1", "hard": "2,3"}},
  "variant": [{
    "gun_after_planet": "0.25", "gun_after_gun": 0, "planet_boss": "0.1", "gun_boss": "0.2", "second_boss": "0.3",
    "reverse_rotation": "0.5",
    "num_bottle_from_planet": {"min_max": {"min": "3", "max": "5"}, "sequence": [{"min": "9", "max": "9"}]},
    "jamp_rotate_from_planet": {"sequence": [{"min": "-60", "max": "-50"}, {"min": "-40", "max": "-30"}]},
    "fly_distance_from_planet": {"sequence": {"min_max": {"min": "450", "max": "500"}}},
    "planet_radius": {"rand_sequence": [{"min": "80", "max": "90"}]},
    "land_rotation": {"rand_sequence": {"min_max": {"min": "-5", "max": "5"}}},
    "planet_rotation": {}
  }]
})";

using Range = ChainData::Min_max;

TEST(ChainDataTest, TheResourceFormKeepsItsNumbersAsTextsAndTakesOnePartOfEachValue) {
  TestContent content("");
  // The resource is stored under one fixed path while the load below asks for another name, so the
  // test also holds that the name given does not choose the resource.
  content.Add("resources/Placeholders/chain.json", kChain);
  const std::optional<ChainData> data = ChainData::Load("Configs/anything");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Levels.Item.size(), 2u);
  EXPECT_EQ(data->Levels.Item[0].Level, "0,1,1");
  EXPECT_EQ(data->Levels.Item[1].Level, "2");
  EXPECT_EQ(data->Levels.End.Ligth, "1");
  EXPECT_EQ(data->Levels.End.Hard, "2,3");
  ASSERT_EQ(data->Variants.size(), 1u);
  const ChainData::Variant& variant = data->Variants[0];
  EXPECT_EQ(variant.Gun_after_planet, "0.25");
  EXPECT_EQ(variant.Gun_after_gun, "0");
  EXPECT_EQ(variant.Reverse_rotation, "0.5");

  // A range wins over the arrays beside it.
  EXPECT_EQ(variant.Num_bottle_from_planet.Min_max, (Range{"3", "5"}));
  // The 9 to 9 sequence written beside the range is dropped, not kept as a second choice.
  EXPECT_FALSE(variant.Num_bottle_from_planet.Sequence);
  // A sequence or a random one is an array of ranges, or an object that holds one.
  ASSERT_TRUE(variant.Jamp_rotate_from_planet.Sequence);
  EXPECT_EQ(variant.Jamp_rotate_from_planet.Sequence->Min_max, (std::vector<Range>{{"-60", "-50"}, {"-40", "-30"}}));
  ASSERT_TRUE(variant.FlyChainFromPlanet.Sequence) << "read from the flight's distance";
  // A lone range inside an object becomes a list of one, so readers of a sequence handle a single
  // shape.
  EXPECT_EQ(variant.FlyChainFromPlanet.Sequence->Min_max, (std::vector<Range>{{"450", "500"}}));
  ASSERT_TRUE(variant.Planet_radius.Rand_sequence);
  EXPECT_EQ(variant.Planet_radius.Rand_sequence->Min_max, (std::vector<Range>{{"80", "90"}}));
  ASSERT_TRUE(variant.Land_rotation.Rand_sequence);
  EXPECT_EQ(variant.Land_rotation.Rand_sequence->Min_max, (std::vector<Range>{{"-5", "5"}}));
  // An empty object still loads: the value is there with none of its three parts set.
  EXPECT_FALSE(variant.Planet_rotation.Min_max || variant.Planet_rotation.Sequence ||
               variant.Planet_rotation.Rand_sequence);
}

TEST(ChainDataTest, AResourceThatIsMissingOrCannotBeReadGivesNothingAndSaysWhy) {
  // Each case fails at a different point: no resource, text cut short, no variant key, and an end
  // without its hard entry. The last one has an empty variant array, so that hard is the only key
  // lacking.
  const struct {
    const char* text;  // none: no resource at all
    const char* says;
  } cases[] = {{nullptr, "Placeholders/chain"},
               {"{\"levels\": ", "Malformed JSON"},
               {R"({"levels": {"item": [], "end": {"ligth": "1", "hard": "2"}}})", "variant"},
               {R"({"levels": {"item": [{"level": "1"}], "end": {"ligth": "1"}}, "variant": []})", "hard"}};
  for (const auto& each : cases) {
    TestContent content("");
    if (each.text) content.Add("resources/Placeholders/chain.json", each.text);
    std::vector<std::string> errors;
    std::optional<ChainData> data;
    {
      // The listener lives only for this block, so it hears the load and nothing after it. Each
      // line is copied into a string because the view need not outlive the call.
      const Log::Listener log([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
      });
      data = ChainData::Load("Placeholders/chain");
    }
    EXPECT_FALSE(data) << each.says;
    // One failure must be reported exactly once; the assertion also guards the reads of the first
    // error below.
    ASSERT_EQ(errors.size(), 1u) << each.says;
    EXPECT_TRUE(errors[0].starts_with("Exception loading config file: ")) << errors[0];
    EXPECT_NE(errors[0].find(each.says), std::string::npos) << errors[0];
  }
}

TEST(ChainDataTest, TheDeliveredResourceHoldsTheBuiltInRoute) {
  TestContent content;
  const std::optional<ChainData> data = ChainData::Load("");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Variants.size(), 10u);
  ASSERT_EQ(data->Levels.Item.size(), 2u);
  // The level order stays one text of nine numbers, not split into a list here.
  EXPECT_EQ(data->Levels.Item[0].Level, "0,0,1,0,1,2,1,2,3");
  // Each has_value counts as 0 or 1, so a sum of 1 means exactly one form is set. A value written
  // as an empty object would give 0, and a range kept beside a sequence would give 2.
  for (const ChainData::Variant& variant : data->Variants)
    for (const auto* value :
         {&variant.Num_bottle_from_planet, &variant.Jamp_rotate_from_planet, &variant.FlyChainFromPlanet,
          &variant.Planet_radius, &variant.Land_rotation, &variant.Planet_rotation})
      EXPECT_EQ(value->Min_max.has_value() + value->Sequence.has_value() + value->Rand_sequence.has_value(), 1);
}

}  // namespace
}  // namespace pelluna::StarPlunder
