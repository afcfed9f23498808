#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class IPlayer;
class Label;
class PlayerAvatarController;
class PlxPlayerAvatar;
class ProfileAvatar;
class RawPicture;

/// The bubble over another player's pet when it is tapped: the owner's picture and name, the pet, the family score,
/// and buttons to ask the owner to be friends, to invite them to trade, to send them out of the player's home and to
/// look at the pet more closely. It follows the pet, scales with the zoom and closes by itself.
class OtherPlayerDetailsPanel : public BaseController {
 public:
  static constexpr const char* kTemplate = "UI/Controls/OtherPlayerPanel/OtherPlayerPanel";
  static constexpr const char* kPreviews = "UI/Controls/OtherPlayerPanel/";
  static constexpr float kSmallest = 0.84f;
  static constexpr float kLargest = 1.28f;

  static void Describe(Type<OtherPlayerDetailsPanel>& type);

  /// Opens the bubble over another player's pet.
  static void Open(const Weak<PlayerAvatarController>& pet);
  static void OpenBabyPreview(const Weak<PlayerAvatarController>& baby);
  /// The bubble that is open, if any.
  static Weak<OtherPlayerDetailsPanel> Current();

  /// Whether the trade button shows: the place allows trading, both players do, and the owner's current pet is the
  /// one tapped.
  static bool CanTrade(bool placeAllowsTrading, bool playerAllows, bool ownerAllows, PlxOID ownersCurrentPet,
                       PlxOID tappedPet);

  void RenderOtherPlayerDetails(Ref<IPlayer> owner, Ref<PlxPlayerAvatar> pet);
  Promise<> AddFriend();
  void InitiateTrading();
  void OnKickPlayerClicked();
  /// Opens the closer look at the pet, which stays when the bubble goes.
  void ViewAccents();
  void Dispose();
  void OnCameraZoomChanged(float previousCameraSize, float cameraSize);

  bool IsFriend() const { return isFriend; }

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RenderAddFriendButton();
  void RenderTradeButton();
  void Friend_OnPlayerTradingAllowedChanged(bool allowed);
  void GetPreviewPanel(Weak<SceneObject> panel);
  Routine CloseLater();

  Weak<Label> worldName;
  Weak<Label> petName;
  Weak<RawPicture> rarityIcon;
  Weak<Label> familyScore;
  Weak<SceneObject> addFriendButton;
  Weak<SceneObject> kickFromHome;
  Weak<SceneObject> inviteToTrade;
  float bubbleLifetime = 3;
  float zoomSensitivity = 0.5f;
  Weak<ProfileAvatar> profileAvatar;
  Weak<SceneObject> transformToFollow;
  Ref<PlxPlayerAvatar> playerAvatar;
  Ref<IPlayer> player;
  bool isFriend = false;
};

}  // namespace pelluna
