/*
 * Fills in a pet's certificate and saves it as a picture. The save button starts disabled; SetData
 * builds the pet's card with this object as its parent controller, and the card calls OnPetReady
 * once its model is animated, which enables the button. Saving hides the buttons for the snapshot,
 * and both screenshot operations bring them back.
 */
#include "world/pets/mypets/MyPetsCert.h"

#include "client/session/SessionManager.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/pets/mypets/MyPetsAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(MyPetsCert);

void MyPetsCert::Describe(Type<MyPetsCert>& type) {
  using Self = MyPetsCert;
  type.Field("userNameField", &Self::userNameField)
      .Field("petNameField", &Self::petNameField)
      .Field("detailsField", &Self::detailsField)
      .Field("petDisplay", &Self::petDisplay)
      .Field("saveButton", &Self::saveButton)
      .Field("closeButton", &Self::closeButton)
      .Field("cardModelScale", &Self::cardModelScale);
  type.Operation("OnSaveCertificate", &Self::OnSaveCertificate)
      .Operation("ScreenshotComplete", &Self::ScreenshotComplete)
      .Operation("ScreenshotFailed", &Self::ScreenshotFailed);
}

void MyPetsCert::OnCreate() {
  if (saveButton) saveButton->SetInteractable(false);
}

Ref<IPlayer> MyPetsCert::GetPlayer() const {
  const auto session = GetSession();
  return session ? session->Player() : nullptr;
}

String MyPetsCert::Details(const PlxPlayerAvatar& record, DateTime now) {
  // A missing date falls back to now.
  const DateTime created = record.createTS.value_or(now);
  const DateTime born = record.birthDay.value_or(now);
  const String description = record.avatar ? record.avatar->description : String("");
  return description + " on " + created.ToString("MMM d, yyyy") + " born on " + born.ToString("MMM d");
}

String MyPetsCert::FileName(const String& name) {
  std::string plain(name.View());
  // Bytes are compared unsigned, so those of non-ASCII letters count as above the space and stay.
  std::erase_if(plain, [](unsigned char letter) {
    return letter < ' ' || std::string_view("/\\{}:").find(letter) != std::string_view::npos;
  });
  // Runs after the erasing, which can itself bring two dots together: "Rex./.{0}" becomes
  // "Rex..0", then "Rex0", and gives "Rex0Cert".
  return Text::Replace(plain, "..", "") + "Cert";
}

void MyPetsCert::SetData(const Ref<PlxPlayerAvatar>& record) {
  // A second call replaces the earlier card instead of adding another.
  Destroy(pet);
  pet = SceneObject::Create("pet");
  pet->SetParent(petDisplay, Keep::Local);
  UiRect::Of(pet);
  const auto card = pet->AddComponent<MyPetsAvatarController>();
  // Parent, scale and pet must be set before BuildPetCard, which starts the build that uses them.
  card->SetParentController(this);
  card->SetCardModelScale(cardModelScale);
  card->SetAvatarData(record);
  card->BuildPetCard(false, false, false);

  const auto session = GetSession();
  if (userNameField && session && session->PlayerInfoTO()) userNameField->SetText(session->PlayerInfoTO()->nickname);
  if (petNameField) petNameField->SetText(record->name);
  if (detailsField) detailsField->SetText(Details(*record, Clock::Now()));
  petName = record->name;
}

void MyPetsCert::OnPetReady() {
  if (saveButton) saveButton->SetInteractable(true);
}

void MyPetsCert::ShowButtons(bool shown) {
  if (saveButton) saveButton->Object()->SetActive(shown);
  if (closeButton) closeButton->Object()->SetActive(shown);
}

void MyPetsCert::OnSaveCertificate() {
  // Hidden first, since the buttons would otherwise appear in the picture.
  ShowButtons(false);
  const auto canvas = Object()->FindInParents<Canvas>();
  TakeSnapShot(UiRect::Of(Object()), canvas ? UiRect::Of(canvas->Object()) : nullptr, FileName(petName), false);
}

void MyPetsCert::ScreenshotComplete() { ShowButtons(true); }
// A failed save must restore the buttons too, or the certificate would be left without its close
// button.
void MyPetsCert::ScreenshotFailed() { ShowButtons(true); }

}  // namespace pelluna
