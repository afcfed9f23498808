#include <gtest/gtest.h>

#include <algorithm>

#include "client/shell/hud/GUIElement.h"
#include "client/shell/hud/GUIStackElement.h"
#include "client/shell/hud/ToolTipController.h"
#include "core/math/Vector2.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "tests/client/shell/HudFixture.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

using GUIStack = HudFixture;

TEST_F(GUIStack, TheTopSetAloneDecidesAndSetsDifferByIdentity) {
  const auto chat = Add("GUIStackElement: ChatMenu");
  const auto dock = Add("GUIStackElement: ItemDock");
  const auto portrait = Add("GUIStackElement: PetPortrait");
  const auto shown = [&] {
    return fmt::format("{:d}{:d}{:d}", chat->IsActive(), dock->IsActive(), portrait->IsActive());
  };

  const auto first = stack->AddPermissions({GUIElement::ChatMenu});
  const auto twin = stack->AddPermissions({GUIElement::ChatMenu});
  const auto onlyChat = stack->AddPermissions({GUIElement::ChatMenu}, true);
  EXPECT_EQ(shown(), "100");
  stack->RemovePermissions(first);
  EXPECT_EQ(shown(), "100");
  stack->RemovePermissions(onlyChat);
  EXPECT_EQ(shown(), "011");

  stack->HideAllRegisteredGuiStackElements();
  stack->UpdateCurrentPermissions({GUIElement::ItemDock});
  EXPECT_EQ(shown(), "010");
  stack->RemovePermissions();
  stack->RemovePermissions(twin);
  EXPECT_EQ(shown(), "111");

  // A walk and a screen that both hide everything: the first to finish leaves the other's in force.
  const auto walk = stack->HideAllRegisteredGuiStackElements();
  stack->HideAllRegisteredGuiStackElements();
  stack->RemovePermissions(walk);
  EXPECT_EQ(shown(), "000");
  stack->RemovePermissions();
  EXPECT_EQ(shown(), "111");
}

// Something that comes over the HUD keeps a few of its pieces, but shows none that the screen under it hides.
TEST_F(GUIStack, KeepingOnlyAFewPiecesShowsNoneThatTheSetBeneathHides) {
  const auto chat = Add("GUIStackElement: ChatMenu");
  const auto dock = Add("GUIStackElement: ItemDock");
  const auto portrait = Add("GUIStackElement: PetPortrait");
  const auto shown = [&] {
    return fmt::format("{:d}{:d}{:d}", chat->IsActive(), dock->IsActive(), portrait->IsActive());
  };
  const List<GUIElement> keep = {GUIElement::ChatMenu, GUIElement::PetPortrait};

  auto keys = stack->KeepOnly(keep);
  EXPECT_EQ(shown(), "101");
  stack->RemovePermissions(keys);
  EXPECT_EQ(shown(), "111");

  const auto screen = stack->AddPermissions({GUIElement::PetPortrait});
  keys = stack->KeepOnly(keep);
  EXPECT_EQ(shown(), "100");
  stack->RemovePermissions(keys);
  EXPECT_EQ(shown(), "110");
  stack->RemovePermissions(screen);

  const auto onlyDock = stack->AddPermissions({GUIElement::ItemDock}, true);
  keys = stack->KeepOnly(keep);
  EXPECT_EQ(shown(), "000");
  stack->RemovePermissions(keys);
  EXPECT_EQ(shown(), "010");
  stack->RemovePermissions(onlyDock);
  EXPECT_EQ(shown(), "111");
}

// The room that the pieces take is what they draw, in the space asked for: a piece that is switched off, faint or
// empty takes none. A panel laid on the HUD under the counters counts as a piece while it shows.
TEST_F(GUIStack, ThePiecesThatShowTakeTheRoomThatTheyDraw) {
  Add("{rect: {at: TopLeft, size: [200, 60], margin: 10}, GUIStackElement: TopBar,"
      " /Coins: {rect: {at: Left, size: [80, 40]}, Panel: {color: white}}}");
  Add("{rect: {at: Bottom, height: 100}, GUIStackElement: ItemDock, Panel: {color: white}}");
  Add("{rect: {}, GUIStackElement: ChatMenu, /Blocker: {Image: {color: white 1%}}}");
  Add("{rect: {at: Right, size: 50}, GUIStackElement: PetPortrait}");
  const auto off = Add("{rect: {at: Right, size: 50}, GUIStackElement: MyPets, Panel: {color: white}}");
  off->SetActive(false);
  Ui::Settle();
  const auto panel = Add("{tag: TopPanel, rect: {at: Top, size: [300, 80], margin: 100}, Panel: {color: white}}");
  Ui::Settle();
  const std::vector<Rect> areas = stack->ShownAreas(canvas);
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_EQ(areas[0], Rect(-630, 300, 80, 40));
  EXPECT_EQ(areas[1], Rect(-640, -360, 1280, 100));
  EXPECT_EQ(areas[2], Rect(-150, 180, 300, 80));
  panel->SetActive(false);
  EXPECT_EQ(stack->ShownAreas(canvas).size(), 2u) << "a panel that is put away takes no room";
}

// A window on the HUD's own canvas, as a store's card is, lies among its pieces: while it is open, those that it
// covers make way for it, also one under no more than the close button that stands out at its corner, over what the
// screen beneath hides. One that its edge only touches, or that only rows of its list that a mask hides reach, stays,
// and all come back as it closes.
TEST_F(GUIStack, ThePiecesThatAWindowAmongThemCoversMakeWayWhileItIsOpen) {
  const auto bar = Add("{rect: {at: Top, size: [400, 60]}, GUIStackElement: TopBar, Panel: {color: white}}");
  const auto inbox = Add("{rect: {at: TopRight, size: 80}, GUIStackElement: FriendsButton, Panel: {color: white}}");
  const auto travel =
      Add("{rect: {at: Right, size: [80, 300]}, GUIStackElement: TravelButtons, Panel: {color: white}}");
  const auto dock = Add("{rect: {at: Bottom, height: 100}, GUIStackElement: ItemDock, Panel: {color: white}}");
  const auto portrait = Add("{rect: {at: TopLeft, size: 100}, GUIStackElement: PetPortrait, Panel: {color: white}}");
  const auto shown = [&] {
    return fmt::format("{:d}{:d}{:d}{:d}{:d}", bar->IsActive(), inbox->IsActive(), travel->IsActive(), dock->IsActive(),
                       portrait->IsActive());
  };
  const auto screen = stack->AddPermissions({GUIElement::PetPortrait});
  const auto window = Add(R"(
rect: {at: Top, size: [1000, 620]}
Panel: {color: white}
/Close: {rect: {at: TopRight, size: 60, offset: [110, 0]}, Panel: {color: white}}
/List:
  rect: {at: Bottom, size: [200, 100]}
  Mask:
  /Row: {rect: {size: [200, 100], offset: [0, -150]}, Panel: {color: white}}
)");
  window->SetActive(false);
  EXPECT_EQ(shown(), "11110");

  queue->QueueDialog(window);
  RunFrames(2);
  EXPECT_EQ(shown(), "00110");
  queue->UnLoadDialog(window);
  RunFrames(2);
  EXPECT_EQ(shown(), "11110");
  stack->RemovePermissions(screen);
  EXPECT_EQ(shown(), "11111");

  // Over a screen that hides the whole HUD, as a shop that the camera swings to does, nothing shows.
  const auto all = stack->HideAllRegisteredGuiStackElements();
  const auto again = Add("{rect: {at: Top, size: [400, 100]}, Panel: {color: white}}");
  queue->QueueDialog(again);
  RunFrames(2);
  EXPECT_EQ(shown(), "00000");
  queue->UnLoadDialog(again);
  stack->RemovePermissions(all);
  EXPECT_EQ(shown(), "11111");
}

// A screen that pushes its set while the window is open, as the ring's waiting panel does over the award after a
// round, leaves what made way for the window out of its way, and what it hides itself hidden, until each is done.
TEST_F(GUIStack, PiecesThatMadeWayStayOutOfTheWayUnderASetPushedOverThem) {
  const auto bar = Add("{rect: {at: Top, size: [400, 60]}, GUIStackElement: TopBar, Panel: {color: white}}");
  const auto vehicle =
      Add("{rect: {at: BottomLeft, size: 80}, GUIStackElement: UsingVehicleButton, Panel: {color: white}}");
  const auto dock = Add("{rect: {at: Bottom, size: [400, 100]}, GUIStackElement: ItemDock, Panel: {color: white}}");
  const auto shown = [&] {
    return fmt::format("{:d}{:d}{:d}", bar->IsActive(), vehicle->IsActive(), dock->IsActive());
  };
  const auto window = Add("{rect: {at: Top, size: [400, 100]}, Panel: {color: white}}");
  window->SetActive(false);
  queue->QueueDialog(window);
  RunFrames(2);
  EXPECT_EQ(shown(), "011");

  const auto waiting = stack->AddPermissions({GUIElement::UsingVehicleButton});
  RunFrames(2);
  EXPECT_EQ(shown(), "001");
  // What the window comes to cover later makes way too.
  window->GetComponent<UiRect>()->SetSize({400, 1000});
  RunFrames(2);
  EXPECT_EQ(shown(), "000");

  queue->UnLoadDialog(window);
  RunFrames(2);
  EXPECT_EQ(shown(), "101");
  stack->RemovePermissions(waiting);
  EXPECT_EQ(shown(), "111");
}

// On a screen of another size a window stands elsewhere among the pieces: those that it no longer covers come back,
// one that slides as well as one that switches off, and those that it comes to cover there make way again.
TEST_F(GUIStack, WhatMadeWayIsFoundAnewWhenTheScreenChangesSize) {
  const auto inbox = Add("{rect: {at: TopRight, size: 80}, GUIStackElement: FriendsButton, Panel: {color: white}}");
  const auto dock =
      Add("{rect: {at: Bottom, size: 80}, GUIStackElement: {Name: ItemDock, directionToHide: Down},"
          " Panel: {color: white}}");
  const auto portrait = Add("{rect: {at: TopLeft, size: 80}, GUIStackElement: PetPortrait, Panel: {color: white}}");
  const auto dockRect = UiRect::Of(dock);
  const Vector2 dockAtRest = dockRect->AnchoredPosition();
  const auto shown = [&] {
    return fmt::format("{:d}{:d}{:d}", inbox->IsActive(), dockRect->AnchoredPosition() == dockAtRest,
                       portrait->IsActive());
  };
  // The canvas is 1280 units wide on both screens, and 720 or 960 tall: the window covers the pieces at the top and the
  // bottom only on the wide one.
  const auto window = Add("{rect: {size: [1280, 800]}, Panel: {color: white}}");
  window->SetActive(false);
  queue->QueueDialog(window);
  RunSeconds(1);
  EXPECT_EQ(shown(), "000");

  Screen::SetSize(1024, 768);
  RunSeconds(1);
  EXPECT_EQ(shown(), "111");
  Screen::SetSize(1280, 720);
  RunSeconds(1);
  EXPECT_EQ(shown(), "000");

  queue->UnLoadDialog(window);
  RunSeconds(1);
  EXPECT_EQ(shown(), "111");
}

// Found anew while a screen's set lies over the window's, as the ring's waiting panel over the award, what that set
// hides comes back with it: it was never beneath the window.
TEST_F(GUIStack, WhatASetOverTheWindowHidesComesBackAfterTheScreenChangedSize) {
  const auto bar = Add("{rect: {at: Top, size: [400, 60]}, GUIStackElement: TopBar, Panel: {color: white}}");
  const auto vehicle =
      Add("{rect: {at: BottomLeft, size: 80}, GUIStackElement: UsingVehicleButton, Panel: {color: white}}");
  const auto shown = [&] { return fmt::format("{:d}{:d}", bar->IsActive(), vehicle->IsActive()); };
  const auto window = Add("{rect: {at: Top, size: [400, 100]}, Panel: {color: white}}");
  window->SetActive(false);
  queue->QueueDialog(window);
  RunFrames(2);
  ASSERT_EQ(shown(), "01");
  const auto waiting = stack->AddPermissions({GUIElement::UsingVehicleButton});
  RunFrames(2);
  EXPECT_EQ(shown(), "00");

  Screen::SetSize(1024, 768);
  RunSeconds(1);
  EXPECT_EQ(shown(), "00");
  stack->RemovePermissions(waiting);
  RunFrames(2);
  EXPECT_EQ(shown(), "01");
  queue->UnLoadDialog(window);
  RunFrames(2);
  EXPECT_EQ(shown(), "11");
  Screen::SetSize(1280, 720);
}

TEST_F(GUIStack, ShowingOnePieceOfAllLeavesTheLastPieceHidden) {
  const auto dock = Add("GUIStackElement: ItemDock");
  const auto party = Add("GUIStackElement: KindleGalaButtons");
  stack->HideAllRegisteredGuiStackElements();
  stack->UpdateCurrentPermissions({GUIElement::ItemDock});
  EXPECT_TRUE(dock->IsActive());
  EXPECT_FALSE(party->IsActive());
}

TEST_F(GUIStack, APieceThatIsHiddenWhileSlidingInStaysHidden) {
  const auto piece =
      UiRect::Of(Add("{rect: {size: 50, offset: [0, 100]}, GUIStackElement: {Name: TopBar, directionToHide: Up}}"));
  stack->RemovePermissions(stack->HideAllRegisteredGuiStackElements());
  const auto set = stack->HideAllRegisteredGuiStackElements();
  RunSeconds(1);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, 250));
  stack->RemovePermissions(set);
  RunSeconds(1);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, 100));
}

// Every change of the stack shows a shown piece again: one shown twice and hidden soon after slides out and stays
// out, whichever of its slides back in were still running.
TEST_F(GUIStack, APieceShownTwiceAndThenHiddenStaysHidden) {
  const auto piece =
      UiRect::Of(Add("{rect: {size: 50, offset: [0, 100]}, GUIStackElement: {Name: TopBar, directionToHide: Up}}"));
  const auto set = stack->HideAllRegisteredGuiStackElements();
  RunSeconds(1);
  stack->RemovePermissions(set);
  RunSeconds(0.1f);
  stack->AddPermissions({GUIElement::ChatMenu});
  RunSeconds(0.1f);
  stack->HideAllRegisteredGuiStackElements();
  RunSeconds(0.3f);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, 250));
  RunSeconds(1);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, 250));
}

// Shown again while it slides out, a piece lets that slide run on under the one that brings it back: for the first
// frame it still rises, and then it comes to rest in its place.
TEST_F(GUIStack, APieceShownWhileSlidingOutComesBackOverTheSlideOut) {
  const auto piece =
      UiRect::Of(Add("{rect: {size: 50, offset: [0, 100]}, GUIStackElement: {Name: TopBar, directionToHide: Up}}"));
  const auto set = stack->HideAllRegisteredGuiStackElements();
  RunSeconds(0.1f);
  const float shownAt = piece->AnchoredPosition().y;
  ASSERT_GT(shownAt, 100);
  ASSERT_LT(shownAt, 250);
  stack->RemovePermissions(set);
  RunFrames(1);
  EXPECT_GT(piece->AnchoredPosition().y, shownAt + 1);
  RunSeconds(1);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, 100));
}

// A piece is sliding from the moment that it is hidden or shown until it has come to rest; one that only switches off
// never slides.
TEST_F(GUIStack, APieceSlidesUntilItComesToRest) {
  const auto piece = Add("{rect: {size: 50, offset: [0, 100]}, GUIStackElement: {Name: TopBar, directionToHide: Up}}");
  const auto sliding = piece->GetComponent<GUIStackElement>();
  Add("GUIStackElement: ChatMenu");
  EXPECT_EQ(stack->SlidingPiece(), nullptr);
  const auto set = stack->HideAllRegisteredGuiStackElements();
  EXPECT_EQ(stack->SlidingPiece(), sliding);
  RunSeconds(0.2f);
  EXPECT_EQ(stack->SlidingPiece(), sliding);
  RunSeconds(0.1f);
  EXPECT_EQ(stack->SlidingPiece(), nullptr);
  stack->RemovePermissions(set);
  RunSeconds(0.7f);
  EXPECT_EQ(stack->SlidingPiece(), sliding);
  RunSeconds(0.1f);
  EXPECT_EQ(stack->SlidingPiece(), nullptr);
  EXPECT_EQ(UiRect::Of(piece)->AnchoredPosition(), Vector2(0, 100));
  // Sent again to where it rests, as by a change of the stack that leaves it shown, it does not move.
  stack->AddPermissions({GUIElement::ChatMenu});
  EXPECT_EQ(stack->SlidingPiece(), nullptr);
}

// A picture, and a measure of where things show, see the HUD at rest: a check that holds only while a piece passes
// through a place does not pass then, and a slide that never ends fails naming the piece.
TEST_F(GUIStack, JourneyStepsThatLookAtTheScreenWaitForTheHudToComeToRest) {
  Driver driver{{.name = "hud-at-rest"}};
  const auto bar = UiRect::Of(
      Add("{rect: {size: 50, offset: [0, 100]}, Image: {}, GUIStackElement: {Name: TopBar, directionToHide: Up}}"));
  bar->Object()->SetName("Bar");
  // Around the middle of the bar's way, clear of both its places at rest.
  Add("{rect: {size: [80, 100], offset: [0, 175]}, Image: {color: white 1%}}")->SetName("Passage");
  const auto set = stack->HideAllRegisteredGuiStackElements();
  JourneyStep::Run(driver, "screenshot hidden");
  EXPECT_EQ(bar->AnchoredPosition(), Vector2(0, 250));
  driver.Advance(1);  // up there, whatever the picture waited for
  stack->RemovePermissions(set);
  JourneyStep::Run(driver, "patience 2");
  try {
    JourneyStep::Run(driver, "within Bar of Passage");
    ADD_FAILURE() << "the bar was measured on its way back in";
  } catch (const JourneyError& error) {
    EXPECT_NE(std::string(error.what()).find("reaches"), std::string::npos) << error.what();
  }
  EXPECT_EQ(bar->AnchoredPosition(), Vector2(0, 100));

  bar->Object()->GetComponent<GUIStackElement>()->moveOutTime = 100;
  stack->HideAllRegisteredGuiStackElements();
  try {
    JourneyStep::Run(driver, "screenshot never");
    ADD_FAILURE() << "a picture was taken while the bar slid";
  } catch (const JourneyError& error) {
    EXPECT_NE(std::string(error.what()).find("Bar is still sliding"), std::string::npos) << error.what();
  }
}

// A check that looks at the screen's pixels, as whether something is drawn, looks afresh once the HUD is at rest: what
// it saw while a piece passed over does not count.
TEST_F(GUIStack, AJourneyCheckOfPixelsLooksAgainOnceTheHudIsAtRest) {
  Driver driver{{.name = "hud-pixels-at-rest"}};
  const auto bar = UiRect::Of(
      Add("{rect: {size: 50, offset: [0, 100]}, Image: {}, GUIStackElement: {Name: TopBar, directionToHide: Up}}"));
  // Around the middle of the bar's way, clear of both its places at rest, and drawn only while the bar crosses it.
  Add("{rect: {size: [80, 100], offset: [0, 175]}, Image: {color: white 1%}}")->SetName("Passage");
  stack->HideAllRegisteredGuiStackElements();
  JourneyStep::Run(driver, "patience 0.5");
  driver.Advance(0.1f);  // half way up, over the passage
  try {
    JourneyStep::Run(driver, "drawn Passage");
    ADD_FAILURE() << "the passage counted as drawn by the bar on its way out";
  } catch (const JourneyError& error) {
    EXPECT_NE(std::string(error.what()).find("looks all like"), std::string::npos) << error.what();
  }
  EXPECT_EQ(bar->AnchoredPosition(), Vector2(0, 250));
}

// A piece slides to the place that its direction gives, also where that is the middle of its anchors.
TEST_F(GUIStack, APieceWhoseHiddenPlaceIsTheOriginSlidesThere) {
  const auto piece =
      UiRect::Of(Add("{rect: {size: 50, offset: [0, -150]}, GUIStackElement: {Name: TopBar, directionToHide: Up}}"));
  const auto set = stack->HideAllRegisteredGuiStackElements();
  RunSeconds(0.1f);
  EXPECT_GT(piece->AnchoredPosition().y, -150);
  RunSeconds(1);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, 0));
  stack->RemovePermissions(set);
  RunSeconds(1);
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(0, -150));
}

// The first piece of a name holds it, also once a refused twin has gone; one that comes while the holder leaves, with
// its place, its object or by itself, takes the name over and keeps it once the other has gone.
TEST_F(GUIStack, APieceTakesTheNameOfOneOnItsWayOut) {
  const auto first = Add("GUIStackElement: ChatMenu");
  const auto twin = Add("GUIStackElement: ChatMenu");
  stack->RemovePermissions(stack->HideAllRegisteredGuiStackElements());
  const auto set = stack->HideAllRegisteredGuiStackElements();
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(twin->IsActive());
  stack->RemovePermissions(set);
  DestroyNow(twin);
  stack->RemovePermissions(stack->HideAllRegisteredGuiStackElements());
  const auto again = stack->HideAllRegisteredGuiStackElements();
  EXPECT_FALSE(first->IsActive());
  stack->RemovePermissions(again);
  EXPECT_TRUE(first->IsActive());

  enum class Going { Place, Object, ComponentAlone };
  for (const Going going : {Going::Place, Going::Object, Going::ComponentAlone}) {
    SCOPED_TRACE(static_cast<int>(going));
    const auto place = Add("{rect: {}}");
    const auto old = Add("GUIStackElement: ItemDock");
    old->SetParent(place);
    if (going == Going::Place) Destroy(place);
    if (going == Going::Object) Destroy(old);
    if (going == Going::ComponentAlone) Destroy(Weak<Component>(old->GetComponent<GUIStackElement>()));
    const auto fresh = Add("GUIStackElement: ItemDock");
    RunFrames();
    ASSERT_FALSE(old && old->GetComponent<GUIStackElement>());
    const auto hidden = stack->HideAllRegisteredGuiStackElements();
    EXPECT_FALSE(fresh->IsActive());
    stack->RemovePermissions(hidden);
    EXPECT_TRUE(fresh->IsActive());
    DestroyNow(fresh);
    DestroyNow(place);
  }
}

TEST_F(GUIStack, AScreenHidesPiecesForAsLongAsItExists) {
  const auto dock = Add("GUIStackElement: ItemDock");
  const auto screen = Add("GUIStackElement: {SetPermissionsOnLoad: true, VisiblePermissions: [All]}");
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_FALSE(dock->IsActive());
  DestroyNow(screen);
  EXPECT_TRUE(dock->IsActive());
}

// A copy of a screen pushes a set of its own, by a list of its own: what the stack edits in the copy's set leaves the
// original's list as it was, and each set holds until its own screen goes.
TEST_F(GUIStack, ACopyOfAScreenHidesByAListOfItsOwn) {
  const auto chat = Add("GUIStackElement: ChatMenu");
  const auto dock = Add("GUIStackElement: ItemDock");
  const auto screen = Add("GUIStackElement: {SetPermissionsOnLoad: true, VisiblePermissions: [ChatMenu]}")
                          ->GetComponent<GUIStackElement>();
  const auto copy = Instantiate(screen, canvas);
  stack->UpdateCurrentPermissions({GUIElement::ItemDock}, false);
  EXPECT_FALSE(chat->IsActive() || dock->IsActive());
  EXPECT_EQ(screen->VisiblePermissions, List<GUIElement>{GUIElement::ChatMenu});
  EXPECT_EQ(copy->VisiblePermissions, (List<GUIElement>{GUIElement::ChatMenu, GUIElement::ItemDock}));

  DestroyNow(copy->Object());
  EXPECT_FALSE(chat->IsActive());
  EXPECT_TRUE(dock->IsActive());
  DestroyNow(screen->Object());
  EXPECT_TRUE(chat->IsActive());
}

TEST_F(GUIStack, ATooltipComesLateAndGoesByItselfUnlessItIsKilledFirst) {
  const auto tips = content.Instantiate("from: UI/Controls/ToolTip")->GetComponent<ToolTipController>();
  const auto bubble = tips->Object()->FindChild("Bubble");
  tips->DisplayToolTip("First");
  RunSeconds(0.2f);
  tips->DisplayToolTip("Second");
  RunSeconds(0.2f);
  EXPECT_FALSE(bubble->IsActive());
  RunSeconds(3);
  EXPECT_EQ(bubble->FindInChildren<Label>()->Text(), "Second");
  RunSeconds(0.3f);
  EXPECT_FALSE(bubble->IsActive());

  tips->DisplayToolTip("Third");
  tips->KillTip();
  RunSeconds(1);
  EXPECT_FALSE(bubble->IsActive());

  // Hidden while it shows, as with the screen that holds it, the bubble does not come back without its timer.
  tips->DisplayToolTip("Fourth");
  RunSeconds(0.5f);
  ASSERT_TRUE(bubble->IsActive());
  tips->Object()->SetActive(false);
  RunFrames();
  tips->Object()->SetActive(true);
  RunSeconds(4);
  EXPECT_FALSE(bubble->IsActive());
}

// A hint is for a button not yet pressed: a press takes it away, and a tap gives it no time to come, so that it does
// not stay up over the buttons beside. It comes again once the pointer has left and come back.
TEST_F(GUIStack, ATooltipGoesWithAPressAndComesBackWhenThePointerDoes) {
  Driver driver{{.name = "tooltip-press"}};
  const auto tips = content.Instantiate("from: UI/Controls/ToolTip")->GetComponent<ToolTipController>();
  const auto bubble = tips->Object()->FindChild("Bubble");
  Add("{rect: {at: Center, size: 100}, Panel: {}, Button: {}, Tooltip: {tooltipText: Add a room}}");
  const auto shownAfter = [&](const char* step) {
    JourneyStep::Run(driver, step);
    driver.Advance(0.5f);
    return bubble->IsActive();
  };
  EXPECT_TRUE(shownAfter("move to 640,360")) << "resting on the button";
  EXPECT_FALSE(shownAfter("tap 640,360")) << "pressed while it showed";
  driver.Advance(3);
  EXPECT_FALSE(bubble->IsActive()) << "still on the button after the press";
  EXPECT_FALSE(shownAfter("move to 100,100"));
  EXPECT_TRUE(shownAfter("move to 640,360")) << "back on the button";
  EXPECT_FALSE(shownAfter("move to 100,100"));
  EXPECT_FALSE(shownAfter("tap 640,360")) << "tapped on the way in";
}

// The bubble hangs from the pointer up and to the right, and turns to the pointer's other side near the top or the
// right edge of the screen; below the pointer it also steps aside, out from under the cursor.
TEST_F(GUIStack, ATooltipStaysOnTheScreenBesideThePointer) {
  Driver driver{{.name = "tooltips"}};
  const auto tips = content.Instantiate("from: UI/Controls/ToolTip")->GetComponent<ToolTipController>();
  const auto bubble = UiRect::Of(tips->Object()->FindChild("Bubble"));
  const struct {
    Vector2 pointer;  // in pixels from the top-left corner
    Vector2 corner;   // the bubble's corner that is expected at the pointer, 0 or 1 on each axis
    Vector2 shift;
  } cases[] = {
      {{100, 600}, {0, 0}, {}}, {{1250, 20}, {1, 1}, {}}, {{100, 20}, {0, 1}, {32, 0}}, {{1250, 360}, {1, 0}, {}}};
  for (const auto& c : cases) {
    JourneyStep::Run(driver, fmt::format("move to {},{}", c.pointer.x, c.pointer.y));
    tips->DisplayToolTip("Five more to go");
    driver.Advance(0.5f);
    const Rect area = bubble->ScreenArea();
    const Vector2 at = area.Min() + Vector2(area.width * c.corner.x, area.height * c.corner.y);
    EXPECT_NEAR(at.x, c.pointer.x + c.shift.x, 1) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(at.y, 720 - c.pointer.y, 1) << c.pointer.x << "," << c.pointer.y;
  }
}

// On a strip lower than the bubble, as a meter among others, the bubble stands level with the strip rather than over
// the one above or below it; on the right of the screen it turns to the pointer's left.
TEST_F(GUIStack, ATooltipStandsLevelWithAStripLowerThanItself) {
  Driver driver{{.name = "tooltip-strip"}};
  const auto tips = content.Instantiate("from: UI/Controls/ToolTip")->GetComponent<ToolTipController>();
  const auto bubble = UiRect::Of(tips->Object()->FindChild("Bubble"));
  Add("{rect: {at: Center, size: [1200, 26]}, Panel: {}}");
  Add("{rect: {at: Top, size: [1200, 26], offset: [0, -4]}, Panel: {}}");
  const struct {
    Vector2 pointer;  // in pixels from the top-left corner
    float stripMiddle;
    float left;  // where the bubble's left edge is expected, or its right edge when negative
  } cases[] = {{{100, 365}, 360, 132}, {{1200, 355}, 360, -1200}, {{600, 10}, 17, 632}};
  // Level with the top strip, the bubble would reach above the screen: it stops at the top edge.
  const auto expectedMiddle = [&](float stripMiddle) {
    return std::min(720 - stripMiddle, 720 - bubble->ScreenArea().height / 2);
  };
  for (const auto& c : cases) {
    JourneyStep::Run(driver, fmt::format("move to {},{}", c.pointer.x, c.pointer.y));
    tips->DisplayToolTip("37/100");
    driver.Advance(0.5f);
    const Rect area = bubble->ScreenArea();
    EXPECT_GT(area.height, 26) << "the bubble is higher than the strip";
    EXPECT_LE(area.YMax(), 720.5f);
    EXPECT_NEAR(area.Center().y, expectedMiddle(c.stripMiddle), 1) << c.pointer.x << "," << c.pointer.y;
    if (c.left >= 0) {
      EXPECT_NEAR(area.x, c.left, 1) << c.pointer.x << "," << c.pointer.y;
    } else {
      EXPECT_NEAR(area.XMax(), -c.left, 1) << c.pointer.x << "," << c.pointer.y;
    }
  }
}

}  // namespace
}  // namespace pelluna
