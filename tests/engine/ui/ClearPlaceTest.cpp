#include "engine/ui/layout/ClearPlace.h"

#include <vector>

#include <gtest/gtest.h>

namespace pelluna {
namespace {

const Rect kScreen(0, 0, 1280, 720);

struct Case {
  const char* what;
  Rect wanted;
  std::vector<Rect> taken;
  std::optional<Rect> place;
};

TEST(ClearPlaceTest, FindsTheNearestPlaceThatKeepsOffWhatIsTaken) {
  const Case cases[] = {
      {"nothing in the way", {100, 100, 200, 80}, {{500, 500, 100, 100}}, Rect(100, 100, 200, 80)},
      {"touching is not overlapping", {100, 100, 200, 80}, {{300, 100, 50, 50}}, Rect(100, 100, 200, 80)},
      // A bar along the top: the piece goes just under it, not to either side.
      {"under a bar", {500, 600, 200, 80}, {{0, 620, 1280, 100}}, Rect(500, 540, 200, 80)},
      // A narrow column: aside is nearer than under.
      {"beside a column", {1150, 300, 100, 80}, {{1176, 100, 88, 420}}, Rect(1076, 300, 100, 80)},
      // In the corner between a bar and a column, clear of both.
      {"between a bar and a column",
       {1150, 600, 100, 80},
       {{0, 620, 1280, 100}, {1176, 100, 88, 620}},
       Rect(1076, 540, 100, 80)},
      // Beside another piece of the same size, above it is nearer than either side.
      {"above another", {600, 300, 200, 60}, {{580, 290, 200, 60}}, Rect(600, 350, 200, 60)},
      // Kept within the screen, though nothing is in the way.
      {"kept on the screen", {1200, 690, 200, 80}, {}, Rect(1080, 640, 200, 80)},
      {"no room anywhere", {100, 100, 200, 80}, {{0, 0, 1280, 720}}, std::nullopt},
      {"larger than the screen", {0, 0, 1400, 80}, {}, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::optional<Rect> place = ClearPlace::Nearest(each.wanted, each.taken, kScreen);
    ASSERT_EQ(place.has_value(), each.place.has_value());
    if (place) EXPECT_EQ(*place, *each.place);
  }
}

// Whatever is in the way, a place that is found is clear of all of it and on the screen.
TEST(ClearPlaceTest, APlaceThatIsFoundIsClearOfEverything) {
  const std::vector<Rect> taken = {{0, 620, 1280, 100}, {16, 100, 88, 400},  {116, 200, 80, 200}, {1176, 100, 88, 420},
                                   {0, 0, 1280, 170},   {520, 300, 240, 70}, {400, 380, 300, 60}, {700, 230, 100, 150}};
  for (float x = -100; x < 1300; x += 70) {
    for (float y = -50; y < 760; y += 45) {
      const Rect wanted(x, y, 180, 66);
      const std::optional<Rect> place = ClearPlace::Nearest(wanted, taken, kScreen);
      ASSERT_TRUE(place) << x << " " << y;
      EXPECT_GE(place->x, 0);
      EXPECT_GE(place->y, 0);
      EXPECT_LE(place->XMax(), 1280);
      EXPECT_LE(place->YMax(), 720);
      for (const Rect& each : taken) {
        EXPECT_FALSE(place->Intersection(each).width > 0.01f && place->Intersection(each).height > 0.01f)
            << x << " " << y << " against " << each.x << " " << each.y;
      }
    }
  }
}

}  // namespace
}  // namespace pelluna
