/*
 * Exercises the immediate-mode calls of Gui by making them from a component's Update, running
 * frames and reading back the scene objects that stand for the drawings. The test swaps the
 * painter's callback between runs, so an expectation covers what the latest callback drew. Gui
 * takes rectangles from the top-left corner with y downwards, while the read-back gives screen
 * areas from the bottom-left with y upwards.
 */
#include "engine/ui/Gui.h"

#include <functional>

#include "engine/input/Screen.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

using ::testing::ElementsAre;

/// Draws whatever it is told to, every frame.
class Painter : public Component {
 public:
  void Update() override {
    if (draw) draw();
  }

  // Runs in every Update until it is replaced, so what it captures by reference must outlive it;
  // while empty, nothing is drawn.
  std::function<void()> draw;
};

class GuiTest : public UiTest {
 protected:
  /// What the last frame showed: each drawing's kind and text, and its place on the screen.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    const Weak<SceneObject> overlay = SceneObject::Find("Immediate Interface");
    if (!overlay) return shown;
    Ui::Settle();
    for (const Weak<SceneObject>& drawing : overlay->Children()) {
      if (!drawing->IsActive()) continue;
      const Rect area = drawing->GetComponent<UiRect>()->ScreenArea();
      const String text = drawing->FindInChildren<Label>()->Text();
      shown.push_back(fmt::format("{} '{}' {},{} {}x{}", drawing->Name(), text, Math::Round(area.x),
                                  Math::Round(area.y), Math::Round(area.width), Math::Round(area.height)));
    }
    return shown;
  }
};

TEST_F(GuiTest, WhatIsDrawnInAFrameShowsInThatFrameAlone) {
  const Weak<Painter> painter = Spawn<Painter>();
  int points = 0;
  painter->draw = [&] {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    Gui::Box({10, height - 35, width - 20, 60});
    Gui::Label({20, height - 30, width, 150}, fmt::format("Points: {}", points));
  };
  // On a screen 720 high the box starts 685 down, so its lower edge reads back as 720 - 685 - 60 =
  // -25.
  RunFrames();
  // From the top-left corner: a bar along the bottom, partly below it.
  EXPECT_THAT(Shown(), ElementsAre("Box '' 10,-25 1260x60", "Label 'Points: 0' 20,-120 1280x150"));

  points = 3;
  Screen::SetSize(1600, 720);
  RunFrames();
  EXPECT_THAT(Shown(), ElementsAre("Box '' 10,-25 1580x60", "Label 'Points: 3' 20,-120 1600x150"));

  painter->draw = [] {
    Gui::Label({0, 0, 200, 50}, "first");
    Gui::Box({0, 100, 200, 50}, "second");
  };
  RunFrames();
  EXPECT_THAT(Shown(), ElementsAre("Label 'first' 0,670 200x50", "Box 'second' 0,570 200x50"));
  // The point is the middle of the second box: a drawing takes no pointer hits.
  EXPECT_TRUE(Pointers::HitsAt({100, 595}).empty());

  painter->draw = nullptr;
  RunFrames();
  EXPECT_THAT(Shown(), ElementsAre());
}

}  // namespace
}  // namespace pelluna
