#include <gtest/gtest.h>

#include "client/shell/followers/KeepOffHud.h"
#include "client/shell/followers/UIObjectFollower.h"
#include "core/math/Rect.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "tests/client/shell/HudFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/social/chat/ChatBubble.h"
#include "world/social/players/OtherPlayerDetailsPanel.h"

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

// A line said over a pet whose owner's bubble is open beside it keeps off that bubble, which is drawn over every line,
// wherever it stands among them.
TEST_F(BubblePlaceTest, ALineKeepsOffTheBubbleOfWhoOwnsAnotherPet) {
  const auto owners = Instantiate(Resources::Load<Template>("UI/Controls/OtherPlayerPanel/OtherPlayerPanel"), canvas);
  Destroy(owners->GetComponent<OtherPlayerDetailsPanel>());
  RunFrames();
  owners->SetActive(true);
  const auto otherHead = content.Instantiate("{position: [0.5, 0.2, 10]}");
  owners->GetComponent<UIObjectFollower>()->SetUIProperties(otherHead, canvas->GetComponent<Canvas>(), {});
  for (const bool first : {false, true}) {
    if (first) owners->SetSiblingIndex(0);
    Say({0, 0, 10});
    RunFrames();
    const Rect theirs = KeepOffHud::AreaIn(*canvas, *UiRect::Of(owners));
    ASSERT_TRUE(theirs.Overlaps(Rect(-20, -20, 40, 40))) << "it stands over the head where the line is wanted";
    EXPECT_FALSE(Shown().Overlaps(theirs))
        << (first ? "before the line: " : "after the line: ") << "line " << Shown().x << " " << Shown().y << " "
        << Shown().width << " " << Shown().height << ", bubble " << theirs.x << " " << theirs.y << " " << theirs.width
        << " " << theirs.height;
  }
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

// A line that makes way aside, past a piece of the HUD over its pet's head and the pet's tall body below it, points
// its tail at the head from the edge that faces it, not straight down at whoever stands under the bubble; mirrored too.
TEST_F(BubblePlaceTest, ALineMovedAsidePointsItsTailAtItsSpeaker) {
  const auto pet = content.Instantiate("{position: [0, -1.5, 10]}");
  pet->AddComponent<MeshRenderer>()->SetMesh(content.MakeAsset<Mesh>("{box: [1, 3, 1]}"));
  bubble->speaker = pet;
  Add("{rect: {at: Top, size: [100, 340], margin: 0}, GUIStackElement: TopBar, Panel: {color: white}}");
  Ui::Settle();
  const auto inCanvas = [&](const Weak<SceneObject>& object) {
    std::vector<Vector2> points;
    for (const Vector3& corner : UiRect::Of(object)->WorldCorners())
      points.push_back(canvas->InverseTransformPoint(corner).XY());
    return points;
  };
  for (const bool mirrored : {false, true}) {
    const Vector3 scale = bubble->Object()->LocalScale();
    bubble->Object()->SetLocalScale({mirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    Say({0, 0, 10});
    const Rect line = Shown();
    ASSERT_GT(std::abs(line.Center().x), line.width / 2) << "the line went aside, clear of the piece over the head";
    const std::vector<Vector2> body = inCanvas(bubble->Object()->FindChild("Body"));
    const Rect drawn = Rect::FromMinMax(Vector2::Min(body[0], body[2]), Vector2::Max(body[0], body[2]));
    const auto outside = [&](Vector2 point) {
      return (point - Vector2::Max(drawn.Min(), Vector2::Min(point, drawn.Max()))).Magnitude();
    };
    // The tail is a square turned on its corner, drawn over the edge of the body: the corner that stands out furthest
    // past the body is its tip.
    const std::vector<Vector2> tail = inCanvas(bubble->Object()->FindChild("Tail"));
    Vector2 middle;
    for (const Vector2& corner : tail) middle += corner / 4;
    const Vector2 tip = *std::ranges::max_element(tail, {}, outside);
    const Vector2 pointing = (tip - middle).Normalized(), toHead = (Vector2() - middle).Normalized();
    EXPECT_GT(Vector2::Dot(pointing, toHead), std::cos(20 * 3.14159265f / 180))
        << (mirrored ? "mirrored: " : "") << "tail at " << middle.x << " " << middle.y << " points " << pointing.x
        << " " << pointing.y;
    EXPECT_GT(outside(tip), 10) << "its tip stands out past the body";
  }
}

// The bubble of who owns another pet, moved aside off a piece of the HUD over the pet's head, points its tail at the
// head as a line does, so that the player sees whose it is.
TEST_F(BubblePlaceTest, AnOwnersBubbleMovedAsidePointsItsTailAtThePetsHead) {
  const auto pet = content.Instantiate("{position: [0, -1.5, 10]}");
  pet->AddComponent<MeshRenderer>()->SetMesh(content.MakeAsset<Mesh>("{box: [1, 3, 1]}"));
  const auto owners = Instantiate(Resources::Load<Template>("UI/Controls/OtherPlayerPanel/OtherPlayerPanel"), canvas);
  // Only where it stands is looked at here, not who it shows.
  Destroy(owners->GetComponent<OtherPlayerDetailsPanel>());
  RunFrames();
  owners->SetActive(true);
  const auto follower = owners->GetComponent<UIObjectFollower>();
  follower->SetUIProperties(head, canvas->GetComponent<Canvas>(), {});
  follower->bearer = pet;
  Add("{rect: {at: Top, size: [100, 340], margin: 0}, GUIStackElement: TopBar, Panel: {color: white}}");
  head->SetPosition({0, 0, 10});
  RunFrames(2);
  Ui::Settle();
  RunFrames();
  const auto inCanvas = [&](const Weak<SceneObject>& object) {
    std::vector<Vector2> points;
    for (const Vector3& corner : UiRect::Of(object)->WorldCorners())
      points.push_back(canvas->InverseTransformPoint(corner).XY());
    return points;
  };
  const std::vector<Vector2> body = inCanvas(owners->FindChild("Body"));
  const Rect drawn = Rect::FromMinMax(Vector2::Min(body[0], body[2]), Vector2::Max(body[0], body[2]));
  ASSERT_GT(std::abs(drawn.Center().x), drawn.width / 2) << "the bubble went aside, clear of the piece over the head";
  const auto outside = [&](Vector2 point) {
    return (point - Vector2::Max(drawn.Min(), Vector2::Min(point, drawn.Max()))).Magnitude();
  };
  const Weak<SceneObject> tailObject = owners->FindChild("Tail");
  ASSERT_TRUE(tailObject) << "it has a tail";
  const std::vector<Vector2> tail = inCanvas(tailObject);
  Vector2 middle;
  for (const Vector2& corner : tail) middle += corner / 4;
  const Vector2 tip = *std::ranges::max_element(tail, {}, outside);
  const Vector2 pointing = (tip - middle).Normalized(), toHead = (Vector2() - middle).Normalized();
  EXPECT_GT(Vector2::Dot(pointing, toHead), std::cos(20 * 3.14159265f / 180))
      << "tail at " << middle.x << " " << middle.y << " points " << pointing.x << " " << pointing.y;
  EXPECT_GT(outside(tip), 10) << "its tip stands out past the body";
}

}  // namespace
}  // namespace pelluna
