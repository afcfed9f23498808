// The card dance after a won deal: its figures, its phases and its rotation of figure sets.

#include "minigames/solitaire/model/Dance.h"

#include <gtest/gtest.h>

namespace pelluna::Solitaire {
namespace {

const std::vector<Vector2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(DancerData, MeasuresFiguresAndPlacesCardsRoundThem) {
  DancerData data;
  data.Add(kSquare, 4, 2);
  ASSERT_TRUE(data.Init());
  EXPECT_FLOAT_EQ(data.TrackLength(0), 4);
  EXPECT_EQ(data.CalculatePosition(0, 0.375f), Vector2(1, 0.5f));
  EXPECT_EQ(data.CalculatePosition(0, 0.875f), Vector2(0, 0.5f));  // on the edge back to the first point
  // Four cards a quarter of the way apart, the one at t last.
  EXPECT_EQ(data.GetTrackPivots(0, 0.25f), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  data.AddTimeToCircle(0, 2.5f);
  EXPECT_TRUE(data.IsLoop(0));
  EXPECT_FLOAT_EQ(data.NormalizeCircleTime(0), 0.25f);

  for (const auto& [points, cards, seconds] :
       {std::tuple{std::vector<Vector2>{{0.5f, 0.5f}}, 4, 2.0f}, {kSquare, 0, 2.0f}, {kSquare, 4, 0.0f}}) {
    DancerData invalid;
    invalid.Add(points, cards, seconds);
    EXPECT_FALSE(invalid.Init());
  }
  EXPECT_TRUE(DancerData().Init());
}

TEST(DanceManager, FliesInRunsRoundForTwentySecondsAndFliesOff) {
  DancerData data;
  data.Add(kSquare, 52, 4);
  ASSERT_TRUE(data.Init());
  DanceManager dance;
  dance.Init({400, 200}, data);
  int ended = 0;
  dance.Run([&] { ++ended; });
  EXPECT_EQ(dance.Positions()[0], Vector2(200, 100));  // all start at the centre
  const auto run = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) dance.Step(0.02f);
  };
  run(2.7f);
  EXPECT_TRUE(dance.isCircleAnimate);
  EXPECT_NEAR(dance.Positions()[51].Magnitude(), 0, 0.01f);  // still on the figure's first point
  run(2.2f);
  // Past the first lap every card stands on the square, a 52nd of it apart.
  for (const Vector2 place : dance.Positions())
    EXPECT_TRUE(place.x < 0.01f || place.x > 399.99f || place.y < 0.01f || place.y > 199.99f)
        << place.x << "," << place.y;
  EXPECT_NE(dance.Positions()[0], dance.Positions()[1]);
  run(17.5f);
  EXPECT_TRUE(dance.isCircleAnimate);
  run(0.4f);  // twenty seconds round the figure
  EXPECT_TRUE(dance.isOutsideFlying);
  run(0.6f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(dance.IsAnimate());
}

TEST(DanceManager, ACutShortShowFliesOffAndEndsOnce) {
  DancerData data;
  data.Add(kSquare, 52, 4);
  ASSERT_TRUE(data.Init());
  DanceManager dance;
  dance.Init({400, 200}, data);
  int ended = 0;
  dance.Run([&] { ++ended; });
  dance.Step(1);
  dance.DanceStop();
  dance.Step(0.25f);
  EXPECT_EQ(ended, 0);
  dance.Step(0.3f);
  EXPECT_EQ(ended, 1);
  dance.DanceStop();
  dance.Step(1);
  EXPECT_EQ(ended, 1);
}

TEST(DanceManager, AFigureSetThatDoesNotMeasureUpShowsNothingAndGoesOn) {
  DancerData data;
  data.Add({{0.5f, 0.5f}}, 52, 5);  // a figure of no length
  DanceManager dance;
  int ended = 0;
  EXPECT_FALSE(dance.Start({400, 200}, data, [&] { ++ended; }));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(dance.IsAnimate());
  // A row past the table is an empty set, which is valid: the cards wait at the centre and fly off at the end.
  EXPECT_TRUE(dance.Start({400, 200}, DanceManager::FigureSet(31, {}), [&] { ++ended; }));
  dance.Step(1);
  EXPECT_EQ(dance.Positions()[7], Vector2(200, 100));
}

TEST(DanceManager, TheTableHasThirtyOneFigureSetsOfAllTheCards) {
  const auto table = DanceManager::DanceTable();
  ASSERT_EQ(table.size(), 31u);
  for (size_t row = 0; row < table.size(); ++row) {
    int cards = 0;
    for (const auto& figure : table[row]) cards += std::get<1>(figure);
    EXPECT_EQ(cards, 52) << row;
  }
  EXPECT_EQ(std::get<0>(table[1][2]), "CenterCircl");
  EXPECT_EQ(std::get<2>(table[1][0]), 2);
  EXPECT_EQ(DanceManager::FigureSet(40, {}).Count(), 0);
}

}  // namespace
}  // namespace pelluna::Solitaire
