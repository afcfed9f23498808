#include "minigames/fruzzle/menus/SettingsMenu.h"

#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/hud/BlackoutMainMenuController.h"

namespace pelluna::Fruzzle {

namespace {

void ShowEither(bool state, const Weak<SceneObject>& on, const Weak<SceneObject>& off) {
  on->SetActive(state);
  off->SetActive(!state);
}

}  // namespace

PELLUNA_COMPONENT(SettingsMenu);

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
  using Self = SettingsMenu;
  type.Field("gameController", &Self::gameController).Field("logo", &Self::logo).Field("mainMenu", &Self::mainMenu);
  type.Field("train", &Self::train).Field("trainOn", &Self::trainOn).Field("trainOff", &Self::trainOff);
  type.Field("musicOn", &Self::musicOn).Field("musicOff", &Self::musicOff);
  type.Field("musicButtonOn", &Self::musicButtonOn).Field("musicButtonOff", &Self::musicButtonOff);
  type.Field("soundOn", &Self::soundOn).Field("soundOff", &Self::soundOff);
  type.Field("soundButtonOn", &Self::soundButtonOn).Field("soundButtonOff", &Self::soundButtonOff);
  type.Operation("OnTrainButton", &Self::OnTrainButton).Operation("OnSoundButton", &Self::OnSoundButton);
  type.Operation("OnMusicButton", &Self::OnMusicButton).Operation("OnCloseButton", &Self::OnCloseButton);
}

void SettingsMenu::OnEnable() {
  mainMenu->SetActive(false);
  logo->SetActive(false);
  ShowSwitches();
}

void SettingsMenu::ShowSwitches() {
  ShowEither(train->IsActiveSelf(), trainOn, trainOff);
  ShowEither(soundSheduler->soundSetting, soundOn, soundOff);
  ShowEither(soundSheduler->soundSetting, soundButtonOn, soundButtonOff);
  ShowEither(soundSheduler->musicSetting, musicOn, musicOff);
  ShowEither(soundSheduler->musicSetting, musicButtonOn, musicButtonOff);
}

void SettingsMenu::OnTrainButton() {
  train->SetActive(!train->IsActiveSelf());
  ShowSwitches();
}

void SettingsMenu::OnSoundButton() {
  soundSheduler->soundSetting = !soundSheduler->soundSetting;
  ShowSwitches();
}

void SettingsMenu::OnMusicButton() {
  soundSheduler->musicSetting = !soundSheduler->musicSetting;
  ShowSwitches();
}

void SettingsMenu::OnCloseButton() {
  gameController->quitGame = true;
  blackout->isGameOver = true;
  Navigate({gameController.Get(), &GameController::ExitGame});
}

}  // namespace pelluna::Fruzzle
