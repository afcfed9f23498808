/*
 * Previews one friend or player with name, family score, avatar and the buttons that apply. A
 * friend entry first sets the buttons and then requests the player's details, whose arrival runs
 * the IPlayer overload; the friend finder calls that overload directly. currentFriend and
 * currentPlayer hold what is shown, and currentFriend is null for a player who is not a friend.
 * Subscriptions hang on currentFriend and the avatar's scene object on avatarRoot, so both are
 * released before they are replaced.
 */
#include "world/social/friends/FriendPreviewPanelController.h"

#include "client/services/pets/StatsService.h"
#include "client/services/players/OtherPlayerServices.h"
#include "client/services/social/FriendServices.h"
#include "client/services/world/LocationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/utilities/UIHelperMethods.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "world/characters/avatars/FriendsAvatarController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {
namespace {

// A null entry counts as not pending, which lets ShowAnswerButtons pass on a lookup that found
// nothing.
bool IsPending(const Ref<PlxPlayerFriend>& entry) {
  return entry && entry->Status() == PlxFriendStatus::INVITE_PENDING;
}

void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Changes whether the button can be pressed, not whether it is seen; Show does the latter. An
// object without a Button is left alone.
void Enable(const Weak<SceneObject>& object, bool interactable) {
  if (!object) return;
  if (const auto button = object->GetComponent<Button>()) button->SetInteractable(interactable);
}

Ref<FriendServices> Friends() { return BaseController::GetSessionContext()->AddService<FriendServices>(); }

}  // namespace

PELLUNA_COMPONENT(FriendPreviewPanelController);

void FriendPreviewPanelController::Describe(Type<FriendPreviewPanelController>& type) {
  using Self = FriendPreviewPanelController;
  type.Field("friendName", &Self::friendName).Field("familyScoreIcon", &Self::familyScoreIcon);
  type.Field("familyScore", &Self::familyScore).Field("displayWindowOffset", &Self::displayWindowOffset);
  type.Field("friendDisplayWindow", &Self::friendDisplayWindow).Field("inviteButton", &Self::inviteButton);
  type.Field("visitButton", &Self::visitButton).Field("deleteButton", &Self::deleteButton);
  type.Field("kickButton", &Self::kickButton);
  type.Operation("InviteToPlay", &Self::InviteToPlay).Operation("TravelToFriendsHome", &Self::TravelToFriendsHome);
  type.Operation("DeleteFriend", &Self::DeleteFriend);
}

Weak<FriendPreviewPanelController> FriendPreviewPanelController::Find() {
  return FindInScene<FriendPreviewPanelController>();
}

void FriendPreviewPanelController::OnDestroy() {
  ClearObject();
  ClearSubscriptions();
  BaseController::OnDestroy();
}

// The friend entry serves while no player is held, and the id is empty when neither is set.
PlxOID FriendPreviewPanelController::ShownPlayerId() const {
  if (currentPlayer) return currentPlayer->PlayerId();
  return currentFriend ? currentFriend->friendPlayerId : PlxOID();
}

void FriendPreviewPanelController::SetInvite(bool interactable, const char* label) {
  Enable(inviteButton, interactable);
  // The label is looked for under the button's first child, inactive objects included, so another
  // child placed before it would leave the text unchanged.
  if (inviteButton && inviteButton->ChildCount() > 0) {
    if (const auto text = inviteButton->Child(0)->FindInChildren<Label>(Inactive::Include)) text->SetText(label);
  }
}

void FriendPreviewPanelController::UpdateFriendSelectedDisplay(Ref<PlxPlayerFriend> entry) {
  if (!entry) {
    // Has to come before currentFriend is cleared, because ClearSubscriptions finds the events
    // through it.
    ClearSubscriptions();
    currentFriend = nullptr;
    currentPlayer = nullptr;
    ClearObject();
    if (friendName) friendName->SetText("");
    if (familyScore) familyScore->SetText("");
    for (const auto& each : {familyScoreIcon, inviteButton, visitButton, deleteButton}) Show(each, false);
    return;
  }
  for (const auto& each : {inviteButton, deleteButton, familyScoreIcon}) Show(each, true);
  const auto instances = PlayerInstancesController::Instance();
  const Ref<OtherPlayerServices> others =
      instances && instances->otherPlayerServices ? instances->otherPlayerServices : New<OtherPlayerServices>();
  // Details that come after the panel was emptied or moved on, as when the friend declined or was removed meanwhile,
  // are not shown.
  others->GetOtherPlayerDetails(entry->friendPlayerId).Done(this, [this, entry](const auto& details) {
    if (details && currentFriend && currentFriend->friendPlayerId == entry->friendPlayerId)
      UpdateFriendSelectedDisplay(Ref<IPlayer>(details));
  });
  currentFriend = entry;
  ShowAnswerButtons(entry);
}

// A change to the shown friend refreshes the buttons alone, without asking for the details again.
// Entries are matched by friendPlayerId, so the changed entry may be a different object from
// currentFriend.
void FriendPreviewPanelController::FriendChanged(const Ref<PlxPlayerFriend>& changed) {
  if (changed && currentFriend && currentFriend->friendPlayerId == changed->friendPlayerId) ShowAnswerButtons(changed);
}

// Later steps override earlier ones for the invite button: first the entry's own status, then the
// status that FriendServices holds, and last the online state. A friend who has accepted but is
// offline therefore ends with the invite label on a disabled button.
void FriendPreviewPanelController::ShowAnswerButtons(const Ref<PlxPlayerFriend>& entry) {
  const bool answered = !IsPending(entry);
  for (const auto& each : {inviteButton, visitButton, deleteButton}) Enable(each, answered);
  // The entry passed in may differ from the one the service holds under the same oid, and the
  // invite button goes by the latter.
  const auto held = Friends()->GetDataObject(entry->oid);
  const bool heldPending = IsPending(held);
  SetInvite(!heldPending, heldPending ? kInvitePending : kInvite);
  const auto online = entry->OnlineStatus();
  if (online == PlxOnlineStatus::PlxValue::OFFLINE || online == PlxOnlineStatus::PlxValue::APPEAR_OFFLINE)
    SetInvite(false, kInvite);
}

// Needs a player that is not null.
void FriendPreviewPanelController::UpdateFriendSelectedDisplay(const Ref<IPlayer>& otherPlayer) {
  // The handlers sit on the old currentFriend, so they are removed before the next line replaces
  // it and added again once the new one is in place.
  ClearSubscriptions();
  currentFriend = Friends()->GetFriendByFriendPlayerId(otherPlayer->PlayerId());
  selectedPlayerAvatar = otherPlayer->GetCurrentPlayerAvatar();
  currentPlayer = otherPlayer;
  AddSubscriptions();
  if (friendName) friendName->SetText(otherPlayer->WorldName());
  RenderAvatar(otherPlayer);
  ShowKickButton();
  ShowFriendButtons();
}

void FriendPreviewPanelController::ShowKickButton() {
  if (currentPlayer && GetSession()->IAmHome())
    Show(kickButton, static_cast<bool>(PlayerInstancesController::GetPlayerController(currentPlayer->PlayerId())));
}

// A player who is not a friend has no entry here, so the visit button is hidden.
void FriendPreviewPanelController::ShowFriendButtons() {
  // A friend who shuts the home while the panel is open takes the visit away at once.
  Show(visitButton, currentFriend && currentFriend->acceptVisitors);
}

// Each event added here needs its counterpart in ClearSubscriptions, or the handler would stay on
// a friend who is no longer shown.
void FriendPreviewPanelController::AddSubscriptions() {
  if (!currentFriend) return;
  currentFriend->OnPlayerAcceptVisitorChanged.Add(this, &FriendPreviewPanelController::OnPlayerUpdateNotified);
  currentFriend->OnPlayerTradingAllowedChanged.Add(this, &FriendPreviewPanelController::OnPlayerUpdateNotified);
}

void FriendPreviewPanelController::ClearSubscriptions() {
  if (!currentFriend) return;
  currentFriend->OnPlayerAcceptVisitorChanged.Remove(this, &FriendPreviewPanelController::OnPlayerUpdateNotified);
  currentFriend->OnPlayerTradingAllowedChanged.Remove(this, &FriendPreviewPanelController::OnPlayerUpdateNotified);
}

// The flag is ignored because ShowFriendButtons reads acceptVisitors itself, so one handler can
// serve both events.
void FriendPreviewPanelController::OnPlayerUpdateNotified(bool) { ShowFriendButtons(); }

// Builds a new scene object for the pet under friendDisplayWindow on each call. Without a window
// or a current pet, the old avatar is removed and none takes its place.
void FriendPreviewPanelController::RenderAvatar(const Ref<IPlayer>& player) {
  SetId(player->PlayerId());
  ClearObject();
  const auto pet = player->GetCurrentPlayerAvatar();
  if (!friendDisplayWindow || !pet) return;
  avatarRoot = SceneObject::Create(player->PlayerId().ToString(), friendDisplayWindow);
  avatarRoot->SetLocalPosition({});
  controller = avatarRoot->AddComponent<FriendsAvatarController>();
  controller->SetParentController(this);
  controller->IsSyncPlayer = true;
  controller->PlayerAvatar = pet;
  // ClearObject removes this handler again before the avatar is destroyed.
  controller->OnStatsUpdate.Add(this, &FriendPreviewPanelController::UpdateFamilyScore);
  // Statistics that were read before, as when the window opens again on the same friend, are not reported again.
  const auto held = player->GetStatsService()->GetStat(player->PlayerId(), PlxPlayerStatsType::PlxValue::FAMILYSCORE);
  if (familyScore && held && held->statsType) {
    familyScore->SetText(held->level);
  } else if (familyScore) {
    familyScore->SetText("");
  }
  const auto rect = avatarRoot->AddComponent<UiRect>();
  // The avatar's horizontal middle is pinned to the middle of the window, and displayWindowOffset
  // shifts it from there.
  rect->SetPivot({0.5f, 1});
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  rect->SetOffsets({}, {});
  rect->SetAnchoredPosition({displayWindowOffset.x, displayWindowOffset.y});
  // The scale depends on the window's rectangle and the pet's state, and one factor for all three
  // axes keeps the pet's proportions.
  const float scale = UIHelperMethods::GetScalingFactor(friendDisplayWindow->GetComponent<UiRect>(), pet->state);
  avatarRoot->SetLocalScale({scale, scale, scale});
  avatarRoot->SetLayerWithChildren(Layer::kUI);
}

// Also works when no avatar is shown. The controller is a component of avatarRoot, so its handler
// is detached first and both fields are reset together.
void FriendPreviewPanelController::ClearObject() {
  if (controller) controller->OnStatsUpdate.RemoveAll(this);
  if (avatarRoot) Destroy(avatarRoot);
  avatarRoot = nullptr;
  controller = nullptr;
}

void FriendPreviewPanelController::UpdateFamilyScore(Ref<PlxPlayerStats> playerStats, int delta, String) {
  if (!playerStats || !playerStats->statsType || playerStats->statsType->v != PlxPlayerStatsType::PlxValue::FAMILYSCORE)
    return;
  if (familyScore) familyScore->SetText(delta);
}

// Summons the shown player to the local player's location. The button is disabled at once, without
// waiting for an answer, and ResetInvite enables it again after kInviteSeconds.
void FriendPreviewPanelController::InviteToPlay() {
  const auto session = GetSession();
  const auto& home = session->CurrentHome();
  const PlxOID invited = ShownPlayerId();
  // At home with visitors shut out, the player is first put on the home's invitations, and the
  // summons waits until that call is done. Otherwise it goes out directly.
  if (home && !session->Player()->AcceptVisitors() && session->IAmHome()) {
    Object()->GetOrAddComponent<LocationServices>()->ManageHomeInvitations({invited}).Done(
        this, [this] { DoPlayerSummon(); });
  } else {
    DoPlayerSummon();
  }
  SetInvite(false, kInvitePending);
  StartRoutine(ResetInvite(currentFriend, kInviteSeconds));
}

void FriendPreviewPanelController::DoPlayerSummon() {
  Friends()->SummonPlayerToLocation(ShownPlayerId(), PlxSummonPlayerToLocationSvc::SEND_REQUEST);
}

void FriendPreviewPanelController::ResetInvitePendingStatus(Ref<PlxPlayerFriend> entry, float delay) {
  StartRoutine(ResetInvite(entry, delay));
}

// The wait can outlast the selection, so the button is reset only if the same entry is still
// shown. A null entry changes nothing.
Routine FriendPreviewPanelController::ResetInvite(Ref<PlxPlayerFriend> entry, float delay) {
  co_await Seconds(delay);
  if (entry && currentFriend == entry) SetInvite(true, kInvite);
}

void FriendPreviewPanelController::TravelToFriendsHome() {
  // Both ids are read before OnCancel is sent, since closing the dialog may clear what this panel
  // shows.
  const PlxOID owner = ShownPlayerId();
  const PlxOID building = selectedPlayerAvatar ? selectedPlayerAvatar->buildingID : PlxOID();
  Object()->SendUp("OnCancel");
  // The loader sits on the session context's object, not on this panel, so it does not depend on
  // the panel staying open.
  const auto loader = GetSessionContext()->Object()->AddComponent<HomeLoader>();
  loader->targetHomeId = owner;
  loader->buildingId = building;
  loader->landingPosition = HomeLoader::kDefaultTile;
}

void FriendPreviewPanelController::DeleteFriend() { Log::Debug("The friends centre removes friends."); }

}  // namespace pelluna
