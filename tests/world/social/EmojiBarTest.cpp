/*
 * Checks the emoji bar of the chat dock together with the inventory that feeds it. Each emoji is a
 * quest item whose ordinal is its place in the bar, counted from one, with zero for one that is
 * not in it. The tests move, drop and remove emojis through the containers, then compare the tiles
 * on display with the ordinals the sandbox server has saved, so both the view and the stored order
 * must agree. The last cases cover a bar that arrives while the chat is closed, and two lists that
 * must hear of each other's changes.
 */
#include <gtest/gtest.h>

#include "client/shell/assets/DownloadManager.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/sandbox/support/SmallWorld.h"
#include "world/quests/containers/EmojiDockDataContainer.h"
#include "world/quests/containers/EmojiDockQuestListController.h"
#include "world/quests/containers/EmojiInventoryDataContainer.h"
#include "world/quests/framework/IQuestData.h"
#include "world/quests/framework/QuestController.h"
#include "world/social/chat/ChatController.h"

namespace pelluna {

/// The inventory's container, showing the bar's tiles.
class TileInventory : public EmojiInventoryDataContainer {
 public:
  TileInventory() { templatePath = "UI/Controls/Emojis/EmojiTile"; }
};

PELLUNA_COMPONENT(TileInventory);

namespace {

sandbox::Settings WithEmojis() {
  sandbox::Settings settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/social/world");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

/// Ada's emoji bar, as the chat dock shows it: Smiley, Heart, Star and Laugh, and Flower in the inventory only.
class EmojiBarTest : public OnlineFixture {
 protected:
  EmojiBarTest() : OnlineFixture(WithEmojis()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    LogIn();
    Spawn<DownloadManager>("Downloads");
    chat = Spawn<ChatController>("Chat");
    // Made as a child of the chat, through which the tests reach its container.
    Spawn<EmojiDockQuestListController>("Bar", chat->Object());
    // The container does not exist at first, so the wait checks for it before asking for its
    // count.
    driver.WaitUntil([&] { return bar() && bar()->GetCount() == 4; }, "the bar to fill");
    driver.Advance(0.1f);
  }

  // Looked up afresh on each call, because the container is made some time after the bar is
  // spawned.
  Weak<EmojiDockDataContainer> bar() { return chat->GetEmojiDockDataContainer(); }

  Ref<PlxPlayerQuestObject> Shown(std::string_view name) {
    const auto tile = bar()->Object()->FindChild(name);
    // Null when the bar has no tile of that name, as for an emoji that is only in the inventory.
    return tile ? tile->GetComponent<IQuestData>()->GetData() : nullptr;
  }

  /// The names of the bar's tiles, left to right.
  std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    // The order of the children is the order on the screen, so comparing names also checks the
    // arrangement.
    for (int i = 0; i < bar()->Object()->ChildCount(); ++i) names.push_back(bar()->Object()->Child(i)->Name().Str());
    return names;
  }

  /// The places that the sandbox keeps, by emoji.
  std::map<std::string, int> Kept() {
    std::map<std::string, int> ordinals;
    // Read from the server's saved journal and not from the client, so a change that only reached
    // the display would not pass.
    const auto& journal = server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada"));
    for (const auto& attempt : journal.attempts) {
      for (const auto& object : attempt->objects) {
        for (const char* name : {"Smiley", "Heart", "Star", "Laugh", "Flower"}) {
          if (object->objectId == sandbox::IdOf(server, "items", name)) ordinals[name] = object->ordinal;
        }
      }
    }
    return ordinals;
  }

  /// The emoji as the quest holds it, in the bar or not.
  Ref<PlxPlayerQuestObject> Held(std::string_view name) {
    const auto item = sandbox::IdOf(server, "items", name);
    // Searches all the quest's items rather than the tiles, which is how an emoji outside the bar,
    // such as Flower, can be found.
    return Await(bar()->GetQuestController()->GetQuestItems()).Find([&](const auto& each) {
      return each->objectId == item;
    });
  }

  bool Drop(std::string_view name, float x) {
    // Only the x of the drop varies. Plus or minus a million lies beyond the tiles on either side,
    // so such a drop lands at the end or at the start.
    const bool taken = Await(bar()->OnDrop({Held(name)}, 0, {x, 0, 0}, Quaternion::Identity()));
    driver.Advance(0.1f);
    return taken;
  }

  Weak<ChatController> chat;
};

TEST_F(EmojiBarTest, ShowsTheArrangedEmojisInOrderAndCountsThem) {
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"Smiley", "Heart", "Star", "Laugh"}));
  EXPECT_EQ(chat->SetEmojisCount(), 4);
  EXPECT_EQ(chat->MaxSetEmojisCount(), 12);
  EXPECT_EQ(Kept(),
            (std::map<std::string, int>{{"Flower", 0}, {"Heart", 2}, {"Laugh", 4}, {"Smiley", 1}, {"Star", 3}}));
}

TEST_F(EmojiBarTest, TakingAnEmojiOutClosesTheGap) {
  // Heart had place 2 and goes to 0; Star and Laugh behind it move up from 3 and 4 to 2 and 3,
  // while Smiley keeps place 1.
  Await(bar()->RemoveFromDock(Shown("Heart")));
  driver.Advance(0.1f);
  EXPECT_EQ(Kept(),
            (std::map<std::string, int>{{"Flower", 0}, {"Heart", 0}, {"Laugh", 3}, {"Smiley", 1}, {"Star", 2}}));
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"Smiley", "Star", "Laugh"}));
}

TEST_F(EmojiBarTest, ADropGoesBetweenTheTilesLeftAndRightOfItAndAMoveKeepsTheCount) {
  // Dropped left of them all, Laugh goes from 4 to 1 and the other three each move back by one.
  // The drop far to the right afterwards restores the first order.
  EXPECT_TRUE(Drop("Laugh", -1e6f));
  EXPECT_EQ(Kept(),
            (std::map<std::string, int>{{"Flower", 0}, {"Heart", 3}, {"Laugh", 1}, {"Smiley", 2}, {"Star", 4}}));
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"Laugh", "Smiley", "Heart", "Star"}));
  Drop("Laugh", 1e6f);
  EXPECT_EQ(Kept(),
            (std::map<std::string, int>{{"Flower", 0}, {"Heart", 2}, {"Laugh", 4}, {"Smiley", 1}, {"Star", 3}}));
  EXPECT_EQ(bar()->GetCount(), 4);
}

TEST_F(EmojiBarTest, AnEmojiDroppedOnTheInventoryLeavesTheBarWithoutAGap) {
  const auto inventory = Spawn<TileInventory>("Inventory");
  // Shares the bar's quest controller, so both containers work on the same items.
  inventory->Initialize(bar()->GetQuestController(), false);
  driver.Advance(0.1f);
  // Flower is not in the bar, so there is nothing to take out and the drop is refused.
  EXPECT_FALSE(Await(inventory->OnDrop({Held("Flower")}, 0, {}, Quaternion::Identity())));
  EXPECT_TRUE(Await(inventory->OnDrop({Held("Heart")}, 0, {}, Quaternion::Identity())));
  driver.Advance(0.1f);
  EXPECT_EQ(Kept(),
            (std::map<std::string, int>{{"Flower", 0}, {"Heart", 0}, {"Laugh", 3}, {"Smiley", 1}, {"Star", 2}}));
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"Smiley", "Star", "Laugh"}));
  // The inventory lists every emoji, Heart among them, whether or not it is in the bar.
  EXPECT_EQ(inventory->GetObjectsCount(), 5);
}

// The chat may be closed by the time that its bar's emojis arrive, as on arriving in a place: the bar fills once the
// chat opens, and what changed while it was closed shows in order.
TEST_F(EmojiBarTest, ABarThatArrivesWhileTheChatIsClosedFillsWhenItOpens) {
  // Destroyed at once rather than at the end of the frame, so that the new bar is the only one
  // under the chat.
  DestroyNow(chat->Object()->FindChild("Bar"));
  Spawn<EmojiDockQuestListController>("Bar", chat->Object());
  driver.Step();
  const auto closed = chat->Object();
  closed->SetActive(false);
  const auto hidden = [&] { return chat->GetEmojiDockDataContainer(); };
  driver.WaitUntil([&] { return static_cast<bool>(hidden()); }, "the bar to be made");
  driver.Advance(0.5f);
  // The container exists by now, but it makes no tiles while the chat is inactive.
  EXPECT_EQ(hidden()->GetCount(), 0);

  closed->SetActive(true);
  driver.WaitUntil([&] { return hidden()->GetCount() == 4; }, "the bar to fill");
  closed->SetActive(false);
  const auto quest = hidden()->GetQuestController();
  const PlxOID smiley = sandbox::IdOf(server, "items", "Smiley");
  const auto first = Await(quest->GetQuestItems()).Find([&](const auto& each) { return each->objectId == smiley; });
  // Place 9 leaves gaps after Heart, Star and Laugh at 2, 3 and 4. The tiles only need to sort by
  // ordinal, so Smiley comes last when the chat opens again.
  Await(quest->UpdateQuestItems({DataContainer::WithOrdinal(first, 9)}));
  driver.Advance(0.2f);
  closed->SetActive(true);
  driver.Advance(0.2f);
  std::vector<std::string> names;
  for (const auto& tile : hidden()->Object()->Children()) names.push_back(tile->Name().Str());
  EXPECT_EQ(names, (std::vector<std::string>{"Heart", "Star", "Laugh", "Smiley"}));
}

TEST_F(EmojiBarTest, TheInventoryListsTheEmojisOnItsOwnAndTheBarHearsWhatItChanges) {
  const auto list = Spawn<EmojiInventoryQuestListController>("Inventory");
  Weak<EmojiInventoryDataContainer> inventory;
  driver.WaitUntil(
      [&] {
        // Inactive objects are included, so the container is found even before it is shown.
        inventory = list->FindInChildren<EmojiInventoryDataContainer>(Inactive::Include);
        return inventory && inventory->GetObjectsCount() == 5;
      },
      "the inventory");
  const auto quest = inventory->GetQuestController();
  ASSERT_NE(quest.Get(), bar()->GetQuestController().Get()) << "each list has a controller of its own";
  const PlxOID flower = sandbox::IdOf(server, "items", "Flower");
  const auto held = Await(quest->GetQuestItems()).Find([&](const auto& each) { return each->objectId == flower; });
  // The change goes through the inventory's controller, yet the bar, which has another one, must
  // gain the tile. Place 5 puts it behind the four already there.
  Await(quest->UpdateQuestItems({DataContainer::WithOrdinal(held, 5)}));
  driver.Advance(0.2f);
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"Smiley", "Heart", "Star", "Laugh", "Flower"}));
  // As the inventory's tile does in editing.
  const PlxOID smiley = sandbox::IdOf(server, "items", "Smiley");
  // Fetched before the removal, so the check on its ordinal below shows that the inventory's own
  // object was updated.
  const auto seen = Await(quest->GetQuestItems()).Find([&](const auto& each) { return each->objectId == smiley; });
  const auto marker = inventory->Object()->FindChild("Smiley/InBar");
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->IsActiveSelf());
  Await(bar()->RemoveFromDock(seen));
  driver.Advance(0.2f);
  EXPECT_EQ(seen->ordinal, 0) << "the inventory hears what the bar changes";
  EXPECT_FALSE(marker->IsActiveSelf());
  const PlxOID heart = sandbox::IdOf(server, "items", "Heart");
  const auto dropped = Await(quest->GetQuestItems()).Find([&](const auto& each) { return each->objectId == heart; });
  // Moving Heart to the end renumbers the bar. Smiley has just left it and must not be given a
  // place again along the way.
  EXPECT_TRUE(Await(bar()->OnDrop({dropped}, 0, {1e6f, 0, 0}, Quaternion::Identity())));
  driver.Advance(0.2f);
  EXPECT_FALSE(marker->IsActiveSelf()) << "an emoji that left the bar stays out of it";
}

}  // namespace
}  // namespace pelluna
