#pragma once

#include "client/shell/hud/GUIElement.h"
#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class Button;
class Label;
class RawPicture;
struct RuledAssetSet;

/// The panel in which a timed event's collected items are traded for prizes: how many the player holds, today's
/// count, the time left, the prizes of each claim and a button for each price. A claim runs a light over the prizes
/// that stops on the one won, then closes the panel and shows the award.
class PrizeExchange : public BaseController, public IQuestView {
 public:
  static constexpr const char* kClaimSet = "Event.Do.Claim";
  static constexpr const char* kClaimEvent = "Do.Claim";
  static constexpr const char* kRedeemable = "Redeemable";
  static constexpr const char* kCollectable = "Collectable";
  static constexpr const char* kPrizeTemplate = "UI/Controls/ChallengeAward";

  /// A button's text and whether it can be pressed.
  struct Price {
    String label;
    bool enabled = false;
    bool operator==(const Price&) const = default;
  };
  /// One beat of the exchange's light: a flash of one prize, of all (`kAll`) or of none (`kNone`), then a pause.
  struct Flash {
    static constexpr int kAll = -1;
    static constexpr int kNone = -2;
    int prize = kNone;
    float waitAfter = 0;
    bool operator==(const Flash&) const = default;
  };

  static void Describe(Type<PrizeExchange>& type);

  /// The buttons' faces for the claim sets' prices, given what the player holds; unused buttons read "0".
  static List<Price> PriceButtons(const List<Ref<RuledAssetSet>>& sets, int held, int buttons);
  /// The light over `prizes` prizes that comes to rest on `winner`.
  static List<Flash> ExchangeSteps(int prizes, int winner);
  /// Whole days, then whole hours; nothing left reads as none.
  static String TimeLeftText(TimeSpan left);
  /// The same up to the end of the event's window; none for an event whose window has no end, as the rules give one.
  static String TimeLeftText(DateTime end, DateTime now);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void Start() override;
  void OnDestroy() override;
  Promise<> OnRedeemPrize(int prizeNo);

 private:
  Promise<> ShowCounts();
  Promise<> ShowPrices(List<Ref<RuledAssetSet>> sets);
  Promise<> ShowCollectableIcon();
  Promise<> ShowTimeLeft();
  Promise<> ShowBackground();
  void ShowPrizes(const List<Ref<RuledAssetSet>>& sets);
  void HideTrading();
  Routine Exchange(Weak<SceneObject> container, int winner);
  void Light(const Weak<SceneObject>& container, int prize);
  void RemovePermissions();

  Weak<Label> total;
  Weak<Label> footer;
  Weak<RawPicture> collectableImage;
  Weak<RawPicture> backgroundImage;
  List<Weak<Button>> redeemCount;
  List<Weak<SceneObject>> awardsContent;
  Weak<Label> dailyTotal;
  Weak<Label> timeLeft;
  int currentCount = 0;
  Weak<QuestController> controller;
  List<Ref<PlxQuestAwardElement>> itemsWon;
  PermissionSet permissions;
  RoutineHandle exchange;
  /// From the press to the end of the light: one claim at a time, so that a quick second press pays no second price
  /// for a prize that the first one's light would never show.
  bool claiming = false;
};

}  // namespace pelluna
