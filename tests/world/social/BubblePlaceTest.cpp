#include <gtest/gtest.h>

#include "core/math/Rect.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "tests/client/shell/HudFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

/// A pet's speech bubble on the HUD's canvas, over a head that the camera sees from the origin, looking ahead.
class BubblePlaceTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    content.Instantiate("{tag: MainCamera, Camera: {}}");
    head = SceneObject::Create("Head");
    bubble = Instantiate(Resources::Load<Template>("UI/Controls/SpeechBubble"), canvas)->GetComponent<ChatBubble>();
    bubble->transformToFollow = head;
    bubble->FindInChildren<Label>(Inactive::Include)->SetText(String("Who wants to play?"));
  }

  /// Shows the line over the head at `at` and lets it be laid out at its size and placed.
  void Say(Vector3 at) {
    head->SetPosition(at);
    bubble->FinalizeChatMessage();
    RunFrames(2);
    Ui::Settle();
  }

  /// Where the bubble shows, in the canvas's space.
  Rect Shown() const {
    std::optional<Rect> box;
    for (const Vector3& corner : UiRect::Of(bubble->Object())->WorldCorners()) {
      const Vector3 local = canvas->InverseTransformPoint(corner);
      const Rect point(local.x, local.y, 0, 0);
      box = box ? box->Union(point) : point;
    }
    return *box;
  }

  Rect Screen() const { return UiRect::Of(canvas)->Area(); }

  Weak<SceneObject> head;
  Weak<ChatBubble> bubble;
};

TEST_F(BubblePlaceTest, ABubbleStandsOverItsPetUnlessTheHudOrTheScreensEdgeIsInTheWay) {
  Say({0, 0, 10});
  EXPECT_EQ(bubble->Object()->LocalPosition(), Vector3(0, 0, 0)) << "in the middle, where the pet's head is seen";

  const auto bar = Add("{rect: {at: Top, height: 300, margin: 0}, GUIStackElement: TopBar, Panel: {color: white}}");
  Ui::Settle();
  const Rect barArea = stack->ShownAreas(canvas).at(0);
  Say({0, 2, 10});
  EXPECT_LE(Shown().YMax(), barArea.y) << "under the bar along the top";
  EXPECT_NEAR(Shown().Center().x, 0, 0.5f) << "straight down, the shortest way";

  bar->SetActive(false);
  Say({9.8f, 0, 10});
  EXPECT_LE(Shown().XMax(), Screen().XMax()) << "in from the right edge";
  EXPECT_GE(Shown().XMax(), Screen().XMax() - 20);
}

// Where the HUD leaves no room, the line still shows whole on the screen; a pet behind the camera shows none.
TEST_F(BubblePlaceTest, ABubbleStaysOnTheScreenWhereNoRoomIsLeftAndOffItForAPetBehindTheCamera) {
  Add("{rect: {}, GUIStackElement: ItemDock, Panel: {color: white}}");
  Say({9.8f, 5, 10});
  EXPECT_TRUE(Shown().x >= Screen().x && Shown().XMax() <= Screen().XMax() && Shown().y >= Screen().y &&
              Shown().YMax() <= Screen().YMax())
      << Shown().x << " " << Shown().y << " " << Shown().width << " " << Shown().height;

  Say({0, 0, -10});
  EXPECT_FALSE(Shown().Overlaps(Screen())) << Shown().x << " " << Shown().y;
  Say({3, 1, -0.5f});
  EXPECT_FALSE(Shown().Overlaps(Screen())) << Shown().x << " " << Shown().y;
}

// A line said beside a name in the world keeps off it, as it keeps off the HUD.
TEST_F(BubblePlaceTest, ABubbleKeepsOffTheNamesInTheWorld) {
  const auto bearer = SceneObject::Create("Bearer");
  bearer->SetPosition({0.3f, 0, 10});
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Finn McGold, position: [0, 0.4, 0]}", bearer);
  Say({0, 0, 10});
  const Weak<Camera> camera = Camera::Main();
  const Rect pixels = camera->PixelRect();
  const Vector2 size = Screen().Size();
  const Rect text = name->GetComponent<Label>()->TextArea();
  std::optional<Rect> words;
  for (const Vector2 corner : {text.Min(), text.Max()}) {
    const Vector3 at = camera->WorldToViewportPoint(name->TransformPoint({corner.x, corner.y, 0}));
    const Rect point(at.x * size.x - size.x / 2, at.y * size.y - size.y / 2, 0, 0);
    words = words ? words->Union(point) : point;
  }
  ASSERT_GT(pixels.width, 0);
  const Rect bubbleArea = Shown();
  EXPECT_TRUE(bubbleArea.XMax() + 8 <= words->x || words->XMax() + 8 <= bubbleArea.x ||
              bubbleArea.YMax() + 8 <= words->y || words->YMax() + 8 <= bubbleArea.y)
      << "bubble " << bubbleArea.x << " " << bubbleArea.y << " " << bubbleArea.width << " " << bubbleArea.height
      << ", name " << words->x << " " << words->y << " " << words->width << " " << words->height;
}

// A longer line in the same bubble is placed at its own size as it shows, not at the size of the line before.
TEST_F(BubblePlaceTest, ANewLineIsPlacedAtItsOwnSizeFromItsFirstFrame) {
  bubble->FindInChildren<Label>(Inactive::Include)->SetText(String("Hi"));
  Say({9.8f, 0, 10});
  bubble->FindInChildren<Label>(Inactive::Include)->SetText(String("Who wants to come and play by the fountain?"));
  bubble->FinalizeChatMessage();
  Ui::Settle();
  EXPECT_LE(Shown().XMax(), Screen().XMax()) << "in from the right edge at once";
}

}  // namespace
}  // namespace pelluna
