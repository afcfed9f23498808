/*
 * Keeps a row for the joined players of a party and orders the rows by their turn in the queue.
 * SetData stores the party controller and schedules Setup, which waits until somebody has joined,
 * builds the rows and only then subscribes to the controller's events. Those events end in
 * RefreshQueue, which gathers bursts into one delayed DoRefreshQueue. That pass compares the rows
 * with the controller, and RefreshOrder then sorts them by the place stored in each row, so places
 * must be updated before the order is.
 */
#include "world/pets/party/KindleGalaPlayerList.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "client/shell/scrolling/UIScrollKeepAtBottom.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/quests/groups/PartyQuestController.h"
#include "world/social/parties/QueueDetailsController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(KindleGalaPlayerListItem);
PELLUNA_COMPONENT(KindleGalaPlayerList);

void KindleGalaPlayerListItem::Describe(Type<KindleGalaPlayerListItem>& type) {
  using Self = KindleGalaPlayerListItem;
  type.Field("avatar", &Self::avatar).Field("meIcon", &Self::meIcon).Field("backgrounds", &Self::backgrounds);
}

String KindleGalaPlayerListItem::PlaceText(int queue) {
  return queue < 1 ? String() : BreedingUiController::Ordinal(queue);
}

// The row has no height until the picture request ends, then becomes as tall as it is wide. The
// place is read from the member at that moment, not captured, so a Refresh made during the load is
// not overwritten by the older place.
Weak<KindleGalaPlayerListItem> KindleGalaPlayerListItem::SetData(PlxOID id, int place, bool active) {
  playerId = id;
  queue = place;
  const auto rect = GetComponent<UiRect>();
  if (rect) rect->SetHeight(0);
  if (avatar) {
    avatar->SetData(id, String()).Finally(this, [this, active] {
      if (!Object()) return;
      Refresh(queue);
      if (const auto own = GetComponent<UiRect>()) own->SetHeight(own->Width());
      Object()->SetActive(active);
    });
  }
  const auto session = GetSession();
  // Marks the row of the local player; without a session or player the mark is hidden.
  if (meIcon) meIcon->SetActive(session && session->Player() && session->Player()->oid == id);
  return this;
}

void KindleGalaPlayerListItem::Refresh(int place) {
  queue = place;
  // Picks the background by the kind of place: 0 for a negative place, 1 for a place in the queue,
  // 2 for place 0. So place 3 shows background 1, and place -1 shows background 0.
  const int shown = place < 1 ? (place == 0 ? 2 : 0) : 1;
  // Only the background of the present place shows.
  for (int index = 0; index < backgrounds.Count(); ++index) {
    if (backgrounds[index]) backgrounds[index]->SetActive(index == shown);
  }
  if (avatar) avatar->SetText(PlaceText(place));
}

void KindleGalaPlayerList::Describe(Type<KindleGalaPlayerList>& type) {
  using Self = KindleGalaPlayerList;
  type.Field("content", &Self::content)
      .Field("scroll", &Self::scroll)
      .Field("listItemTemplate", &Self::listItemTemplate);
  type.Required("content", "scroll", "listItemTemplate");
  type.Operation("Setup", &Self::Setup).Operation("DoRefreshQueue", &Self::DoRefreshQueue);
}

// Sorts a clone, so the caller's list keeps its order. Place 0 counts as queued and comes before
// 1. For example (7,-1), (5,2), (3,-1), (9,1) becomes 9, 5, 3, 7.
List<std::pair<PlxOID, int>> KindleGalaPlayerList::InOrder(List<std::pair<PlxOID, int>> places) {
  List<std::pair<PlxOID, int>> sorted = places.Clone();
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    const bool aQueued = a.second >= 0, bQueued = b.second >= 0;
    if (aQueued != bQueued) return aQueued;
    if (aQueued) return a.second < b.second;
    return a.first.ToLong() < b.first.ToLong();
  });
  return sorted;
}

// The list's object is hidden although isActive starts as true; RefreshOrder brings the two into
// line once Setup has rows to show.
void KindleGalaPlayerList::OnCreate() {
  NodeController::OnCreate();
  listItemTemplate->SetActive(false);
  Object()->SetActive(false);
}

void KindleGalaPlayerList::OnDestroy() {
  // The controller is shared and can outlive the list, so the handlers are taken off before the
  // list goes.
  Follow(false);
  NodeController::OnDestroy();
}

void KindleGalaPlayerList::SetData(const Ref<QueueDetailsController>& party) {
  // Must come before the assignment: Follow works on the current controller, and afterwards the
  // old one could no longer be unsubscribed.
  Follow(false);
  controller = party;
  CallAfter(0.2f, "Setup");
}

void KindleGalaPlayerList::SetActive(bool value) {
  if (value == isActive) return;
  isActive = value;
  Object()->SetActive(value);
}

// Handlers are removed even when turning on, so a second Setup does not leave the list subscribed
// twice and handling each event two times.
void KindleGalaPlayerList::Follow(bool on) {
  if (!controller) return;
  using Self = KindleGalaPlayerList;
  controller->OnPlayerJoined.Remove(this, &Self::OnPlayerJoined);
  controller->OnPlayerLeft.Remove(this, &Self::OnPlayerLeft);
  controller->OnOwnerSet.Remove(this, &Self::OnChanged);
  controller->OnRemoveInstance.Remove(this, &Self::OnChanged);
  controller->OnAddInstance.Remove(this, &Self::OnInstanceAdded);
  if (!on) return;
  controller->OnPlayerJoined.Add(this, &Self::OnPlayerJoined);
  controller->OnPlayerLeft.Add(this, &Self::OnPlayerLeft);
  controller->OnOwnerSet.Add(this, &Self::OnChanged);
  controller->OnRemoveInstance.Add(this, &Self::OnChanged);
  controller->OnAddInstance.Add(this, &Self::OnInstanceAdded);
}

void KindleGalaPlayerList::Setup() {
  if (!controller) return;
  // Nobody has joined yet, so look again every 0.1 seconds. The list subscribes to nothing until
  // this check passes.
  if (controller->JoinedPlayers().IsEmpty()) {
    CallAfter(0.1f, "Setup");
    return;
  }
  // The rebuild below reads fresh places, so a waiting refresh is dropped. The rows are destroyed
  // before the collection is cleared, because the collection is what lists them.
  CancelCall("DoRefreshQueue");
  for (const auto& item : GetObjects()) Destroy(item);
  ClearObjectCollection();
  for (const PlxOID player : controller->JoinedPlayers()) AddItem(player);
  RefreshOrder();
  Follow(true);
}

// A player can arrive here both from the join event and from DoRefreshQueue; the check by id keeps
// it to one row per player.
void KindleGalaPlayerList::AddItem(PlxOID player) {
  if (HaveObject(player) || !controller) return;
  const Weak<SceneObject> item = Instantiate(listItemTemplate, content, Keep::Local);
  // The copy starts hidden like its template, which OnCreate switched off.
  item->SetActive(true);
  const int place = controller->InQueue(player);
  if (const auto filled = item->GetComponent<KindleGalaPlayerListItem>()) filled->SetData(player, place, place != 0);
  AddObject(player, item);
}

void KindleGalaPlayerList::RefreshList() { RefreshQueue(); }

void KindleGalaPlayerList::RefreshQueue() {
  // Restarts the wait on each call, so five events within a tenth of a second lead to one pass,
  // 0.1 seconds after the last.
  CancelCall("DoRefreshQueue");
  CallAfter(0.1f, "DoRefreshQueue");
}

void KindleGalaPlayerList::OnPlayerJoined(PlxOID player) {
  AddItem(player);
  RefreshQueue();
}

void KindleGalaPlayerList::OnPlayerLeft(PlxOID player) {
  Weak<SceneObject> removed;
  if (RemoveObject(player, removed) && removed) {
    removed->SetActive(false);
    Destroy(removed);
  }
  RefreshQueue();
}

void KindleGalaPlayerList::OnChanged(PlxOID) { RefreshQueue(); }

void KindleGalaPlayerList::OnInstanceAdded(Weak<PartyQuestController>) { RefreshQueue(); }

// Repairs the rows in both directions: a joined player without a row gets one, and a row whose
// player has gone is removed. Either repair also schedules another pass through RefreshQueue.
void KindleGalaPlayerList::DoRefreshQueue() {
  if (!Object() || !controller || controller->JoinedPlayers().IsEmpty()) return;
  const List<PlxOID> joined = controller->JoinedPlayers();
  for (const PlxOID player : joined) {
    const auto item = GetObject(player);
    if (!item) {
      OnPlayerJoined(player);
      continue;
    }
    const int place = controller->InQueue(player);
    if (const auto filled = item->GetComponent<KindleGalaPlayerListItem>()) filled->Refresh(place);
    // A player at place 0 keeps the row but it is not shown.
    item->SetActive(place != 0);
  }
  for (const auto& item : GetObjects()) {
    const PlxOID player = GetIdByObject(item);
    if (!joined.Contains(player)) OnPlayerLeft(player);
  }
  RefreshOrder();
}

void KindleGalaPlayerList::RefreshOrder() {
  if (Object()->IsActiveSelf() != isActive) Object()->SetActive(isActive);
  List<std::pair<PlxOID, int>> places;
  for (const auto& item : GetObjects()) {
    if (const auto filled = item->GetComponent<KindleGalaPlayerListItem>())
      places.Add({filled->PlayerId(), filled->Queue()});
  }
  // Moving each row to the end in sorted order leaves the rows in that order: for A, B, C the last
  // three children end as A, B, C.
  for (const auto& [player, place] : InOrder(places)) {
    if (const auto item = GetObject(player)) item->SetAsLastSibling();
  }
  // Scrolls only while the list is really visible, which also depends on its parents.
  if (Object()->IsActive() && scroll) scroll->Execute();
}

}  // namespace pelluna
