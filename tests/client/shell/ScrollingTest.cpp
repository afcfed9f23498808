/*
 * Checks the scrolling components on lists and rows built from inline descriptions: pagers that
 * snap, lists that scroll by themselves or stay at their end, nested lists, and sizes that follow
 * content. Input comes from driver steps or direct calls, and the outcome is mostly read from the
 * scroll view's normalised position, where 0 is the start of a row, while 1 is the top of a list
 * and 0 its end. Layout and snapping take effect as frames pass, so a test steps the driver after
 * building a list and again after changing it.
 */
#include <gtest/gtest.h>

#include "client/shell/dragging/DragHandlerBase.h"
#include "client/shell/scrolling/AutoScrollToEnd.h"
#include "client/shell/scrolling/HorizontalScrollSnap.h"
#include "client/shell/scrolling/LayoutPreferredParentSize.h"
#include "client/shell/scrolling/ScaleByContentChildren.h"
#include "client/shell/scrolling/ScrollButtonList.h"
#include "client/shell/scrolling/SetPage.h"
#include "client/shell/scrolling/SetScrollPosition.h"
#include "client/shell/scrolling/UIScrollKeepAtBottom.h"
#include "client/shell/scrolling/UIScrollRect.h"
#include "client/shell/scrolling/VerticalScrollSnap.h"
#include "core/math/Vector2.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/client/shell/HudFixture.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

/// A tile that follows the pointer once it may, and looks for a target when it is let go.
class TestTile : public DragHandlerBase<PlxItem> {
 public:
  // The tile carries no item, so only the making, moving and removing of its copy are put to the
  // test.
  Ref<PlxItem> GetData() override { return nullptr; }
  // Opens the base class's copy to the test; the handle turns false once the copy is destroyed.
  Weak<SceneObject> Copy() const { return cloneToDrag; }

 private:
  bool CanBeDragged() override { return true; }
  Weak<SceneObject> GetInstantiatedCloneTemplate() override { return SceneObject::Create("Copy"); }
  // Agrees to the drag only when the base class has marked the tile ready, so a pointer that has
  // not been held long enough makes no copy.
  bool OnHandlerDrag(const Ref<PointerEvent>&) override { return readyToDrag; }
  void OnHandlerEndDrag(const Ref<PointerEvent>&) override {}
};

class Scrolling : public HudFixture {
 protected:
  // Drags between two screen points over the given time, then lets a second and a half pass so
  // that snapping has finished before the test reads a position. The speed matters: the same
  // distance can be a swipe or a slow drag.
  void Drag(const char* from, const char* to, float seconds) {
    JourneyStep::Run(driver, fmt::format("drag {} to {} for {}", from, to, seconds));
    driver.Advance(1.5f);
  }

  Driver driver{{.name = "scrolling"}};
};

TEST_F(Scrolling, APagerTakesASwipeAsOneStepAndOtherwiseRestsOnTheNearestPage) {
  const auto pager = Add(R"(
from: Kit/ScrollRow
spacing: 0
rect: {size: [1000, 300]}
HorizontalScrollSnap: {nextButton: Next, previousButton: Previous, bulletsContainer: Dots/Row}
/Viewport/Content/Page$n: {each: 4, Image: {}}
/Next: {from: Kit/Button, text: Next, at: TopRight, offset: [0, 100]}
/Previous: {from: Kit/Button, text: Previous, at: TopLeft, offset: [0, 100]}
/Dots: {rect: {at: Bottom, pivot: Top, size: [300, 60]}, /Row: {RowLayout: {}, /Dot: {rect: {size: 60}, Toggle: {}, PointerTrigger: {}}}}
)")
                         ->GetComponent<HorizontalScrollSnap>();
  driver.Step();
  // The first page has nothing before it, so its button is hidden; the last page hides the other
  // one in the same way.
  JourneyStep::Run(driver, "see no Previous");
  // 250 pixels in a tenth of a second count as a swipe and move one page, though the distance is
  // short.
  Drag("900,360", "650,360", 0.1f);
  EXPECT_EQ(pager->CurrentIndexPosition(), 1);
  JourneyStep::Run(driver, "see Previous");
  // The same 250 pixels over a whole second are no swipe, and they fall short of the halfway mark,
  // so the pager goes back to page 1.
  Drag("900,360", "650,360", 1);
  EXPECT_EQ(pager->CurrentIndexPosition(), 1);
  // Four pages rest at 0, 1/3, 2/3 and 1, so index 1 is a third of the way.
  EXPECT_NEAR(pager->GetComponent<ScrollView>()->HorizontalPosition(), 1 / 3.0f, 0.001f);
  // Slow again, but 700 pixels go past the halfway mark, and the nearest page is now the next one.
  Drag("1000,360", "300,360", 1);
  EXPECT_EQ(pager->CurrentIndexPosition(), 2);
  // Dots are counted from 1 in the step and pages from 0 in the pager, so the fourth dot leads to
  // index 3.
  JourneyStep::Run(driver, "tap Dot #4");
  EXPECT_EQ(pager->CurrentIndexPosition(), 3);
  JourneyStep::Run(driver, "see no Next");
  JourneyStep::Run(driver, "tap Previous");
  EXPECT_EQ(pager->CurrentIndexPosition(), 2);
  // This tap also proves that the button has come back after the last page was left.
  JourneyStep::Run(driver, "tap Next");
}

TEST_F(Scrolling, AWheelCountsActiveChildrenAndReportsFromTheLast) {
  const auto wheel = Add("{from: Kit/ScrollList, rect: {size: [200, 80]}, VerticalScrollSnap: {}, "
                         "/Viewport/Content/Day$n: {each: 31, Image: {}}}")
                         ->GetComponent<VerticalScrollSnap>();
  // Each report is written down with a space after it, so the final string gives both the number
  // of reports and their order.
  wheel->OnValueChanged.Add(kNoOwner,
                            [&](Weak<VerticalScrollSnap>, int position) { calls += fmt::format("{} ", position); });
  // Hides the last three of 31 days, as for a month of 28.
  for (const int day : {28, 29, 30}) wheel->Content()->Object()->Child(day)->SetActive(false);
  wheel->UpdateContentTransformChildren(30);
  driver.Step();
  // The 30 asked for lies beyond the 28 days still shown, so the wheel settles on the last of
  // them, index 27.
  EXPECT_EQ(wheel->CurrentIndexPosition(), 27);
  // There is no later day to go to, so this neither moves the wheel nor reports.
  wheel->NextElement();
  wheel->GoToElementWithoutNotify(3);
  wheel->Snaptofirst();
  driver.Advance(1);
  // The one report is that of the clamped position; none of the three calls after it added
  // another.
  EXPECT_EQ(calls, "27 ");
  EXPECT_NEAR(wheel->GetComponent<ScrollView>()->VerticalPosition(), 1, 0.001f);
}

TEST_F(Scrolling, APagerCountsAgainOnlyTheChildrenOfAContentThatItListensTo) {
  // The text is placed inside the content's own braces, so one description serves for a plain
  // content and for one that brings its own listener. Doubled braces come out of the formatting as
  // single ones.
  const auto Pager = [&](std::string_view content) {
    return Add(fmt::format("{{from: Kit/ScrollRow, rect: {{size: [400, 100]}}, HorizontalScrollSnap: {{}}, "
                           "/Viewport/Content: {{{}}}, /Viewport/Content/Page$n: {{each: 3, Image: {{}}}}}}",
                           content))
        ->GetComponent<HorizontalScrollSnap>();
  };
  const auto own = Pager("");
  const auto another = Pager("ChildrenChangedListener: {}");
  driver.Step();
  for (const auto& pager : {own, another}) {
    EXPECT_EQ(pager->ElementsLength(), 3);
    // The new page is added straight to the content, without telling the pager, so a changed count
    // can come only from the pager noticing it.
    SceneObject::Create("Page", pager->Content()->Object());
  }
  driver.Step();
  EXPECT_EQ(own->ElementsLength(), 4);
  // A content that already had a listener of its own is not followed, and its pager keeps the old
  // count of 3.
  EXPECT_EQ(another->ElementsLength(), 3);
}

TEST_F(Scrolling, AHeldTileMakesACopyUnderThePointerAndLeavesItsListStill) {
  const auto list =
      Add("{from: Kit/ScrollRow, rect: {size: [600, 200]}, /Viewport/Content/Tile$n: {each: 9, from: Kit/Tile}}");
  const auto tile = list->FindDescendant("Tile3")->AddComponent<TestTile>();
  JourneyStep::Run(driver, "grab Tile3");
  driver.Advance(0.2f);
  // After 0.2 seconds the hold is still too short; by 0.4 seconds the copy exists. The wait keeps
  // a quick swipe over a tile free to scroll the list.
  EXPECT_FALSE(tile->Copy());
  driver.Advance(0.2f);
  // An assertion rather than an expectation, because the next lines use the copy and cannot go on
  // without it.
  ASSERT_TRUE(tile->Copy());
  EXPECT_LT(Vector2::Distance(UiRect::Of(tile->Copy())->ScreenArea().Center(),
                              UiRect::Of(tile->Object())->ScreenArea().Center()),
            2);
  JourneyStep::Run(driver, "move to 400,360");
  JourneyStep::Run(driver, "release");
  // The drag belonged to the tile, so none of its movement may have reached the list.
  EXPECT_EQ(list->GetComponent<ScrollView>()->HorizontalPosition(), 0);
  // Letting go destroys the copy even though no target was found for it.
  EXPECT_FALSE(tile->Copy());
}

TEST_F(Scrolling, PageTogglesShareOneItem) {
  const auto row = Add(R"(
from: Kit/ScrollRow
rect: {size: [358, 100]}
/Viewport/Content: {RowLayout: {spacing: 0, padding: 0}, /Item$n: {each: 10, rect: {size: 100}}}
/Pattern: {active: false, Toggle: {onChanged: ToggleClick}}
/Pages: {ToggleGroup: {}, SetPage: {pagedContainer: /, template: Pattern}}
)");
  row->FindInChildren<SetPage>()->Initialize(10, 7);
  driver.Advance(0.2f);
  // A scroll range of 650 on 1000 of content leaves a view of 350, which holds three whole items.
  // Neighbouring pages share one, so they start two items apart, at 0, 2, 4, 6 and 8, which makes
  // five toggles.
  EXPECT_EQ(row->FindChild("Pages")->ChildCount(), 5);
  // The third page starts at item 4, 400 into the range of 650.
  EXPECT_NEAR(row->GetComponent<ScrollView>()->HorizontalPosition(), 400 / 650.0f, 0.001f);
}

// The element asked for comes into view, whichever way the list runs; the first one leaves the list where it is.
TEST_F(Scrolling, AJumpBringsTheElementAskedForIntoView) {
  for (const char* kit : {"Kit/ScrollList", "Kit/ScrollRow"}) {
    const auto list = Add(fmt::format(R"(
from: {}
spacing: 0
rect: {{size: [300, 300]}}
SetScrollPosition:
/Viewport/Content/Row$i: {{each: 10, rect: {{size: 120}}, Image: {{}}}}
)",
                                      kit));
    const auto scroll = list->GetComponent<ScrollView>();
    const auto jump = list->GetComponent<SetScrollPosition>();
    driver.Step();
    // Tells whether the whole row lies within the viewport. Half a pixel is taken off the far
    // corner, so that a row flush with the edge still counts as shown.
    const auto shown = [&](int row) {
      const Rect area = UiRect::Of(scroll->Viewport()->Object())->ScreenArea();
      const Rect item = UiRect::Of(list->FindDescendant(fmt::format("Row{}", row)))->ScreenArea();
      return area.Contains(item.Min()) && area.Contains(item.Max() - Vector2(0.5f, 0.5f));
    };
    jump->UpdatePosition(10, 3);
    driver.Step();
    EXPECT_TRUE(shown(3)) << kit;
    // Row 3 ends at 480 and the view is 300 high at most, so once it shows in full the first row,
    // which ends at 120, cannot.
    EXPECT_FALSE(shown(0)) << kit;

    const Vector2 before = scroll->Position();
    jump->UpdatePosition(10, 0);
    driver.Step();
    EXPECT_EQ(scroll->Position(), before) << kit;
    // The list goes at the end of the frame, so a step has to pass before the next one is built in
    // the same place.
    Destroy(list);
    driver.Step();
  }
}

// Three rows of 100 fit a list 350 high; a fourth needs the arrows.
TEST_F(Scrolling, ScrollButtonsShowOnlyWhenTheListOverflows) {
  for (const int rows : {0, 3, 4}) {
    const auto list = Add(fmt::format(R"(
from: Kit/ScrollList
rect: {{size: [200, 350]}}
ScrollButtonList: {{scrollUp: Up, scrollDown: Down, scrollRect: /}}
/Viewport/Content/Row$n: {{each: {}, rect: {{height: 100}}, Image: {{}}}}
/Up: {{from: Kit/Button, text: Up, at: Top}}
/Down: {{from: Kit/Button, text: Down, at: Bottom}}
)",
                                      rows));
    driver.Step();
    list->GetComponent<ScrollButtonList>()->UpdateViewComponents(rows);
    // An empty list counts as one that fits, and so keeps its arrows hidden as well.
    EXPECT_EQ(list->FindChild("Up")->IsActive(), rows == 4) << rows;
    EXPECT_EQ(list->FindChild("Down")->IsActive(), rows == 4) << rows;
    if (rows == 4) {
      // Refilled in one frame: the row taken out is still a child until the frame ends, yet the rest fit.
      Destroy(list->FindChild("Viewport/Content")->Child(0));
      // The new count is passed in while the content still has four children, so the component
      // must not measure the one that is about to go.
      list->GetComponent<ScrollButtonList>()->UpdateViewComponents(3);
      EXPECT_FALSE(list->FindChild("Up")->IsActive());
      EXPECT_FALSE(list->FindChild("Down")->IsActive());
    }
    Destroy(list);
    driver.Step();
  }
}

// A strip starts at its beginning, waits half a second, then creeps along until a drag stops it for good.
TEST_F(Scrolling, AStripScrollsByItselfUntilItIsDragged) {
  const auto strip = Add(R"(
from: Kit/ScrollRow
rect: {size: [600, 200]}
AutoScrollToEnd: {enabled: false}
/Viewport/Content/Award$n: {each: 20, rect: {size: 150}, Image: {}}
)");
  const auto scroll = strip->GetComponent<ScrollView>();
  driver.Step();
  // Moved away from the start while the scroller is off, so that the check after switching it on
  // can tell a reset from a strip that never moved.
  scroll->SetHorizontalPosition(0.5f);
  strip->GetComponent<AutoScrollToEnd>()->SetEnabled(true);
  EXPECT_EQ(scroll->HorizontalPosition(), 0);
  // 0.4 seconds fall within the half second of waiting; the next advance passes its end, and the
  // strip has begun to creep.
  driver.Advance(0.4f);
  EXPECT_EQ(scroll->HorizontalPosition(), 0);
  driver.Advance(0.5f);
  const float moving = scroll->HorizontalPosition();
  EXPECT_GT(moving, 0);
  EXPECT_LT(moving, 0.5f);

  Drag("640,360", "600,360", 0.3f);
  const float left = scroll->HorizontalPosition();
  // Longer than the waiting time at the start, so a scroller that had merely paused would be
  // moving again by now.
  driver.Advance(1);
  EXPECT_NEAR(scroll->HorizontalPosition(), left, 0.01f);
}

// A strip filled and set going while its window waits hidden, as an award window behind another, begins at its start
// once the window shows, though it stands in the middle of its view and grows both ways as it is laid out.
TEST_F(Scrolling, AStripSetGoingWhileItsWindowIsHiddenBeginsAtItsStart) {
  const auto window = Add("{active: false}");
  const auto strip = content.Instantiate(R"(
from: Kit/ScrollRow
rect: {size: [600, 200]}
AutoScrollToEnd: {enabled: false}
/Viewport/Content: {rect: {at: Center, width: 0}}
)",
                                         window);
  driver.Step();
  const auto row = strip->FindChild("Viewport/Content");
  // Five awards of 150 make at least 750 in a view of 600, so there is something to scroll. They
  // are added to a content of no width, which has to grow around its centre once it is laid out.
  for (int award = 0; award < 5; ++award) content.Instantiate("{rect: {size: 150}, Image: {}}", row);
  // Switched on before the window shows: the start must be found when the layout is known, not at
  // this moment.
  strip->GetComponent<AutoScrollToEnd>()->SetEnabled(true);
  window->SetActive(true);
  const auto scroll = strip->GetComponent<ScrollView>();
  driver.Advance(0.4f);
  EXPECT_EQ(scroll->HorizontalPosition(), 0);
  // The scroll position alone could read 0 before the content has its size, so the first award is
  // also checked not to stick out beyond the left edge of the view.
  EXPECT_GE(UiRect::Of(row->Child(0))->ScreenArea().x, UiRect::Of(row->Parent())->ScreenArea().x);
  driver.Advance(1);
  EXPECT_GT(scroll->HorizontalPosition(), 0);
  EXPECT_LT(scroll->HorizontalPosition(), 0.5f) << "it moves on from its start";
}

// A press let go while the strip still waits to begin starts another scroll beside the first, each moving it on.
TEST_F(Scrolling, APressWhileAStripWaitsSetsASecondScrollGoing) {
  for (const int presses : {0, 1}) {
    const auto strip = Add(R"(
from: Kit/ScrollRow
rect: {size: [600, 200]}
AutoScrollToEnd: {enabled: false}
/Viewport/Content/Award$n: {each: 40, rect: {size: 150}, Image: {}}
)");
    const auto scroll = strip->GetComponent<ScrollView>();
    const auto creep = strip->GetComponent<AutoScrollToEnd>();
    driver.Step();
    creep->SetEnabled(true);
    driver.Advance(0.1f);
    for (int press = 0; press < presses; ++press) {
      // Called directly rather than through the driver, so that the press and its release fall
      // within one frame and drag the strip nowhere.
      creep->OnBeginDrag(New<PointerEvent>());
      creep->OnEndDrag(New<PointerEvent>());
    }
    // Brings the time to 0.8 seconds. The first wait ended at 0.5 and the one begun by the press
    // at 0.6, so both scrolls are now under way.
    driver.Advance(0.7f);
    const float before = scroll->HorizontalPosition();
    for (int frame = 0; frame < 10; ++frame) driver.Step();
    // One scroll covers 0.05 in ten frames and two cover 0.1. Frames are counted here instead of
    // seconds so that the distance comes out the same in each run.
    EXPECT_NEAR(scroll->HorizontalPosition() - before, 0.05f * static_cast<float>(presses + 1), 0.002f) << presses;
    Destroy(strip);
    driver.Step();
  }
}

// A row of games in a list of rows: a drag mostly sideways moves the row, one mostly up or down the list.
TEST_F(Scrolling, ANestedRowHandsUprightDragsToItsList) {
  const auto list = Add(R"(
from: Kit/ScrollList
rect: {size: [600, 300]}
/Viewport/Content/Row$n: {each: 5, rect: {height: 160}, Image: {}}
/Viewport/Content/Row1/Games:
  from: Kit/ScrollRow
  remove: [ScrollView]
  UIScrollRect: {content: ./Viewport/Content, horizontal: true, vertical: false, otherScrollRect: /}
  /Viewport/Content/Game$n: {each: 10, rect: {size: 140}, Image: {}}
)");
  const auto outer = list->GetComponent<ScrollView>();
  const auto row = list->FindInChildren<UIScrollRect>();
  driver.Step();
  // Both start at rest, the list at its top and the row at its beginning; the checks below rely on
  // these values.
  ASSERT_EQ(outer->VerticalPosition(), 1);
  ASSERT_EQ(row->HorizontalPosition(), 0);

  // 250 pixels sideways against 20 down: the row takes the whole drag, and the list must not move
  // even by the 20.
  Drag("700,300", "450,320", 0.4f);
  EXPECT_GT(row->HorizontalPosition(), 0.05f);
  EXPECT_EQ(outer->VerticalPosition(), 1);

  const float sideways = row->HorizontalPosition();
  // 10 pixels sideways against 100 up: the row hands the drag on to the list and must not keep the
  // 10 for itself.
  Drag("640,340", "630,240", 0.4f);
  EXPECT_LT(outer->VerticalPosition(), 0.95f);
  EXPECT_EQ(row->HorizontalPosition(), sideways);
}

TEST_F(Scrolling, AListGrowsWithTheRowsThatShowUpToItsLimit) {
  const auto list = Add(R"(
from: Kit/ScrollList
rect: {at: Top, size: [200, 100]}
ScaleByContentChildren: {VerticalMaxSize: 250}
/Viewport/Content: {ColumnLayout: {spacing: 0, padding: 0}, /Template: {active: false, rect: {height: 40}}}
)");
  const auto rows = list->GetComponent<ScrollView>()->Content()->Object();
  // Adds the given number of rows, lets a frame pass and returns the list's new height. A count of
  // 0 just lets the list measure itself again.
  const auto addRows = [&](int count) {
    for (int row = 0; row < count; ++row) content.Instantiate("{rect: {height: 100}, Image: {}}", rows);
    driver.Step();
    return UiRect::Of(list)->Height();
  };
  // A hidden row template neither counts nor lends its height.
  EXPECT_EQ(addRows(2), 200);
  // Child 0 is the template, so this hides the second of the two rows just added.
  rows->Child(2)->SetActive(false);
  EXPECT_EQ(addRows(0), 100);
  // Three rows now show and would need 300, so the limit of 250 applies.
  EXPECT_EQ(addRows(2), 250);
}

TEST_F(Scrolling, AListKeptAtItsEndWaitsWhileThePlayerHasScrolledAway) {
  const auto list = Add(R"(
from: Kit/ScrollList
rect: {size: [200, 300]}
UIScrollKeepAtBottom:
/Viewport/Content/Row$n: {each: 12, rect: {height: 80}, Image: {}}
)");
  const auto scroll = list->GetComponent<ScrollView>();
  const auto keeper = list->GetComponent<UIScrollKeepAtBottom>();
  driver.Step();
  EXPECT_EQ(scroll->VerticalPosition(), 0);
  scroll->SetVerticalPosition(1);
  // The jump to the top was made by code, not by a drag, so the keeper still brings the list to
  // its end.
  keeper->Execute();
  driver.Advance(0.2f);
  // The list glides rather than jumps: after 0.2 seconds it is still on its way, and it has
  // arrived by 0.7.
  EXPECT_GT(scroll->VerticalPosition(), 0.05f);
  driver.Advance(0.5f);
  EXPECT_EQ(scroll->VerticalPosition(), 0);

  // Dragged towards the top, the list stays there when entries come.
  Drag("640,260", "640,460", 0.3f);
  const float away = scroll->VerticalPosition();
  EXPECT_GT(away, 0.1f);
  keeper->Execute();
  driver.Advance(1);
  // Not below, as the request was ignored, but possibly above, if the drag was still carrying the
  // list on.
  EXPECT_GE(scroll->VerticalPosition(), away);
  // Back at the end, it follows them again.
  scroll->SetVerticalPosition(0.005f);
  // Lets the keeper see the list at 0.005, which is near enough to the end to count as being
  // there. The move to 0.5 that follows is again made by code and does not stop it.
  driver.Step();
  scroll->SetVerticalPosition(0.5f);
  keeper->Execute();
  driver.Advance(1);
  EXPECT_EQ(scroll->VerticalPosition(), 0);
}

// A row that takes its list's width in place of its own, once or for good; one beside it keeps its own.
TEST_F(Scrolling, ARowTakesItsListsWidthOnceOrWhileItRuns) {
  for (const bool once : {true, false}) {
    const auto list = Add(fmt::format(R"(
rect: {{size: [600, 300]}}
ColumnLayout: {{}}
/Row: {{rect: {{size: [200, 80]}}, LayoutPreferredParentSize: {{usePreferredWidth: true, runOnlyOnce: {}}}}}
/Other: {{rect: {{size: [200, 80]}}}}
)",
                                      once));
    const auto row = UiRect::Of(list->FindChild("Row"));
    driver.Step();
    driver.Step();
    // The row asked for 200 and gets the list's 600; its height stays at 80, since the width alone
    // was to be taken over.
    EXPECT_EQ(row->Width(), 600) << once;
    EXPECT_EQ(row->Height(), 80) << once;
    EXPECT_EQ(UiRect::Of(list->FindChild("Other"))->Width(), 200) << once;
    // The component that runs once has switched itself off after its work, while the other stays
    // on to follow later changes.
    EXPECT_EQ(row->Object()->GetComponent<LayoutPreferredParentSize>()->IsEnabled(), !once);

    UiRect::Of(list)->SetWidth(700);
    driver.Step();
    driver.Step();
    // Widening the list to 700 reaches the row only where the component is still running; the
    // other keeps the 600 it took at first.
    EXPECT_EQ(row->Width(), once ? 600 : 700) << once;
    Destroy(list);
    driver.Step();
  }
}

}  // namespace
}  // namespace pelluna
