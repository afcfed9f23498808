/*
 * Checks an award's way to the player: which awards are kept and merged, the window that lists and
 * claims them, the pictures drawn for them, and two sources of play around them, harvested plants
 * and a box of gems. The filter and merge tests call static functions directly, while the others
 * build on ServiceFixture, whose stubbed server, dock and scene they share. A typical test
 * prepares data or server answers, opens or triggers something, lets the scene settle and then
 * reads the state of its components. Answers must be in place before the call that fetches them,
 * and a window or box is closed before the next one opens, since lookups search the whole scene.
 */
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/services/homes/HomeServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "client/session/rules/RuleData.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/TextureBundle.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/outside/RatingController.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/time/Clock.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/items/awards/AwardController.h"
#include "world/items/awards/AwardItemIcon.h"
#include "world/items/awards/AwardsDispenser.h"
#include "world/items/awards/FortuneTellerAwardPanel.h"
#include "world/items/awards/GemHuntBox.h"
#include "world/items/awards/HarvestableItem.h"
#include "world/items/awards/ProcessNotifiedAwards.h"
#include "world/items/awards/RenderDisplayItem.h"
#include "world/items/stores/StoreController.h"

namespace pelluna {
namespace {

using Display = AwardController::AwardDisplayType;
using Awards = AwardController::Awards;

// The attribute that gets an award shown even when its delta is zero or negative; the filter cases
// below pair it with both.
constexpr const char* kForced = RootConst::award_ForceDisplay;
// Two distinct quests, so that a case can tell an award sent by the quest in question from one
// sent by another.
constexpr PlxOID kQuest = IdOf(ObjectTypes::PLAYER_QUEST, 1);
constexpr PlxOID kOtherQuest = IdOf(ObjectTypes::PLAYER_QUEST, 2);

/// An award of an item whose template has the same number.
Ref<PlxQuestAwardElement> ItemAward(int number, int delta, List<String> attributes = {}, PlxOID sender = {}) {
  // The number fixes the item's identity, so two calls with the same number describe one object
  // and can be merged, whatever their deltas.
  const auto award = MakeAward(MakeItem(number, delta), delta);
  award->oid = award->playerItem->oid;
  award->objectType = ObjectTypes::ITEM;
  // A null list becomes an empty one, so every award made here has a list of attributes to search.
  award->ruleAttributes = attributes ? attributes : List<String>::Create();
  award->sendingObjectID = sender;
  return award;
}

// Each row changes one condition at a time. Without a quest, a positive delta or the forcing mark
// is enough. With one, an award from another quest is dropped unless it is forced or is a stat,
// and one from the quest itself is dropped when it goes straight to the dock, even if forced.
TEST(AwardFilter, KeepsPositiveAwardsOfTheQuestAndThoseMarkedToBeShown) {
  const struct {
    int delta;
    PlxOID sender;
    // Set over the ITEM type that ItemAward gives, since a stat is kept where an item from another
    // quest is not.
    int type;
    List<String> attributes;
    PlxOID quest;
    bool kept;
  } cases[] = {
      {1, {}, ObjectTypes::ITEM, {}, {}, true},
      {0, {}, ObjectTypes::ITEM, {}, {}, false},
      {0, {}, ObjectTypes::ITEM, {kForced}, {}, true},
      {-1, {}, ObjectTypes::ITEM, {"AwardDirectToDock", kForced}, {}, true},
      {2, kOtherQuest, ObjectTypes::ITEM, {}, kQuest, false},
      {2, kOtherQuest, ObjectTypes::ITEM, {kForced}, kQuest, true},
      {2, kOtherQuest, ObjectTypes::STATS_TYPE, {}, kQuest, true},
      {2, kQuest, ObjectTypes::ITEM, {"AwardDirectToDock"}, kQuest, false},
      {2, kQuest, ObjectTypes::ITEM, {"AwardDirectToDock", kForced}, kQuest, false},
  };
  for (const auto& row : cases) {
    const auto award = ItemAward(1, row.delta, row.attributes, row.sender);
    award->objectType = row.type;
    // One award goes in, so the count that comes out is 1 if it was kept and 0 if not.
    EXPECT_EQ(AwardController::FilterDisplayableItems({award}, row.quest).Count(), row.kept ? 1 : 0)
        << row.delta << " " << row.type << " " << row.attributes.Count();
  }
}

// Awards 1, 2 and 1 again come out as two, in order of first appearance. The merge writes into the
// first award instead of a copy: its own delta goes from 2 to 2 + 3 = 5, so a caller that still
// holds it sees the new count.
TEST(AwardFilter, MergesAwardsOfOneObjectIntoTheFirst) {
  const auto first = ItemAward(1, 2), other = ItemAward(2, 1), again = ItemAward(1, 3);
  const Awards merged = AwardController::CompactDuplicates({first, other, again});
  ASSERT_EQ(merged.Count(), 2);
  EXPECT_EQ(merged[0], first);
  EXPECT_EQ(first->delta, 5);
  EXPECT_EQ(merged[1], other);
}

// Gives the window tests a short way to an icon by object id and to a named piece of the window.
// Both look the piece up afresh on each call, so they reflect the window as it is then.
class AwardWindow : public ServiceFixture {
 protected:
  static Weak<AwardItemIcon> IconOf(const Weak<AwardController>& window, PlxOID id) {
    // An id that has no icon yields null instead of a failed lookup, so a test can assert on the
    // result.
    const auto icon = window->GetObject(id);
    return icon ? icon->GetComponent<AwardItemIcon>() : nullptr;
  }

  static Weak<SceneObject> Part(const Weak<AwardController>& window, std::string_view name) {
    return window->Object()->FindDescendant(name);
  }

  TestContent content;
};

// The two awards of object 1 merge before icons are made, so it reads x5 and the window counts two
// objects. A single item carries no number at all. With two icons the list scrolls but needs no
// arrows, and in this display type the icons themselves cannot be picked.
TEST_F(AwardWindow, ShowsOneIconForEachObjectWithItsCount) {
  const auto window =
      AwardController::Instantiate({ItemAward(1, 2), ItemAward(2, 1), ItemAward(1, 3)}, Display::Default);
  ASSERT_TRUE(window);
  Settle();
  EXPECT_EQ(window->GetObjectsCount(), 2);
  EXPECT_EQ(IconOf(window, ItemId(1))->CountText()->Text(), "x5");
  EXPECT_EQ(IconOf(window, ItemId(2))->CountText()->Text(), "");
  EXPECT_EQ(window->GetObjects()[0], window->GetObject(ItemId(1)));
  EXPECT_TRUE(window->ClaimButton()->IsActiveSelf());
  EXPECT_FALSE(IconOf(window, ItemId(1))->SelectButton()->IsInteractable());
  EXPECT_TRUE(Part(window, "Awards")->GetComponent<ScrollView>()->IsEnabled());
  EXPECT_FALSE(Part(window, "Forward")->IsActiveSelf());
}

// The counts stand on both sides of each limit: 1 does not scroll and 3 does, 3 has no arrows and
// 4 has both.
TEST_F(AwardWindow, ScrollsOnlyWhenThereIsMoreThanOneAndShowsArrowsPastThree) {
  for (const int count : {1, 3, 4}) {
    Awards awards = Awards::Create();
    for (int number = 1; number <= count; ++number) awards.Add(ItemAward(number, 1));
    const auto window = AwardController::Instantiate(awards, Display::Trophy);
    Settle();
    EXPECT_EQ(Part(window, "Awards")->GetComponent<ScrollView>()->IsEnabled(), count > 1) << count;
    EXPECT_EQ(Part(window, "Forward")->IsActiveSelf(), count > 3) << count;
    EXPECT_EQ(Part(window, "Back")->IsActiveSelf(), count > 3) << count;
    // Claiming closes the window, so the next count is measured on a window of its own.
    window->ClaimClicked();
  }
}

// Positions are compared on screen after settling, when the layout has placed the icons. One or
// two must be centred as a group; eight overflow the viewport and so must start at its left edge,
// or the first would be cut off.
TEST_F(AwardWindow, AFewAwardsStandInTheMiddleAndMoreBeginAtTheLeft) {
  for (const int count : {1, 2, 8}) {
    Awards awards = Awards::Create();
    for (int number = 1; number <= count; ++number) awards.Add(ItemAward(number, 1));
    const auto window = AwardController::Instantiate(awards, Display::Default);
    Settle();
    const Rect viewport = UiRect::Of(Part(window, "Viewport"))->ScreenArea();
    const Rect first = UiRect::Of(window->GetObjects()[0])->ScreenArea();
    const Rect last = UiRect::Of(window->GetObjects()[count - 1])->ScreenArea();
    if (count < 8) {
      // The gap left of the first icon must equal the gap right of the last, to within one unit.
      // With a single award both rectangles are the same icon.
      EXPECT_NEAR(first.x - viewport.x, viewport.x + viewport.width - (last.x + last.width), 1) << count;
    } else {
      EXPECT_GE(first.x, viewport.x) << "the first of many is whole";
      EXPECT_GT(last.x + last.width, viewport.x + viewport.width) << "the last of many waits past the right edge";
    }
    window->ClaimClicked();
  }
}

// The window holds three whole awards, and the arrows come with a fourth: it waits wholly past the right edge, not
// with its last few units cut off as if it were a fourth that fits.
TEST_F(AwardWindow, ThreeAwardsShowWholeAndAFourthWaitsPastTheEdge) {
  for (const int count : {3, 4}) {
    Awards awards = Awards::Create();
    for (int number = 1; number <= count; ++number) awards.Add(ItemAward(number, 1));
    const auto window = AwardController::Instantiate(awards, Display::Default);
    Settle();
    const Rect viewport = UiRect::Of(Part(window, "Viewport"))->ScreenArea();
    // The first three must lie wholly inside the viewport both when they are all there is and when
    // a fourth follows them.
    for (int index = 0; index < 3; ++index) {
      const Rect card = UiRect::Of(window->GetObjects()[index])->ScreenArea();
      EXPECT_GE(card.x, viewport.x) << count << " awards, card " << index;
      EXPECT_LE(card.x + card.width, viewport.x + viewport.width) << count << " awards, card " << index;
    }
    if (count == 4) {
      // The left edge of the fourth is what counts: if even that lies at or past the viewport's
      // right edge, no sliver of the card shows.
      EXPECT_GE(UiRect::Of(window->GetObjects()[3])->ScreenArea().x, viewport.x + viewport.width);
    }
    window->ClaimClicked();
  }
}

// Four ways to have nothing to open: a null list, an empty one, a list that the filter empties
// because its delta is 0, and a display type that has no window.
TEST_F(AwardWindow, OpensNothingWhenNothingIsToBeShown) {
  EXPECT_FALSE(AwardController::Instantiate(Awards(), Display::Default));
  EXPECT_FALSE(AwardController::Instantiate(Awards::Create(), Display::Default));
  EXPECT_FALSE(AwardController::Instantiate({ItemAward(1, 0)}, Display::Default));
  EXPECT_FALSE(AwardController::Instantiate({ItemAward(1, 1)}, static_cast<Display>(10)));
  // Inactive objects are searched too, so a window that was built and then merely hidden would
  // fail here.
  EXPECT_FALSE(FindInScene<AwardController>(Inactive::Include));
}

// Opens forty tickets one after another. Each must have the same six digits left and right and a
// fortune from the known list, and the fortunes are gathered in a set to show that they vary from
// ticket to ticket.
TEST_F(AwardWindow, TheFortuneTellersTicketCarriesOneSixDigitNumberOnBothHalvesAndAFortune) {
  std::set<std::string> fortunes;
  for (int ticket = 0; ticket < 40; ++ticket) {
    const auto window = AwardController::Instantiate({ItemAward(1, 1)}, Display::FortuneTeller, {}, {}, {}, false);
    // The cast proves that this display type opens the specialised panel and not the plain window.
    ASSERT_TRUE(window.As<FortuneTellerAwardPanel>());
    Settle();
    const std::string left(Part(window, "Left")->GetComponent<Label>()->Text().View());
    EXPECT_EQ(left.size(), 6u);
    EXPECT_GE(std::stoi(left), FortuneTellerAwardPanel::kLowestNumber);
    EXPECT_EQ(Part(window, "Right")->GetComponent<Label>()->Text(), left);
    const String fortune = Part(window, "Fortune")->GetComponent<Label>()->Text();
    EXPECT_TRUE(FortuneTellerAwardPanel::Fortunes().Contains(fortune)) << fortune.View();
    fortunes.insert(std::string(fortune.View()));
    window->ClaimClicked();
    Settle();
  }
  // With thirty fortunes drawn evenly, forty tickets should give about 22 different ones, so
  // asking for more than ten leaves ample room for chance while still catching a fortune that
  // stays the same.
  EXPECT_EQ(FortuneTellerAwardPanel::Fortunes().Count(), 30);
  // Drawn afresh for each ticket.
  EXPECT_GT(fortunes.size(), 10u);
}

// Offers two rule entries to choose from. The claim button stays hidden until one is picked, and
// the claim then reports the id of the entry picked, not that of its template, and closes the
// window.
TEST_F(AwardWindow, APickWindowClaimsTheChosenObject) {
  const auto pick = [](int number) {
    const auto entry = New<RuleData>();
    entry->id = IdOf(ObjectTypes::RULED_OBJECT_INSTANCE, number);
    entry->templateId = TemplateId(number);
    entry->count = 1;
    return entry;
  };
  // Opening from rule data finishes later, unlike opening from awards, so the result has to be
  // awaited before the window can be used.
  const auto opening = AwardController::Instantiate(List<Ref<RuleData>>{pick(1), pick(2)}, Display::PickItem);
  const Weak<AwardController> window = Await(opening);
  ASSERT_TRUE(window);
  Settle();
  EXPECT_EQ(window->GetObjectsCount(), 2);
  EXPECT_FALSE(window->ClaimButton()->IsActiveSelf());
  PlxOID chosen;
  int claims = 0;
  window->selectionCallbackDelegate = {kNoOwner, [&](PlxOID id) { chosen = id; }};
  window->callbackDelegate = {kNoOwner, [&] { ++claims; }};

  const auto second = IconOf(window, pick(2)->id);
  ASSERT_TRUE(second);
  second->SelectButton()->SetOn(true);
  EXPECT_TRUE(window->ClaimButton()->IsActiveSelf());
  EXPECT_EQ(window->SelectedItemId(), pick(2)->id);
  // Taken before the claim, because the window can no longer be asked for its parent afterwards.
  // The weak handle turns null when the panel is destroyed, which shows that the claim removes the
  // whole panel and not just its contents.
  const Weak<SceneObject> panel = window->Object()->Parent();
  window->ClaimClicked();
  RunFrames(1);
  EXPECT_EQ(chosen, pick(2)->id);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(panel);
}

// A claim with no pick still calls the selection callback, with an empty id, and still announces
// itself on the bus, so listeners need not care whether the window offered a choice.
TEST_F(AwardWindow, AClaimWithoutAPickTellsOfNone) {
  const auto window = AwardController::Instantiate({ItemAward(1, 1)}, Display::Default);
  // The optional tells a callback that was not called from one that was called with an empty id.
  std::optional<PlxOID> chosen;
  bool announced = false;
  window->selectionCallbackDelegate = {kNoOwner, [&](PlxOID id) { chosen = id; }};
  NotificationService<bool>::AddListener(AwardController::kClaimedChannel,
                                         {kNoOwner, [&](bool on) { announced = on; }});
  window->ClaimClicked();
  ASSERT_TRUE(chosen);
  EXPECT_FALSE(*chosen);
  EXPECT_TRUE(announced);
}

TEST_F(AwardWindow, AClaimAsksForARatingFiveDaysAfterTheFirst) {
  ManualClock clock;
  // Removes what an earlier run may have stored, so that the test starts from a player with no
  // rating on record.
  StoredSettings::DeleteKey("HasRated");
  const auto claim = [] {
    AwardController::Instantiate({ItemAward(1, 1)}, Display::Default)->ClaimClicked();
    // One frame passes before the search, which gives the rating dialog time to appear and the
    // claimed window time to go.
    RunFrames(1);
    return static_cast<bool>(FindInScene<RatingController>());
  };
  EXPECT_FALSE(claim());
  clock.Advance(TimeSpan::FromDays(4.9));
  EXPECT_FALSE(claim());
  clock.Advance(TimeSpan::FromDays(0.2));
  EXPECT_TRUE(claim());
}

// The context sent with the push selects the window: an empty one opens the farmers' competition,
// a known name opens its own type, and an unknown name opens nothing.
TEST_F(AwardWindow, APushedAwardOpensItsWindowAfterAWhile) {
  const struct {
    const char* context;
    std::optional<Display> shown;
  } cases[] = {{"", Display::FarmersCompetition}, {"Trophy", Display::Trophy}, {"Nonsense", std::nullopt}};
  const auto listener = Spawn<ProcessNotifiedAwards>();
  for (const auto& row : cases) {
    dock->OnItemAwarded.Raise(MakeItem(1, 2), row.context);
    // No window may be there after 1140 frames, and by 1260 it must be, so the delay is bracketed
    // from both sides. For the unknown name the second look confirms that nothing comes late
    // either.
    RunFrames(19 * 60);
    EXPECT_FALSE(FindInScene<AwardController>()) << row.context;
    RunFrames(2 * 60);
    const auto window = FindInScene<AwardController>();
    EXPECT_EQ(window ? std::optional(window->WindowType()) : std::nullopt, row.shown) << row.context;
    if (window) window->ClaimClicked();
    RunFrames(1);
  }
}

// Draws awards through one RenderDisplayItem and reads back the textures that ended up on screen.
// Pictures come from the download manager's cache, so no test waits on a real download.
class AwardRenderer : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    downloads = Spawn<DownloadManager>();
    // Some tests build a panel of their own with buttons or badges and point this handle at it, so
    // that Shown reads from that panel instead.
    renderer = Spawn<RenderDisplayItem>("Display");
  }

  /// A picture that the download manager holds already.
  Ref<PlxAsset> Deliver(const Ref<Texture>& texture, const String& group = "") {
    const auto asset = New<PlxAsset>();
    // The counter gives each picture its own cache key; with a shared key one texture could stand
    // in for another. The same string is the resource name, so names rise in the order of
    // delivery.
    asset->cdnId = fmt::format("picture{}", ++pictures);
    asset->resName = asset->cdnId;
    asset->assetTypeName = AssetKinds::kBundledPicture;
    asset->groupName = group;
    downloads->AddToResourceCache(New<TextureBundle>(texture), asset->cdnId);
    return asset;
  }

  // Fills in just the asset container, so the pictures can come from nowhere but the award itself.
  static Ref<PlxQuestAwardElement> Showing(List<Ref<PlxAsset>> assets) {
    const auto award = New<PlxQuestAwardElement>();
    award->asset = New<PlxAssetContainer>();
    award->asset->assetMap[AssetKinds::kBundledPicture] = assets;
    return award;
  }

  // Lists the textures in child order, so comparing with a vector checks their number and order as
  // well as their identity. Without a holder nothing has been drawn, and the list is empty.
  std::vector<Ref<Texture>> Shown() const {
    std::vector<Ref<Texture>> shown;
    if (!renderer->Holder()) return shown;
    for (const auto& child : renderer->Holder()->Children())
      shown.push_back(child->GetComponent<RawPicture>()->GetTexture());
    return shown;
  }

  Weak<DownloadManager> downloads;
  Weak<RenderDisplayItem> renderer;
  int pictures = 0;
};

// No frame runs between the two calls, so the first picture is still on its way when the second
// display begins. Were it not dropped, it would be drawn beside the blue one or in its place.
TEST_F(AwardRenderer, APictureThatArrivesAfterTheNextDisplayIsDropped) {
  const auto first = New<Texture>(Picture(2, 2, Color32{255, 0, 0, 255}));
  const auto second = New<Texture>(Picture(2, 2, Color32{0, 0, 255, 255}));
  renderer->DisplayQuestAwardElement(Showing({Deliver(first)}), false);
  renderer->DisplayQuestAwardElement(Showing({Deliver(second)}), false);
  Settle();
  EXPECT_EQ(Shown(), std::vector{second});
}

TEST_F(AwardRenderer, AHomeShowsOnlyItsIcon) {
  const auto room = New<Texture>(Picture(2, 2, Color32{255, 0, 0, 255}));
  const auto icon = New<Texture>(Picture(2, 2, Color32{0, 255, 0, 255}));
  const auto award = New<PlxQuestAwardElement>();
  award->playerMaze = New<PlxPlayerMaze>();
  award->playerMaze->homeTheme = New<PlxHomeTheme>();
  // The theme has both a picture without a group and one in the Icon group; the group decides
  // which is drawn.
  award->playerMaze->homeTheme->assetMap[AssetKinds::kBundledPicture] = {Deliver(room), Deliver(icon, "Icon")};
  renderer->DisplayQuestAwardElement(award, false);
  Settle();
  EXPECT_EQ(Shown(), std::vector{icon});
}

// Takes the gaps in turn: an asset that is not in the cache, an empty list of assets, an award
// with nothing in it, a null store item and a store item with no contents. None may stop the
// renderer or leave a picture behind.
TEST_F(AwardRenderer, GoesOnWithoutWhatIsMissing) {
  const auto missing = New<PlxAsset>();
  missing->cdnId = "nowhere";
  missing->assetTypeName = AssetKinds::kBundledPicture;
  renderer->DisplayQuestAwardElement(Showing({missing}), false);
  renderer->DisplayQuestAwardElement(Showing(List<Ref<PlxAsset>>::Create()), false);
  renderer->DisplayQuestAwardElement(New<PlxQuestAwardElement>(), false);
  renderer->DisplayStoreItem(nullptr, false, nullptr);
  renderer->DisplayStoreItem(New<PlxStoreItem>(), false, nullptr);
  Settle();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(AwardRenderer, PagesThroughPicturesInNameOrder) {
  std::vector<Ref<Texture>> textures;
  List<Ref<PlxAsset>> assets = List<Ref<PlxAsset>>::Create();
  for (int shade = 0; shade < 3; ++shade) {
    textures.push_back(New<Texture>(Picture(2, 2, Color32{static_cast<uint8_t>(shade * 100), 0, 0, 255})));
    // Inserted at the front, the assets arrive as picture3, picture2, picture1. Seeing textures[0]
    // first therefore proves that the renderer sorts them by name and does not take them as they
    // come.
    assets.Insert(0, Deliver(textures.back()));
  }
  TestContent content;
  const auto panel = content.Instantiate(
      "{layer: UI, rect: {size: 300}, RenderDisplayItem: {left: Left, right: Right}, /Left: {Button: }, /Right: "
      "{Button: }}");
  renderer = panel->GetComponent<RenderDisplayItem>();
  const auto left = panel->FindChild("Left")->GetComponent<Button>();
  const auto right = panel->FindChild("Right")->GetComponent<Button>();
  renderer->RenderIcon(assets, true, false, false);
  Settle();
  EXPECT_EQ(Shown(), std::vector{textures[0]});
  // At either end the arrow that leads nowhere stays visible but cannot be pressed. Two steps
  // right go from the first of three pictures to the last, which swaps the two arrows' states.
  EXPECT_TRUE(left->Object()->IsActiveSelf());
  EXPECT_FALSE(left->IsInteractable());
  EXPECT_TRUE(right->IsInteractable());
  renderer->OnRight();
  renderer->OnRight();
  Settle();
  EXPECT_EQ(Shown(), std::vector{textures[2]});
  EXPECT_TRUE(left->IsInteractable());
  EXPECT_FALSE(right->IsInteractable());
}

TEST_F(AwardRenderer, FitsAModelToItsPanelOnAScaledCanvas) {
  TestContent content;
  const auto canvas = content.Instantiate("{layer: UI, /Display: {rect: {size: 300}, RenderDisplayItem: }}");
  // The canvas is shrunk a hundredfold to show that the fit uses the panel's own units; measured
  // in world units, the model would come out at about 2.1 instead of 210.
  canvas->SetLocalScale(Vector3::One() * 0.01f);
  renderer = canvas->FindChild("Display")->GetComponent<RenderDisplayItem>();
  const auto model = New<PlxAsset>();
  model->cdnId = "chair";
  downloads->AddToResourceCache(content.MakeTemplate("{model: box}"), model->cdnId);
  const auto chair = New<PlxItem>();
  chair->assetMap[AssetKinds::kTemplate] = {model};
  renderer->DisplayItem(chair, true);
  Settle();
  // The holder takes 90% of the width and 70% of the height, and the box is 1 across.
  ASSERT_EQ(renderer->Holder()->ChildCount(), 1);
  // A panel of 300 leaves 270 by 210 for the model. The smaller side limits it, and a box 1 across
  // needs a scale of 210 to fill that.
  EXPECT_NEAR(renderer->Holder()->Child(0)->LocalScale().y, 210, 0.5);
}

// The store is found through the parent passed to DisplayStoreItem, not through the place of the
// display: the display lies under the store in each row, yet the row with a null parent counts as
// outside any store.
TEST_F(AwardRenderer, BadgesAStoreItemWithTheStoresOwnIcons) {
  const auto rare = New<Texture>(Picture(2, 2, Color32{255, 200, 0, 255}));
  const auto record = New<PlxStore>();
  record->assetMap[AssetKinds::kBundledPicture] = {Deliver(rare, "RareIcon")};
  TestContent content;
  const auto store = content.Instantiate(
      "{layer: UI, StoreController: , /Grid: {rect: {size: 300}}, /Display: {rect: {size: 300}, RenderDisplayItem: "
      "{rarityIcon: Rare, exclusiveItemIcon: Exclusive}, /Rare: {RawPicture: }, /Exclusive: {RawPicture: }}}");
  store->GetComponent<StoreController>()->Initialize(record, nullptr, {}, {}, {});
  renderer = store->FindChild("Display")->GetComponent<RenderDisplayItem>();
  const auto grid = store->FindChild("Grid")->GetComponent<UiRect>();
  const auto rareBadge = renderer->Object()->FindChild("Rare");
  const auto exclusiveBadge = renderer->Object()->FindChild("Exclusive");
  const struct {
    List<String> tags;
    // The object handed over as the item's parent; the grid lies inside the store, and null stands
    // for no store.
    Weak<Component> parent;
    bool rareShown, exclusiveShown;
  } cases[] = {
      // The store has no exclusivity icon, so that badge stays hidden rather than blank.
      {{PlxStoreItem::RARE, PlxStoreItem::SHOP_EXCLUSIVE}, grid, true, false},
      {List<String>::Create(), grid, false, false},
      // Outside any store the badges are left as they are.
      {{PlxStoreItem::RARE}, nullptr, false, false},
      {{PlxStoreItem::SHOP_EXCLUSIVE}, grid, false, false},
  };
  // The rows depend on their order. The row without a parent leaves the rare badge untouched, and
  // it is hidden there because the row before it hid it.
  for (const auto& row : cases) {
    // Switched on before each row, so that a hidden badge proves the renderer turned it off, while
    // one still showing after the row without a parent proves it was left alone.
    exclusiveBadge->SetActive(true);
    const auto offer = New<PlxStoreItem>();
    offer->dynamicTags = row.tags;
    renderer->DisplayStoreItem(offer, false, row.parent);
    Settle();
    EXPECT_EQ(rareBadge->IsActiveSelf(), row.rareShown);
    EXPECT_EQ(exclusiveBadge->IsActiveSelf(), row.exclusiveShown || !row.parent);
    if (row.rareShown) EXPECT_EQ(rareBadge->GetComponent<RawPicture>()->GetTexture(), rare);
  }
}

/// A home with one placed plant.
class Harvesting : public ServiceFixture {
 protected:
  // The server's answers are set before the home asks for its rooms, and the plant is bound to the
  // home after the rooms have come. The anchor child is made first, since the harvest icon will
  // hang from it.
  void SetUp() override {
    ServiceFixture::SetUp();
    plant->playerMazeId = kHouse;
    server->On<PlxGetMazeItemsSvc>(&PlxGetMazeItemsSvc::PlxResponse::mazeItems, HomeServices::Records{plant});
    server->On<PlxGetRuleInfoSvc>();
    home = context->AddService<HomeServices>(kHouse);
    home->Initialize(kAda, kHouse);
    Await(home->GetRooms());
    object = SceneObject::Create("Plant");
    SceneObject::Create("anchor", object)->SetLocalPosition({0, 2, 0});
    harvest = object->AddComponent<HarvestableItem>();
    harvest->Initialize(home, plant);
  }

  // Plays the server's side of a harvest: it sets the count to be answered for the plant, tells
  // the plants of this home to ask again, and lets the answer arrive. An empty optional sends a
  // pair with no count in it.
  void PublishCount(std::optional<int64_t> count) {
    server->On<PlxGetRuleCountListSvc>(
        [=, this](const auto&, auto& answer) { answer.itemPairs = {New<PlxOIDLongPair>(plant->oid, count)}; });
    HarvestableItem::TriggerStateUpdate({plant->oid}, home);
    Settle();
  }

  static constexpr PlxOID kHouse = PropertyId(1);
  Ref<PlxPlayerItem> plant = MakeItem(7);
  Ref<HomeServices> home;
  Weak<SceneObject> object;
  Weak<HarvestableItem> harvest;
  TestContent content;
};

// Neither a zero nor a missing count unlocks the plant. Once a positive count has brought the
// icon, a later zero hides it but keeps the object, which is why it can still be read in the last
// line.
TEST_F(Harvesting, TheIconComesWhenTheServerAllowsAHarvest) {
  PublishCount(0);
  EXPECT_FALSE(harvest->Unlocked());
  PublishCount(std::nullopt);
  EXPECT_FALSE(harvest->Unlocked());
  PublishCount(2);
  ASSERT_TRUE(harvest->Unlocked());
  EXPECT_EQ(harvest->UnlockIcon()->Parent()->Name(), "anchor");
  PublishCount(0);
  EXPECT_FALSE(harvest->UnlockIcon()->IsActiveSelf());
}

// At the end the plant, which lies in the place, takes its listener off the bus before the session's root, which is
// kept across places, goes and empties it.
TEST_F(Harvesting, ThePlantStopsListeningBeforeTheBusIsEmptied) {
  std::vector<std::string> warnings;
  {
    // The listener lives just as long as the inner block, so it hears the reset and is gone before
    // the warnings are examined.
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level >= Log::Level::Warning) warnings.emplace_back(line);
    });
    // Runs the end of the session inside the test, where its log can still be heard.
    Reset::All();
  }
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Harvesting, AHarvestSendsItemsFlyingAndShowsWhatIsMarked) {
  PublishCount(1);
  const auto dispenser = harvest->UnlockIcon()->GetComponent<AwardsDispenser>();
  // Sets the reply, starts a harvest and runs ten frames, then hands back the pending result. The
  // caller can thus look at the scene in mid-harvest before letting it settle.
  const auto answer = [&](Awards awards) {
    server->On<PlxAddEventSvc>([awards](const auto&, auto& reply) { reply.questAwardElements = awards; });
    const auto dispensing = dispenser->Dispense();
    RunFrames(10);
    return dispensing;
  };

  // A harvest that yields nothing opens no way out of the unlocked state: the icon stays, and the
  // player can try again.
  const auto nothing = answer(Awards::Create());
  Settle();
  EXPECT_TRUE(nothing.Value().IsEmpty());
  EXPECT_TRUE(harvest->UnlockIcon()->IsActiveSelf());

  const auto plenty = answer({ItemAward(1, 1), ItemAward(2, 1), ItemAward(3, 1, {kForced})});
  EXPECT_EQ(Decrypt(server->Sent<PlxAddEventSvc>().Last()->eventID), "Do.Harvest");
  // Counted before Settle runs the scene on, while the dispensers made for this harvest are still
  // there.
  const auto flying = FindAllInScene<AwardsDispenser>().size();
  Settle();
  // The result lists all three awards, but the window shows just the one marked to be shown. A
  // harvest that did yield something puts the icon away.
  EXPECT_EQ(plenty.Value().Count(), 3);
  EXPECT_EQ(flying, 3U);
  const auto window = FindInScene<AwardController>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->WindowType(), Display::ForcedDisplay);
  EXPECT_EQ(window->Items().Count(), 1);
  EXPECT_FALSE(harvest->UnlockIcon()->IsActiveSelf());
}

// The bigger event is sent when the plant and its carrier both have templates in the same showcase
// slot. Each later step breaks one part of that, by another slot, a missing template on either
// side or no carrier at all, and each must fall back to the plain harvest.
TEST_F(Harvesting, APlantThatSharesAShowcaseSlotWithWhatCarriesItSendsTheBiggerHarvest) {
  const auto showcase = WithId<PlxSlot>(IdOf(ObjectTypes::SLOT, 9));
  showcase->ordinal = 1200;
  server->On<PlxGetSlotsSvc>(&PlxGetSlotsSvc::PlxResponse::slots, List<Ref<PlxSlot>>{showcase});
  // The slots are loaded first, because the items carry mere slot ids, which mean nothing until
  // the records are known.
  Await(context->AddService<CMSServices>()->InitSlots());
  const auto carrier = MakeItem(8);
  for (const auto& item : {plant, carrier}) {
    item->item = WithId<PlxItem>(item->itemID);
    item->item->slotIds = {showcase->oid};
  }
  PublishCount(1);
  const auto dispenser = harvest->UnlockIcon()->GetComponent<AwardsDispenser>();
  server->On<PlxAddEventSvc>();
  const auto sent = [&] {
    // Waits for the harvest to finish, so the last event on record is the one it sent and not that
    // of the step before.
    Await(dispenser->Dispense());
    return Decrypt(server->Sent<PlxAddEventSvc>().Last()->eventID);
  };
  dispenser->SetParentInstance(carrier);
  EXPECT_EQ(sent(), "Do.SuperHarvest");
  carrier->item->slotIds = {kSlot};
  EXPECT_EQ(sent(), "Do.Harvest");
  // A template that has not come is no shared slot.
  carrier->item = nullptr;
  EXPECT_EQ(sent(), "Do.Harvest");
  // Gives the carrier the template with the showcase slot again and then takes the plant's away,
  // so the missing side is now the other one.
  carrier->item = plant->item;
  plant->item = nullptr;
  EXPECT_EQ(sent(), "Do.Harvest");
  // With the plant's template gone, a pair made of the plant twice has no slot to show. One
  // partner with a showcase slot is enough for this check, though not for the bigger harvest
  // above.
  EXPECT_FALSE(PresentablesController::HavePresentableSlots(plant, plant));
  EXPECT_TRUE(PresentablesController::HavePresentableSlots(plant, carrier));
  dispenser->SetParentInstance(nullptr);
  EXPECT_EQ(sent(), "Do.Harvest");
}

// Sets up a parent category with red and blue gems beneath it and an empty dock. The tests fill
// the dock with chosen gems and then open the box on them.
class GemHunt : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    StoredSettings::DeleteKey(GemHuntBox::kLastGemKept);
    const auto gems = Category(1, "Gems", {});
    const auto red = Category(2, "Red Gems", gems->oid);
    const auto blue = Category(3, "Blue Gems", gems->oid);
    server->On<PlxGetItemCategoriesSvc>([=](const auto&, auto& answer) { answer.itemCategories = {gems, red, blue}; });
    // The categories must have arrived before Gems is called, because it looks them up by name.
    Await(dock->GetItemCategories());
    FillDock({});
  }
  void TearDown() override {
    // The setting outlives the test, and left behind it would choose the colour on which another
    // test's drawer opens.
    StoredSettings::DeleteKey(GemHuntBox::kLastGemKept);
    ServiceFixture::TearDown();
  }

  static Ref<PlxItemCategory> Category(int number, const char* name, PlxOID parent) {
    const auto category = WithId<PlxItemCategory>(IdOf(ObjectTypes::ITEMCATEGORY, number));
    category->name = name;
    category->parentId = parent;
    return category;
  }

  /// `count` gems numbered from `first`, each a template of its own in the named category, one of each held.
  static DockServices::Records Gems(int first, int count, const char* category) {
    const auto gemCategory = DockServices::GetItemCategory(String(category));
    auto gems = DockServices::Records::Create();
    for (int number = first; number < first + count; ++number) {
      // Each number is a different template, so the ranges passed by one test must not overlap if
      // its gems are to count as different.
      const auto gem = MakeItem(number);
      gem->item = WithId<PlxItem>(gem->itemID);
      gem->item->itemCategories = {gemCategory};
      gems.Add(gem);
    }
    return gems;
  }

  Weak<GemHuntBox> Open(DockServices::Records gems) {
    // The collection is set before the box exists, so the box finds these gems when it starts. The
    // handle keeps just the latest box; a test that opens another destroys the former one first.
    dock->SetCollection(gems);
    box = content.Instantiate("{GemHuntBox: {tradeButton: Trade}, /Trade: {Button: {}}}")->GetComponent<GemHuntBox>();
    Settle();
    return box;
  }

  bool TradeOffered() const { return box->Object()->FindChild("Trade")->GetComponent<Button>()->IsInteractable(); }

  TestContent content;
  Weak<GemHuntBox> box;
};

// The player holds red gems 10 and 11 and blue gem 21. Only the stored id of gem 21 opens the blue
// drawer; an id that is not held, such as 99, falls back to red, as does text that is no valid id.
TEST_F(GemHunt, TheDrawerOpensOnTheColourOfTheGemLastKeptWhileItIsHeld) {
  const std::string blueGem = std::to_string(TemplateId(21).ToLong());
  const struct {
    std::optional<std::string> stored;
    const char* shown;
  } cases[] = {
      {{}, "Red Gems"},           {blueGem, "Blue Gems"},      {std::to_string(TemplateId(99).ToLong()), "Red Gems"},
      {"a sapphire", "Red Gems"}, {blueGem + "x", "Red Gems"}, {"0", "Red Gems"},
      {"-7", "Red Gems"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored.value_or("none"));
    if (row.stored) StoredSettings::SetString(GemHuntBox::kLastGemKept, *row.stored);
    auto gems = Gems(10, 2, "Red Gems");
    gems.AddRange(Gems(21, 1, "Blue Gems"));
    EXPECT_EQ(Open(gems)->CategoryToDisplay(), row.shown);
    EXPECT_TRUE(box->IsDrawerOpen());
    Destroy(box->Object());
    Settle();
  }
}

// The limit is on different gems, not on the quantity: 28 red and one blue held five times make 33
// pieces but 29 gems, which is one short. Adding a single new gem brings the offer.
TEST_F(GemHunt, TheTradeIsOfferedFromThirtyGemsAndCountsEachHeldGemOnce) {
  auto many = Gems(10, 28, "Red Gems");
  many.Add(Gems(50, 1, "Blue Gems")[0]);
  many.Last()->quantity = 5;
  // A copy goes to the dock, so that adding to the list later does not change the collection
  // behind the first box.
  Open(many.Clone());
  EXPECT_FALSE(TradeOffered()) << "29 gems, though one of them five times";
  // Called directly, past the disabled button, to show that the claim itself also refuses below
  // thirty.
  box->OnClaim();
  Settle();
  EXPECT_FALSE(SystemMessageManager::CurrentMessage()) << "no confirmation below thirty";
  Destroy(box->Object());
  Settle();

  many.AddRange(Gems(60, 1, "Blue Gems"));
  Open(many);
  EXPECT_TRUE(TradeOffered());
}

// Clicking the colour already on show closes the drawer and brings it back on the same colour. It
// must still be shut after 0.7 seconds and open by 0.8, which brackets the three quarters of a
// second.
TEST_F(GemHunt, TheShownColourShutsTheDrawerAndOpensItAgainAfterThreeQuarters) {
  Open(Gems(10, 1, "Red Gems"));
  ASSERT_TRUE(box->IsDrawerOpen());
  box->OnClick("Red Gems");
  EXPECT_FALSE(box->IsDrawerOpen());
  RunSeconds(0.7f);
  EXPECT_FALSE(box->IsDrawerOpen());
  RunSeconds(0.1f);
  EXPECT_TRUE(box->IsDrawerOpen());
  EXPECT_EQ(box->CategoryToDisplay(), "Red Gems");
}

}  // namespace
}  // namespace pelluna
