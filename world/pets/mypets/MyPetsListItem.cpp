/*
 * Fills one row of the pet list with a pet's figures, marks, buttons and picture. SetAvatarData
 * subscribes to the pet and runs BuildItem, which ends in GetPetImage: a kept picture is loaded
 * from disk, and otherwise a model is loaded, photographed by a temporary camera and stored. The
 * Deferred handed in is settled when the picture is shown or has failed, so that the page can go
 * on. Rows are reused, so ClearData must run before another pet is set, and answers that arrive
 * late are checked against PlayerAvatar.
 */
#include "world/pets/mypets/MyPetsListItem.h"

#include <algorithm>

#include "client/services/pets/StatsService.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/hud/Tooltip.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "core/time/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Profile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

using StatType = PlxPlayerStatsType::PlxValue;
// Growth points fill the bonus bar in rounds of 15: 37 points are two full rounds and show as 7 of
// 15.
constexpr int kBonusStep = 15;

Ref<PlxPlayer> LoggedIn() {
  const auto session = BaseController::GetSession();
  return session ? session->Player() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(MyPetsListItem);

void MyPetsListItem::Describe(Type<MyPetsListItem>& type) {
  using Self = MyPetsListItem;
  type.Field("petName", &Self::petName)
      .Field("happinessText", &Self::happinessText)
      .Field("hungerText", &Self::hungerText)
      .Field("energyText", &Self::energyText)
      .Field("petcareText", &Self::petcareText)
      .Field("lastPlayedText", &Self::lastPlayedText)
      .Field("atDaycareText", &Self::atDaycareText);
  type.Field("switchPetButton", &Self::switchPetButton)
      .Field("growBabyButton", &Self::growBabyButton)
      .Field("growKidButton", &Self::growKidButton)
      .Field("playWithBabyButton", &Self::playWithBabyButton)
      .Field("placeBabyButton", &Self::placeBabyButton)
      .Field("dayCareButton", &Self::dayCareButton);
  type.Field("inDaycare", &Self::inDaycare)
      .Field("activePet", &Self::activePet)
      .Field("lastPlayed", &Self::lastPlayed)
      .Field("activeKidDayCare", &Self::activeKidDayCare)
      .Field("meters", &Self::meters)
      .Field("growth", &Self::growth)
      .Field("loading", &Self::loading)
      .Field("babyIcons", &Self::babyIcons)
      .Field("kidIcons", &Self::kidIcons)
      .Field("inStroller", &Self::inStroller)
      .Field("hasStroller", &Self::hasStroller);
  type.Field("babyGrowthFill", &Self::babyGrowthFill)
      .Field("kidGrowthFill", &Self::kidGrowthFill)
      .Field("bonusGrowthFill", &Self::bonusGrowthFill)
      .Field("generation", &Self::generation)
      .Field("rarity", &Self::rarity)
      .Field("petImage", &Self::petImage)
      .Field("resSize", &Self::resSize)
      .Field("modelFactor", &Self::modelFactor);
  type.Operation("PlacePetClicked", &Self::PlacePetClicked)
      .Operation("PlayWithPetClicked", &Self::PlayWithPetClicked)
      .Operation("GrowPetClicked", &Self::GrowPetClicked)
      .Operation("SwitchPetClicked", &Self::SwitchPetClicked)
      .Operation("DaycareClicked", &Self::DaycareClicked)
      .Operation("PetInStrollerClicked", &Self::PetInStrollerClicked);
}

// Sends a click up the scene tree together with the pet; an empty row sends nothing. The message
// has to match the name of an operation described by a component further up.
void MyPetsListItem::Tell(std::string_view message) {
  if (PlayerAvatar) Object()->SendUp(message, PlayerAvatar);
}

void MyPetsListItem::ShowObject(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void MyPetsListItem::EnableButton(const Weak<Button>& button, bool on) {
  if (!button) return;
  button->Object()->SetActive(on);
  button->SetInteractable(on);
}

// Shows the row again after ClearData has hidden it. The two subscriptions last until ClearData
// removes them; without that, changes of the old pet would go on rebuilding a row that shows
// another.
void MyPetsListItem::SetAvatarData(const Ref<PlxPlayerAvatar>& pet, Deferred<> work) {
  Object()->SetActive(true);
  PlayerAvatar = pet;
  SetId(pet->oid);
  pet->OnPlayerAvatarDaycareTypeChanged.Add(this, &MyPetsListItem::PlayerAvatar_OnPlayerAvatarDaycareTypeChanged);
  pet->OnPlayerAvatarStateChange.Add(this, &MyPetsListItem::OnPlayerAvatarStateChange);
  BuildItem(work);
}

// Finished tasks are capped at the need, so 12 of 10 reads 10/10. The bonus line appears for a
// baby that is not fully grown yet: 4 of 10 tasks and 37 points give 4/10 and 7/15.
String MyPetsListItem::GrowthTooltip(const PlxPlayerAvatar& pet) {
  const bool baby = pet.state == PlxAvatar::STATE_BABY;
  const int done = baby ? pet.babyTasks : pet.kidTasks;
  const int needed = pet.avatar ? (baby ? pet.avatar->babyTasks : pet.avatar->kidTasks) : 0;
  String text = fmt::format("Growth Moments:\n{}/{}", std::min(done, needed), needed);
  if (baby && (needed <= 0 || static_cast<float>(done) / needed < 1))
    text += fmt::format("\nBonus Growth:\n{}/{}", pet.growthPoints % kBonusStep, kBonusStep);
  return text;
}

// Runs once with the page's work when the row is filled, and again with none when the pet changes.
// PlayerAvatar must be set.
void MyPetsListItem::BuildItem(Deferred<> work) {
  const auto& pet = *PlayerAvatar;
  if (petName) {
    petName->SetText(pet.name);
    petName->SetColor(PlxAvatar::GetTextColorForRarity(pet.rarity));
  }
  // The loading marks stay on until ShowPicture or ClearData hides them.
  for (const auto& each : loading) ShowObject(each, true);
  const auto player = LoggedIn();
  const auto stats = player ? player->GetStatsService() : nullptr;
  const auto level = [&](StatType type) {
    const auto stat = stats ? stats->GetStat(pet.oid, type) : nullptr;
    // A missing service or a missing stat reads as level 0.
    return stat ? stat->level : 0;
  };
  if (happinessText) happinessText->SetText(level(StatType::HAPPINESS));
  if (hungerText) hungerText->SetText(level(StatType::HUNGER));
  if (energyText) energyText->SetText(level(StatType::ENERGY));
  if (petcareText) petcareText->SetText(level(StatType::PETCARE));

  if (pet.state != PlxAvatar::STATE_ADULT) {
    ShowObject(meters, false);
    ShowObject(growth, true);
    // Both icon groups are hidden first, since the row may have shown a pet of the other stage
    // before.
    ShowObject(babyIcons, false);
    ShowObject(kidIcons, false);
    const bool baby = pet.state == PlxAvatar::STATE_BABY;
    const int needed = pet.avatar ? (baby ? pet.avatar->babyTasks : pet.avatar->kidTasks) : 0;
    const float share = needed > 0 ? static_cast<float>(baby ? pet.babyTasks : pet.kidTasks) / needed : 0;
    const Weak<SceneObject> icons = baby ? babyIcons : kidIcons;
    ShowObject(icons, true);
    if (baby) {
      if (babyGrowthFill) babyGrowthFill->SetFill(share);
      if (bonusGrowthFill)
        bonusGrowthFill->SetFill(share >= 1 ? 0 : static_cast<float>(pet.growthPoints % kBonusStep) / kBonusStep);
    } else if (kidGrowthFill) {
      kidGrowthFill->SetFill(share);
    }
    // The tooltip may sit on an inactive child, so inactive objects are searched as well.
    if (const auto tip = icons ? icons->FindInChildren<Tooltip>(Inactive::Include) : nullptr)
      tip->SetText(GrowthTooltip(pet));
  } else {
    ShowObject(meters, true);
    ShowObject(growth, false);
  }
  if (lastPlayedText) lastPlayedText->SetText(pet.lastPlay ? String(pet.lastPlay->ToString()) : String(""));
  // Generation 0 is shown as 1, as in the window's own label.
  if (generation) generation->SetText(pet.generation == 0 ? 1 : static_cast<int>(pet.generation));
  if (rarity) rarity->SetTexture(Resources::Load<Texture>(PlxAvatar::GetRarityIconPath(pet.rarity)));
  HideButtons();
  ShowButtons();
  GetPetImage(work);
}

void MyPetsListItem::HideButtons() {
  for (const auto& button :
       {switchPetButton, growBabyButton, growKidButton, playWithBabyButton, placeBabyButton, dayCareButton})
    EnableButton(button, false);
  // The note that an active kid may go to daycare stays with that kid, not with the row that showed it.
  for (const auto& mark : {inDaycare, activePet, inStroller, hasStroller, activeKidDayCare}) ShowObject(mark, false);
}

// Expects HideButtons to have run, because it mostly turns things on and leaves the rest
// untouched.
void MyPetsListItem::ShowButtons() {
  const auto& pet = *PlayerAvatar;
  const auto player = LoggedIn();
  const auto current = player ? player->GetCurrentPlayerAvatar() : nullptr;
  const bool active = current && current->oid == pet.oid;
  const bool baby = pet.state == PlxAvatar::STATE_BABY;
  if (baby && pet.parentID.IsNone()) {
    ShowObject(lastPlayed, false);
    EnableButton(placeBabyButton, true);
  }
  // The active pet, a baby and a pet in daycare cannot be switched to, so they get no switch
  // button; the others get it together with the time they last played.
  if (active || baby || pet.InDaycare()) {
    if (active) {
      ShowObject(activePet, true);
      ShowObject(lastPlayed, false);
      // The active kid skips the holder check below and so gets this note in place of a daycare
      // button, unless it is ready to grow.
      if (pet.state == PlxAvatar::STATE_KID) ShowObject(activeKidDayCare, !Growable());
    }
  } else {
    EnableButton(switchPetButton, true);
    ShowObject(lastPlayed, true);
  }
  if (pet.state != PlxAvatar::STATE_ADULT && !active && !pet.InDaycare()) CheckHolder(PlayerAvatar);
  if (pet.InDaycare()) {
    ShowObject(lastPlayed, false);
    ShowObject(inDaycare, true);
    // Written at once, because the countdown waits a full minute before its first update.
    UpdateMessage();
    // A rebuild for the same pet would otherwise leave two countdowns running.
    countdownTimer.Stop();
    countdownTimer = StartRoutine(DayCareCountdown());
  }
}

// Looks up the holder's template, or a stroller among the pet's clothes. The row can be refilled
// during either wait, so the result is used only if the row still shows the same pet.
Promise<> MyPetsListItem::CheckHolder(Ref<PlxPlayerAvatar> pet) {
  if (!pet->parentID.IsNone()) {
    const auto templates = co_await GetSessionContext()->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs(
        {pet->parentTemplateID});
    if (PlayerAvatar == pet) CheckDayCareButton(templates);
    co_return;
  }
  const auto clothes = co_await pet->GetClothes();
  const auto stroller = clothes.Find([](const auto& item) { return item->item && item->item->IsAStroller(); });
  if (PlayerAvatar == pet) CheckDayCareButton(stroller ? List<Ref<PlxItem>>{stroller->item} : List<Ref<PlxItem>>{});
}

// A baby goes on only from a crib; one in a stroller gets a mark, and one with no known holder
// gets nothing. A kid goes on unless it wears a stroller, so an empty list is fine for it.
void MyPetsListItem::CheckDayCareButton(const List<Ref<PlxItem>>& items) {
  if (!Object() || !PlayerAvatar) return;
  const auto& pet = *PlayerAvatar;
  const bool baby = pet.state == PlxAvatar::STATE_BABY;
  const bool stroller = items.Any([](const auto& item) { return item->IsAStroller(); });
  if (baby && items.IsEmpty()) return;
  if (baby && stroller) {
    ShowObject(inStroller, true);
    return;
  }
  if (!baby && stroller) {
    ShowObject(hasStroller, true);
    ShowObject(lastPlayed, false);
    return;
  }
  if (baby && !items.Any([](const auto& item) { return item->IsACrib(); })) return;
  if (!Growable()) {
    EnableButton(dayCareButton, true);
    const auto player = LoggedIn();
    // The row serves every pet in turn: only one that went today keeps the button faded.
    if (dayCareButton) {
      ControlColors colors = dayCareButton->Colors();
      // Fading changes the colour alone; the button stays interactable.
      colors.normal.a = pet.HasBeenInDaycare(PibbTime::Time(), player && player->isQA) ? 0.5f : 1;
      dayCareButton->SetColors(colors);
    }
    ShowObject(lastPlayed, false);
  }
  if (baby) EnableButton(playWithBabyButton, true);
  // Reached by a baby in a crib or a kid without a stroller, so the grow button needs no further
  // check of the holder.
  ShowGrowButton();
}

void MyPetsListItem::ShowGrowButton() {
  if (!Growable()) return;
  EnableButton(PlayerAvatar->state == PlxAvatar::STATE_BABY ? growBabyButton : growKidButton, true);
  EnableButton(dayCareButton, false);
}

// Compares the tasks done with the need of the pet's present stage: a kid with 8 of 8 can grow and
// one with 7 cannot. Adults, and pets whose species is not known, cannot grow.
bool MyPetsListItem::Growable() const {
  if (!PlayerAvatar || !PlayerAvatar->avatar) return false;
  const auto& pet = *PlayerAvatar;
  if (pet.state == PlxAvatar::STATE_KID) return pet.kidTasks >= pet.avatar->kidTasks;
  if (pet.state == PlxAvatar::STATE_BABY) return pet.babyTasks >= pet.avatar->babyTasks;
  return false;
}

// Less than 59 seconds left, or a time already past, gives the fixed text. Total hours are used so
// that days are not lost: 26 hours and 5 minutes read 26:05.
String MyPetsListItem::DaycareText(TimeSpan left) {
  if (left.TotalSeconds() < 59) return "Coming back from daycare.";
  return fmt::format("{:02}:{:02} ", static_cast<int>(left.TotalHours()), left.Minutes());
}

void MyPetsListItem::UpdateMessage() {
  if (!PlayerAvatar || !atDaycareText) return;
  const DateTime now = PibbTime::Time();
  // Without an end date the time left is zero, which gives the text for a pet about to return.
  atDaycareText->SetText(DaycareText(PlayerAvatar->daycareEndDate.value_or(now) - now));
}

// Has no end of its own: ShowButtons stops it before starting another, and ClearData stops it when
// the row is emptied.
Routine MyPetsListItem::DayCareCountdown() {
  while (true) {
    co_await Seconds(60);
    UpdateMessage();
  }
}

// The state is part of the name, so a pet that has grown gets a new picture instead of the one
// from its earlier stage. Pet 42 in state 1 is kept as 42_1.png.
String MyPetsListItem::PicturePath(const PlxPlayerAvatar& pet) {
  return fmt::format("{}/{}_{}.png", Profile::DataFolder(), pet.oid.ToLong(), pet.state);
}

void MyPetsListItem::GetPetImage(Deferred<> work) {
  const String path = PicturePath(*PlayerAvatar);
  if (Files::Exists(path)) {
    try {
      const auto texture = Texture::Decode(Files::ReadBytes(path), TextureOptions{.mipmaps = false});
      texture->SetName(PlayerAvatar->oid.ToString());
      ShowPicture(texture);
      // Even a picture at hand settles the work at the end of a frame, so the caller is not
      // answered while it is still inside SetAvatarData.
      StartRoutine(SettleNextFrame(work));
      return;
    } catch (const Error& error) {
      // A kept picture that was cut short or damaged is taken again, as if it had never been kept.
      Log::Warning("The pet's kept picture {} is not usable and is taken again: {}", path.View(), error.what());
    }
  }
  disposableCamera = SceneObject::Create("Disposable_");
  // Each row has its own spot, 2 units from the next: row 3 stands at x 6. With a view of 20
  // degrees and a far clip of 3 the camera sees about half a unit to either side, so a neighbour's
  // model stays out of the picture.
  disposableCamera->SetPosition({2.0f * arrayIndex, 1000, 0});
  const auto camera = disposableCamera->AddComponent<Camera>();
  camera->clear = CameraClear::Color;
  if (const auto main = Camera::Main()) camera->backgroundColor = main->backgroundColor;
  camera->fieldOfView = 20;
  camera->farClip = 3;
  camera->target = rt = New<RenderTarget>(resSize, resSize, true);
  // A disabled camera does not draw each frame; FinalizeImage asks it for a single picture.
  camera->SetEnabled(false);
  // Kept so that StopPicture can reject the work if the row is refilled before the picture is
  // done.
  ioWork = work;
  LoadModel(PlayerAvatar, path, work);
}

Routine MyPetsListItem::SettleNextFrame(Deferred<> work) {
  co_await FrameEnd();
  if (work) work.Resolve();
}

Promise<> MyPetsListItem::LoadModel(Ref<PlxPlayerAvatar> pet, String path, Deferred<> work) {
  const char* group = pet->state == PlxAvatar::STATE_BABY  ? "Baby"
                      : pet->state == PlxAvatar::STATE_KID ? "Child"
                                                           : "Adult";
  const auto loading = DisplayAvatar(pet->avatar, pet->avatarAccents, group);
  if (!co_await loading.Succeeds() || !loading.Value()) {
    if (work) work.Reject("The pet's model could not be loaded");
    if (PlayerAvatar == pet) StopPicture();
    co_return;
  }
  const Weak<SceneObject> model = loading.Value();
  // During the load the row may have been refilled or its camera taken down. The model then has no
  // place to go, so it is destroyed here.
  if (!model || !disposableCamera || PlayerAvatar != pet) {
    Destroy(model);
    if (work) work.Reject("The row shows another pet");
    co_return;
  }
  model->SetActive(true);
  model->SetParent(disposableCamera, Keep::Local);
  // In front of the camera and well within its far clip of 3.
  model->SetLocalPosition({0, -0.19f, 1.3f});
  // Kids and adults are given fixed scales so that they fit the frame, while a baby keeps its
  // model's own. With a modelFactor of 1 an adult ends up at 0.5 on each axis.
  const float stageScale = pet->state == PlxAvatar::STATE_KID     ? 0.65f
                           : pet->state == PlxAvatar::STATE_ADULT ? 0.5f
                                                                  : model->LocalScale().x;
  model->SetLocalScale(Vector3::One() * (stageScale * modelFactor));
  if (!ioRoutine) {
    ioRoutine = StartRoutine(FinalizeImage(pet->oid, path, work));
  }
}

// Takes the picture at the end of a frame, removes the camera, stores the file and then shows the
// result. If the camera has gone by then, no picture is made and the work is rejected below.
Routine MyPetsListItem::FinalizeImage(PlxOID petId, String path, Deferred<> work) {
  co_await FrameEnd();
  const Weak<SceneObject> rig = disposableCamera;
  Ref<Texture> picture;
  if (rig) {
    rig->GetComponent<Camera>()->Render();
    picture = New<Texture>(rt->ReadPixels().Crop(0, 0, resSize, resSize), TextureOptions{.mipmaps = false});
    // The model is a child of the camera's object and goes with it.
    Destroy(rig);
    disposableCamera = nullptr;
    try {
      Files::WriteBytes(path, picture->ReadPixels().EncodePng(true));
    } catch (const IoError& error) {
      // A picture that cannot be kept settles the row as a model that cannot be loaded does: the page goes on.
      Log::Warning("{}", error.what());
      ioRoutine = {};
      ioWork = nullptr;
      if (work) work.Reject("The pet's picture could not be stored");
      co_return;
    }
  }
  // Cleared before the work is settled, so that a refill set off by that finds nothing left for
  // StopPicture to reject.
  ioRoutine = {};
  ioWork = nullptr;
  if (!Object() || !PlayerAvatar || PlayerAvatar->oid != petId || !picture) {
    if (work) work.Reject("The row shows another pet");
    co_return;
  }
  ShowPicture(picture);
  if (work) work.Resolve();
}

// Hides the loading marks even when there is no image to fill.
void MyPetsListItem::ShowPicture(const Ref<Texture>& picture) {
  if (petImage) petImage->SetTexture(picture);
  for (const auto& each : loading) ShowObject(each, false);
}

void MyPetsListItem::StopPicture() {
  // A picture of the previous pet is no longer wanted, and the page must not wait for it.
  ioRoutine.Stop();
  ioRoutine = {};
  // Empty when the picture came from a file or has already been finished.
  if (ioWork) ioWork.Reject("The row was refilled");
  ioWork = nullptr;
  Destroy(disposableCamera);
  disposableCamera = nullptr;
}

void MyPetsListItem::OnPlayerAvatarStateChange(int, int, PlxOID) {
  // Stops first, because BuildItem may set up a new camera and would lose hold of the one in use.
  StopPicture();
  // No work is passed on, as this rebuild does not belong to a page that is being filled.
  BuildItem(nullptr);
}

void MyPetsListItem::PlayerAvatar_OnPlayerAvatarDaycareTypeChanged(int, int, PlxOID ownerId) {
  const auto player = LoggedIn();
  // Changes reported for another owner's pet leave the row as it is.
  if (player && ownerId == player->oid) {
    StopPicture();
    BuildItem(nullptr);
  }
}

// Empties the row for reuse. The subscriptions are removed while PlayerAvatar still refers to the
// old pet, and StopPicture rejects work that is still open so that the page is not kept waiting.
void MyPetsListItem::ClearData() {
  if (petName) petName->SetText("Pet");
  if (generation) generation->SetText("");
  HideButtons();
  for (const auto& each : loading) ShowObject(each, false);
  countdownTimer.Stop();
  if (PlayerAvatar) {
    PlayerAvatar->OnPlayerAvatarDaycareTypeChanged.Remove(
        this, &MyPetsListItem::PlayerAvatar_OnPlayerAvatarDaycareTypeChanged);
    PlayerAvatar->OnPlayerAvatarStateChange.Remove(this, &MyPetsListItem::OnPlayerAvatarStateChange);
  }
  StopPicture();
  PlayerAvatar = nullptr;
  SetId({});
  // A page with fewer pets than rows leaves the rest out of sight.
  if (Object() && !Object()->IsBeingDestroyed()) Object()->SetActive(false);
}

}  // namespace pelluna
