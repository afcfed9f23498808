#pragma once

#include "client/account/options/BaseOptionsController.h"
#include "core/async/Promise.h"

namespace pelluna {

class Button;
class Image;
class InputField;
class Label;
class Toggle;

/// The options of a signed-in player.
class OptionsController : public BaseOptionsController {
 public:
  static void Describe(Type<OptionsController>& type);

  // Kept on the device.
  void OnMusicVolumeDragged();
  void OnSFXVolumeDragged();
  void OnAmbientVolumeDragged();
  void OnNotificationVolumeDragged();
  void OnRoomCountChanged(float value) override;
  void OnCameraModeChanged(bool on);
  void OnAdvancedEditToggle(bool on);
  void OnRequestToggle(bool on);

  // Kept on the server. A switch is locked until the answer, and goes back if that is a refusal.
  void OnFindableToggle(bool flag);
  void OnVisitToggle(bool flag);
  void OnTradingAllowedToggle(bool flag);
  void SaveNewGreeting();

  void LoadTutorials();
  void OnConvertToQuor();
  void DeleteAccount();

  void OnEnable() override;

 private:
  void ShowViewSettings();
  void ShowAccount();
  void HomeController_OnLoadingStatusChanged(bool isLoading);
  Promise<> FollowRequest(Weak<Toggle> toggle, Promise<> request);
  Promise<> ChangeGreeting(String greeting);
  Promise<> OnConfirmDeleteChildAccount(String userName, String password);

  Weak<Slider> musicSlider;
  Weak<Slider> sfxSlider;
  Weak<Slider> ambientSlider;
  Weak<Slider> notificationSlider;
  Weak<Toggle> cameraMode;
  Weak<Image> cameraModeOffImage;
  Weak<Toggle> advancedEditing;
  Weak<Toggle> inactivePetRequest;
  Weak<Label> worldName;
  Weak<InputField> greetingField;
  Weak<Toggle> findable;
  Weak<Toggle> visitorControl;
  Weak<Toggle> tradingControl;
  Weak<Button> closeButton;
  Weak<SceneObject> convertToQuorAccount;
  /// The player's profile picture, which opens the choice of it.
  Weak<SceneObject> profileAvatar;
};

}  // namespace pelluna
