/*
 * Shows pop-ins in turn from one queue, myQueue, whose front is the pop-in on screen. Friend and
 * shutdown events come straight from the message service, scheduled activities are first looked up
 * in the template cache, and Poll fetches waiting notices one by one. Whatever is shown passes
 * through Enqueue, which starts the tween of a lone entry; when a tween reports back,
 * OnDisplayComplete removes that entry and starts the next. Start has to run before the handlers,
 * since it fetches the services they use. Update only moves the object that the pop-ins hang from.
 */
#include "world/social/popins/PopInsController.h"

#include <algorithm>

#include "client/services/collection/PushState.h"
#include "client/services/social/SystemMessageServices.h"
#include "client/services/world/SyncingServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/settings/quests/QuestSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/InteriorBuildingController.h"
#include "client/shell/widgets/TweenReference.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/friends/FriendPreviewPanelController.h"
#include "world/social/popins/PopInMessages.h"

namespace pelluna {
namespace {

using Kind = PlxNotificationTypes;
using Summons = PlxSummonPlayerToLocationSvc;

// Both in seconds: Poll looks at the front notice every half second until the budget is used up,
// so 10 / 0.5 gives at most 20 waits before it takes a notice.
constexpr float kPollBudget = 10;
constexpr float kPollStep = 0.5f;
// Units a second at which the pop-ins make way for a game's panel and come back.
constexpr float kMakeWaySpeed = 600;

// Null for a type without a pop-in of its own, which makes Service_OnFriendsActivity show nothing.
// kBlock is not among them: it confirms the player's own blocking, while kBlocked tells that the
// friend has blocked.
const char* TemplateFor(int notificationType) {
  switch (notificationType) {
    case Kind::SUMMON_PLAYER_TO_LOCATION: return PopInsController::kInvite;
    case Kind::SUMMON_PLAYER_TO_LOCATION_ACCEPTED: return PopInsController::kJoined;
    case Kind::SUMMON_PLAYER_TO_LOCATION_REJECTED: return PopInsController::kDeclined;
    case Kind::SUMMON_PLAYER_TO_LOCATION_BLOCKED: return PopInsController::kBlocked;
    default: return nullptr;
  }
}

// Leaves myQueue alone: the entry is only taken out in OnDisplayComplete, so the next pop-in
// cannot start from here. An empty handle or an object without a tween is passed over.
void Stop(const Weak<SceneObject>& popIn) {
  if (!popIn) return;
  if (const auto tween = popIn->GetComponent<TweenReference>()) tween->AnimateOut();
}

}  // namespace

PELLUNA_COMPONENT(PopInsController);

void PopInsController::Describe(Type<PopInsController>& type) {
  using Self = PopInsController;
  type.Operation("OnClosePopin", &Self::OnClosePopin).Operation("SupressPolling", &Self::SupressPolling);
  // These three names have to match the strings that PlayMsgInvite hands to its Answer, or the
  // buttons of an invitation no longer reach their handlers.
  type.Operation("OnAcceptSummonRequest", &Self::OnAcceptSummonRequest);
  type.Operation("OnDeclineSummonRequest", &Self::OnDeclineSummonRequest);
  type.Operation("OnBlockSummonRequest", &Self::OnBlockSummonRequest);
}

Weak<PopInsController> PopInsController::Find() { return FindInScene<PopInsController>(); }

// Without a session context nothing is subscribed or polled, and systemMessageServices stays null,
// which OnDestroy allows for.
void PopInsController::Start() {
  BaseController::Start();
  const auto context = GetSessionContext();
  if (!context) return;
  friendServices = context->AddService<FriendServices>();
  syncingServices = Object()->GetOrAddComponent<SyncingServices>();
  systemMessageServices = context->AddService<SystemMessageServices>();
  systemMessageServices->OnSystemShutdown.Add(this, &PopInsController::Service_OnSystemShutdown);
  systemMessageServices->OnFriendsActivity.Add(this, &PopInsController::Service_OnFriendsActivity);
  systemMessageServices->OnScheduledActivity.Add(this, &PopInsController::SystemMessageServices_OnScheduledActivity);
  // Poll uses systemMessageServices without a check, so it starts only once that is set. In a
  // scene with an InteriorBuildingController the waiting notices are not fetched, but the events
  // subscribed above still bring pop-ins.
  if (!FindInScene<InteriorBuildingController>()) StartRoutine(Poll());
}

void PopInsController::Update() {
  BaseController::Update();
  const Weak<UiRect> rect = UiRect::Of(Object());
  // Taken once, before this method has moved anything. Read again later, it could take a lowered
  // place for the resting one, and the pop-ins would not come all the way back.
  if (!restingPosition) restingPosition = rect->AnchoredPosition();
  const auto head = myQueue.empty() ? Weak<SceneObject>() : myQueue.front().first;
  // The look round the scene for panels is only made while a pop-in shows, or the pop-ins have yet to come back.
  if (!head && rect->AnchoredPosition() == *restingPosition) return;
  // A game's panel under the counters takes the place where pop-ins come to rest: they then rest under the lowest
  // of them, so that neither covers the other's buttons. The screen's y runs up from its bottom edge.
  std::optional<float> bottom;
  for (const Weak<SceneObject>& panel : SceneObject::FindAllWithTag(GUIStackController::kTopPanelTag)) {
    if (!panel || !panel->IsActive()) continue;
    const float y = UiRect::Of(panel)->ScreenArea().y;
    bottom = bottom ? std::min(*bottom, y) : y;
  }
  // Stays 0 without a panel or without a pop-in, which sends the pop-ins back to their resting
  // place.
  float lower = 0;
  if (bottom && head) {
    // Where the pop-in comes to rest, from where it is on its way and where its slide ends.
    const Weak<UiRect> shown = UiRect::Of(head);
    const Rect area = shown->ScreenArea();
    const float height = shown->Height();
    // Both heights are divisors below, directly or through the scale, so a pop-in without a size
    // yet lowers nothing.
    if (height > 0 && area.height > 0) {
      const float scale = area.height / height;
      // Works out where the pop-in's top would be with its slide finished and its parent not
      // lowered, so that neither movement feeds back into the result. Say it is 100 units high and
      // 200 on screen, so the scale is 2, with its top at 900, 30 units above its end and its
      // parent already lowered by 10. The top then rests at 900 + (10 - 30) * 2 = 860. With a
      // panel's bottom at 800, the parent must go down (860 - 800) / 2 + 12 = 42 units.
      const float toRest = head->LocalPosition().y - head->GetOrAddComponent<TweenReference>()->endPos;
      const float lowered = restingPosition->y - rect->AnchoredPosition().y;
      const float restingTop = area.YMax() + (lowered - toRest) * scale;
      lower = std::max(0.0f, (restingTop - *bottom) / scale + kTopPanelGap);
    }
  }
  // It glides there and back rather than jump.
  const Vector2 now = rect->AnchoredPosition();
  const Vector2 wanted = *restingPosition - Vector2(0, lower);
  if (now == wanted) return;
  // At 600 units a second, a frame of 0.02 seconds moves at most 12 units. The clamp lets the last
  // step land exactly on the target, which the equality tests above need in order to stop the
  // work.
  const float step = kMakeWaySpeed * Time::Delta();
  const float y = now.y + std::clamp(wanted.y - now.y, -step, step);
  rect->SetAnchoredPosition(Vector2(wanted.x, y));
}

// The handlers were added with this object's pointer, and the service is shared through the
// session context, so they have to go before the controller does.
void PopInsController::OnDestroy() {
  if (systemMessageServices) {
    systemMessageServices->OnSystemShutdown.RemoveAll(this);
    systemMessageServices->OnFriendsActivity.RemoveAll(this);
    systemMessageServices->OnScheduledActivity.RemoveAll(this);
  }
  BaseController::OnDestroy();
}

// A copy, so the caller may change it freely. A pop-in that was destroyed while it waited is still
// listed, as an empty handle, until its turn comes.
List<Weak<SceneObject>> PopInsController::Queued() const {
  auto queued = List<Weak<SceneObject>>::Create();
  for (const auto& [popIn, duration] : myQueue) queued.Add(popIn);
  return queued;
}

Weak<SceneObject> PopInsController::PlayMessage(const String& text, const String& control, int duration) {
  // The text comes first in the interface but second in LoadMessage. Both are strings, so the
  // compiler would not notice a mix-up.
  return LoadMessage(control, text, duration);
}

// Hangs the new pop-in from this object, so that it moves with what Update does, and makes sure
// that it has the tween without which Stop would do nothing. It does not queue it: the LoadMessage
// methods fill it in first.
Weak<SceneObject> PopInsController::Make(const String& assetPath) {
  const auto popIn = Instantiate(Resources::Load<Template>(assetPath), Vector3(), Quaternion());
  popIn->SetParent(Object(), Keep::Local);
  popIn->GetOrAddComponent<TweenReference>();
  return popIn;
}

Weak<SceneObject> PopInsController::LoadMessage(const String& assetPath, const String& text, int duration) {
  const auto popIn = Make(assetPath);
  // With an empty text the label keeps what the template says. Inactive labels are searched too,
  // as a template may hold its label switched off.
  if (!text.IsEmpty()) {
    if (const auto label = popIn->FindInChildren<Label>(Inactive::Include)) label->SetText(text);
  }
  Enqueue(popIn, duration);
  return popIn;
}

// An invitation is filled in through PlayMsgInvite, which keeps the friend for its buttons; the
// other pop-ins only need the name, through SetFriendName. A template without the matching
// component is still queued, just without the friend's data.
Weak<SceneObject> PopInsController::LoadMessage(const Ref<PlxPlayerFriend>& playerFriend, const String& assetPath,
                                                bool isInvite) {
  const auto popIn = Make(assetPath);
  if (isInvite) {
    if (const auto invite = popIn->FindInChildren<PlayMsgInvite>(Inactive::Include)) invite->SetData(playerFriend);
  } else if (const auto named = popIn->FindInChildren<SetFriendName>(Inactive::Include)) {
    named->SetData(playerFriend);
  }
  Enqueue(popIn, kFriendSeconds);
  return popIn;
}

void PopInsController::Enqueue(const Weak<SceneObject>& popIn, int duration) {
  myQueue.emplace_back(popIn, duration);
  // A size of 1 means that nothing was queued before, so no tween will report back to start this
  // one. With more entries, OnDisplayComplete brings it in when its turn comes.
  if (myQueue.size() == 1) AnimateIn(popIn, 0, duration);
}

void PopInsController::AnimateIn(const Weak<SceneObject>& which, float myDelay, int duration) {
  // A pop-in that is already gone has no tween to report back, so it is completed at once;
  // otherwise the entries behind it would wait for good.
  if (!which) return OnDisplayComplete(which);
  which->GetOrAddComponent<TweenReference>()->AnimateIn({this, &PopInsController::OnDisplayComplete}, myDelay,
                                                        static_cast<float>(duration));
}

void PopInsController::AnimateOut(const Weak<SceneObject>& which) { Stop(which); }

void PopInsController::OnClosePopin(Weak<SceneObject> popIn) {
  if (popIn) AnimateOut(popIn);
}

void PopInsController::OnDisplayComplete(Weak<SceneObject> which) {
  // Only the front entry can complete. A second report for a pop-in that has already left the
  // queue is ignored here, or it would remove the one that came after it.
  if (myQueue.empty() || myQueue.front().first != which) return;
  myQueue.pop_front();
  if (which) Destroy(which);
  // A pop-in that was destroyed while it waited is passed over.
  while (!myQueue.empty() && !myQueue.front().first) myQueue.pop_front();
  // The next pop-in waits kOutSeconds before it comes in, unlike one queued while nothing showed,
  // which starts without delay.
  if (!myQueue.empty()) AnimateIn(myQueue.front().first, kOutSeconds, myQueue.front().second);
}

Routine PopInsController::Poll() {
  for (;;) {
    float budget = kPollBudget;
    // A quest invitation at the front ends the wait at the next look; any other notice, or none,
    // lets the budget run out. One turn takes at most one notice, so three plain notices take
    // about half a minute.
    while (systemMessageServices->Peek().type != Kind::SEND_QUEST_INVITE) {
      co_await Seconds(kPollStep);
      budget -= kPollStep;
      if (budget <= 0) break;
    }
    // While polling is suppressed nothing is dequeued, so the notices stay with the service until
    // it is allowed again.
    if (!supressPolling) {
      if (const Notice notice = systemMessageServices->Dequeue()) PlayMessage(notice);
    }
    // With a quest invitation at the front and polling suppressed, the loop above ends without
    // waiting. Without this wait the routine would then spin and never give the frame back.
    co_await NextFrame();
  }
}

// Poll has already taken the notice out of the service's queue, so a type without a case here is
// dropped rather than tried again.
void PopInsController::PlayMessage(const Notice& notice) {
  const auto body = notice.push->Body();
  switch (notice.type) {
    case Kind::SEND_QUEST_INVITE: {
      const auto player = GetSession() ? GetSession()->Player() : nullptr;
      if (!player || body->pid != player->oid) NotBuiltYet("trade invitations");
      break;
    }
    case Kind::SCHEDULED_EVENT: LoadMessage(kPlayMsg, body->source, kFriendSeconds); break;
    case Kind::SPECIAL_EVENT:
      // Until the showcase can be opened, its text still shows as a plain message.
      if (body->objectID && IsOfType(body->objectID, PlxZqObjectTypes::PLAYER_AVATAR)) NotBuiltYet("the pet showcase");
      LoadMessage(kPlayMsg, body->source, kFriendSeconds);
      break;
    default: break;
  }
}

// A notice from someone who is not in the friend list, or whom the player has blocked, shows nothing: it would
// otherwise make a friend of them.
void PopInsController::Service_OnFriendsActivity(PlxOID playerId, int notificationType) {
  const auto entry = friendServices->GetFriendByFriendPlayerId(playerId);
  const char* path = TemplateFor(notificationType);
  if (!entry || !path || entry->Status() == PlxFriendStatus::BLOCKED) return;
  entry->friendStatus = static_cast<int>(PlxFriendStatus::OK);
  if (const auto preview = FriendPreviewPanelController::Find()) preview->ResetInvitePendingStatus(entry, 0);
  // Only the invitation itself is loaded as an invite with buttons; the three answers just show
  // the friend's name.
  const auto popIn = LoadMessage(entry, path, notificationType == Kind::SUMMON_PLAYER_TO_LOCATION);
  if (notificationType == Kind::SUMMON_PLAYER_TO_LOCATION_ACCEPTED) StartRoutine(GoWhenArrived(popIn, playerId));
}

// "On the way" is no longer so once the friend's pet is here: the word goes at its next look, as a closed one does,
// or is passed over if it has not come in yet.
Routine PopInsController::GoWhenArrived(Weak<SceneObject> popIn, PlxOID friendId) {
  while (popIn && !PlayerInstancesController::GetPlayerController(friendId)) co_await Seconds(kPollStep);
  // The loop also ends when the pop-in goes first, for instance because its time ran out. There is
  // then nothing left to slide out.
  if (popIn) AnimateOut(popIn);
}

// The answer is sent and the pop-in slides out without waiting for the journey: GoToFriend runs on
// by itself and tells the player if the friend cannot be found.
void PopInsController::OnAcceptSummonRequest(Ref<PopInObject> invitation) {
  friendServices->PlayerSummonsResponse(invitation->playerFriend->friendPlayerId, Summons::ACCEPT_REQUEST);
  Stop(invitation->gameObject);
  GoToFriend(invitation->playerFriend->friendPlayerId);
}

Promise<> PopInsController::GoToFriend(PlxOID friendId) {
  // A friend who has left since may be refused by the sync server rather than answered without a place: either way
  // the player hears that they are gone.
  Ref<PlxFindPlayerSvc::PlxResponse> there;
  try {
    there = co_await SyncingServices::FindPlayer(friendId);
  } catch (const Rejected&) {
    there = nullptr;
  }
  // A refused search and an answer without a place both end up as an empty vid, so one test below
  // covers them.
  const PlxOID vid = there ? there->vid : PlxOID();
  const PlxOID lid = there ? there->lid : PlxOID();
  if (!vid) {
    Log::Error("Cannot find location");
    SystemMessageManager::DoSystemMessage("Not found", "Player already left! He's trying to trick you!", "OK");
    co_return;
  }
  const auto context = GetSessionContext();
  // The random offset is one unit long, so the player lands beside the friend rather than on the
  // same spot. If the answer has no position, a newly made PlxPosition stands in for it.
  const Vector3 landing = CorvantaConversion::ToVexoVector3(there->position ? there->position : New<PlxPosition>()) +
                          Random::Shared().OnUnitSphere();
  // The type of vid decides the journey: a player's id means that the friend is in that player's
  // home, with lid as the building there.
  if (IsOfType(vid, PlxZqObjectTypes::PLAYER)) {
    const auto loader = context->Object()->AddComponent<HomeLoader>();
    loader->targetHomeId = vid;
    loader->buildingId = lid;
    loader->landingPosition = landing;
    loader->landingRotation = Quaternion();
    co_return;
  }
  if (lid && lid != vid) {
    Log::Debug("LOADING DIRECTLY INTO BUILDING NOT FUNCTIONAL for:  {}", lid);
    co_return;
  }
  // Reached when lid is empty or the same as vid, which counts as being in no building.
  if (!IsOfType(vid, PlxZqObjectTypes::ZONE_INSTANCE)) co_return;
  const auto loader = context->Object()->AddComponent<ZoneLoader>();
  loader->targetZone = vid;
  loader->landingPosition = landing;
  loader->landingRotation = Quaternion();
}

void PopInsController::OnDeclineSummonRequest(Ref<PopInObject> invitation) {
  friendServices->PlayerSummonsResponse(invitation->playerFriend->friendPlayerId, Summons::REJECT_REQUEST);
  Stop(invitation->gameObject);
}

void PopInsController::OnBlockSummonRequest(Ref<PopInObject> invitation) {
  friendServices->PlayerSummonsResponse(invitation->playerFriend->friendPlayerId, Summons::BLOCK_REQUEST);
  // Joins the back of the queue as a plain named pop-in, so it comes in after the invitation has
  // left and after whatever was already waiting.
  LoadMessage(invitation->playerFriend, kBlock, false);
  Stop(invitation->gameObject);
}

void PopInsController::Service_OnSystemShutdown(String message, CallbackDelegate<bool> callback) {
  LoadMessage(kPlayMsg, message, kFriendSeconds);
  if (callback) callback(true);
}

void PopInsController::SystemMessageServices_OnScheduledActivity(PlxOID questID, int type,
                                                                 CallbackDelegate<bool> callback) {
  // Answered before the look-up starts, so the service does not wait for downloads and gets the
  // same answer whether or not a text is found.
  if (callback) callback(true);
  ShowScheduledActivity(questID, type);
}

// The settings are a JSON asset of the quest's template, so this takes two waits: one for the
// template, one for the asset. An id without a template, a template without such an asset or
// settings that do not load end it quietly.
Promise<> PopInsController::ShowScheduledActivity(PlxOID questID, int type) {
  const auto containers = co_await GetSessionContext()->AddService<TemplateCacheService>()->GetAssetsByOIDs({questID});
  const auto asset = containers.IsEmpty() ? nullptr : DownloadManager::FirstAsset(containers[0], AssetKinds::kJson);
  if (!asset) co_return;
  const auto settings = co_await DownloadManager::LoadAsset<QuestSettings>(asset);
  if (!settings || !Object()) co_return;
  const String texts[] = {settings->schedulingMessage, settings->schedulingMessageEnd,
                          settings->notTooLateToJoinMessage, settings->tooLateToJoinMessage};
  // The order of the texts is the meaning of the type: 2 gives notTooLateToJoinMessage. A type
  // such as -1 or 4 gives an empty text and so no pop-in.
  const String text = type >= 0 && type < 4 ? texts[type] : String();
  if (!text.IsEmpty()) LoadMessage(kPlayMsg, text, kFriendSeconds);
}

}  // namespace pelluna
