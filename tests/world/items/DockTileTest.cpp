// What a tile of the dock shows, as a player sees it at home.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

// The count of a stack stands on its tile's corner beside the picture, not over it, however many digits it takes, on
// a wide screen and on a squarer one.
TEST(DockTile, TheCountKeepsOffThePicture) {
  Driver driver({.name = "dock-tile-count"});
  const auto run = [&](std::initializer_list<const char*> lines) {
    for (const char* line : lines) JourneyStep::Run(driver, line);
  };
  run({"start as ada", "sandbox awards ada \"Apple\" 100", "sandbox holds ada \"Apple\" 100",
       "see \"100\" in ItemDock"});
  for (const char* size : {"resize 1280 720", "resize 1024 768"}) {
    run({size, "advance 1"});
    const Weak<SceneObject> tile = SceneObject::Find("Items/Viewport/Content/Apple");
    ASSERT_TRUE(tile) << size;
    const std::optional<Rect> count = Ui::VisibleArea(tile->FindChild("Count"));
    const std::optional<Rect> picture = Ui::VisibleArea(tile->FindChild("Icon"));
    ASSERT_TRUE(count && picture) << size;
    const Rect both = count->Intersection(*picture);
    EXPECT_TRUE(both.width <= 1 || both.height <= 1)
        << size << ": the count covers " << both.width << "x" << both.height << " of the picture";
    // The whole count shows, within the row that the dock's mask leaves in view.
    const std::optional<Rect> row = Ui::VisibleArea(SceneObject::Find("Items/Viewport"));
    ASSERT_TRUE(row);
    EXPECT_GE(count->y, row->y) << size;
    EXPECT_LE(count->YMax(), row->YMax()) << size;
  }
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
