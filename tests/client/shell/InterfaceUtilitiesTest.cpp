/*
 * Exercises the HUD's helper functions and small widgets one behaviour at a time, from plain
 * calculations to components that move over time. Interface pieces are built from YAML under the
 * fixture's canvas with Add, while world objects such as cameras, signs and models are created
 * outside it. A component acts only as the test moves the clock with RunFrames or RunSeconds, or
 * lays out the interface with Ui::Settle, so those calls have to come before the checks that
 * depend on them. Callbacks leave their trace in the fixture's `calls`, which starts empty for
 * each test because GoogleTest builds a new fixture every time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/followers/BusyCharacter.h"
#include "client/shell/followers/UIObjectFollower.h"
#include "client/shell/pictures/SavePictureBase.h"
#include "client/shell/pictures/ScreenShot.h"
#include "client/shell/utilities/GameObjectUtility.h"
#include "client/shell/utilities/StringtUtility.h"
#include "client/shell/utilities/TextUtilities.h"
#include "client/shell/utilities/UIHelperMethods.h"
#include "client/shell/widgets/TweenReference.h"
#include "client/shell/widgets/UIScaleFit.h"
#include "core/collections/List.h"
#include "core/data/Bytes.h"
#include "core/data/Encoding.h"
#include "core/math/Vector2.h"
#include "core/object/CallbackDelegate.h"
#include "core/text/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Profile.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/client/shell/HudFixture.h"

namespace pelluna {
namespace {

using InterfaceUtilities = HudFixture;

TEST_F(InterfaceUtilities, AFitScalesItsRectangleIntoTheParentKeepingItsShapeAndAlignsIt) {
  struct Case {
    const char* keys;
    // Expected uniform scale, the smaller of the two ratios of parent to box unless maxScale is
    // lower: 200/100 = 2 against 200/50 = 4 gives 2.
    float scale;
    /// Of the fitted rectangle's middle from the parent's, in the parent's widths and heights.
    Vector2 offset;
  };
  // The parent is 200 by 200. At scale 2 the box covers 200 by 100, so aligning it to the top
  // lifts its middle by 50, which is 0.25 of the height. Capped at 1.5 it covers 150 by 75, and
  // the bottom left corner moves the middle by -25 and -62.5, or -0.125 and -0.3125.
  const Case cases[] = {
      {"rect: {size: [100, 50]}, UIScaleFit: {contentPivot: Top}", 2, {0, 0.25f}},
      {"rect: {size: [100, 50]}, UIScaleFit: {contentPivot: Center}", 2, {0, 0}},
      {"rect: {size: [100, 50]}, UIScaleFit: {contentPivot: BottomLeft, maxScale: 1.5}", 1.5f, {-0.125f, -0.3125f}},
      // A rectangle that hangs from its top edge lands in the same place.
      {"rect: {at: Top, size: [100, 50]}, UIScaleFit: {contentPivot: Top}", 2, {0, 0.25f}},
  };
  for (const Case& each : cases) {
    // Doubled braces are fmt's escape for literal ones; the single pair left in the middle takes
    // the keys, giving {rect: {size: 200}, /Box: {...}}.
    const auto parent = Add(fmt::format("{{rect: {{size: 200}}, /Box: {{{}}}}}", each.keys));
    const auto box = parent->FindChild("Box");
    int changes = 0;
    const auto fit = box->GetComponent<UIScaleFit>();
    fit->onScaleChange.Add(kNoOwner, [&](Vector3) { ++changes; });
    Ui::Settle();
    fit->Execute();
    // Running the fit again with nothing changed must not raise onScaleChange a second time, hence
    // the single change expected below.
    fit->Execute();
    EXPECT_EQ(changes, 1) << each.keys;
    EXPECT_EQ(box->LocalScale(), Vector3(each.scale, each.scale, each.scale)) << each.keys;
    Ui::Settle();
    const Rect outer = UiRect::Of(parent)->ScreenArea();
    const Rect inner = UiRect::Of(box)->ScreenArea();
    EXPECT_NEAR((inner.Center().x - outer.Center().x) / outer.width, each.offset.x, 1e-3f) << each.keys;
    EXPECT_NEAR((inner.Center().y - outer.Center().y) / outer.height, each.offset.y, 1e-3f) << each.keys;
    // The box is half as wide as its parent before scaling, so its share of the width is scale /
    // 2.
    EXPECT_NEAR(inner.width / outer.width, each.scale / 2, 1e-3f) << each.keys;
    Destroy(parent);
  }
}

TEST_F(InterfaceUtilities, Ordinals) {
  // One reads "Next" instead of a number. 11 to 13 and 111 take "th" although they end in 1, 2 or
  // 3, whereas 21, 22 and 101 follow their last digit.
  const List<int> numbers{1, 2, 3, 4, 11, 12, 13, 21, 22, 101, 111};
  EXPECT_EQ(Text::Join(" ", numbers.Select(&StringtUtility::AddOrdinal)),
            "Next 2nd 3rd 4th 11th 12th 13th 21st 22nd 101st 111th");
}

TEST_F(InterfaceUtilities, ObjectsAreFoundActiveFromTheTopAndDestroyedByTheirOwnLevel) {
  // Height is ignored: 3 across and 4 deep make 5, despite the 12 between the two y values. The
  // path below does count height, 5 for its first leg and 2 for its second, and a single point has
  // no length.
  EXPECT_EQ(GameObjectUtility::GetXZDistance({0, 5, 0}, {3, -7, 4}), 5);
  EXPECT_EQ(GameObjectUtility::GetPathTotalDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
  EXPECT_EQ(GameObjectUtility::GetPathTotalDistance({{1, 1, 1}}), 0);

  const auto root = content.Instantiate("{/A: {active: false, /Key: {}}, /B: {/Key: {/Deep: {}}}, /C: {}}");
  EXPECT_EQ(GameObjectUtility::FindChild(root, "Key"), root->FindChild("B/Key")) << "past an inactive branch";
  EXPECT_EQ(GameObjectUtility::FindChild(root, root->Name()), root);
  EXPECT_FALSE(GameObjectUtility::FindChild(nullptr, "Key"));

  // The list names the children to spare, so A and B go with all they hold and C stays. The
  // children are counted after a frame has run.
  GameObjectUtility::DestroyChildrens(root, {root->FindChild("C")});
  RunFrames(1);
  EXPECT_EQ(root->ChildCount(), 1);
  EXPECT_TRUE(root->FindChild("C"));
}

TEST_F(InterfaceUtilities, KeywordsAreFilledInTwoSteps) {
  const auto apple = New<PlxItem>();
  apple->name = "Apple";
  // The bar closes each call's text, so `calls` shows how many times the callback ran as well as
  // what it was given. It runs twice: first with the name filled in and the item's keywords still
  // in brackets, then with "an Apple" in their place.
  const CallbackDelegate<String> note{kNoOwner, [&](const String& text) { calls += fmt::format("{}|", text); }};
  TextUtilities::SubstituteKeywords(BaseController::GetSessionContext(), "[call_name]: [a_an] [selected_item]", apple,
                                    note);
  EXPECT_EQ(calls, "Missing Nickname: [a_an] [selected_item]|Missing Nickname: an Apple|");
}

TEST_F(InterfaceUtilities, ATypedPictureNameStaysInTheAlbum) {
  Spawn<ScreenShot>()->TakeSnapShot(New<Texture>(4, 4), "../..\\{0}my./.pet");
  RunFrames(2);
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->contentText, RootConst::msg_MobileScreenshotSuccess);
  // Dots, slashes, the backslash and braces are dropped from the typed name, leaving "0mypet"
  // before the appended "1.png". Without that, the leading "../.." could lead out of the album
  // folder.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Profile::PicturesFolder()) / "Pelluna" / "0mypet1.png"));
}

TEST_F(InterfaceUtilities, TheStampIsAPngTextChunk) {
  // The stamp is appended after the bytes passed in. A PNG chunk follows: the big-endian length of
  // the text alone, the chunk type, the text and a checksum over type and text.
  EXPECT_EQ(Hex::EncodeLower(SavePictureBase::StampPNG("abc", Bytes{1, 2})),
            "0102"
            "00000003"
            "74455874"
            "616263"
            "fc859b88");
}

TEST_F(InterfaceUtilities, APanelSlidesInAndStaysForItsTime) {
  const auto panel = Spawn<TweenReference>();
  panel->AnimateIn(Note<Weak<SceneObject>>('d'), 0, 3);
  // At 4.9 seconds the panel still has to be at rest; by 6 seconds it is back where it began and
  // the callback has run exactly once.
  RunSeconds(4.9f);
  EXPECT_EQ(panel->Object()->LocalPosition().y, -210);
  RunSeconds(1.1f);
  EXPECT_EQ(calls, "d");
  EXPECT_EQ(panel->Object()->LocalPosition().y, 0);
}

TEST_F(InterfaceUtilities, ASlidingPanelLetsTapsThroughToWhatItPassesOver) {
  const auto close = Add("{rect: {size: 100}, Image: {}}");
  const auto panel =
      Add("{rect: {size: 300}, Image: {}, TweenReference: {endPos: -40}}")->GetComponent<TweenReference>();
  // Both rectangles share this middle. The panel reaches 150 units from its own middle and moves
  // only 40, so it covers the point throughout, and a changed hit can only come from its letting
  // taps through while it slides.
  const Vector2 middle = UiRect::Of(close)->ScreenArea().Center();
  RunFrames(1);
  ASSERT_EQ(Pointers::TopHitAt(middle).object, panel->Object());
  panel->AnimateIn({}, 0, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(Pointers::TopHitAt(middle).object, close) << "sliding in";
  RunSeconds(0.6f);
  EXPECT_EQ(Pointers::TopHitAt(middle).object, panel->Object()) << "at rest";
  RunSeconds(2);
  EXPECT_EQ(Pointers::TopHitAt(middle).object, close) << "sliding out";
}

TEST_F(InterfaceUtilities, FollowersKeepToTheirObjectAndEndWithIt) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto target = content.Instantiate("position: [0, -1, 10]");
  const auto label = Add("{rect: {size: 40}, UIObjectFollower: {}}")->GetComponent<UIObjectFollower>();
  const auto sign = content.Instantiate("from: UI/Controls/BusyCharacter")->GetComponent<BusyCharacter>();
  label->SetUIProperties(target);
  sign->SetReferencePosition(target);
  // Resizing after the label has been given its target checks that it is placed by the current
  // screen, whose middle is 1280 by 720.
  Screen::SetSize(2560, 1440);
  RunFrames(3);
  EXPECT_LT(Vector2::Distance(UiRect::Of(label->Object())->ScreenArea().Center(), {1280, 720}), 0.5f);
  EXPECT_EQ(sign->Object()->Position().z, 10);
  Destroy(target);
  RunFrames(2);
  // Both handles are weak and turn false once their objects are gone, so this holds only if the
  // label and the sign have both ended with the target.
  EXPECT_FALSE(label || sign);
}

TEST_F(InterfaceUtilities, AModelIsMeasuredWholeBeforeItIsShown) {
  const auto box = [](const Weak<SceneObject>& object) {
    MeshData data;
    // Three corners are enough to span a box one unit wide, high and deep, standing on y = 0.
    data.positions = {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {0.5f, 0, -0.5f}};
    data.submeshes = {{0, 1, 2}};
    object->AddComponent<MeshRenderer>()->SetMesh(New<Mesh>(data));
  };
  const auto tree = SceneObject::Create("Tree");
  box(tree);
  const auto crown = SceneObject::Create("Crown", tree);
  crown->SetLocalPosition({0, 1, 0});
  box(crown);
  // Measuring must work while the model is inactive. The tree covers heights 0 to 1 and the crown,
  // raised by 1, covers 1 to 2, which makes 2.
  tree->SetActive(false);
  const Bounds bounds = UIHelperMethods::Get3dObjectBounds(tree);
  EXPECT_FLOAT_EQ(bounds.Size().y, 2);
  const auto panel = SceneObject::Create("Panel")->AddComponent<UiRect>();
  panel->SetSize({200, 100});
  // The tighter side decides: 200 / 1 across and 100 / 2 upwards, so 50.
  EXPECT_FLOAT_EQ(UIHelperMethods::GetScalingFactor(panel, bounds), 50);
}

TEST_F(InterfaceUtilities, AModelWhoseRootDrawsNothingIsMeasuredByItsPartsWhereverItStands) {
  const auto toy = SceneObject::Create("Toy");
  // Far from the world's origin, a box that wrongly took in the origin would be about 2000 high
  // instead of 1. The body spans -2000 to -1999, with its centre at -1999.5.
  toy->SetPosition({6, -2000, 8});
  const auto body = SceneObject::Create("Body", toy);
  MeshData data;
  data.positions = {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {0.5f, 0, -0.5f}};
  data.submeshes = {{0, 1, 2}};
  body->AddComponent<MeshRenderer>()->SetMesh(New<Mesh>(data));
  toy->SetActive(false);
  const Bounds bounds = UIHelperMethods::Get3dObjectBounds(toy);
  EXPECT_FLOAT_EQ(bounds.Size().x, 1);
  EXPECT_FLOAT_EQ(bounds.Size().y, 1);
  EXPECT_FLOAT_EQ(bounds.center.y, -1999.5f);
  // Nothing drawn at all is an empty box.
  EXPECT_EQ(UIHelperMethods::Get3dObjectBounds(SceneObject::Create("Nothing")).Size(), Vector3::Zero());
}

TEST_F(InterfaceUtilities, ASignStepsThroughItsPicturesAndBeginsAgainAtItsCycle) {
  // Five pictures are listed but max_cycle is 4, so the fifth is never due and the first follows
  // the fourth.
  const auto sign = content.Instantiate(
      "{SpriteRenderer: {}, demoSpriteBlink: {sprite_mesh: ., max_cycle: 4, "
      "text_sprite: [Kit/Icons/Up, Kit/Icons/Right, Kit/Icons/Down, Kit/Icons/Left, Kit/Icons/Plus]}}");
  const auto shown = [&] { return sign->GetComponent<SpriteRenderer>()->sprite; };
  std::vector<Ref<Sprite>> seen;
  // Half a step past each of its steps, every half second.
  RunSeconds(0.25f);
  for (int step = 0; step < 6; ++step) {
    RunSeconds(0.5f);
    seen.push_back(shown());
  }
  ASSERT_TRUE(seen[0]);
  const std::vector<Ref<Sprite>> cycle{seen[0], seen[1], seen[2], seen[3], seen[0], seen[1]};
  EXPECT_EQ(seen, cycle);
  // The comparison with the cycle would also pass if the picture never changed, so neighbours, and
  // the last against the first, must differ as well.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[2], seen[3]);
  EXPECT_NE(seen[0], seen[3]);
}

TEST_F(InterfaceUtilities, ACloudCameraKeepsTheWholePanelAndItsMarginInView) {
  const auto sky = content.Instantiate(R"yaml(
    CloudPanelWorldSpace: {cloudPanel: Clouds, panelcamer: Lens, boundary: 0.4}
    /Clouds: {SpriteRenderer: {sprite: Kit/Icons/Plus, size: [4, 2]}}
    /Lens: {position: [0, 0, -5], Camera: {orthographic: true}}
  )yaml");
  // An orthographic size is half the height in view. The panel's height of 2 plus 0.4 gives 1.2,
  // enough from an aspect of 2 upwards. At 1280 by 720 the size grows to 1.35, showing 2.7 by 4.8,
  // which is the panel's width of 4 enlarged by the same 1.2.
  const auto lens = sky->FindChild("Lens")->GetComponent<Camera>();
  // Narrower than the panel, the screen needs the width to fit; wider, the height.
  for (const auto& [width, height, size] : {std::tuple{1280, 720, 2 / (1280.0f / 720) * 2.4f * 0.5f},
                                            {1600, 720, 1.2f},
                                            {1440, 720, 1.2f},
                                            {720, 720, 2.4f}}) {
    Screen::SetSize(width, height);
    RunFrames(2);
    EXPECT_FLOAT_EQ(lens->orthographicSize, size) << width << "x" << height;
  }
}

TEST_F(InterfaceUtilities, AFaceTurnsAboutTheUprightTowardsThePointer) {
  using namespace input_event;
  // Odd sizes put the true middle at 640.5 by 360.5. Measured from there, the straight right and
  // straight down cases would be off by about 0.3 degrees, far beyond the tolerance.
  Screen::SetSize(1281, 721);
  const auto flower = content.Instantiate("{FaceMouse: {yOffset: 90}}");
  // The middle is taken in whole pixels, at 640 by 360.
  for (const auto& [x, y, yaw] : {std::tuple{740.0f, 460.0f, 45.0f},
                                  {540.0f, 460.0f, 315.0f},
                                  {740.0f, 360.0f, 90.0f},
                                  {640.0f, 260.0f, 180.0f}}) {
    // The yaw is yOffset less the pointer's angle from the middle, counted from the right and
    // wrapped into 0 to 360. Up and to the left is 135 degrees, so 90 - 135 = -45 reads as 315.
    Input::Post(MouseMoved{{x, y}});
    RunFrames(2);
    EXPECT_NEAR(flower->EulerAngles().y, yaw, 1e-3f) << x << "," << y;
  }
}

}  // namespace
}  // namespace pelluna
