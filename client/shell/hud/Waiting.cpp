/*
 * Fills the panel of a gathering quest and keeps its counts current. Initialize subscribes to the
 * group's joins and departures, then LoadRules fetches the limits and hands them to ShowRules.
 * Counts and limits can arrive in either order, so both end in ShowJoined, which redraws from the
 * stored fields. OnDestroy undoes the subscriptions, the hidden button and the busy status.
 */
#include "client/shell/hud/Waiting.h"

#include <optional>
#include <string_view>

#include "client/session/SessionManager.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledAsset.h"
#include "client/session/rules/RuledAssetSet.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/diagnostics/Error.h"
#include "core/math/Color.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/groups/MultiplayerQuestController.h"

namespace pelluna {
namespace {

// Gives the amount of the first asset whose award expression contains the text anywhere, not just
// as a whole. None means no such asset, which callers can tell from a limit of 0.
std::optional<int> AmountOf(const RuledAssetSet& rules, std::string_view expression) {
  const auto asset = rules.ruledAssets.Find([&](const Ref<RuledAsset>& one) {
    return one->awardExpression.View().find(expression) != std::string_view::npos;
  });
  return asset ? std::optional(asset->amount) : std::nullopt;
}

// Does nothing when the session, its player or the player's controller is gone, so OnDestroy can
// call it at any time.
void SetBusyStatus(const String& status) {
  const Weak<SessionManager> session = BaseController::GetSession();
  if (!session || !session->Player()) return;
  if (const auto player = PlayerInstancesController::GetPlayerController(session->Player()->oid))
    player->SetBusyStatus(status);
}

}  // namespace

PELLUNA_COMPONENT(Waiting);

void Waiting::Describe(Type<Waiting>& type) {
  type.Field("minToPlay", &Waiting::minToPlay)
      .Field("joinedText", &Waiting::joinedText)
      .Field("totalText", &Waiting::totalText);
  type.Field("waitingText", &Waiting::waitingText).Field("logo", &Waiting::logo);
}

void Waiting::Initialize(const Weak<QuestController>& quest, bool) {
  if (!quest) return Destroy(Object());
  // The cast gives none for another kind of quest; the panel then works from `joined` instead of
  // live counts.
  controller = quest.As<MultiplayerQuestController>();
  if (controller) {
    controller->OnPlayerLeft.Add(this, [this] { RefreshCounts(); });
    controller->OnPlayerJoined.Add(this, [this] { RefreshCounts(); });
  }
  DownloadManager::LoadDefaultRawImage(quest->GetQuest(), logo);
  LoadRules(quest);
}

Promise<> Waiting::LoadRules(Weak<QuestController> quest) {
  const auto rules =
      co_await quest->GetUnlockRules({"Character.Player.Participant", "Timeout.GroupReady", "Min.Participant.Play"});
  // The panel may have been destroyed while the rules were on their way, and ShowRules touches its
  // labels.
  if (!Object()) co_return;
  RulePropertyParser::Verbose(rules);
  // The limits are counts, not things, so their ids name no object type.
  ShowRules(RulePropertyParser::GetUnlockAwards(rules, true));
}

Weak<QuestController> Waiting::GetQuestController() const { throw NotImplementedError(); }

void Waiting::ShowRules(const List<Ref<RuledAssetSet>>& unlockAwards) {
  if (unlockAwards.IsEmpty()) return Destroy(Object());
  // Only the first set is read; limits in later ones have no effect.
  const RuledAssetSet& rules = *unlockAwards.First();
  const std::optional<int> seconds = AmountOf(rules, "Timeout.GroupReady");
  if (!seconds) return Destroy(Object());
  const std::optional<int> minimum = AmountOf(rules, "Min.Participant.Play");
  // A missing maximum is shown as "/0", and a missing minimum lets every count pass as enough.
  maxPlayers = AmountOf(rules, "Character.Player.Participant").value_or(0);
  minPlayersToPlay = minimum.value_or(0);
  // For 125 seconds, 125 / 60 % 60 is 2 and 125 % 60 is 5, which gives "02:05". Whole hours are
  // left out.
  waitingText->SetText(fmt::format("{:02}:{:02}", *seconds / 60 % 60, *seconds % 60));
  minToPlay->SetText(minimum ? fmt::format("Minimum {} to play", *minimum) : "");
  RefreshCounts();

  // Added once even if the rules are shown again: a second set would overwrite the only handle by
  // which OnDestroy can remove the first.
  if (const auto stack = GUIStackController::Current(); stack && !hiddenVehicleButton) {
    hiddenVehicleButton = stack->AddPermissions({GUIElement::UsingVehicleButton});
  }
  SetBusyStatus("Busy");
}

void Waiting::RefreshCounts() { ShowJoined(controller ? controller->JoinedPlayers().Count() : joined); }

// Keeps the count, so that RefreshCounts can show it again with new limits when there is no
// controller.
void Waiting::ShowJoined(int count) {
  joined = count;
  joinedText->SetText(count);
  // With a minimum of 3, a count of 2 is red and 3 is green.
  joinedText->SetColor(count < minPlayersToPlay ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
  totalText->SetText(fmt::format("/{}", maxPlayers));
}

void Waiting::OnDestroy() {
  // The callbacks hold a plain `this`, so they must be gone before the panel is.
  if (controller) {
    controller->OnPlayerLeft.RemoveAll(this);
    controller->OnPlayerJoined.RemoveAll(this);
  }
  // Its own set, not the button in whatever set is on top: a screen opened over the panel would show the button, and
  // the panel's set, left below, would hide it once that screen had gone.
  if (const auto stack = GUIStackController::Current(); stack && hiddenVehicleButton)
    stack->RemovePermissions(hiddenVehicleButton);
  SetBusyStatus(String());
}

}  // namespace pelluna
