/*
 * Tests the stores at three depths: price and time functions on bare data, single components whose
 * fields are filled in by hand, and whole dialogs built from the content's templates or played
 * through by a driver. The service fixtures script the server before the component under test asks
 * it anything. Handlers that capture the fixture read its fields when a request comes, so a test
 * changes a field and causes a new request to see a different answer. Answers arrive over frames,
 * which is why tests settle or run frames before they look at the outcome of a request.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <utility>

#include "client/account/guidance/DestinationController.h"
#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Log.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreThemesSvc.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemCategory.h"
#include "world/items/prices/PayToWin.h"
#include "world/items/stores/LimitedBuyStoreEvents.h"
#include "world/items/stores/OddmentBackDoor.h"
#include "world/items/stores/ShopKeeperStoreEvents.h"
#include "world/items/stores/SpotlightStoreItem.h"
#include "world/items/stores/StoreCategoriesController.h"
#include "world/items/stores/StoreCategory.h"
#include "world/items/stores/StoreController.h"
#include "world/items/stores/StoreItem.h"
#include "world/items/stores/StoreItemBuyController.h"
#include "world/items/stores/StoreItemFavouritesController.h"
#include "world/items/stores/StoreItemsController.h"
#include "world/items/stores/ZMart.h"

namespace pelluna {
namespace {

// The two currencies that the price rules tell apart: in the table below the discount lowers an
// offer in diamonds and leaves one in cash alone. The second must equal
// StoreItemBuyController::diamondId(), which a test below checks.
constexpr PlxOID kCash{4, 89, 0, 9220210};
constexpr PlxOID kDiamonds{4, 89, 0, 9253128};

/// The built content, for the templates.
void MountContent() {
  // What is mounted is shared by the whole process, so a later fixture or test finds it in place
  // and mounts nothing. A test that mounts something else has to put the old content back.
  if (!Resources::Mounted()) Resources::MountBuilt(ApplicationOptions::BuiltContentFolder());
}

// No sale can be written as an empty salePrice or as 0, and the table below uses both. The skill
// is a factor on the price, so its default of 1 changes nothing.
Ref<PlxStoreItem> Priced(int64_t price, std::optional<int64_t> salePrice, PlxOID currency, double skill = 1) {
  const auto offer = New<PlxStoreItem>();
  offer->price = price;
  offer->salePrice = salePrice;
  offer->currencyID = currency;
  offer->skillPriceAdjustment = skill;
  return offer;
}

TEST(StoreItem, ShowsThePriceThatIsPaid) {
  // The discount is a percentage and comes before the skill. 150 diamonds less 25 percent are
  // 112.5, which goes to the even neighbour 112. 105 times 0.9 is 94.5, of which 94 is shown.
  const struct {
    const char* what;
    Ref<PlxStoreItem> offer;
    int discount;
    // Empty for a free offer, which has no price for a skill to lower, although 0 is still shown
    // for it.
    std::optional<int64_t> beforeSkill;
    int64_t shown;
  } cases[] = {
      {"no sale", Priced(100, 0, kCash), 0, 100, 100},
      {"on sale", Priced(100, 75, kCash), 0, 75, 75},
      {"Diamonds, half to even", Priced(150, std::nullopt, kDiamonds), 25, 112, 112},
      {"Diamonds, no discount", Priced(150, std::nullopt, kDiamonds), 0, 150, 150},
      {"coins keep their price", Priced(150, std::nullopt, kCash), 25, 150, 150},
      {"skill, truncated", Priced(105, std::nullopt, kCash, 0.9), 0, 105, 94},
      {"free", Priced(0, std::nullopt, kCash), 0, std::nullopt, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(StoreItem::PriceBeforeSkill(*row.offer, row.discount), row.beforeSkill);
    EXPECT_EQ(StoreItem::PriceShown(*row.offer, row.discount), row.shown);
  }
}

TEST(StoreItemBuyController, FindsACurrencyByItsExactExpression) {
  EXPECT_EQ(StoreItemBuyController::GetCurrencyFromExpression("Money")->name, "PibbCash");
  EXPECT_EQ(StoreItemBuyController::GetCurrencyFromExpression("GameTicket")->name, "Game Ticket");
  // The expression is the key, not the name: the name that the first lookup returned finds nothing
  // when it is looked up itself, and neither does the right expression in lower case.
  EXPECT_EQ(StoreItemBuyController::GetCurrencyFromExpression("PibbCash"), nullptr);
  EXPECT_EQ(StoreItemBuyController::GetCurrencyFromExpression("money"), nullptr);
  EXPECT_EQ(StoreItemBuyController::diamondId(), kDiamonds);
}

TEST(StoreItemsController, CountsDownWithDaysOnlyFromOneDay) {
  // The days are written without padding and the other fields with two digits. Under one day the
  // days field goes altogether, so the text starts with the hours and keeps their leading zero.
  EXPECT_EQ(StoreItemsController::FormatRemaining(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) +
                                                  TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4)),
            "1:02:03:04");
  EXPECT_EQ(StoreItemsController::FormatRemaining(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                                                  TimeSpan::FromSeconds(4)),
            "02:03:04");
}

TEST(PayToWin, WritesThePriceAndTheNameOfWhatIsBought) {
  MountContent();
  const auto dialog = Instantiate(Resources::Load<Template>("UI/Controls/GemUseConfirm"));
  const auto price = dialog->FindInChildren<PayToWin>();
  const auto shown = dialog->FindDescendant("Price")->FindChild("Text")->GetComponent<Label>();
  // The number goes into the label as it is: zero is not turned into a word or a blank, and a
  // negative price keeps its sign.
  for (const int value : {0, -5, 112}) {
    price->SetPrice(value);
    EXPECT_EQ(shown->Text(), std::to_string(value));
  }
  const auto message = dialog->FindDescendant("Viewport")->FindChild("Text")->GetComponent<Label>();
  // The token stands here twice, so a replacement that stopped at the first one would show.
  message->SetText("[ITEM] or [ITEM]?");
  price->ReplaceTokenInMessage("[ITEM]", "Red Lamp");
  EXPECT_EQ(message->Text(), "Red Lamp or Red Lamp?");
  // The first call wrote over both tokens in the label itself, so there is nothing left to
  // replace. The message has to be set anew before another name can go into it.
  price->ReplaceTokenInMessage("[ITEM]", "Blue Lamp");
  EXPECT_EQ(message->Text(), "Red Lamp or Red Lamp?");
  DestroyNow(dialog);
}

/// Sets a field as a scene would.
template <class T>
void SetField(Component& component, std::string_view name, T value) {
  // T is deduced from the argument, and the cast from void* checks nothing, so the argument must
  // have exactly the type of the field: a plain 5 writes an int, and a label's field needs a
  // Weak<Label>, not a Ref.
  component.GetType().FindField(name)->Edit(&component, [&](void* field) { *static_cast<T*>(field) = value; });
}

TEST(StoreItemFavouritesController, ShowsOnlyForAPet) {
  const Weak<SceneObject> panel = SceneObject::Create("Favourites");
  const auto favourites = panel->AddComponent<StoreItemFavouritesController>();
  const Weak<SceneObject> kindObject = SceneObject::Create("Kind");
  kindObject->SetParent(panel);
  const Weak<Label> kind = kindObject->AddComponent<Label>();
  SetField(*favourites, "petTypeText", kind);
  // An offer counts as a pet by having an avatar, and the avatar's name is the text shown as its
  // kind.
  const auto pet = New<PlxStoreItem>();
  pet->avatar = New<PlxAvatar>();
  pet->avatar->name = "Cub";

  favourites->Initialize(pet);
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_EQ(kind->Text(), "Cub");
  // An offer without an avatar and no offer at all are treated alike: both hide the panel.
  for (const auto& other : {New<PlxStoreItem>(), Ref<PlxStoreItem>()}) {
    favourites->Initialize(other);
    EXPECT_FALSE(panel->IsActiveSelf());
  }
  // The script sits on the very panel that it has just hidden, so Initialize must work on an
  // inactive object and bring it back.
  favourites->Initialize(pet);
  EXPECT_TRUE(panel->IsActiveSelf());
  DestroyNow(panel);
}

class LimitedBuys : public testing::Test {
 protected:
  Weak<SceneObject> Make(const char* name) {
    const Weak<SceneObject> made = SceneObject::Create(name);
    made->SetParent(root);
    return made;
  }
  static bool Shows(const Weak<SceneObject>& object) { return object->IsActiveSelf(); }

  // The order of these members matters, since they are initialised from the top down: the script
  // is added to root, and Make() parents each object to root.
  Weak<SceneObject> root = SceneObject::Create("Store");
  Weak<LimitedBuyStoreEvents> script = root->AddComponent<LimitedBuyStoreEvents>();
  Weak<SceneObject> buy = Make("Buy");
  Weak<SceneObject> reached = Make("LimitReached");
};

TEST_F(LimitedBuys, FollowTheCheckMarks) {
  const List<Weak<SceneObject>> marks{Make("Check1"), Make("Check2"), Make("Check3")};
  SetField(*script, "checkStatus", marks);
  SetField(*script, "buyButton", buy);
  SetField(*script, "limitReached", reached);
  // The count is of purchases, starting from one, so 3 lights the mark at index 2. With three
  // marks that is also the limit, and the sign takes the place of the button.
  script->EnableCheckState(3);
  EXPECT_TRUE(Shows(marks[2]) && Shows(reached));
  EXPECT_FALSE(Shows(buy));
  // The count may also fall. The third mark and the sign must then go out again and the button
  // come back, so each call has to set all of them and not only switch things on.
  script->EnableCheckState(2);
  EXPECT_TRUE(Shows(marks[1]) && Shows(buy));
  EXPECT_FALSE(Shows(marks[2]) || Shows(reached));
  // What is left to buy: three marks less a count of two.
  EXPECT_EQ(script->GetLimit(), 1);
  DestroyNow(root);
}

TEST_F(LimitedBuys, WithoutMarksFollowTheLimit) {
  SetField(*script, "limit", 5);
  SetField(*script, "buyButton", buy);
  SetField(*script, "limitReached", reached);
  script->EnableCheckState(7);
  EXPECT_TRUE(Shows(reached));
  EXPECT_FALSE(Shows(buy));
  // What is left is not held at zero: a limit of 5 less a count of 7 gives -2. A caller that
  // compared it with 0 alone would overlook a limit that has been passed.
  EXPECT_EQ(script->GetLimit(), -2);
  DestroyNow(root);
}

// The grid shows the buy button for every offer chosen, as it does in any store. Once the count has said that the
// limit is reached the button stays hidden; below it, or before the count has come, it shows.
TEST_F(LimitedBuys, KeepTheBuyButtonHiddenAtTheLimitWhateverIsChosen) {
  SetField(*script, "checkStatus", List<Weak<SceneObject>>{Make("Check1"), Make("Check2"), Make("Check3")});
  SetField(*script, "buyButton", buy);
  // The button is switched on first, as the grid would do it, so if it is hidden afterwards
  // ItemViewed must have hidden it. ItemViewed has to run after the grid's own change for this to
  // hold.
  const auto choose = [&] {
    buy->SetActive(true);
    script->ItemViewed(New<PlxStoreItem>());
    return Shows(buy);
  };
  EXPECT_TRUE(choose()) << "before the count";
  script->EnableCheckState(3);
  EXPECT_FALSE(choose()) << "at the limit";
  // The count may run past the marks. There is no fourth mark to light, and the button must stay
  // hidden all the same.
  script->EnableCheckState(4);
  EXPECT_FALSE(choose()) << "past the limit";
  script->EnableCheckState(2);
  EXPECT_TRUE(choose()) << "below the limit";
  DestroyNow(root);
}

/// The back door of the curiosity shop, over a scripted server that lists the shop's oddments.
class OddmentDoor : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The offers are read when the request arrives, so a test can replace the list between two
    // requests. A request for another store or category leaves storeItems untouched.
    server->On<PlxGetStoreItemsSvc>([this](const auto& request, auto& answer) {
      if (request.storeID == OddmentBackDoor::kStore && request.categoryID == OddmentBackDoor::kCategory)
        answer.storeItems = offers;
    });
  }
  void TearDown() override { DestroyNow(shop); }

  /// "open" or "closed", as the door shows itself.
  std::string Door() const {
    // One of the two objects must show and the other must not. When they agree, the door is in
    // neither state, and a text of its own makes that failure tell itself apart from a door on the
    // wrong side.
    const bool open = shop->FindChild("Open")->IsActiveSelf();
    const bool closed = shop->FindChild("Closed")->IsActiveSelf();
    return open == closed ? "both or neither" : open ? "open" : "closed";
  }

  // The number goes into both the id of the offer and the id of its template, so offers with
  // different numbers differ in both.
  static Ref<PlxStoreItem> Oddment(int number, List<String> tags, bool locked) {
    const auto offer = WithId<PlxStoreItem>(IdOf(ObjectTypes::STORE_ITEM, number));
    offer->item = WithId<PlxItem>(TemplateId(number));
    offer->dynamicTags = std::move(tags);
    offer->locked = locked;
    return offer;
  }

  List<Ref<PlxStoreItem>> offers;
  Weak<SceneObject> shop = SceneObject::Create("OddmentShop");
};

TEST_F(OddmentDoor, StandsOpenWhileTheFirstRareOfferIsUnlocked) {
  // The door looks for the first offer tagged RARE, wherever the tag stands in the offer's list,
  // and follows its lock. In the third row offer 2 is locked and offer 3 is not, and the door is
  // closed because offer 2 comes first. With no rare offer at all it is closed too.
  const struct {
    const char* what;
    List<Ref<PlxStoreItem>> offers;
    const char* door;
  } cases[] = {
      {"unlocked", {Oddment(1, {}, false), Oddment(2, {"RARE"}, false)}, "open"},
      {"locked", {Oddment(1, {}, false), Oddment(2, {"SHOP_EXCLUSIVE", "RARE"}, true)}, "closed"},
      {"only the first counts", {Oddment(2, {"RARE"}, true), Oddment(3, {"RARE"}, false)}, "closed"},
      {"none rare", {Oddment(1, {"SHOP_EXCLUSIVE"}, false)}, "closed"},
      {"nothing on offer", {}, "closed"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    offers = row.offers;
    // The services live as long as the test, so without this a row could be answered from the list
    // that an earlier row loaded.
    context->AddService<ShopServices>()->ClearCaches();
    const Weak<SceneObject> door = SceneObject::Create("BackDoor", shop);
    // The door starts out looking closed, so the row that expects it open passes only if the
    // script switches both objects.
    SceneObject::Create("Open", shop)->SetActive(false);
    SceneObject::Create("Closed", shop);
    const auto script = door->AddComponent<OddmentBackDoor>();
    SetField(*script, "DoorOn", shop->FindChild("Open"));
    SetField(*script, "DoorOff", shop->FindChild("Closed"));
    Settle();
    EXPECT_EQ(Door(), row.door);
    // The next row makes objects with the same names. With the old ones still there, FindChild
    // could return one of those and the row would judge the wrong door.
    for (const char* name : {"BackDoor", "Open", "Closed"}) DestroyNow(shop->FindChild(name));
  }
}

TEST_F(OddmentDoor, LooksAgainAfterARareOfferIsBought) {
  offers = {Oddment(2, {"RARE"}, false)};
  const auto script = shop->AddComponent<OddmentBackDoor>();
  SceneObject::Create("Open", shop);
  SceneObject::Create("Closed", shop);
  SetField(*script, "DoorOn", shop->FindChild("Open"));
  SetField(*script, "DoorOff", shop->FindChild("Closed"));
  Settle();
  EXPECT_EQ(Door(), "open");
  // The new list and the emptied cache must be in place before the notice goes out, because the
  // notice is what makes the door ask again. Asked too early, it would get the unlocked offer and
  // stay open.
  offers = {Oddment(2, {"RARE"}, true)};
  context->AddService<ShopServices>()->ClearCaches();
  NotificationService<bool>::Notify("RareItemPurchased", true);
  Settle();
  EXPECT_EQ(Door(), "closed");
}

/// A tile of the general store's spotlight, over a scripted server that knows the store's categories.
class SpotlightTile : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    MountContent();
    // These five are all that the store has. The category called stray is left out of the answer,
    // as is its parent, which makes it one that the store does not know.
    server->On<PlxGetStoreThemesSvc>(
        [this](const auto&, auto& answer) { answer.storeThemes = {spotlight, picks, wardrobe, hats, big}; });
    tile = Instantiate(Resources::Load<Template>("UI/Controls/SpotlightStoreItem"), canvas)
               ->GetComponent<SpotlightStoreItem>();
  }
  void TearDown() override { DestroyNow(canvas); }

  // The parent is recorded only by its id, so the parent's object need not live on. Without a
  // parent the result is a main category.
  static Ref<PlxStoreTheme> Category(int number, const char* name, int ordinal, const Ref<PlxStoreTheme>& parent = {}) {
    const auto category = WithId<PlxStoreTheme>(IdOf(ObjectTypes::STORE_THEME, number));
    category->name = name;
    category->ordinal = ordinal;
    if (parent) category->parentStoreThemeId = parent->oid;
    return category;
  }

  /// The path that a press sets out on: "StoreCategory Wardrobe > ...", or nothing.
  std::string Press(List<Ref<PlxStoreTheme>> categories) {
    const auto offer = WithId<PlxStoreItem>(IdOf(ObjectTypes::STORE_ITEM, 1));
    offer->storeItemName = "Crown";
    offer->storeID = PlxOID(StoreController::cZMart);
    offer->item = WithId<PlxItem>(TemplateId(1));
    offer->storeThemes = std::move(categories);
    // The offer must be on the tile before the press, since its categories decide the path.
    tile->SetStoreItem(offer, nullptr);
    tile->Onclick();
    Settle();
    const auto guide = FindInScene<DestinationController>();
    // A press that finds no way to the offer makes no guide, and that is reported as an empty
    // path.
    if (!guide) return "";
    std::string path;
    for (const auto& step : guide->GetPath())
      path += fmt::format("{}{} {}", path.empty() ? "" : " > ", step->type.Str(), step->name.Str());
    // A test presses several times. A guide left in the scene would be found by the next call, and
    // a press that leads nowhere would seem to have a path.
    DestroyNow(Weak<Component>(guide));
    return path;
  }

  Weak<SceneObject> canvas = SceneObject::Create("Canvas");
  Weak<SpotlightStoreItem> tile;
  // A parent has to be declared above its children, whose initialisers read its id. The ordinals
  // lie on both sides of the limit: Hats with 5 is below it, Big Things with 30 is exactly on it
  // and so already out, and Picks with 40 is beyond it.
  Ref<PlxStoreTheme> spotlight = Category(1, "Spotlight", 4);
  Ref<PlxStoreTheme> picks = Category(2, "Picks", 40, spotlight);
  Ref<PlxStoreTheme> wardrobe = Category(3, "Wardrobe", 2);
  Ref<PlxStoreTheme> hats = Category(4, "Hats", 5, wardrobe);
  Ref<PlxStoreTheme> big = Category(5, "Big Things", 30, wardrobe);
  /// Its parent is no category of the store.
  Ref<PlxStoreTheme> stray = Category(6, "Stray", 1, Category(7, "Elsewhere", 1));
};

TEST_F(SpotlightTile, GuidesToTheFirstOwnSubcategoryOfAnOrdinalBelowThirty) {
  const std::string toHats = "StoreCategory Wardrobe > StoreSubCategory Hats > StoreItem Crown";
  // Picks is passed over for its ordinal of 40, and Hats is the first that will do. Its parent,
  // Wardrobe, becomes the first step although the offer does not name it.
  EXPECT_EQ(Press({picks, hats}), toHats);
  // Wardrobe has no parent and so is no subcategory, and Big Things fails with its 30, which
  // leaves Hats again.
  EXPECT_EQ(Press({wardrobe, big, hats, picks}), toHats);
  EXPECT_EQ(Press({picks, big}), "");
  EXPECT_EQ(Press({wardrobe}), "");
  // Stray comes first and its ordinal of 1 is low enough, so it is the one taken. Its parent is
  // not in the store, and the search does not go on to Hats, so there is no path.
  EXPECT_EQ(Press({stray, hats}), "");
}

/// A keeper of the given name whose voice lines are the inactive children of "Lines", and a store's event script.
class ShopKeeper : public testing::Test {
 protected:
  template <class Script>
  Weak<Script> Open(const char* keeper, const std::string& script) {
    // The keeper is built before the store's script, so the keeper is already in the scene when
    // the script starts. Doubled braces are braces of the YAML itself, since fmt takes a single
    // pair as a place to fill: the first takes the keeper's name, the second the names of the
    // lines.
    content.Instantiate(fmt::format(R"yaml(
      NPCAnimationController: {{name: {}, audioList: Lines, ignoreNavMeshAgent: true}}
      /Lines:
        AudioList:
        /$it: {{each: [{}], active: false}}
    )yaml",
                                    keeper, Join(kLines, ", ")));
    return content.Instantiate(script)->GetComponent<Script>();
  }

  /// The texts with `separator` between them.
  template <class Texts>
  static std::string Join(const Texts& texts, std::string_view separator) {
    // A separator goes in only once there is some text, so an empty text at the front adds
    // nothing. A set that holds just the empty string, from a keeper who kept silent, therefore
    // joins to an empty string.
    std::string joined;
    for (const auto& text : texts) joined += fmt::format("{}{}", joined.empty() ? "" : separator, text);
    return joined;
  }

  /// What the keeper said since the last time, in order, and silence again.
  static std::string Said() {
    std::string said;
    const auto lines = SceneObject::Find("Lines");
    // A line counts as said when its object is active, and the names come in the order of the
    // children. Switching the object off again is what lets the same line be noticed the next
    // time.
    for (const auto& line : lines->Children()) {
      if (!line->IsActiveSelf()) continue;
      said += fmt::format("{}{}", said.empty() ? "" : " ", line->Name().Str());
      line->SetActive(false);
    }
    return said;
  }

  static Ref<PlxStoreItem> Tagged(List<String> tags) {
    const auto offer = New<PlxStoreItem>();
    offer->dynamicTags = std::move(tags);
    return offer;
  }

  // These become the names of the objects under Lines, and the expected texts in the tests are put
  // together from them, so a changed name has to change in both places.
  static constexpr std::array kLines{"ive_got_all_sorts_of_things",
                                     "if_youre_looking_for_something_cool",
                                     "ive_got_some_great_deals_on",
                                     "wow_you_found_something_really_rare",
                                     "woah_youre_one_sharp_eyed_shopper",
                                     "youre_one_smart_shopper",
                                     "thanks_for_shopping",
                                     "thank_you_see_anything_else",
                                     "there_you_go_the_only_thing_better",
                                     "go_team",
                                     "what_school_spirit"};
  TestContent content;
};

TEST_F(ShopKeeper, TheCuriosityShopKeeperPicksHerWordsForAPurchaseByItsTags) {
  const auto script = Open<OddmentStoreEvents>("mirabelOddment", "{OddmentStoreEvents: }");
  // The names in this and the next two strings stand in alphabetical order, because they are
  // compared with a std::set joined into one string.
  const std::string exclusive =
      "if_youre_looking_for_something_cool ive_got_all_sorts_of_things ive_got_some_great_deals_on";
  const std::string rare =
      "woah_youre_one_sharp_eyed_shopper wow_you_found_something_really_rare youre_one_smart_shopper";
  const std::string thanks = "thank_you_see_anything_else thanks_for_shopping there_you_go_the_only_thing_better";
  // Nothing has been viewed yet, so there are no tags to go by and the keeper says nothing.
  script->ItemPurchased();
  EXPECT_EQ(Said(), "");
  // SHOP_EXCLUSIVE wins over RARE in whichever order the two tags come. Tags are compared with
  // their case, so "rare" counts as no known tag and gets the ordinary thanks.
  const struct {
    List<String> tags;
    const std::string& lines;
  } cases[] = {{{"SHOP_EXCLUSIVE", "RARE"}, exclusive},
               {{"RARE", "SHOP_EXCLUSIVE"}, exclusive},
               {{"RARE"}, rare},
               {{}, thanks},
               {{"rare", "NEW"}, thanks}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.lines);
    script->ItemViewed(Tagged(row.tags));
    // Each of the three comes up in 30 purchases, and nothing else does.
    std::set<std::string> heard;
    // If the three lines are equally likely, the chance that 30 purchases leave one of them out is
    // about 3 times (2/3) to the power of 30, or 1 in 64,000. Fewer rounds would make the test
    // fail now and then by chance.
    for (int i = 0; i < 30; ++i) {
      script->ItemPurchased();
      heard.insert(Said());
    }
    EXPECT_EQ(Join(heard, " "), row.lines);
  }
  script->StoreOpened(OddmentBackDoor::kStore);
  // The greeting when the shop opens is one of the same three.
  const std::string greeting = Said();
  // This check is needed for the next one to mean anything, as an empty string is found at the
  // start of any string.
  EXPECT_FALSE(greeting.empty());
  EXPECT_NE(exclusive.find(greeting), std::string::npos);
}

TEST_F(ShopKeeper, TheTeacherCommentsOnAsManyPurchasesAsHerRatioSays) {
  // Only the two ends of the ratio are tried, since just there the outcome does not hang on
  // chance: at 1 every purchase may be commented on, at 0 none is.
  for (const auto& [ratio, heardEvery] : {std::pair{1.0f, true}, {0.0f, false}}) {
    const auto script = Open<SchoolSpiritStoreEvents>(
        "moozette", fmt::format("{{SchoolSpiritStoreEvents: {{itemPurchasedAudioList: [go_team, what_school_spirit], "
                                "itemPurchasePlayBackRatio: {}}}}}",
                                ratio));
    script->StoreOpened(OddmentBackDoor::kStore);
    script->ItemPurchased();
    // A purchase with no offer viewed before it does not count as one.
    EXPECT_FALSE(script->IsPurchasedItem());
    script->ItemViewed(Tagged({}));
    std::set<std::string> heard;
    for (int i = 0; i < 20; ++i) {
      script->ItemPurchased();
      heard.insert(Said());
    }
    EXPECT_EQ(Join(heard, " "), heardEvery ? "go_team what_school_spirit" : "") << ratio;
    // The flag follows the purchase and not the voice, so it is set at a ratio of 0 too, where
    // nothing was heard. Opening the store again clears it.
    EXPECT_TRUE(script->IsPurchasedItem());
    script->StoreOpened(OddmentBackDoor::kStore);
    EXPECT_FALSE(script->IsPurchasedItem());
    // The next round builds a keeper of its own, and neither its script nor the search for "Lines"
    // should come upon this one.
    for (const auto& each : FindAllInScene<NPCAnimationController>()) DestroyNow(each->Object());
  }
}

/// The general store's own dialog, over a scripted server.
class GeneralStore : public ServiceFixture {
 protected:
  static constexpr PlxOID kStore{StoreController::cZMart};

  void SetUp() override {
    ServiceFixture::SetUp();
    const auto home = Category(1, "Home", 1);
    const auto lamps = Category(2, "Lamps", 1, home);
    const auto chairs = Category(3, "Chairs", 2, home);
    const auto food = Category(4, "Food", 2);
    const auto fruit = Category(5, "Fruit", 1, food);
    // The bar makes an object for this category too, as a later test fetches it by its id, but
    // shows no button for it: it is absent from what Buttons() returns.
    const auto hidden = Category(6, "Default Sale", 3);
    // The list is deliberately out of order, with a child ahead of its parent, so the bar has to
    // arrange it by parent and ordinal. The categories are captured by value because these locals
    // are gone when the request comes.
    server->On<PlxGetStoreThemesSvc>(
        [=](const auto&, auto& answer) { answer.storeThemes = {food, fruit, hidden, chairs, lamps, home}; });
    // The keys are category numbers, here 2 for Lamps and 3 for Chairs. The lamps are not listed
    // in the order in which their tiles will stand, so a grid that kept the server's order would
    // fail.
    offers[2] = {Offer(11, "Red Lamp", lamps, 100, 75), Offer(12, "Star Rug", lamps, 60),
                 Offer(13, "Blue Lamp", lamps, 80)};
    offers[3] = {Offer(14, "Blue Chair", chairs, 90)};
    // The server gives each currency's asset, with its icon, before the offers are shown.
    currencies[kCash] = Currency(kCash, "Coin");
    // An id that is not in the map is simply left out of the answer, so a currency must be entered
    // before an offer that uses it is shown.
    server->On<PlxGetAssetsByOIDsSvc>([this](const auto& request, auto& answer) {
      for (const PlxOID id : request.oids) {
        if (const auto found = currencies.find(id); found != currencies.end()) answer.assets.Add(found->second);
      }
    });
    // For a category without an entry, such as Fruit, the lookup adds an empty list, so the server
    // answers with no offers and not with an error.
    server->On<PlxGetStoreItemsSvc>(
        [this](const auto& request, auto& answer) { answer.storeItems = offers[request.categoryID.ObjectNumber()]; });
    MountContent();
    canvas->SetName("Canvas");
    dialog = Instantiate(Resources::Load<Template>("UI/Controls/ZMart"), canvas);
    // The dialog loads its categories and offers here, so each test starts with Home open, the
    // lamps on the shelf and the first tile chosen.
    Settle();
    grid = dialog->FindInChildren<StoreItemsController>();
    panel = dialog->FindInChildren<StoreCategoriesController>();
  }

  void TearDown() override {
    // The canvas goes before the check, so an error logged while the dialog is taken down counts
    // as well. A test that causes an error on purpose has to empty the errors itself.
    DestroyNow(canvas);
    // The store has from the server all that it asks for, so nothing is missing.
    EXPECT_EQ(errors, "");
  }

  // The server answers by the number alone, so a test may make a category afresh: Category(2,
  // "Lamps", 1) brings the same lamps as the one made in SetUp.
  static Ref<PlxStoreTheme> Category(int number, const char* name, int ordinal, const Ref<PlxStoreTheme>& parent = {}) {
    const auto category = WithId<PlxStoreTheme>(IdOf(ObjectTypes::STORE_THEME, number));
    category->name = name;
    category->ordinal = ordinal;
    if (parent) category->parentStoreThemeId = parent->oid;
    return category;
  }

  static Ref<PlxStoreItem> Offer(int number, const char* name, const Ref<PlxStoreTheme>& category, int64_t price,
                                 std::optional<int64_t> salePrice = {}) {
    const auto offer = WithId<PlxStoreItem>(IdOf(ObjectTypes::STORE_ITEM, number));
    offer->storeItemName = name;
    offer->item = WithId<PlxItem>(TemplateId(number));
    offer->item->name = name;
    offer->storeThemes = {category};
    offer->price = price;
    offer->salePrice = salePrice;
    offer->currencyID = kCash;
    // A factor of 1 keeps the skill out of it, so the prices on show are those given here.
    offer->skillPriceAdjustment = 1;
    return offer;
  }

  /// A currency's asset whose icon no download can load: without a download manager every load is refused.
  static Ref<PlxAssetContainer> Currency(PlxOID id, const char* icon) {
    const auto picture = New<PlxAsset>();
    picture->cdnId = icon;
    picture->assetTypeName = AssetKinds::kBundledPicture;
    const auto currency = WithId<PlxAssetContainer>(id);
    currency->assetMap[AssetKinds::kBundledPicture] = {picture};
    return currency;
  }

  /// The names of the buttons or tiles that show, in order.
  static std::string Shown(const Weak<SceneObject>& parent) {
    std::string names;
    for (int i = 0; i < parent->ChildCount(); ++i) {
      const auto child = parent->Child(i);
      if (!child->IsActiveSelf()) continue;
      // A button is known by the text of its label, and by its object's name when it has no label
      // or an empty one.
      const auto label = child->FindInChildren<Label>();
      names += fmt::format("{}{}", names.empty() ? "" : " ",
                           label && !label->Text().IsEmpty() ? label->Text() : child->Name());
    }
    return names;
  }
  std::string Buttons() const { return Shown(panel->Object()); }
  std::string Tiles() const {
    std::string names;
    for (const auto& tile : grid->GetObjects()) {
      if (tile->IsActiveSelf()) names += fmt::format("{}{}", names.empty() ? "" : " ", tile->Name());
    }
    return names;
  }
  String Selected() const {
    const auto tile = grid->CurrentTile();
    return tile ? tile->GetStoreItemName() : String();
  }

  // Keyed by the number of the category. The lists hold references, so changing an offer here
  // changes the one that the dialog already shows.
  std::map<int64_t, List<Ref<PlxStoreItem>>> offers;
  std::map<PlxOID, Ref<PlxAssetContainer>> currencies;
  std::string errors;
  // It must stay below errors, which it writes to: members are destroyed from the bottom up, so
  // the listener is gone before the string is.
  Log::Listener errorLines{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors += fmt::format("{}\n", line);
  }};
  Weak<SceneObject> canvas = SceneObject::Create("Canvas");
  Weak<SceneObject> dialog;
  Weak<StoreItemsController> grid;
  Weak<StoreCategoriesController> panel;
};

TEST_F(GeneralStore, OpensTheFirstCategoryAndItsFirstOffer) {
  // Main categories stand by their ordinals, with the children of the open one right after it:
  // Lamps with 1 and Chairs with 2 after Home, then Food. Fruit does not show, as Food is closed.
  EXPECT_EQ(Buttons(), "Home Lamps Chairs Food");
  EXPECT_EQ(Tiles(), "Blue Lamp Red Lamp Star Rug");
  EXPECT_EQ(Selected(), "Blue Lamp");
  EXPECT_FALSE(dialog->FindDescendant("Regular")->IsActiveSelf());
  // Red Lamp is on sale at 75, so its regular price of 100 appears beside it. Blue Lamp, chosen
  // until now, has no sale and so no regular price to show.
  grid->SetCurrentStoreItem(offers[2][0]);
  EXPECT_TRUE(dialog->FindDescendant("Regular")->IsActiveSelf());
  EXPECT_EQ(dialog->FindDescendant("Regular")->FindChild("Text")->GetComponent<Label>()->Text(), "100");
}

TEST_F(GeneralStore, DiamondsAreSpentOnlyAfterTheConfirmation) {
  server->On<PlxPurchaseItemsSvc>();
  const auto buy = [&](const Weak<StoreItemBuyController>& button) {
    const auto offer = Offer(15, "Gold Crown", offers[2][0]->storeThemes.First(), 30);
    offer->currencyID = kDiamonds;
    button->SetCurrentStoreItem(kStore, offer);
    button->Purchase();
    Settle();
  };
  const auto dialogs = [] { return FindAllInScene<OkCancelUIScript>().size(); };
  // Dialogs are counted against this number, as the scene may hold some already.
  const auto before = dialogs();
  buy(dialog->FindInChildren<StoreItemBuyController>());
  EXPECT_EQ(dialogs(), before + 1);
  EXPECT_TRUE(server->Sent<PlxPurchaseItemsSvc>().IsEmpty());

  // Without its dialog a button asks nobody and so buys nothing.
  const auto content = Resources::Mounted();
  // With nothing mounted the confirmation's template cannot be loaded. The content is put back
  // right after the attempt, before any check, since the tests that follow rely on it.
  Resources::Mount(nullptr);
  const auto bare = SceneObject::Create("Buy", canvas)->AddComponent<StoreItemBuyController>();
  buy(bare);
  Resources::Mount(content);
  // The error is expected, so it is taken out as it is compared; left in place, it would fail the
  // check in TearDown.
  EXPECT_EQ(std::exchange(errors, ""), "No confirmation dialog UI/Controls/GemUseConfirm; nothing is bought\n");
  // The dialog from the first button is still open, and the second button added none.
  EXPECT_EQ(dialogs(), before + 1);
  EXPECT_TRUE(server->Sent<PlxPurchaseItemsSvc>().IsEmpty());
  // The attempt that came to nothing must not leave the button blocked.
  EXPECT_TRUE(bare->CanPress());
}

TEST_F(GeneralStore, TheSecondTapOfADoubleTapBuysNothingButAPressAfterOneDraggedOffDoes) {
  server->On<PlxPurchaseItemsSvc>();
  const Weak<StoreItemBuyController> button = dialog->FindInChildren<StoreItemBuyController>();
  button->SetCurrentStoreItem(kStore, offers[2][0]);
  const auto repeatedTap = New<PointerEvent>();
  // A count of 2 marks the press as the second tap of a double tap.
  repeatedTap->clickCount = 2;

  // Let go on the button: its click follows in the same frame, and is the tap before it again.
  button->OnPointerDown(repeatedTap);
  button->OnPointerUp(repeatedTap);
  button->OnClick();
  Settle();
  EXPECT_TRUE(server->Sent<PlxPurchaseItemsSvc>().IsEmpty());

  // Dragged off the button, it makes no click; the next press, made by guided navigation, is the player's.
  button->OnPointerDown(repeatedTap);
  RunFrames(1);
  button->OnPointerUp(repeatedTap);
  // A frame without a click ends the matter of the repeated tap. Without it the click below would
  // follow the release directly, as in the first half, and be ignored.
  RunFrames(1);
  button->OnClick();
  Settle();
  EXPECT_EQ(server->Sent<PlxPurchaseItemsSvc>().Count(), 1);
}

TEST_F(GeneralStore, PressingTheOpenCategoryClosesIt) {
  const auto home = panel->GetObject(IdOf(ObjectTypes::STORE_THEME, 1))->FindInChildren<Button>();
  home->Click();
  Settle();
  EXPECT_EQ(Buttons(), "Home Food");
  // Closing is not final: the same button opens the category again, and the lamps are on the
  // shelf.
  home->Click();
  Settle();
  EXPECT_EQ(Buttons(), "Home Lamps Chairs Food");
  EXPECT_EQ(Tiles(), "Blue Lamp Red Lamp Star Rug");
}

TEST_F(GeneralStore, ABarWithoutAGridOrACategoryToOpenStillWorks) {
  const auto bare = SceneObject::Create("Bar")->AddComponent<StoreCategoriesController>();
  bare->Object()->SetParent(canvas);
  // No category has this name, so none is opened and only the main ones show.
  bare->Initialize(kStore, "Nothing of that name", {}, {});
  Settle();
  EXPECT_EQ(Shown(bare->Object()), "Home Food");
  // Both calls must put up with having no category, and the press on Food afterwards shows that
  // the bar still works.
  bare->SetActiveCategory(nullptr);
  bare->SetActiveSubCategory(nullptr, {});
  bare->GetObject(IdOf(ObjectTypes::STORE_THEME, 4))->FindInChildren<Button>()->Click();
  Settle();
  EXPECT_EQ(Shown(bare->Object()), "Home Food Fruit");
  EXPECT_FALSE(bare->CurrentController());
}

TEST_F(GeneralStore, ShowsOnlyTheCategoryChosenLast) {
  const auto chairs = Category(3, "Chairs", 2);
  const auto fruit = Category(5, "Fruit", 1);
  // Both requests are under way before either is answered. Fruit has no offers, so a single tile
  // would mean that the late answer for Chairs was let in.
  grid->SetCurrentCategory(kStore, chairs, {});
  grid->SetCurrentCategory(kStore, fruit, {});
  Settle();
  EXPECT_EQ(Tiles(), "");
  EXPECT_TRUE(Selected().IsEmpty());
  grid->SetCurrentCategory(kStore, chairs, {});
  // Choosing no category also counts as the last choice, and the chairs asked for just before must
  // not appear.
  grid->SetCurrentCategory(kStore, nullptr, {});
  Settle();
  EXPECT_EQ(grid->GetObjectsCount(), 0);
}

// A category that has nothing to choose, because it has no offers or none of the name asked for, chooses nothing:
// the offer chosen before goes with its tile, and a press on Buy buys nothing.
TEST_F(GeneralStore, ACategoryThatChoosesNothingLeavesNothingToBuy) {
  server->On<PlxPurchaseItemsSvc>();
  const Weak<StoreItemBuyController> button = dialog->FindInChildren<StoreItemBuyController>();
  const auto name = dialog->FindDescendant("Details")->FindChild("Name")->GetComponent<Label>();
  // An empty name asks for no offer in particular. Fruit has nothing to choose from; Chairs has a
  // tile, but none called Gold Crown, and the grid must not fall back on the first one.
  const struct {
    Ref<PlxStoreTheme> category;
    const char* itemName;
  } cases[] = {{Category(5, "Fruit", 1), ""}, {Category(3, "Chairs", 2), "Gold Crown"}};
  for (const auto& [category, itemName] : cases) {
    SCOPED_TRACE(category->name.View());
    // Each round goes back to the lamps, so there is a chosen offer to lose.
    grid->SetCurrentCategory(kStore, Category(2, "Lamps", 1), {});
    Settle();
    ASSERT_EQ(Selected(), "Blue Lamp");
    ASSERT_TRUE(button->Object()->IsActiveSelf());
    grid->SetCurrentCategory(kStore, category, itemName);
    Settle();
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_FALSE(button->Object()->IsActiveSelf());
    EXPECT_EQ(name->Text(), "");
    // The click is made directly, although the button is hidden, to show that it no longer holds
    // the earlier offer.
    button->OnClick();
    Settle();
    EXPECT_TRUE(server->Sent<PlxPurchaseItemsSvc>().IsEmpty());
  }
}

TEST_F(GeneralStore, ALockedOfferReadsBuyButCanBeBoughtOnlyOnceItIsUnlocked) {
  server->On<PlxPurchaseItemsSvc>();
  const Weak<StoreItemBuyController> buyer = dialog->FindInChildren<StoreItemBuyController>();
  const auto button = buyer->Object()->GetComponent<Button>();
  // This is the same object that the button is given, so the lock changed on it below has to reach
  // the button without the offer being set again.
  const auto offer = offers[2][2];
  offer->SetLockFlag(true);
  buyer->SetCurrentStoreItem(kStore, offer);
  EXPECT_EQ(button->Object()->FindInChildren<Label>(Inactive::Include)->Text(), "Buy");
  EXPECT_FALSE(button->IsInteractable());
  offer->SetLockFlag(false);
  EXPECT_TRUE(button->IsInteractable());
  offer->SetLockFlag(true);
  EXPECT_FALSE(button->IsInteractable());
}

// A main category without subcategories has no shelf of its own to show: the offers of the category open before go,
// and with them the offer chosen there.
TEST_F(GeneralStore, AMainCategoryWithoutSubcategoriesShowsNoOtherCategorysOffers) {
  server->On<PlxPurchaseItemsSvc>();
  const Weak<StoreItemBuyController> button = dialog->FindInChildren<StoreItemBuyController>();
  ASSERT_EQ(Selected(), "Blue Lamp");
  // The button of this category does not show, so the search must include inactive objects, and
  // the category is opened by a call with its data and not by a press.
  const auto sale =
      panel->GetObject(IdOf(ObjectTypes::STORE_THEME, 6))->FindInChildren<StoreCategory>(Inactive::Include);
  panel->SetActiveCategory(sale->GetData());
  Settle();
  EXPECT_EQ(Tiles(), "");
  EXPECT_TRUE(Selected().IsEmpty());
  EXPECT_FALSE(button->Object()->IsActiveSelf());
  button->OnClick();
  Settle();
  EXPECT_TRUE(server->Sent<PlxPurchaseItemsSvc>().IsEmpty());
  // Another category fills the shelf again.
  panel->GetObject(IdOf(ObjectTypes::STORE_THEME, 1))->FindInChildren<Button>()->Click();
  Settle();
  EXPECT_EQ(Tiles(), "Blue Lamp Red Lamp Star Rug");
  EXPECT_EQ(Selected(), "Blue Lamp");
  EXPECT_TRUE(button->Object()->IsActiveSelf());
}

TEST_F(GeneralStore, CountsDownWithoutAnEndDateOrAnyOffer) {
  const Weak<Label> timer = SceneObject::Create("Timer")->AddComponent<Label>();
  timer->Object()->SetParent(dialog);
  SetField(*grid, "timerText", timer);
  grid->SetCurrentCategory(kStore, Category(5, "Fruit", 1), {});
  // Fruit has no offers, so no offer can supply an end date; the text has to come from the
  // countdown running over these frames.
  RunFrames(80);
  // The end is then now, by the device's clock, which may be off the game's by its time zone.
  EXPECT_FALSE(timer->Text().IsEmpty());
  EXPECT_EQ(grid->GetObjectsCount(), 0);
}

TEST_F(GeneralStore, MakesTheTilesOfACurrencyWhoseIconFails) {
  const PlxOID tickets = IdOf(ObjectTypes::CURRENCY, 7);
  // The server knows this currency, so the lookup succeeds and only the load of its icon fails.
  // The tile has to be made, and chosen, without the picture.
  currencies[tickets] = Currency(tickets, "nowhere");
  offers[3].First()->currencyID = tickets;
  grid->SetCurrentCategory(kStore, Category(3, "Chairs", 2), {});
  Settle();
  EXPECT_EQ(Tiles(), "Blue Chair");
  EXPECT_EQ(Selected(), "Blue Chair");
}

TEST_F(GeneralStore, KeepsTheOrderOfAnAllowList) {
  // The grid is emptied first, so the lamps are loaded anew with the allow list already in place.
  grid->SetCurrentCategory(kStore, nullptr, {});
  // The list both filters and orders. Number 99 is no offer of this category and is skipped, Blue
  // Lamp, number 13, is not named and drops out, and the other two stand as listed: 12, then 11.
  grid->AllowedItems(
      {IdOf(ObjectTypes::STORE_ITEM, 12), IdOf(ObjectTypes::STORE_ITEM, 99), IdOf(ObjectTypes::STORE_ITEM, 11)});
  grid->SetCurrentCategory(kStore, Category(2, "Lamps", 1), {});
  Settle();
  EXPECT_EQ(Tiles(), "Star Rug Red Lamp");
}

TEST_F(GeneralStore, SearchesNamesAndCategoriesInAnyCase) {
  // Star Rug now has a category with "Lamps" in its name, so a search for "lamp" finds it by its
  // category alone, while "rug" finds it by its own name.
  offers[2][1]->storeThemes = {Category(7, "Lamps and Rugs", 4)};
  const auto search = dialog->FindDescendant("Search")->GetComponent<InputField>();
  search->SetText("rug");
  EXPECT_EQ(Tiles(), "Star Rug");
  search->SetText("lamp");
  EXPECT_EQ(Tiles(), "Blue Lamp Red Lamp Star Rug");
  search->SetText("");
  EXPECT_EQ(Tiles(), "Blue Lamp Red Lamp Star Rug");
}

TEST_F(GeneralStore, ASearchKeepsToWhatItNamesInTheNextCategoryToo) {
  // A second chair gives the search something to hide. It has to be on the list before the
  // category is opened, as the offers are asked for then.
  offers[3].Add(Offer(16, "Red Chair", offers[3].First()->storeThemes.First(), 70));
  const auto search = dialog->FindDescendant("Search")->GetComponent<InputField>();
  search->SetText("blue");
  EXPECT_EQ(Tiles(), "Blue Lamp");
  panel->GetObject(IdOf(ObjectTypes::STORE_THEME, 3))->FindInChildren<Button>()->Click();
  Settle();
  EXPECT_EQ(Tiles(), "Blue Chair");
  // Emptying the search brings back the chair that it had hidden, so the offers were all loaded
  // and only their tiles were filtered.
  search->SetText("");
  EXPECT_EQ(Tiles(), "Blue Chair Red Chair");
}

TEST_F(GeneralStore, TheBarShowsItsCategoriesAgainWhenItShowsAgain) {
  panel->GetObject(IdOf(ObjectTypes::STORE_THEME, 4))->FindInChildren<Button>()->Click();
  Settle();
  ASSERT_EQ(Buttons(), "Home Food Fruit");
  // As the general store's sell panel hides the shelves and its way back shows them again.
  panel->Object()->SetActive(false);
  // Hiding the bar takes its buttons away at once. They are made again when it shows, and Food,
  // open before, must be open again.
  EXPECT_EQ(panel->GetObjectsCount(), 0);
  panel->Object()->SetActive(true);
  Settle();
  EXPECT_EQ(Buttons(), "Home Food Fruit");
  // The buttons are new ones, so a press shows that they are connected as the first were.
  panel->GetObject(IdOf(ObjectTypes::STORE_THEME, 1))->FindInChildren<Button>()->Click();
  Settle();
  EXPECT_EQ(Buttons(), "Home Lamps Chairs Food");
}

TEST_F(GeneralStore, AnotherOfferIsReadFromTheTopOfItsWords) {
  const auto description = dialog->FindDescendant("Description")->GetComponent<Label>();
  const auto words = description->FindInParents<ScrollView>();
  ASSERT_TRUE(words);
  std::string longer;
  // The text has to be longer than its view, or there would be nothing to scroll and the position
  // would prove nothing.
  for (int line = 0; line < 30; ++line) longer += "A lamp that glows softly all night long, in any room of the home. ";
  description->SetText(longer);
  Settle();
  // Position 0 is the end of the words and 1 their top, so this stands for a player who has read
  // to the bottom.
  words->SetVerticalPosition(0);
  ASSERT_LT(words->VerticalPosition(), 0.01f);
  // The next offer's words, as long, arrive before the view is laid out again.
  grid->SetCurrentStoreItem(offers[2][1]);
  // The text is set by hand because the offers made here carry no description.
  description->SetText(longer + "It has a star on top.");
  Settle();
  EXPECT_GT(words->VerticalPosition(), 0.99f);
}

// On a squarer screen the card of the general store reaches down to the dock, for more rows of offers. Its sell view
// is shorter: the card takes only as much more room below it as at its sides, and the shelves have their room again
// once the player goes back to them.
TEST(GeneralStoreCard, IsNoTallerThanItsSellView) {
  Driver driver({.name = "zmart-sell-view"});
  const auto run = [&](std::initializer_list<const char*> lines) {
    for (const char* line : lines) JourneyStep::Run(driver, line);
  };
  run({"start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive", "tap Kiosk/Seat",
       "see object \"Armchair\" in ZMart"});
  const Weak<ZMart> store = FindInScene<ZMart>();
  ASSERT_TRUE(store);
  // The area is measured afresh at each call, since it changes with the screen's size and with the
  // view that is open.
  const auto card = [&] { return store->GetComponent<UiRect>()->ScreenArea(); };
  const Weak<UiRect> selling = store->Object()->FindDescendant("Selling")->GetComponent<UiRect>();
  // One screen of 4:3 and one of 16:9, as the card's height depends on the shape of the screen.
  // Each size is compared with its own shelves.
  for (const char* size : {"resize 1024 768", "resize 1280 720"}) {
    run({size, "advance 1"});
    const Rect shelves = card();
    run({"tap SellButton", "see \"Drop here\" in Selling", "advance 1"});
    const Rect sells = card();
    const Rect panel = selling->ScreenArea();
    // Half the difference in width is the margin at each side: a card 400 wide around a panel of
    // 360 would leave 20, and the room below the panel must be the same to within a pixel.
    EXPECT_NEAR(panel.y - sells.y, (sells.width - panel.width) / 2, 1) << size;
    // The upper edge stays where it was, so the card gets shorter from below.
    EXPECT_NEAR(sells.YMax(), shelves.YMax(), 1) << size;
    run({"tap \"Back\" in Selling", "see object \"Armchair\" in ZMart", "advance 1"});
    EXPECT_EQ(card(), shelves) << size;
  }
  driver.Finish();
}

// The dock that the shelves give back after selling selects its first root, and none of that root's subcategory tabs
// stands raised as a chosen one does, whichever was chosen before the store opened.
TEST(GeneralStoreSellPanel, GivesBackTheDockAtItsFirstRootWithNoTabRaised) {
  Driver driver({.name = "zmart-sell-back-dock"});
  const auto run = [&](std::initializer_list<const char*> lines) {
    for (const char* line : lines) JourneyStep::Run(driver, line);
  };
  // Treats is chosen before the store opens and Furnishings while selling, so the dock has an
  // earlier choice under each of two roots that could wrongly come back raised.
  run({"start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive", "tap Categories/Food/Treats",
       "tap Kiosk/Seat", "see object \"Armchair\" in ZMart", "tap SellButton", "see \"Drop here\" in Selling",
       "tap Categories/Furniture/Furnishings", "advance 1"});
  // The chosen one stands raised while selling.
  const Weak<SceneObject> chosen = SceneObject::Find("Categories/Furniture/Furnishings/Icon");
  ASSERT_TRUE(chosen);
  // A raised icon has offsets of 15 and 5, one at rest 5 and -5. Both edges move by 10, so the
  // icon shifts without changing its size.
  EXPECT_EQ(UiRect::Of(chosen)->LowerOffset().y, 15);
  EXPECT_EQ(UiRect::Of(chosen)->UpperOffset().y, 5);
  run({"tap \"Back\" in Selling", "see object \"Armchair\" in ZMart", "advance 1"});
  const Weak<ItemCategoriesController> dock = FindInScene<ItemCategoriesController>();
  ASSERT_TRUE(dock);
  int tabs = 0;
  for (const auto& tab : dock->FindAllInChildren<ItemSubCategory>()) {
    // Tabs that are not on show are passed over and not counted.
    if (!tab->Object()->IsActive()) continue;
    ++tabs;
    const Weak<UiRect> icon = UiRect::Of(tab->Object()->FindChild("Icon"));
    EXPECT_EQ(icon->LowerOffset().y, 5) << tab->Object()->Name().CStr();
    EXPECT_EQ(icon->UpperOffset().y, -5) << tab->Object()->Name().CStr();
  }
  // Without this the loop would pass even if the dock came back with no tabs at all.
  EXPECT_GT(tabs, 0);
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
