#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/services/items/ShopServices.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;
class PlxPlayerStats;
class StatsService;
class StoreItemsController;
class Template;

/// The buy button of a store's grid. It shows whether the player can pay for the selected offer, asks before spending
/// Diamonds, and hands what was bought back to the grid.
class StoreItemBuyController : public BaseController,
                               public IDestination,
                               public PointerDownHandler,
                               public PointerUpHandler {
 public:
  /// An in-game currency, as rules and awards name it.
  struct Currency {
    PlxOID oid;
    String expression;
    String name;
    String description;
    String function;
  };

  static void Describe(Type<StoreItemBuyController>& type);

  static const List<Currency>& Currencies();
  /// Matches the expression exactly. None when no row has it.
  static const Currency* GetCurrencyFromExpression(std::string_view expression);
  static PlxOID diamondId();
  static PlxOID wishTokenId();

  void SetCurrentStoreItem(PlxOID storeId, const Ref<PlxStoreItem>& item);
  /// Shows no offer, as when the grid has none on show: a press then buys nothing.
  void ClearStoreItem();
  void OnClick();
  void Purchase();
  void OnPurchaseConfirmed();
  void BuyHandler(const ShopServices::Purchase& result);
  void StoreItem_OnLockChanged(bool isLocked);
  void SetText(const String& text);
  void GetGems(bool) {}
  void SetInteractable(bool value);
  bool CanPress() const { return canPress; }

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  void Start() override;
  void OnDestroy() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 private:
  void TakeParts();
  Weak<StoreItemsController> Grid() const;
  void RestoreFocus() const;
  /// Whether this press is the click of a repeated tap, which buys nothing more. A press made otherwise, such as by
  /// guided navigation after a repeated tap was dragged off the button, counts.
  bool IsRepeatedTap();
  /// Tells the player why, and lets them try again.
  void OnPurchaseFailed(const Reason& reason);
  void OnBalanceChanged(Ref<PlxPlayerStats> stat, int change, String context);
  int64_t Balance(PlxOID statsTypeId) const;
  int64_t Balance(int statType) const;

  Ref<PlxStoreItem> storeItem;
  PlxOID storeId;
  Weak<Button> buyButton;
  bool canPress = true;
  /// Whether the press on the button was the second or a later one of a quick run of taps.
  bool repeatedTap = false;
  /// The frame in which that press was let go, whose click follows at once if it comes at all; -1 while it is held.
  int repeatedTapReleased = -1;
  Ref<Template> confirmationTemplate;
  Ref<StatsService> statsService;
  String analyticsContext = "Regular";
};

}  // namespace pelluna
