#pragma once

#include "core/async/Promise.h"
#include "core/math/Vector3.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"
#include "world/characters/players/IPlayerController.h"

namespace pelluna {

class FriendsAvatarController;
class IPlayer;
class Label;
class PlxPlayerAvatar;
class PlxPlayerFriend;
class PlxPlayerStats;

/// The player picked in the friend list or the finder: the name, the current pet, the family score, and the buttons to
/// invite the friend over, to visit the friend's home and to send a visitor out.
class FriendPreviewPanelController : public BaseController, public IPlayerController {
 public:
  static constexpr const char* kInvite = "Invite To Play";
  static constexpr const char* kInvitePending = "Invite Pending";
  static constexpr float kInviteSeconds = 10;

  static void Describe(Type<FriendPreviewPanelController>& type);

  /// The preview panel of the scene, if one is open.
  static Weak<FriendPreviewPanelController> Find();

  /// None empties the panel.
  void UpdateFriendSelectedDisplay(Ref<PlxPlayerFriend> entry);
  void UpdateFriendSelectedDisplay(const Ref<IPlayer>& otherPlayer);

  void InviteToPlay();
  void TravelToFriendsHome();
  /// Gives the invite button back after `delay` seconds, if the panel still shows that friend.
  void ResetInvitePendingStatus(Ref<PlxPlayerFriend> entry, float delay);
  void DeleteFriend();
  /// At home, offers to send the shown player out exactly while they are here.
  void ShowKickButton();
  /// The friend shown has answered the request, or come on or gone off: the buttons follow the new record.
  void FriendChanged(const Ref<PlxPlayerFriend>& changed);

  Ref<IPlayer> GetPlayer() const override { return currentPlayer; }
  const Ref<PlxPlayerFriend>& CurrentFriend() const { return currentFriend; }

  void OnDestroy() override;

 private:
  void DoPlayerSummon();
  void RenderAvatar(const Ref<IPlayer>& player);
  void ClearObject();
  void UpdateFamilyScore(Ref<PlxPlayerStats> playerStats, int delta, String source);
  void AddSubscriptions();
  void ClearSubscriptions();
  void OnPlayerUpdateNotified(bool flag);
  void ShowFriendButtons();
  void ShowAnswerButtons(const Ref<PlxPlayerFriend>& entry);
  void SetInvite(bool interactable, const char* label);
  Routine ResetInvite(Ref<PlxPlayerFriend> entry, float delay);
  PlxOID ShownPlayerId() const;

  Weak<Label> friendName;
  Weak<SceneObject> familyScoreIcon;
  Weak<Label> familyScore;
  Vector3 displayWindowOffset{0, 30, -100};
  Weak<SceneObject> friendDisplayWindow;
  Weak<SceneObject> inviteButton;
  Weak<SceneObject> visitButton;
  Weak<SceneObject> deleteButton;
  Weak<SceneObject> kickButton;
  Ref<PlxPlayerFriend> currentFriend;
  Ref<IPlayer> currentPlayer;
  Ref<PlxPlayerAvatar> selectedPlayerAvatar;
  Weak<FriendsAvatarController> controller;
  Weak<SceneObject> avatarRoot;
};

}  // namespace pelluna
