/*
 * Tests the panel that shows how far a pet has grown and how full its bonus meter is. SetAvatar
 * takes the counts before and after, works out old and new shares, and starts a timed show that
 * fills the meters and then removes the panel. The tests check the shares at once and the bars
 * after set times, so they depend on the panel's timing. Two more tests place the panel by hand,
 * to check that it stays on the screen and beneath the HUD.
 */
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/pets/growth/BabyGrowth.h"

namespace pelluna {
namespace {

/// The real growth panel, for a species that asks 10 tasks of a baby and 20 of a kid.
class BabyGrowthTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    panel = content.Instantiate("{from: UI/Controls/AdoptionCenter/BabyGrowthPanel}")->GetComponent<BabyGrowth>();
    // It follows the pet's head, and ends with it.
    head = SceneObject::Create("Head");
    panel->resizeOnZoom = false;
    panel->SetUIProperties(head, nullptr, {});
    pet = MakePet(2);
    pet->avatar = New<PlxAvatar>();
    pet->avatar->babyTasks = 10;
    pet->avatar->kidTasks = 20;
  }

  bool Shown(std::string_view part) const { return panel->Object()->FindChild(part)->IsActiveSelf(); }
  float Fill(std::string_view meter) const { return panel->Object()->FindChild(meter)->GetComponent<Image>()->Fill(); }

  TestContent content;
  Weak<SceneObject> head;
  Weak<BabyGrowth> panel;
  Ref<PlxPlayerAvatar> pet;
};

TEST_F(BabyGrowthTest, ABonusThatComesFullCircleCountsOneTaskLessBeforeAndFillsFromWhereItWas) {
  pet->state = PlxAvatar::STATE_BABY;
  pet->babyTasks = 5;
  // The bonus goes round in 15s: 14 gives 14/15, and 16 is one past a full round, so 1/15. The
  // growth counts are equal at 5, yet the old share is 4/10, since a completed bonus is shown as
  // bringing one task itself.
  panel->SetAvatar(5, 5, 14, 16, pet);
  EXPECT_TRUE(panel->BonusGrowthComplete());
  EXPECT_FLOAT_EQ(panel->OldBonusValue(), 14.0f / 15);
  EXPECT_FLOAT_EQ(panel->NewBonusValue(), 1.0f / 15);
  EXPECT_FLOAT_EQ(panel->OldValue(), 0.4f);
  EXPECT_FLOAT_EQ(panel->NewValue(), 0.5f);
  EXPECT_TRUE(Shown("Pivot/Bonus"));
  EXPECT_TRUE(Shown("Pivot/Growth"));
  // Before any time has run, the bars stand at the old shares, from where the show will move them.
  EXPECT_FLOAT_EQ(Fill("Pivot/Bonus/Bar/Fill"), 14.0f / 15);
  EXPECT_FLOAT_EQ(Fill("Pivot/Growth/Bar/Fill"), 0.4f);
}

TEST_F(BabyGrowthTest, NothingNewShowsNoMetersYetThePanelComesAndGoes) {
  pet->state = PlxAvatar::STATE_BABY;
  pet->babyTasks = 3;
  // Equal counts before and after leave both meters hidden, but the panel still lives out its
  // time: it is there after 8 seconds and gone by 10.
  panel->SetAvatar(3, 3, 7, 7, pet);
  EXPECT_FALSE(panel->BonusGrowthComplete());
  EXPECT_FALSE(Shown("Pivot/Bonus"));
  EXPECT_FALSE(Shown("Pivot/Growth"));
  RunSeconds(8);
  EXPECT_TRUE(panel);
  RunSeconds(2);
  EXPECT_FALSE(panel);
}

TEST_F(BabyGrowthTest, EachStageShowsItsOwnLookAndCounts) {
  struct Case {
    int state;
    bool baby, kid;
    float share;
  };
  pet->babyTasks = 4;
  pet->kidTasks = 5;
  // A baby at 4 of 10 tasks gives 0.4 and a kid at 5 of 20 gives 0.25. An adult shows neither look
  // and keeps the kid's share.
  for (const Case& c : {Case{PlxAvatar::STATE_BABY, true, false, 0.4f}, Case{PlxAvatar::STATE_KID, false, true, 0.25f},
                        Case{PlxAvatar::STATE_ADULT, false, false, 0.25f}}) {
    pet->state = static_cast<int16_t>(c.state);
    panel->SetAvatar(0, 0, 0, 0, pet);
    EXPECT_EQ(Shown("Pivot/Baby"), c.baby) << c.state;
    EXPECT_EQ(Shown("Pivot/Child"), c.kid) << c.state;
    EXPECT_FLOAT_EQ(panel->NewValue(), c.share) << c.state;
  }
}

TEST_F(BabyGrowthTest, AfterAWrapTheBonusRunsUpToFullBeforeTheHeartsAndThenToItsNewShare) {
  pet->state = PlxAvatar::STATE_BABY;
  pet->babyTasks = 6;
  panel->SetAvatar(5, 6, 14, 16, pet);
  // Five seconds in, the bonus bar has run from 14/15 up to full and the hearts are out. It must
  // not fall straight to 1/15, which would look like a loss.
  RunSeconds(3.5f + 1.5f);
  EXPECT_FLOAT_EQ(Fill("Pivot/Bonus/Bar/Fill"), 1);
  EXPECT_TRUE(Shown("Pivot/Hearts"));
  // By 9.7 seconds the hearts are gone, the bonus stands at the 1/15 left over from 16, and growth
  // has reached 6 of 10.
  RunSeconds(1.5f + 3.2f);
  EXPECT_FALSE(Shown("Pivot/Hearts"));
  EXPECT_FLOAT_EQ(Fill("Pivot/Bonus/Bar/Fill"), 1.0f / 15);
  EXPECT_FLOAT_EQ(Fill("Pivot/Growth/Bar/Fill"), 0.6f);
}

TEST_F(BabyGrowthTest, StaysWhollyOnTheScreenWhereTheHeadWouldPushItOffAndOtherwiseKeepsItsOffset) {
  struct Case {
    Vector2 head;
    bool moves;
  };
  const auto screen = SceneObject::Create("Screen");
  UiRect::Of(screen)->SetSize({1280, 720});
  panel->Object()->SetParent(screen, Keep::Local);
  const Weak<UiRect> rect = UiRect::Of(panel->Object());
  // Anchored at the lower left corner, the panel's position reads directly as a point on the 1280
  // by 720 screen.
  rect->SetAnchors({0, 0}, {0, 0});
  // The panel's visible part stands this far from the head. With the head at (100, 360) its middle
  // would be at x = -156, off the left side, so the panel has to move.
  panel->SetUIPivot({-256, -128});
  const Weak<UiRect> pivot = panel->Pivot();
  // Above the top edge as in the crib's close-up, and past each side; in the middle it stands where it is put.
  for (const Case& c :
       {Case{{640, 820}, true}, Case{{100, 360}, true}, Case{{1270, 40}, true}, Case{{640, 400}, false}}) {
    rect->SetAnchoredPosition(c.head);
    RunFrames(1);
    const Vector2 centre = rect->AnchoredPosition() + pivot->AnchoredPosition();
    const Vector2 half = pivot->Size() * 0.5f;
    EXPECT_GE(centre.x - half.x, 0) << c.head.x << "," << c.head.y;
    EXPECT_LE(centre.x + half.x, 1280) << c.head.x << "," << c.head.y;
    EXPECT_GE(centre.y - half.y, 0) << c.head.x << "," << c.head.y;
    EXPECT_LE(centre.y + half.y, 720) << c.head.x << "," << c.head.y;
    // The panel's own position differs from the head's just when it was pushed back in. With the
    // head at (640, 400) the middle lies at (384, 272), which fits, so nothing may shift.
    EXPECT_EQ(!(rect->AnchoredPosition() == c.head), c.moves) << c.head.x << "," << c.head.y;
  }
}

// The panel goes under the HUD's canvas, beneath its pieces: the HUD comes back while a baby grows at its crib, and
// its buttons stay whole over the panel.
TEST_F(BabyGrowthTest, LiesBeneathThePiecesOfTheHud) {
  // A HUD with one button-like piece stands in for the real one. It is never passed to the panel,
  // which is given just the head to follow and has to find its place by itself.
  const auto hud = content.Instantiate(R"yaml(
    layer: UI
    Canvas:
    rect: {}
    /Homes: {rect: {}, Panel: {color: sun}}
  )yaml");
  hud->SetName("Canvas");
  const auto follower = content.Instantiate("{from: UI/Controls/AdoptionCenter/BabyGrowthPanel}");
  follower->GetComponent<BabyGrowth>()->SetUIProperties(head);
  // Once it has grown in.
  RunSeconds(3.2f);
  const Weak<SceneObject> shown = follower->FindChild("Pivot");
  // The pivot is made hittable so that it shows up in the hit test; the order could not be
  // compared otherwise.
  shown->GetComponent<Graphic>()->SetHittable(true);
  const std::optional<Rect> area = Ui::VisibleArea(shown);
  ASSERT_TRUE(area);
  std::vector<std::string> hits;
  // The hits are read from the front backwards, so Homes in first place means that it lies over
  // the panel and gets the tap at the centre of the shared area.
  for (const PointerHit& hit : Pointers::HitsAt(area->Center())) hits.push_back(hit.object->Name().Str());
  ASSERT_GE(hits.size(), 2u);
  EXPECT_EQ(hits[0], "Homes");
  EXPECT_EQ(hits[1], "Pivot");
}

}  // namespace
}  // namespace pelluna
