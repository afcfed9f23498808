#include "minigames/frame/UIStat.h"

#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "minigames/frame/UIStatDropDown.h"

#include <cstdlib>

#include "client/services/pets/StatsService.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/text/Format.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStatsType.h"

namespace pelluna {

namespace {

constexpr int kLargestSmallChange = 30;
constexpr float kSmallChangeSeconds = 0.5f;
/// Hearts fly to the counter first.
constexpr float kHeartDelay = 4;

}  // namespace

PELLUNA_COMPONENT(UIStat);

void UIStat::Describe(Type<UIStat>& type) {
  type.Field("statsTypeId", &UIStat::statsTypeId).Field("amount", &UIStat::amount).Field("icon", &UIStat::icon);
  type.Field("deltaDropDown", &UIStat::deltaDropDown).Field("tweenLength", &UIStat::tweenLength);
}

// A panel that opens draws once before its components start, so the counter shows the balance from the moment it is
// made rather than its template's placeholder.
void UIStat::OnCreate() { ShowStat(); }

void UIStat::Start() {
  if (!ShowStat()) return;
  if (icon && stat->statsType) DownloadManager::LoadDefaultRawImage(stat->statsType, icon);
  GetSession()->Player()->GetStatsService()->OnStatsUpdate.Add(this, &UIStat::UpdateData);
}

bool UIStat::ShowStat() {
  const Ref<PlxPlayer> player = GetSession() ? GetSession()->Player() : nullptr;
  if (!player) return false;
  stat = player->GetStatsService()->GetStat(player->oid, statsTypeId);
  oldValue = stat->level;
  if (amount) UpdateAmount(oldValue);
  return true;
}

void UIStat::UpdateAmount(int value) { amount->SetText(Format::Grouped(value)); }

void UIStat::UpdateData(Ref<PlxPlayerStats> updatedStats, int delta, String contextTag) {
  if (!updatedStats || !stat) return;
  // Before the statistics have loaded the counter shows an empty record; the player's first one of its type replaces
  // it.
  if (!stat->oid && updatedStats->oid && !updatedStats->playerAvatarId && updatedStats->statsType &&
      updatedStats->statsType->v == statsTypeId) {
    stat = updatedStats;
    if (icon) DownloadManager::LoadDefaultRawImage(stat->statsType, icon);
  }
  if (updatedStats->oid != stat->oid) return;
  const int level = updatedStats->level;
  OnStatsChanged.Raise(level);
  stat->level = level;

  const bool isHeart = statsTypeId == PlxPlayerStatsType::PlxValue::HEART;
  if (isHeart) CallAfter(kHeartDelay, &UIStat::PlayHeartAnimation);
  const float seconds = std::abs(delta) <= kLargestSmallChange ? kSmallChangeSeconds : tweenLength;
  // A change that comes while the counter still counts starts again from where the last finished count ended.
  const auto count = [this, from = oldValue, level](float ratio) {
    UpdateAmount(from + static_cast<int>(static_cast<float>(level - from) * ratio));
  };
  // Only the count: the counter may be sliding in or out with the HUD, by a tween of its own object.
  counting.Cancel();
  counting = Tween::Value(this, 0, 1, seconds, count)
                 .SetEase(Ease::OutSine)
                 .SetDelay(isHeart ? kHeartDelay : 0)
                 .OnComplete(this, [this] {
                   oldValue = stat->level;
                   UpdateAmount(oldValue);
                 });

  if (delta > 0 && deltaDropDown && Text::ToUpper(contextTag.View()) == "BONUS") deltaDropDown->Show(delta);
}

void UIStat::PlayHeartAnimation() {
  if (const auto animator = GetComponent<Animator>()) animator->SetEnabled(true);
}

}  // namespace pelluna
