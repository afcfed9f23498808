#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "client/services/social/FriendServices.h"
#include "client/shell/widgets/IPopInQueue.h"
#include "core/math/Vector2.h"
#include "core/object/CallbackDelegate.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerFriend;
class SyncingServices;
class SystemMessageServices;

/// A friend's record with the pop-in that shows it, as the pop-in's buttons hand them on.
struct PopInObject : Counted {
  PopInObject(Ref<PlxPlayerFriend> playerFriend, Weak<SceneObject> gameObject)
      : playerFriend(std::move(playerFriend)), gameObject(std::move(gameObject)) {}

  Ref<PlxPlayerFriend> playerFriend;
  Weak<SceneObject> gameObject;
};

/// Small panels that slide in one at a time: friends' invitations and their answers, the server's announcements and
/// scheduled events, and whatever other parts of the game queue. It also carries out the answers to invitations.
class PopInsController : public BaseController, public IPopInQueue {
 public:
  static constexpr const char* kPlayMsg = "UI/Controls/PopIns/PlayMsg";
  static constexpr const char* kInvite = "UI/Controls/PopIns/PlayMsgInvite";
  static constexpr const char* kJoined = "UI/Controls/PopIns/PlayMsgJoined";
  static constexpr const char* kDeclined = "UI/Controls/PopIns/PlayMsgDecline";
  static constexpr const char* kBlocked = "UI/Controls/PopIns/PlayMsgBlocked";
  static constexpr const char* kBlock = "UI/Controls/PopIns/PlayMsgBlock";
  static constexpr int kFriendSeconds = 10;
  static constexpr float kOutSeconds = 0.84f;
  /// Space between such a panel and a pop-in that rests under it.
  static constexpr float kTopPanelGap = 12;

  static void Describe(Type<PopInsController>& type);

  /// The controller of the HUD, if there is one.
  static Weak<PopInsController> Find();

  /// Queues a pop-in made from the template at `control`, with the text, for `duration` seconds.
  Weak<SceneObject> PlayMessage(const String& text, const String& control, int duration) override;
  /// Shows a notice that waited in the queue of notices.
  void PlayMessage(const Notice& notice);
  Weak<SceneObject> LoadMessage(const Ref<PlxPlayerFriend>& playerFriend, const String& assetPath, bool isInvite);
  Weak<SceneObject> LoadMessage(const String& assetPath, const String& text, int duration);

  void OnClosePopin(Weak<SceneObject> popIn);
  void SupressPolling(bool supress) { supressPolling = supress; }

  void OnAcceptSummonRequest(Ref<PopInObject> invitation);
  void OnDeclineSummonRequest(Ref<PopInObject> invitation);
  void OnBlockSummonRequest(Ref<PopInObject> invitation);

  void Service_OnSystemShutdown(String message, CallbackDelegate<bool> callback);
  void Service_OnFriendsActivity(PlxOID playerId, int notificationType);
  /// `type` picks the text of the event's settings: 0 it is scheduled, 1 it ends, 2 it may still be joined, 3 it is
  /// too late.
  void SystemMessageServices_OnScheduledActivity(PlxOID questID, int type, CallbackDelegate<bool> callback);

  /// The pop-ins in the order that they show, the first on screen.
  List<Weak<SceneObject>> Queued() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Weak<SceneObject> Make(const String& assetPath);
  void Enqueue(const Weak<SceneObject>& popIn, int duration);
  void AnimateIn(const Weak<SceneObject>& which, float myDelay, int duration);
  void AnimateOut(const Weak<SceneObject>& which);
  void OnDisplayComplete(Weak<SceneObject> which);
  Routine Poll();
  Routine GoWhenArrived(Weak<SceneObject> popIn, PlxOID friendId);
  Promise<> GoToFriend(PlxOID friendId);
  Promise<> ShowScheduledActivity(PlxOID questID, int type);

  Ref<FriendServices> friendServices;
  Weak<SyncingServices> syncingServices;
  Ref<SystemMessageServices> systemMessageServices;
  std::deque<std::pair<Weak<SceneObject>, int>> myQueue;
  bool supressPolling = false;
  /// Where the pop-ins hang from while no game's panel is in their way.
  std::optional<Vector2> restingPosition;
};

}  // namespace pelluna
