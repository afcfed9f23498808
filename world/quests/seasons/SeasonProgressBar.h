#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"
#include "world/quests/seasons/SeasonQuestController.h"

namespace pelluna {

class Button;
class Image;
class Label;

/// One level of a season's ladder: its progress, its free and premium awards with their claim buttons, and the
/// offer to buy the points still missing.
class SeasonProgressBar : public BaseController, public IQuestView {
 public:
  static constexpr const char* kAwardIcon = "UI/Controls/ChallengeAward";
  static constexpr const char* kPreview = "UI/Controls/Seasons/SeasonsItemPreview";
  static constexpr const char* kPayToWin = "UI/Controls/Seasons/PayToWinLevel";
  /// What a purchase of points names.
  static constexpr PlxOID kPointsCollectible{4, 6, 0, 9617501};

  static void Describe(Type<SeasonProgressBar>& type);

  /// The price of the points missing to reach the level, after the member's discount.
  static int PriceOf(int16_t discount, float pointsValue, int missing);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void SetAwards(const Ref<SeasonQuestController::AwardStatus>& level);
  void RedeemFree(int index);
  void RedeemPremium(int index);
  void OnRedeemFree() { RedeemFree(0); }
  void OnRedeemPremium() { RedeemPremium(0); }
  void BuyLevel();
  int GetPayValue() const;
  void UpdateButtonState();

  const Ref<SeasonQuestController::AwardStatus>& Level() const { return awardStatus; }

  void OnDestroy() override;

 private:
  void SetParts(int ordinal);
  void AddIcons(const Ref<RuledAssetSet>& set, const Weak<SceneObject>& parent, bool premium);
  void Preview(const Ref<RuledAssetSet>& set, int index, bool premium);
  void OnPay();

  Weak<SceneObject> startButton;
  Weak<SceneObject> buyButton;
  Weak<SceneObject> levelAchieved;
  Weak<Image> progressBar;
  Weak<Label> ordinalText;
  Weak<SceneObject> freeAwards;
  Weak<SceneObject> premiumAwards;
  Weak<Button> redeemFreeAwards;
  Weak<Button> redeemPremiumAwards;
  Weak<SceneObject> lockObject;
  Weak<SceneObject> topClaimBackground;
  Weak<SceneObject> bottomClaimBackground;
  Weak<SceneObject> topClaimText;
  Weak<SceneObject> bottomClaimText;
  Weak<SeasonQuestController> questController;
  Ref<SeasonQuestController::AwardStatus> awardStatus;
};

}  // namespace pelluna
