/*
 * Takes the send dialog through a plain send, a paid copy and another plain send, and reads what
 * each asks of the scripted server. Every round offers a fresh item, presses, answers the
 * confirmation, and settles after each step, because the request is read only once the answer has
 * gone through. One dialog serves all the rounds, so what one round sets can show in the next.
 */
#include <gtest/gtest.h>

#include "client/shell/dialogs/SystemMessageManager.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/items/selling/SendToHeirloomController.h"
#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {
namespace {

class SendDialog : public ServiceFixture {
 protected:
  void TearDown() override {
    SystemMessageManager::Cleanup();
    ServiceFixture::TearDown();
  }

  /// An older-edition item of the regular size, whose template has the same number.
  static Ref<PlxPlayerItem> Keepsake(int number) {
    const auto item = MakeItem(number);
    item->item = New<PlxItem>();
    item->item->oid = item->itemID;
    item->item->itemCategories = {New<PlxItemCategory>()};
    item->item->itemCategories[0]->name = "HeirloomRegular";
    return item;
  }

  /// Puts one unit of the item into the dialog's slot, as a drop from the dock does.
  void Offer(const Ref<PlxPlayerItem>& item) {
    const auto slot = dialog->Object()->FindInChildren<ShopSellPanelSlot>();
    slot->OnDrop({item}, 0, {}, {});
    item->SetQuantityInTransit(1);
    Settle();
  }

  static void Answer(bool ok) {
    // The search takes in inactive objects, so the manager is found whether or not its object is
    // switched on.
    const auto manager = FindInScene<SystemMessageManager>(Inactive::Include);
    ok ? manager->MessageOkClicked() : manager->MessageCancelClicked();
    Settle();
  }

  TestContent content;
  Weak<SendToHeirloomController> dialog;
};

TEST_F(SendDialog, ASendPassesOnTheCurrencyOfTheLastCopy) {
  server->On<PlxSendItemToHeirloomSvc>();
  dialog = content.Instantiate("{from: UI/Controls/SendToHeirloom}")->GetComponent<SendToHeirloomController>();
  Settle();
  const auto sent = [&] {
    const auto request = server->Sent<PlxSendItemToHeirloomSvc>().Last();
    return std::pair(request->keep, request->usePremium);
  };

  Offer(Keepsake(1));
  dialog->SellItems();
  Settle();
  Answer(true);
  EXPECT_EQ(sent(), std::pair(false, false));

  Offer(Keepsake(2));
  dialog->CopyItemsForDiamonds();
  Settle();
  Answer(true);
  EXPECT_EQ(sent(), std::pair(true, true));

  // The same steps as in the first round, yet usePremium is now true: the copy in between left its
  // currency set on the dialog, while keep went back to false.
  Offer(Keepsake(3));
  dialog->SellItems();
  Settle();
  Answer(true);
  EXPECT_EQ(sent(), std::pair(false, true));
  EXPECT_EQ(server->Sent<PlxSendItemToHeirloomSvc>().Count(), 3);
}

}  // namespace
}  // namespace pelluna
