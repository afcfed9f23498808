/*
 * Drives one row of a season's ladder from two shared objects: the season's controller, which
 * holds points and pass, and the level's AwardStatus, which holds limits and claims. Initialize
 * must come before SetAwards, since the buttons stay untouched until both are known. From then on
 * the level's update event leads back to UpdateButtonState, which derives the row's look afresh. A
 * tap on a prize either claims it through the season or opens a preview, and the buy path turns
 * the missing points into a price and then into a payment.
 */
#include "world/quests/seasons/SeasonProgressBar.h"

#include <cmath>

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Error.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/items/awards/AwardController.h"
#include "world/items/awards/AwardItemIcon.h"
#include "world/items/prices/PayToWin.h"
#include "world/quests/seasons/SeasonItemPreview.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonProgressBar);

namespace {

using Self = SeasonProgressBar;

void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The button stays interactable even when there is nothing to claim, because a tap then opens the
// preview. Only its picture is faded out, with alpha 0 in place of 1.
void ShowClaimable(const Weak<Button>& button, bool claimable) {
  if (!button) return;
  button->SetInteractable(true);
  if (const auto image = button->GetComponent<Image>()) image->SetColor(image->GetColor().WithAlpha(claimable ? 1 : 0));
}

/// The award window lies above the season's dialog, as above any open dialog.
void ShowAwards(const AwardList& awards, const List<Ref<PlxAsset>>& background) {
  AwardController::Instantiate(awards, AwardController::AwardDisplayType::Season, {}, {}, background, false);
}

}  // namespace

void SeasonProgressBar::Describe(Type<SeasonProgressBar>& type) {
  type.Field("startButton", &Self::startButton).Field("buyButton", &Self::buyButton);
  type.Field("levelAchieved", &Self::levelAchieved).Field("progressBar", &Self::progressBar);
  type.Field("ordinalText", &Self::ordinalText).Field("freeAwards", &Self::freeAwards);
  type.Field("premiumAwards", &Self::premiumAwards).Field("redeemFreeAwards", &Self::redeemFreeAwards);
  type.Field("redeemPremiumAwards", &Self::redeemPremiumAwards).Field("lockObject", &Self::lockObject);
  type.Field("topClaimBackground", &Self::topClaimBackground);
  type.Field("bottomClaimBackground", &Self::bottomClaimBackground);
  type.Field("topClaimText", &Self::topClaimText).Field("bottomClaimText", &Self::bottomClaimText);
  type.Operation("OnRedeemFree", &Self::OnRedeemFree).Operation("OnRedeemPremium", &Self::OnRedeemPremium);
  type.Operation("BuyLevel", &Self::BuyLevel);
}

// A discount of 25 gives the factor 25 / -100 + 1 = 0.75, so 10 missing points worth 0.5 each cost
// 3.75, rounded up to 4. Rounding comes last, on the whole sum and not per point.
int SeasonProgressBar::PriceOf(int16_t discount, float pointsValue, int missing) {
  const float factor = static_cast<float>(discount) / -100.0f + 1.0f;
  return static_cast<int>(std::ceil(factor * pointsValue * static_cast<float>(missing)));
}

void SeasonProgressBar::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller.As<SeasonQuestController>();
}

// Throws instead of returning null, so code that handles quest views alike must not ask a row for
// its quest.
Weak<QuestController> SeasonProgressBar::GetQuestController() const {
  throw NotImplementedError("A season's level row does not give its quest");
}

// Expects a level that is not null, and one call per row: icons are added to those already there,
// and the subscription to an earlier level is not dropped here. Either award may be missing, and
// its side then gets no icons.
void SeasonProgressBar::SetAwards(const Ref<SeasonQuestController::AwardStatus>& level) {
  awardStatus = level;
  level->OnLevelUpdated.Add(this, &Self::UpdateButtonState);
  if (level->freeAward) {
    SetParts(level->freeAward->ordinal);
    AddIcons(level->freeAward, freeAwards, false);
  }
  if (level->premiumAward) {
    SetParts(level->premiumAward->ordinal);
    AddIcons(level->premiumAward, premiumAwards, true);
  }
  UpdateButtonState();
}

// Level 0 is the start of the ladder and shows the start button in place of a progress bar. Being
// called once per award does no harm, as BuildLevels pairs only sets of the same ordinal.
void SeasonProgressBar::SetParts(int ordinal) {
  Show(startButton, ordinal == 0);
  Show(progressBar ? progressBar->Object() : nullptr, ordinal != 0);
  if (ordinalText) ordinalText->SetText(ordinal);
  UpdateButtonState();
}

void SeasonProgressBar::AddIcons(const Ref<RuledAssetSet>& set, const Weak<SceneObject>& parent, bool premium) {
  if (!parent) return;
  const auto icon = Resources::Load<Template>(kAwardIcon);
  for (int index = 0; index < set->ruledAssets.Count(); ++index) {
    const auto made = Instantiate(icon, parent);
    if (const auto view = made->GetComponent<AwardItemIcon>()) view->SetData(set->ruledAssets[index]);
    const auto button = made->FindInChildren<Button>(Inactive::Include);
    if (!button) continue;
    // The index matters only for the preview. While the level can be claimed, a tap on whichever
    // icon of a side claims that side as a whole.
    button->onClick.Add(this, [this, index, premium] { premium ? RedeemPremium(index) : RedeemFree(index); });
  }
}

void SeasonProgressBar::UpdateButtonState() {
  if (!awardStatus || !questController) return;
  // With a previous limit of 100, a limit of 300 and 150 points, the bar is filled to 50 / 200 =
  // 0.25.
  const int points = questController->Points();
  const int previous = awardStatus->previousLevelLimit;
  const int limit = awardStatus->levelLimit;
  const bool purchased = questController->Purchased();
  const bool free = awardStatus->AreFreeUnredeemedItems();
  // The level's own check leaves the pass out, so it is added here. Without it, a member without
  // the pass would see premium prizes as claimable.
  const bool premium = awardStatus->ArePremiumUnredeemedItems() && purchased;
  // A level that adds no points over the one before it has no range to fill: it is
  // full once reached and empty before, instead of dividing zero by zero.
  if (progressBar)
    progressBar->SetFill(limit > previous ? static_cast<float>(points - previous) / static_cast<float>(limit - previous)
                                          : (points >= limit ? 1.0f : 0.0f));
  Show(buyButton, points < limit);
  Show(lockObject, !purchased);
  Show(levelAchieved, free || premium);
  ShowClaimable(redeemFreeAwards, free);
  ShowClaimable(redeemPremiumAwards, premium);
  Show(topClaimBackground, points >= limit);
  Show(bottomClaimBackground, points >= limit && purchased);
  Show(topClaimText, free);
  Show(bottomClaimText, premium);
}

// A prize that cannot be claimed shows what it is, also once the season has gone, as its list lets go of it as it
// closes.
void SeasonProgressBar::RedeemFree(int index) {
  if (!awardStatus) return;
  const auto rule = awardStatus->freeRule;
  if (questController && awardStatus->AreFreeUnredeemedItems() && rule && !rule->oids.IsEmpty()) {
    // The answer comes later, so the callback holds the level itself, to mark the one that was
    // claimed, and only a weak link to the season, which may be gone by then. The awards are then
    // shown without a background.
    const Ref<SeasonQuestController::AwardStatus> level = awardStatus;
    const Weak<SeasonQuestController> season = questController;
    questController->AddQuestItem(rule->oids.First(), 1).Done(this, [this, level, season](const AwardList& awards) {
      level->SetIsFreeAwardRedeemed(true);
      // Marking the claim tells the season's subscribers but does not raise the level's own event,
      // so the row has to refresh itself, and only after the flag is set.
      UpdateButtonState();
      ShowAwards(awards, season ? season->GetQuest()->assetMap.Get(AssetKinds::kPng) : nullptr);
    });
    return;
  }
  Preview(awardStatus->freeAward, index, false);
}

void SeasonProgressBar::RedeemPremium(int index) {
  if (!awardStatus) return;
  const auto rule = awardStatus->premiumRule;
  // As for the free prize, but the pass is checked as well. Without it the tap falls through to
  // the preview.
  if (questController && awardStatus->ArePremiumUnredeemedItems() && questController->Purchased() && rule &&
      !rule->oids.IsEmpty()) {
    const Ref<SeasonQuestController::AwardStatus> level = awardStatus;
    const Weak<SeasonQuestController> season = questController;
    questController->AddQuestItem(rule->oids.First(), 1).Done(this, [this, level, season](const AwardList& awards) {
      level->SetIsPremiumAwardRedeemed(true);
      UpdateButtonState();
      ShowAwards(awards, season ? season->GetQuest()->assetMap.Get(AssetKinds::kPng) : nullptr);
    });
    return;
  }
  Preview(awardStatus->premiumAward, index, true);
}

void SeasonProgressBar::Preview(const Ref<RuledAssetSet>& set, int index, bool premium) {
  // The set is null when the level has no such award, and the claim buttons pass index 0 even for
  // an empty set. Both end here without opening a dialog.
  if (!set || set->ruledAssets.Count() <= index) return;
  const auto shown = LoadControl::Instantiate(kPreview, true);
  const auto preview = shown ? shown->GetComponent<SeasonItemPreview>() : nullptr;
  if (preview) preview->Initialize(set->ruledAssets[index], set->ordinal, premium);
}

int SeasonProgressBar::GetPayValue() const {
  if (!awardStatus || !questController) return 0;
  const auto session = GetSession();
  const auto tier = session ? session->GetCurrentTier() : nullptr;
  // Without a session or tier the discount is 0, which leaves the full price.
  return PriceOf(tier ? tier->purchaseDiscount : 0, questController->GetQuest()->epoints,
                 awardStatus->levelLimit - questController->Points());
}

void SeasonProgressBar::BuyLevel() {
  const auto shown = LoadControl::Instantiate(kPayToWin, true);
  if (!shown) return;
  if (const auto confirm = shown->GetComponent<OkCancelUIScript>()) {
    confirm->OnOKCallback({this, &Self::OnPay});
    confirm->OnCancelCallback({this, [] {}});
  }
  if (const auto price = shown->GetComponent<PayToWin>()) price->SetPrice(GetPayValue());
}

void SeasonProgressBar::OnPay() {
  if (!awardStatus || !questController) return;
  // The gap is read anew on confirmation, so points earned while the dialog was open lower the
  // amount asked for.
  questController->PayToComplete(kPointsCollectible, awardStatus->levelLimit - questController->Points(), true);
}

void SeasonProgressBar::OnDestroy() {
  // The season's list also holds the level, which can therefore outlive this row. Its event must
  // not keep calling a destroyed one.
  if (awardStatus) awardStatus->OnLevelUpdated.Remove(this, &Self::UpdateButtonState);
}

}  // namespace pelluna
