/*
 * Exercises the level list as plain data, with no scene: stepping through it, reading and writing
 * it as JSON, drawing from its ranges, and converting the XML layouts into it. The cursor belongs
 * to the list and starts at -1, so Next comes before a level is looked at. The JSON reader hands
 * back a result that may be empty, while the XML reader throws.
 */
#include "minigames/adventure/model/Levels.h"

#include <gtest/gtest.h>

#include "minigames/adventure/model/Chance.h"

namespace pelluna::PinselAdventure {
namespace {

TEST(LevelsTest, NextPlaysLevelsInOrderUntilOneHasFewerThanTwoElements) {
  LevelsData data;
  data.levels.resize(3);
  data.levels[0].platforms = {{"rock", 0}, {"finish", 5}};
  // With one element there is nowhere to jump to. Next still moves the cursor here, from 0 to 1,
  // and only its result tells the caller to stop.
  data.levels[1].platforms = {{"rock", 0}};
  data.levels[2].platforms = {{"rock", 0}, {"finish", 5}};
  EXPECT_EQ(data.curLevel(), -1);
  EXPECT_TRUE(data.Next());
  EXPECT_EQ(data.curLevel(), 0);
  EXPECT_FALSE(data.Next());
  EXPECT_EQ(data.curLevel(), 1);

  // The cursor goes from -1 to 0 even with nothing to point at, so after a false result it may not
  // be used as an index.
  LevelsData empty;
  EXPECT_FALSE(empty.Next());
  EXPECT_EQ(empty.curLevel(), 0);
}

TEST(LevelsTest, FromJsonReadsTheListAndKeepsAbsentExtraParametersAtZero) {
  const auto data = LevelsData::FromJson(R"({"lives": 2, "levels": [{"name": "Pond", "timeScoreBonus": 40.7,
      "lilyBreakTime": 3.5, "rainIntervalRange": {"min": -10, "max": 10},
      "platforms": [{"prefabName": " Rock ", "positionX": 0}, {"prefabName": "log", "positionX": 4.5,
      "extraFloatParameter": 7.25}]}]})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->lives, 2);
  ASSERT_EQ(data->levels.size(), 1u);
  const LevelData& level = data->levels[0];
  EXPECT_EQ(level.name, "Pond");
  // The fraction is cut off: 40.7 gives 40, where rounding would give 41.
  EXPECT_EQ(level.timeScoreBonus, 40);
  EXPECT_EQ(level.lilyBreakTime, 3.5f);
  // Keys the text lacks read as 0, not as the defaults of a new record.
  EXPECT_EQ(level.mushroomBreakTime, 0);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(level.beeSpawnIntervalRange, (RandomRange{0, 0}));
  EXPECT_EQ(level.rainIntervalRange, (RandomRange{-10, 10}));
  // Names come through untouched, with their spaces and capitals.
  EXPECT_EQ(level.platforms[0], (PlatformData{" Rock ", 0, 0}));
  EXPECT_EQ(level.platforms[1], (PlatformData{"log", 4.5f, 7.25f}));
}

TEST(LevelsTest, FromJsonRefusesWhatIsNotAList) {
  // In turn: no text, an object cut short, an array and a string at the root, and a "levels" that
  // is not an array.
  for (const char* text : {"", "{", "[1, 2]", "\"levels\"", R"({"levels": 3})"}) {
    EXPECT_FALSE(LevelsData::FromJson(text)) << text;
  }
  // A count of lives past a byte is held at its top.
  EXPECT_EQ(LevelsData::FromJson(R"({"lives": 900, "levels": []})")->lives, 255);
}

TEST(LevelsTest, TheWrittenListReadsBackTheSame) {
  LevelsData data;
  data.lives = 4;
  data.levels.resize(1);
  data.levels[0].platforms = {{"rock", 0}, {"log", 3, 6}};
  const auto again = LevelsData::FromJson(data.ToString());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->lives, 4);
  EXPECT_EQ(again->levels[0].platforms, data.levels[0].platforms);
  // Neither the range nor the name was set above, so both are checked against fixed values instead
  // of against the source.
  EXPECT_EQ(again->levels[0].rainIntervalRange, (RandomRange{15, 20}));
  EXPECT_EQ(again->levels[0].name, "Level 0");
}

TEST(LevelsTest, GetRangeStaysWithinItsBoundsInEitherOrder) {
  Chance chance(3);
  for (int i = 0; i < 500; ++i) {
    const float a = RandomRange{6, 9}.GetRange(chance);
    EXPECT_GE(a, 6);
    EXPECT_LE(a, 9);
    const float b = RandomRange{9, 6}.GetRange(chance);
    EXPECT_GE(b, 6);
    EXPECT_LE(b, 9);
    EXPECT_EQ(RandomRange(5, 5).GetRange(chance), 5);
  }
}

TEST(LevelsTest, XmlLayoutsConvertWithPositionsFromTheFirstObjectAndTheirExtras) {
  const XML::LevelsDataXML layouts = XML::LevelsDataXML::FromXML(R"(<GAMEDATA>
    <LEVEL ID="1">
      <LEVELOBJECT type="rock" X="120" Y="0" moveDist="0" moveSpeed="0"/>
      <LEVELOBJECT type="log" X="130" Y="0" moveDist="4" moveSpeed="1"/>
      <LEVELOBJECT type="Flower" X="140" moveDist="1.5"/>
      <LEVELOBJECT type="flower" X="150" moveDist="3"/>
      <LEVELOBJECT type="flower" X="160" moveDist="0"/>
      <LEVELOBJECT type="scorecheckpoint" X="170" moveDist="25"/>
    </LEVEL>
    <LEVEL ID="2"/>
  </GAMEDATA>)");
  ASSERT_EQ(layouts.levels.size(), 2u);
  // At a scale of 0.5 an X of 130 becomes (130 - 120) * 0.5 = 5. The log's distance of 4 is scaled
  // too and added to its position, 5 + 2 = 7, whereas the checkpoint's 25 passes unscaled. A
  // flower's distance goes into its name instead: 1.5 gives the suffix 1, 3 gives 2, and 0 none.
  const LevelsData data = FromXMLData(layouts, 0.5f);
  EXPECT_EQ(data.lives, 3);
  EXPECT_EQ(data.curLevel(), -1);
  ASSERT_EQ(data.levels.size(), 2u);
  EXPECT_EQ(data.levels[0].name, "Level 1");
  EXPECT_EQ(data.levels[0].platforms, (std::vector<PlatformData>{{"rock", 0, 0},
                                                                 {"log", 5, 7},
                                                                 {"Flower1", 10, 0},
                                                                 {"flower2", 15, 0},
                                                                 {"flower", 20, 0},
                                                                 {"scorecheckpoint", 25, 25}}));
  // A level without objects has no first X to measure from, yet it keeps its place in the list.
  EXPECT_TRUE(data.levels[1].platforms.empty());

  // And the layouts write out and read back alike.
  const XML::LevelsDataXML again = XML::LevelsDataXML::FromXML(layouts.ToXML());
  ASSERT_EQ(again.levels[0].levelObjects.size(), 6u);
  EXPECT_EQ(again.levels[0].levelObjects[1].moveDist, 4);
  EXPECT_EQ(again.levels[0].id, "1");
  EXPECT_THROW(XML::LevelsDataXML::FromXML("<GAMEDATA>"), std::exception);
}

}  // namespace
}  // namespace pelluna::PinselAdventure
