/*
 * Lists suggested players, tracks which one is selected and sends friend requests. OnEnable gets
 * the service and asks for suggestions; HandlePlayerList turns the answer into rows keyed by
 * player id and passes the selection to the preview panel. A request starts either from the
 * selected row or from the search, and both ways end in AddFriendById. The rows and the selection
 * last until OnDisable, which clears them.
 */
#include "world/social/friends/FriendFinderController.h"

#include <algorithm>

#include "client/services/social/FriendServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/text/Parse.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "world/social/friends/FriendPreviewPanelController.h"
#include "world/social/friends/FriendsListEntry.h"

namespace pelluna {
namespace {

constexpr int kPageSize = 10;

// A player without a current pet and a pet without a play date both give no value, so Ordered
// treats them alike.
std::optional<DateTime> LastPlay(const Ref<PlxOtherPlayerDetails>& player) {
  const auto pet = player->GetCurrentPlayerAvatar();
  return pet ? pet->lastPlay : std::nullopt;
}

}  // namespace

PELLUNA_COMPONENT(FriendFinderController);

void FriendFinderController::Describe(Type<FriendFinderController>& type) {
  using Self = FriendFinderController;
  type.Field("getMax", &Self::getMax).Field("previewPanel", &Self::previewPanel).Field("rows", &Self::rows);
  type.Field("searchPanel", &Self::searchPanel).Field("searchButton", &Self::searchButton);
  type.Field("searchField", &Self::searchField).Field("searchFieldNum", &Self::searchFieldNum);
  type.Operation("UpdateFriendSelectedDisplay", &Self::UpdateFriendSelectedDisplay);
  type.Operation("RefreshList", &Self::RefreshList)
      .Operation("AddSelectedPlayerAsFriend", &Self::AddSelectedPlayerAsFriend);
  type.Operation("SearchForAndAddPlayer", &Self::SearchForAndAddPlayer);
  type.Operation("OpenSearchPanel", &Self::OpenSearchPanel).Operation("CloseSearchPanel", &Self::CloseSearchPanel);
  type.Operation("CloseFriendCenter", &Self::CloseFriendCenter);
}

List<Ref<PlxOtherPlayerDetails>> FriendFinderController::Ordered(List<Ref<PlxOtherPlayerDetails>> players) {
  // Players without a date compare as equal, and the stable sort keeps them in the server's order.
  // Plays from none, Monday, none and Wednesday come out as Wednesday, Monday, none, none.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    const auto first = LastPlay(a);
    const auto second = LastPlay(b);
    if (first.has_value() != second.has_value()) return first.has_value();
    return first && *first > *second;
  });
  return players;
}

// "Bob" with any number text passes, "Al" does not. The number is checked for presence only;
// SearchForAndAddPlayer parses it.
bool FriendFinderController::CanSearch(const String& worldName, const String& number) {
  return worldName.Length() > 2 && !number.IsEmpty();
}

void FriendFinderController::Tell(const String& title, const String& text) {
  SystemMessageManager::DoSystemMessage(title, text, "Okay");
}

void FriendFinderController::OnCreate() {
  NodeController::OnCreate();
  friendEntryTemplate = Resources::Load<Template>(kRow);
}

void FriendFinderController::OnEnable() {
  NodeController::OnEnable();
  friendServices = GetSessionContext()->AddService<FriendServices>();
  waitingListRequest = true;
  GetSomeFriends();
}

void FriendFinderController::OnDisable() {
  friendServices = nullptr;
  // With the selection gone, the next list that arrives selects its first player.
  currentPlayerSelected = nullptr;
  ClearObjectCollection();
  NodeController::OnDisable();
}

void FriendFinderController::LateUpdate() {
  // Checked every frame, so the button follows both fields without listening to either.
  if (searchButton && searchField && searchFieldNum)
    searchButton->SetInteractable(CanSearch(searchField->Text(), searchFieldNum->Text()));
}

void FriendFinderController::GetSomeFriends() {
  // Without player info the request goes out with an empty tier id.
  const auto info = GetSession()->PlayerInfoTO();
  friendServices->SuggestFriends(getMax, /*findableOnly=*/true, info ? info->tierID : PlxOID())
      .Done(this, &FriendFinderController::HandlePlayerList);
}

void FriendFinderController::HandlePlayerList(List<Ref<PlxOtherPlayerDetails>> players) {
  // A null or empty answer leaves the rows already shown in place.
  if (players && !players.IsEmpty()) {
    ClearObjectCollection();
    for (const auto& player : Ordered(players)) {
      const auto row = Instantiate(friendEntryTemplate, rows ? rows : Object(), Keep::Local);
      if (const auto shown = row->GetComponent<FriendsListEntry>()) shown->SetData(player);
      const auto pet = player->GetCurrentPlayerAvatar();
      // Select and AddFriendById find the row again by player id, so the key has to be that id.
      AddObject(pet ? pet->playerID : player->oid, row);
      // Just the first player in the sorted order is picked, and only when nothing was selected,
      // so a refresh keeps the player's choice.
      if (!currentPlayerSelected) currentPlayerSelected = player;
    }
  }
  waitingListRequest = false;
  UpdateFriendSelectedDisplay(currentPlayerSelected.As<PlxOtherPlayerDetails>());
}

// A player without a row, such as one selected from an earlier list, is passed over.
void FriendFinderController::Select(const Ref<IPlayer>& player, bool selected) {
  if (!player) return;
  if (const auto row = GetObject(player->PlayerId())) {
    if (const auto shown = row->GetComponent<FriendsListEntry>()) shown->SetSelected(selected);
  }
}

void FriendFinderController::UpdateFriendSelectedDisplay(Ref<PlxOtherPlayerDetails> player) {
  // The old row has to be unmarked before currentPlayerSelected is overwritten, as that field is
  // the only record of which row is marked.
  Select(currentPlayerSelected, false);
  if (!player) return;
  currentPlayerSelected = player;
  Select(player, true);
  if (previewPanel) previewPanel->UpdateFriendSelectedDisplay(Ref<IPlayer>(player));
}

void FriendFinderController::AddSelectedPlayerAsFriend() {
  if (currentPlayerSelected) AddFriendById(currentPlayerSelected->PlayerId());
}

// Shared by the selected row and the search. An empty id sends nothing, and a refused request
// leaves the row and the selection as they were.
Promise<> FriendFinderController::AddFriendById(PlxOID pId) {
  if (!pId) co_return;
  const bool sent = co_await friendServices->ManageFriendRequest(pId, PlxManageFriendRequestSvc::SEND_REQUEST);
  if (!sent) {
    Tell("Oh Hey...", RootConst::msg_AtPendingFriendsLimit);
    co_return;
  }
  Tell("Yay", "Friend request sent!");
  RemoveObject(pId);
  // AddSelectedPlayerAsFriend does nothing without a selection, so pressing it again does not
  // repeat the request.
  currentPlayerSelected = nullptr;
}

void FriendFinderController::SearchForAndAddPlayer() {
  // Checked before the lookup, so that a full list of waiting requests costs no search.
  if (friendServices->GetPendingFriendCount() >= RootConst::limit_PendingFriendsCount)
    return Tell("Oh Dear...", RootConst::msg_AtPendingFriendsLimit);
  // CanSearch lets any non-empty text through, so the number can still fail to parse here; the
  // field is then emptied for another try.
  const auto number = Parse::TryInt(searchFieldNum->Text().View());
  if (!number) {
    searchFieldNum->SetText("");
    return Tell("Oh Dear...", "Something went wrong. Please enter the numbers again.");
  }
  friendServices->FindPlayerByWorldName(searchField->Text(), 1, kPageSize, *number)
      .Done(this, &FriendFinderController::HandlePlayerSearchAddFriend);
}

void FriendFinderController::HandlePlayerSearchAddFriend(List<Ref<PlxPlayer>> players) {
  if (!players || players.IsEmpty()) return Tell("Nope.", "Nobody here by that name. Give'er another go.");
  // Of the page of up to 10 results, the first one is taken.
  const PlxOID found = players[0]->PlayerId();
  if (friendServices->DoesFriendExistInCollection(found)) return Tell("Deja Vu", RootConst::msg_FriendAddedAgain);
  AddFriendById(found);
}

void FriendFinderController::OpenSearchPanel() {
  if (searchPanel) searchPanel->SetActive(true);
}

void FriendFinderController::CloseSearchPanel() {
  // Empty fields also fail CanSearch, so the search button is disabled at the next LateUpdate.
  if (searchField) searchField->SetText("");
  if (searchFieldNum) searchFieldNum->SetText("");
  if (searchPanel) searchPanel->SetActive(false);
}

}  // namespace pelluna
