#pragma once

#include "client/shell/pictures/ScreenShot.h"
#include "core/time/DateTime.h"
#include "world/characters/players/IPlayerController.h"

namespace pelluna {

class Button;
class Label;
class PlxPlayerAvatar;

/// A pet's certificate: owner, name, species and dates, the pet's card, and a button that saves it as a picture.
class MyPetsCert : public ScreenShot, public IPlayerController {
 public:
  static void Describe(Type<MyPetsCert>& type);

  void SetData(const Ref<PlxPlayerAvatar>& pet);
  void OnPetReady();
  void OnSaveCertificate();
  void ScreenshotComplete();
  void ScreenshotFailed();
  Ref<IPlayer> GetPlayer() const override;

  /// "Loves to play on Mar 5, 2021 born on Mar 1".
  static String Details(const PlxPlayerAvatar& pet, DateTime now);
  /// The pet's name and "Cert", without anything that could lead out of the pictures folder or be taken for a
  /// part of a file name pattern.
  static String FileName(const String& petName);

  void OnCreate() override;

 private:
  void ShowButtons(bool shown);

  Weak<Label> userNameField;
  Weak<Label> petNameField;
  Weak<Label> detailsField;
  Weak<SceneObject> petDisplay;
  Weak<Button> saveButton;
  Weak<Button> closeButton;
  Weak<SceneObject> pet;
  String petName;
  /// The size of the pet's model on the certificate's card.
  float cardModelScale = 250;
};

}  // namespace pelluna
