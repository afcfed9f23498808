/*
 * Keeps the buy button in step with the selected offer and carries a press through to the
 * purchase. SetCurrentStoreItem weighs the shown price against the player's balance and sets the
 * button's text and state; a change in that balance or in the offer's lock updates it again. A
 * click on a Diamond offer leads through a confirmation dialog, one on a wish token offer through
 * a balance check, and other currencies go straight to OnPurchaseConfirmed. From there canPress
 * stays false until BuyHandler or OnPurchaseFailed sets it again, so one purchase runs at a time.
 */
#include "world/items/stores/StoreItemBuyController.h"

#include "client/services/pets/StatsService.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/items/prices/PayToWin.h"
#include "world/items/stores/StoreItem.h"
#include "world/items/stores/StoreItemsController.h"

namespace pelluna {
namespace {

using StatType = PlxPlayerStatsType::PlxValue;

constexpr PlxOID CurrencyId(int64_t number) { return {4, PlxZqObjectTypes::CURRENCY, 0, number}; }

constexpr const char* kConfirmation = "UI/Controls/GemUseConfirm";

}  // namespace

PELLUNA_COMPONENT(StoreItemBuyController);

void StoreItemBuyController::Describe(Type<StoreItemBuyController>& type) {
  type.Field("analyticsContext", &StoreItemBuyController::analyticsContext);
  type.Operation("OnClick", &StoreItemBuyController::OnClick);
}

// The table is a local static, built on the first call and then kept, so the pointers that
// GetCurrencyFromExpression returns stay valid.
const List<StoreItemBuyController::Currency>& StoreItemBuyController::Currencies() {
  static const List<Currency> table{
      Currency{CurrencyId(9220210), "Money", "PibbCash", "Vizedurez's main currency",
               "Use in the Z-Mart and Oddment Shop"},
      Currency{CurrencyId(9253128), "Diamond", "Diamonds", "Our Premium currency",
               "Use in the Z-Mart and Adoption Center"},
      Currency{CurrencyId(9390310), "WishToken", "Wish Token", "Currency for Mirabel's Wish Boutique",
               "Visit the Wish Boutique in the Oddment Shop"},
      Currency{CurrencyId(9390312), "SchoolRibbon", "School Ribbon",
               "Vizedurez Academy currency used to buy school prizes and Skill Cards.",
               "Visit the Academy shops to see what you can purchase."},
      Currency{CurrencyId(9390312), "GameTicket", "Game Ticket",
               "Arcade currency used to buy prizes and Play Tokens for extra plays.",
               "Visit the shop in the Arcade to use"},
  };
  return table;
}

const StoreItemBuyController::Currency* StoreItemBuyController::GetCurrencyFromExpression(std::string_view expression) {
  for (const Currency& currency : Currencies()) {
    if (currency.expression.View() == expression) return &currency;
  }
  return nullptr;
}

// Dereferences the row without a test, so the table must keep a row whose expression is exactly
// "Diamond". The same holds for "WishToken" below.
PlxOID StoreItemBuyController::diamondId() { return GetCurrencyFromExpression("Diamond")->oid; }

PlxOID StoreItemBuyController::wishTokenId() { return GetCurrencyFromExpression("WishToken")->oid; }

void StoreItemBuyController::Start() { TakeParts(); }

// Fetches only what is still missing, so both Start and SetCurrentStoreItem can call it. Without a
// signed-in player the stats service stays null and a later call tries again; the balance listener
// is added together with the service, and so only once.
void StoreItemBuyController::TakeParts() {
  // The grid may show an offer before this has started.
  if (!buyButton) buyButton = GetComponent<Button>();
  if (!confirmationTemplate) confirmationTemplate = Resources::Load<Template>(kConfirmation);
  if (const auto session = GetSession(); session && session->Player() && !statsService) {
    statsService = session->Player()->GetStatsService();
    statsService->OnStatsUpdate.Add(this, &StoreItemBuyController::OnBalanceChanged);
  }
}

// A balance that changes while the store is open, by a purchase or a payment, decides anew whether the offer on show
// can be paid for: the button must neither stay "No funds" after a gift nor offer "Buy" after the last coin is spent.
void StoreItemBuyController::OnBalanceChanged(Ref<PlxPlayerStats> stat, int, String) {
  // Stats that carry a playerAvatarId are passed over, and without an offer on show there is
  // nothing to decide.
  if (!storeItem || !stat || stat->playerAvatarId) return;
  const auto context = GetSessionContext();
  const auto currency = context ? context->GetService<CMSServices>()->GetCurrency(storeItem->currencyID) : nullptr;
  // Only the stat that pays for the offer on show matters; a change in another one leaves the
  // button as it is.
  if (!currency || !currency->statsTypeId || currency->statsTypeId != stat->statsTypeId) return;
  // An offer first shown as "No funds" never took the store's id.
  const auto grid = Grid();
  // Selecting the same offer again repeats the whole price check. The grid's store id comes first,
  // and the one kept here serves when there is no grid or its id is empty.
  SetCurrentStoreItem(grid && grid->StoreId() ? grid->StoreId() : storeId, storeItem);
}

Weak<StoreItemsController> StoreItemBuyController::Grid() const {
  return ParentController().As<StoreItemsController>();
}

void StoreItemBuyController::RestoreFocus() const {
  if (const auto grid = Grid()) grid->RestoreFocus();
}

// Gives 0 without a stats service or a player, so an offer with a price then counts as one that
// cannot be paid for.
int64_t StoreItemBuyController::Balance(PlxOID statsTypeId) const {
  const auto session = GetSession();
  if (!statsService || !session || !session->Player()) return 0;
  return statsService->GetStat(session->Player()->oid, statsTypeId)->level;
}

int64_t StoreItemBuyController::Balance(int statType) const {
  const auto session = GetSession();
  if (!statsService || !session || !session->Player()) return 0;
  return statsService->GetStat(session->Player()->oid, static_cast<StatType>(statType))->level;
}

void StoreItemBuyController::SetInteractable(bool value) {
  if (buyButton) buyButton->SetInteractable(value);
}

void StoreItemBuyController::SetCurrentStoreItem(PlxOID id, const Ref<PlxStoreItem>& item) {
  if (!item) return;
  TakeParts();
  // The listener has to leave the old offer before storeItem is overwritten; afterwards nothing
  // here could reach that offer to remove it.
  if (storeItem) storeItem->OnLockChanged.Remove(this, &StoreItemBuyController::StoreItem_OnLockChanged);
  item->OnLockChanged.Add(this, &StoreItemBuyController::StoreItem_OnLockChanged);
  storeItem = item;
  const auto context = GetSessionContext();
  const auto currency = context ? context->GetService<CMSServices>()->GetCurrency(item->currencyID) : nullptr;
  // What the tile shows, tier discount included.
  const int64_t needed = StoreItem::PriceShown(*item, StoreItem::CurrentTierDiscount());
  // A currency without a stat cannot be checked here and passes. At a price of 150, a balance of
  // 149 gives "No funds" and a balance of 150 gives "Buy".
  if (currency && currency->statsTypeId && Balance(currency->statsTypeId) < needed) {
    SetInteractable(false);
    SetText("No funds");
    return;
  }
  // The quantity is written into the offer itself, the same object that OnPurchaseConfirmed hands
  // to the shop.
  item->requestedQuantity = 1;
  storeId = id;
  // A locked offer reads "Buy" as well, but its button cannot be pressed.
  SetInteractable(!item->locked);
  SetText("Buy");
}

// With storeItem null, OnClick only restores the focus. The store id and the button's text and
// state stay as they were.
void StoreItemBuyController::ClearStoreItem() {
  if (storeItem) storeItem->OnLockChanged.Remove(this, &StoreItemBuyController::StoreItem_OnLockChanged);
  storeItem = nullptr;
}

void StoreItemBuyController::SetText(const String& text) {
  if (!buyButton) return;
  // Inactive objects are searched too, because the grid selects an offer before it turns the
  // button on.
  if (const auto label = buyButton->Object()->FindInChildren<Label>(Inactive::Include)) label->SetText(text);
}

void StoreItemBuyController::StoreItem_OnLockChanged(bool) {
  if (storeItem) SetInteractable(!storeItem->locked);
}

// A child's quick double tap is one wish to buy: its second tap must not buy the offer again once the first
// purchase has come back.
void StoreItemBuyController::OnPointerDown(const Ref<PointerEvent>& event) {
  // A click count of 1 is a fresh press and clears the mark; 2 or more sets it. The release frame
  // is reset as well, so that an earlier release cannot be taken for this one.
  repeatedTap = event->clickCount > 1;
  repeatedTapReleased = -1;
}

void StoreItemBuyController::OnPointerUp(const Ref<PointerEvent>&) {
  if (repeatedTap) repeatedTapReleased = Time::FrameCount();
}

// If the repeated tap is let go in frame 500, a click in frame 500 is held back and one in frame
// 501 counts. Either way the mark is cleared, so a single run of taps cannot hold back a later
// click.
bool StoreItemBuyController::IsRepeatedTap() {
  // While the repeated tap is held, a press from elsewhere is not its click, which is still to come.
  if (!repeatedTap || repeatedTapReleased < 0) return false;
  repeatedTap = false;
  return repeatedTapReleased == Time::FrameCount();
}

void StoreItemBuyController::OnClick() {
  if (IsRepeatedTap()) return RestoreFocus();
  // While a purchase is on its way, or with no offer on show, a press falls through to
  // RestoreFocus.
  if (canPress && storeItem) {
    const int64_t price = StoreItem::PriceShown(*storeItem, StoreItem::CurrentTierDiscount());
    if (storeItem->currencyID == diamondId()) {
      // The balance is read again at the press, not taken from the time of selection. Exactly the
      // price is enough.
      if (Balance(static_cast<int>(StatType::ESTORE)) >= price) {
        Purchase();
      } else {
        SystemMessageManager::DoSystemMessage(
            "Not enough Diamonds", "You do not have enough Diamonds for this item. Would you like to get more?",
            "Get More", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON, {this, &StoreItemBuyController::GetGems},
            SystemMessageManager::kDefaultSkin, "UI/Controls/NSFGems", "No");
      }
    } else if (storeItem->currencyID == wishTokenId()) {
      if (Balance(static_cast<int>(StatType::WISHTOKEN)) < price) {
        SystemMessageManager::DoSystemMessage("NSF", "You don't have enough wishes", "Okay");
        // The button stays off until a new selection, a change in the balance or a change of the
        // lock decides again.
        SetInteractable(false);
      } else {
        OnPurchaseConfirmed();
      }
    } else {
      // The balance is not compared here for other currencies; a refusal by the shop arrives in
      // OnPurchaseFailed.
      OnPurchaseConfirmed();
    }
  }
  RestoreFocus();
}

// Returns as soon as the dialog is up. The purchase itself starts from the dialog's OK callback,
// and Cancel only gives the focus back.
void StoreItemBuyController::Purchase() {
  // Diamonds are never spent without the player's yes.
  if (!confirmationTemplate) {
    Log::Error("No confirmation dialog {}; nothing is bought", kConfirmation);
    return RestoreFocus();
  }
  const Weak<SceneObject> dialog = Instantiate(confirmationTemplate);
  if (const auto okCancel = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include)) {
    okCancel->OnOKCallback({this, &StoreItemBuyController::OnPurchaseConfirmed});
    okCancel->OnCancelCallback({this, [this] { RestoreFocus(); }});
  }
  if (const auto price = dialog->FindInChildren<PayToWin>(Inactive::Include)) {
    price->SetPrice(static_cast<int32_t>(storeItem->requestedPrice));
    // An offer that holds no item, such as a pet or a home theme, is called "this Item" in the
    // question.
    price->ReplaceTokenInMessage("[ITEM]", storeItem->item ? storeItem->item->name : String("this Item"));
  }
}

void StoreItemBuyController::OnPurchaseConfirmed() {
  if (!storeItem) return;
  // Cleared before the request goes out, so that a second press cannot send another while the
  // first is unanswered.
  canPress = false;
  const auto shop = GetSessionContext()->AddService<ShopServices>();
  shop->BuyStoreItem(storeId, {storeItem})
      .Done(this, &StoreItemBuyController::BuyHandler)
      .Fail(this, &StoreItemBuyController::OnPurchaseFailed);
  // The default context "Regular" reports nothing; Execute sets another one when guided navigation
  // leads here.
  if (analyticsContext != "Regular") AnalyticsUtility::OnClick(analyticsContext, "Buy");
}

void StoreItemBuyController::OnPurchaseFailed(const Reason& reason) {
  canPress = true;
  const bool isTooDear = reason.IsCode(PlxUserAC::INSUFFICIENT_FUNDS);
  SystemMessageManager::DoSystemMessage(
      "Purchasing",
      isTooDear ? "You do not have enough to buy this item." : "Sorry, that did not work. Please try again.", "Okay");
  // The offer may have been cleared while the request was on its way.
  if (storeItem) SetInteractable(!storeItem->locked);
  RestoreFocus();
}

void StoreItemBuyController::BuyHandler(const ShopServices::Purchase& result) {
  RestoreFocus();
  if (storeItem->currencyID == diamondId()) {
    ThoughtBubble::Notify(ThoughtBubble::Thought::ShoppingPremiumItem);
  } else if (storeItem->price > 499) {
    ThoughtBubble::Notify(ThoughtBubble::Thought::ShoppingBigPurchase);
  }
  if (const auto grid = Grid()) grid->CompleteItemPurchase(result);
  canPress = true;
}

bool StoreItemBuyController::DestinationFound(const Ref<Destination>& destination) {
  return destination->type == Destination::TYPE_GAME_OBJECT && destination->name == Object()->Name();
}

// Only marks the visit for analytics and reports arrival; the press is left to the player.
Routine StoreItemBuyController::Execute(List<Ref<Destination>>, Ref<Destination>) {
  analyticsContext = "AfterGoBtn";
  Reached(true);
  co_return;
}

// Goes through OnClick, so the tests there and the question before spending Diamonds apply here
// too. Arrival is reported without waiting for the purchase.
Routine StoreItemBuyController::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  OnClick();
  Reached(true);
  co_return;
}

// The stats service and the offer may live on elsewhere, so both listeners must be gone before
// this object is.
void StoreItemBuyController::OnDestroy() {
  if (statsService) statsService->OnStatsUpdate.Remove(this, &StoreItemBuyController::OnBalanceChanged);
  if (storeItem) storeItem->OnLockChanged.Remove(this, &StoreItemBuyController::StoreItem_OnLockChanged);
  BaseController::OnDestroy();
}

}  // namespace pelluna
