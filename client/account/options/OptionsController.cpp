/*
 * Shows a signed-in player's options and carries out the changes. OnEnable fills the controls from
 * the stored settings, the session's events and the player's data, silently where a toggle or
 * slider would otherwise report a change. Volumes are stored on the device, view options go
 * through session events, and the switches about other players go to the server by way of
 * FollowRequest. Changing the greeting and deleting the account are coroutines that report to the
 * player in a message.
 */
#include "client/account/options/OptionsController.h"

#include "client/services/account/PublicServices.h"
#include "client/services/world/LocationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/DeleteAccountController.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/widgets/IProfilePicture.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeSettings.h"

namespace pelluna {
namespace {

/// What the name filter leaves of a text with a word that is not allowed.
constexpr const char* kFiltered = "...";
// Holds 1 while inactive pet requests are blocked; ShowViewSettings shows any other value as off.
constexpr const char* kBlockRequestsKey = "BlockInactivePetRequest";

Ref<PublicServices> Services() { return BaseController::GetSessionContext()->GetService<PublicServices>(); }

}  // namespace

PELLUNA_COMPONENT(OptionsController);

void OptionsController::Describe(Type<OptionsController>& type) {
  using Self = OptionsController;
  type.Field("musicSlider", &Self::musicSlider).Field("sfxSlider", &Self::sfxSlider);
  type.Field("ambientSlider", &Self::ambientSlider).Field("notificationSlider", &Self::notificationSlider);
  type.Field("cameraMode", &Self::cameraMode).Field("cameraModeOffImage", &Self::cameraModeOffImage);
  type.Field("advancedEditing", &Self::advancedEditing).Field("inactivePetRequest", &Self::inactivePetRequest);
  type.Field("worldName", &Self::worldName).Field("greetingField", &Self::greetingField);
  type.Field("findable", &Self::findable).Field("visitorControl", &Self::visitorControl);
  type.Field("tradingControl", &Self::tradingControl).Field("closeButton", &Self::closeButton);
  type.Field("convertToQuorAccount", &Self::convertToQuorAccount).Field("profileAvatar", &Self::profileAvatar);
  type.Operation("OnMusicVolumeDragged", &Self::OnMusicVolumeDragged);
  type.Operation("OnSFXVolumeDragged", &Self::OnSFXVolumeDragged);
  type.Operation("OnAmbientVolumeDragged", &Self::OnAmbientVolumeDragged);
  type.Operation("OnNotificationVolumeDragged", &Self::OnNotificationVolumeDragged);
  type.Operation("OnCameraModeChanged", &Self::OnCameraModeChanged);
  type.Operation("OnAdvancedEditToggle", &Self::OnAdvancedEditToggle);
  type.Operation("OnRequestToggle", &Self::OnRequestToggle).Operation("OnVisitToggle", &Self::OnVisitToggle);
  type.Operation("OnFindableToggle", &Self::OnFindableToggle);
  type.Operation("OnTradingAllowedToggle", &Self::OnTradingAllowedToggle);
  type.Operation("SaveNewGreeting", &Self::SaveNewGreeting).Operation("LoadTutorials", &Self::LoadTutorials);
  type.Operation("OnConvertToQuor", &Self::OnConvertToQuor).Operation("DeleteAccount", &Self::DeleteAccount);
}

void OptionsController::OnEnable() {
  // The base fills the master volume, graphics and room count sliders and subscribes to the room
  // count, so leaving this call out would leave all of them dead.
  BaseOptionsController::OnEnable();
  // Each name must match the one its drag handler stores under, or the slider would show a
  // different channel's volume.
  ShowVolume(*musicSlider, "Music");
  ShowVolume(*sfxSlider, "SFX");
  ShowVolume(*ambientSlider, "Ambient");
  ShowVolume(*notificationSlider, "Notifications");
  ShowViewSettings();
  ShowAccount();
}

void OptionsController::ShowViewSettings() {
  const auto camera = GetSessionContext()->GetEvent<CameraModeEvent>();
  // A read-only camera mode cannot be changed by the player, so its switch is hidden.
  cameraMode->Object()->SetActive(!camera->IsReadOnly());
  cameraMode->SetOnSilently(camera->CurrentValue() == 1);
  // Reads the toggle, so it must come after the line that sets it. Setting it silently does not
  // run OnCameraModeChanged, which otherwise keeps this image in step.
  cameraModeOffImage->SetEnabled(!cameraMode->IsOn());
  advancedEditing->SetOnSilently(GetSessionContext()->GetEvent<AdvancedEditingEvent>()->CurrentValue() == 1);
  inactivePetRequest->SetOnSilently(StoredSettings::GetInt(kBlockRequestsKey) == 1);

  if (const auto home = FindInScene<HomeController>()) {
    // The event tells only of later changes, so the present status is applied by hand first.
    HomeController_OnLoadingStatusChanged(home->GetLoadingStatus());
    // This runs on every enabling, and the inherited OnDisable drops just the room count handler.
    // Without the removal, a panel opened three times would handle each change three times.
    home->OnLoadingStatusChanged.RemoveAll(this);
    home->OnLoadingStatusChanged.Add(this, &OptionsController::HomeController_OnLoadingStatusChanged);
  }
}

void OptionsController::ShowAccount() {
  const Weak<SessionManager> session = GetSession();
  // The avatar object and its picture component are both optional; without either, the picture is
  // skipped.
  if (const auto picture = profileAvatar ? profileAvatar->GetComponent<IProfilePicture>() : nullptr)
    picture->ShowPlayer(Ref<IPlayer>(session->Player()), String());
  // A guest on this device would be offered a user name here, but the sign-up panel is not built yet.
  constexpr bool kSignUpPanelBuilt = false;
  convertToQuorAccount->SetActive(kSignUpPanelBuilt &&
                                  GetSessionContext()->loginType == SessionContext::cLoginWithPrefsUUID);
  visitorControl->SetOnSilently(session->Player()->AcceptVisitors());
  tradingControl->SetOnSilently(session->Player()->TradingAllowed());
  findable->SetOnSilently(session->PlayerInfoTO()->findable);
  // A world named "Maple" with sequence 3 shows as "Maple_3".
  worldName->SetText(fmt::format("{}_{}", session->GetWorldName(), session->GetWorldNameSequence()));
  greetingField->SetText(session->Greeting());
}

void OptionsController::HomeController_OnLoadingStatusChanged(bool isLoading) {
  // While the home loads, the number of rooms must not change and the panel's close button is
  // locked with it.
  roomCount->SetInteractable(!isLoading);
  closeButton->SetInteractable(!isLoading);
}

void OptionsController::OnMusicVolumeDragged() { SetVolumeSlider("Music", musicSlider->Value()); }

void OptionsController::OnSFXVolumeDragged() { SetVolumeSlider("SFX", sfxSlider->Value()); }

void OptionsController::OnAmbientVolumeDragged() { SetVolumeSlider("Ambient", ambientSlider->Value()); }

void OptionsController::OnNotificationVolumeDragged() { SetVolumeSlider("Notifications", notificationSlider->Value()); }

void OptionsController::OnRoomCountChanged(float value) {
  // Replaces the base handler and does not call it, so the value goes to the session's event
  // instead of straight into the stored settings.
  GetSessionContext()->GetEvent<RoomDisplayCountEvent>()->SetCurrentValue(value);
}

void OptionsController::OnCameraModeChanged(bool on) {
  cameraModeOffImage->SetEnabled(!on);
  GetSessionContext()->GetEvent<CameraModeEvent>()->SetCurrentValue(on ? 1 : 0);
}

void OptionsController::OnAdvancedEditToggle(bool on) {
  GetSessionContext()->GetEvent<AdvancedEditingEvent>()->SetCurrentValue(on ? 1 : 0);
}

void OptionsController::OnRequestToggle(bool on) {
  StoredSettings::SetInt(kBlockRequestsKey, on ? 1 : 0);
  NotificationService<bool>::Notify("InactiveRequestChanged", on);
}

void OptionsController::OnFindableToggle(bool flag) {
  const Ref<PlxPlayerInfoTO> info = GetSession()->PlayerInfoTO();
  // The session's copy changes only once the server has accepted, so after a refusal it still
  // agrees with the switch that FollowRequest turns back.
  FollowRequest(findable, Services()->SetPlayerFindable(flag).Done(this, [info, flag] { info->findable = flag; }));
}

void OptionsController::OnVisitToggle(bool flag) {
  const Promise<> request = GetSession()->Player()->SetAllowVisitor(flag).Ignored();
  FollowRequest(visitorControl, request);
  // Runs only after the server has accepted the ban on visitors; a refused request sends nobody
  // away. The same request is also followed for the switch.
  if (!flag) request.Done(this, [] { LocationServices::OfSessionRoot()->KickFromLocation(nullptr); });
}

void OptionsController::OnTradingAllowedToggle(bool flag) {
  FollowRequest(tradingControl, GetSession()->Player()->SetAllowTrading(GetSession()->PlayerInfoTO(), flag));
}

// Locks a switch during its request and turns it back if that is refused. The parameters are taken
// by value because the coroutine outlives the call that started it.
Promise<> OptionsController::FollowRequest(Weak<Toggle> toggle, Promise<> request) {
  toggle->SetInteractable(false);
  // Succeeds turns a refusal into false, so no exception leaves here and the switch is always
  // unlocked if it still exists.
  const bool accepted = co_await request.Succeeds();
  // The panel may have been destroyed during the wait.
  if (!toggle) co_return;
  // The lock kept the player from changing the switch meanwhile, so the opposite of its state is
  // the one before the request: switched from off to on and refused, it goes back to off.
  // Silently, or the handler would send another request.
  if (!accepted) toggle->SetOnSilently(!toggle->IsOn());
  toggle->SetInteractable(true);
}

void OptionsController::SaveNewGreeting() { ChangeGreeting(greetingField->Text()); }

Promise<> OptionsController::ChangeGreeting(String greeting) {
  const Ref<PublicServices> services = Services();
  // The general text stands for a rejected call as well as for an update that reports no change;
  // only the word filter replaces it.
  String refusal = "Could not change greeting.";
  try {
    // The filter is asked first, and a greeting it refuses is never sent as an update.
    if (co_await services->ValidateUserName(greeting) == kFiltered) {
      refusal = "We're sorry. That greeting includes a word we do not allow. Please choose another.";
    } else if ((co_await services->UpdatePlayerName(nullptr, greeting))->isUpdated) {
      // The session is updated before the notification, so a listener that reads the greeting from
      // it finds the new one.
      GetSession()->SetGreeting(greeting);
      StoredSettings::SetString("PetGreeting", greeting);
      NotificationService<String>::Notify("GreetingChanged", greeting);
      co_return;
    }
  } catch (const Rejected&) {
    // Told like any other refusal.
  }
  SystemMessageManager::Tell("Error!", refusal);
  // Reached only on failure: the field, if it outlived the wait, returns to the greeting still in
  // force.
  if (greetingField) greetingField->SetText(GetSession()->Greeting());
}

void OptionsController::LoadTutorials() { Log::Info("Loading Tutorials"); }

void OptionsController::OnConvertToQuor() {
  NotBuiltYet("the account sign-up panel (UI/Controls/CreateQuorAccount)");
  GetComponent<OkCancelUIScript>()->OnCancel();
}

void OptionsController::DeleteAccount() {
  const auto dialog =
      LoadControl::Instantiate("UI/Controls/DeleteAccount", true)->GetComponent<DeleteAccountController>();
  // The name and password are read when OK is pressed, not when the dialog opens.
  dialog->OnOKCallback(
      {this, [this, dialog] { OnConfirmDeleteChildAccount(dialog->GetUserName(), dialog->GetPassword()); }});
}

// Deletes the signed-in player's own account: the id comes from the session, and only the name and
// password come from the dialog. The password travels in kraUserId.
Promise<> OptionsController::OnConfirmDeleteChildAccount(String userName, String password) {
  const auto account = New<PlxPlayerAccount>();
  account->playerID = GetSession()->Player()->oid;
  account->name = userName;
  account->kraUserId = password;
  const Promise<bool> deletion = Services()->DeletePlayerAccount(account);
  // Succeeds says whether the call came through, and Value is the service's answer. The order
  // matters, since Value is read only after a success; a failed call and an answer of false end in
  // the same message.
  if (co_await deletion.Succeeds() && deletion.Value()) {
    // QuitGame is handed over as the message's callback, so the player is told before the game
    // ends.
    SystemMessageManager::Tell("Account Deleted", "This account has been deleted.",
                               {this, &OptionsController::QuitGame});
  } else {
    SystemMessageManager::Tell("Account Error", "Account Not Found");
  }
}

}  // namespace pelluna
