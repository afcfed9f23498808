/*
 * Drives the window in which a player looks over their pets and acts on one of them. Choosing a
 * card runs SetSelectedAvatar, which locks the input, fills the labels, works out which actions
 * the pet allows and puts a new model on the podium; TweenComplete unlocks the input again.
 * Actions get their pet either from the podium through GetPetData or as an argument, and then act
 * on the spot or start a trip to the pet's building with a HomeLoader. OnEnable has to run first,
 * because it creates the podium the rest relies on. Several checks wait for templates or clothes,
 * so their buttons can appear some time after the pet was chosen.
 */
#include "world/pets/mypets/MyPetsController.h"

#include "client/session/AnalyticsUtility.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/mypets/MyPetsCert.h"
#include "world/pets/mypets/MyPetsListView.h"
#include "world/pets/mypets/PetFeatureController.h"
#include "world/pets/mypets/PetList.h"
#include "world/pets/mypets/PodiumController.h"
#include "world/pets/panels/AccentPanel.h"
#include "world/pets/panels/FamilyScoreController.h"
#include "world/quests/requests/PetRequestUIMapper.h"

namespace pelluna {
namespace {

using Landing = LandingActionData::LandingActionType;

// Gives null when there is no session, which lets OnEnable and OnDestroy back out instead of
// failing.
Ref<PlxPlayer> LoggedIn() {
  const auto session = BaseController::GetSession();
  return session ? session->Player() : nullptr;
}

// A missing date becomes empty text, so the label is blanked rather than left with what it held
// before.
String DateText(const std::optional<DateTime>& date) { return date ? String(date->ToString()) : String(""); }

// Shared by the daycare refusals: a pet that already went today, and an update that failed.
void Sorry(const String& title, const String& text) {
  SystemMessageManager::DoSystemMessage(title, text, "Okay", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON, {},
                                        SystemMessageManager::kDefaultSkin, SystemMessageManager::kNoticeTemplate,
                                        "Cancel");
}

// Starts a trip to the logged-in player's own home and returns the loader, so that the caller can
// still add a landing action or position. Either id may be empty, as PlacePet shows. A player must
// be logged in, since the oid is read without a test.
Weak<HomeLoader> HomeLoaderTo(PlxOID building, PlxOID landingObject) {
  const auto loader = BaseLoader::Add<HomeLoader>();
  loader->targetHomeId = LoggedIn()->oid;
  loader->buildingId = building;
  loader->landingObjectId = landingObject;
  return loader;
}

/// The babies' pet request gives up once its baby has gone to daycare.
void AbandonPetRequest() {
  if (const auto mapper = PetRequestUIMapper::GetPetRequestUIMapper(true)) mapper->Abort();
}

}  // namespace

PELLUNA_COMPONENT(MyPetsController);

// The names given here are strings looked up at run time, as PlacePet does when it calls
// operations of another component, so the compiler does not notice when one is changed on one side
// alone.
void MyPetsController::Describe(Type<MyPetsController>& type) {
  using Self = MyPetsController;
  type.Field("accentPanel", &Self::accentPanel)
      .Field("rightPanel", &Self::rightPanel)
      .Field("okCancelScript", &Self::okCancelScript)
      .Field("membershipExpiry", &Self::membershipExpiry)
      .Field("memberStatus", &Self::memberStatus)
      .Field("numberOfPets", &Self::numberOfPets)
      .Field("joinedDate", &Self::joinedDate)
      .Field("certButton", &Self::certButton)
      .Field("petCert", &Self::petCert)
      .Field("petName", &Self::petName)
      .Field("rarityIcon", &Self::rarityIcon)
      .Field("generation", &Self::generation)
      .Field("petList", &Self::petList)
      .Field("familyScoreController", &Self::familyScoreController)
      .Field("featureButton", &Self::featureButton)
      .Field("heartMeter", &Self::heartMeter)
      .Field("babyGrowth", &Self::babyGrowth)
      .Field("growthMeter", &Self::growthMeter)
      .Field("babyLook", &Self::babyLook)
      .Field("childLook", &Self::childLook)
      .Field("petListGO", &Self::petListGO)
      .Field("listViewButton", &Self::listViewButton)
      .Field("listView", &Self::listView)
      .Field("listViewSearch", &Self::listViewSearch)
      .Field("listViewNumPets", &Self::listViewNumPets)
      .Field("switchPetButton", &Self::switchPetButton)
      .Field("growBabyButton", &Self::growBabyButton)
      .Field("growKidButton", &Self::growKidButton)
      .Field("playWithBabyButton", &Self::playWithBabyButton)
      .Field("placeBabyButton", &Self::placeBabyButton)
      .Field("dayCareButton", &Self::dayCareButton)
      .Field("inDaycare", &Self::inDaycare)
      .Field("inStroller", &Self::inStroller)
      .Field("hasStroller", &Self::hasStroller)
      .Field("looksReveal", &Self::looksReveal)
      .Field("podiumPos", &Self::podiumPos)
      .Field("rightPanelSlideDistance", &Self::rightPanelSlideDistance);
  // The pet actions in this group take no pet from the sender: they use the one on the podium.
  type.Operation("OnListViewClicked", &Self::OnListViewClicked)
      .Operation("OnPetsViewClicked", &Self::OnPetsViewClicked)
      .Operation("PlacePetClicked", &Self::PlacePetClicked)
      .Operation("PlayWithPetClicked", &Self::PlayWithPetClicked)
      .Operation("GrowPetClicked", &Self::GrowPetClicked)
      .Operation("SwitchPetClicked", &Self::SwitchPetClicked)
      .Operation("DaycareClicked", &Self::DaycareClicked)
      .Operation("ShowPetCert", &Self::ShowPetCert)
      .Operation("ShowPetAccents", &Self::ShowPetAccents);
  // Here the sender supplies the pet or its card, so the pet acted on can differ from the one on
  // the podium.
  type.Operation("PetClickedOnInList", &Self::PetClickedOnInList)
      .Operation("PetStateChanged", &Self::PetStateChanged)
      .Operation("PlacePet", &Self::PlacePet)
      .Operation("PlayWithPet", &Self::PlayWithPet)
      .Operation("GrowPet", &Self::GrowPet)
      .Operation("ChangeActivePet", &Self::ChangeActivePet)
      .Operation("SendToDaycare", &Self::SendToDaycare)
      .Operation("GoToStroller", &Self::GoToStroller)
      .Operation("Test", &Self::Test);
}

Ref<IPlayer> MyPetsController::GetPlayer() const { return LoggedIn(); }

// Compares ids rather than references, so a second copy of the same pet still counts as the active
// one. Without a player or an active pet the answer is false.
bool MyPetsController::IsActivePet(const PlxPlayerAvatar& pet) {
  const auto player = LoggedIn();
  const auto active = player ? player->GetCurrentPlayerAvatar() : nullptr;
  return active && active->oid == pet.oid;
}

// Uses the same clock and the same isQA flag as the rows of the list view, so that the window and
// the rows agree on what counts as today.
bool MyPetsController::BeenInDaycareToday(const PlxPlayerAvatar& pet) {
  const auto player = LoggedIn();
  return pet.HasBeenInDaycare(PibbTime::Time(), player && player->isQA);
}

// Looks at the building alone; callers that also need the player to be at home ask IAmHome
// themselves.
bool MyPetsController::InPetsBuilding(const PlxPlayerAvatar& pet) {
  const auto session = GetSession();
  return session && session->CurrentLocation() == pet.buildingID;
}

void MyPetsController::OnEnable() {
  // The certificate needs a pet to describe, so its button stays off until SetButtonsEnabled turns
  // the buttons on, once a pet has arrived.
  if (certButton) certButton->SetInteractable(false);
  const auto player = LoggedIn();
  // Without a player no podium is made and nothing is subscribed.
  if (!player) return;
  SetId(player->oid);
  // Paired with the Remove in OnDestroy; the two must name the same method.
  player->OnCurrentAvatarChanged.Add(this, &MyPetsController::PetWasChangedWeAreClosing);

  podium = Instantiate(Resources::Load<Template>(kPodium), podiumPos, Quaternion::Identity());
  podiumController = podium->GetComponent<PodiumController>();
  podiumController->Init(false);
  podiumController->SetControllerRef(this);

  if (joinedDate) joinedDate->SetText(DateText(player->createDate));
  const auto& tier = GetSession()->GetCurrentTier();
  // With no tier the expiry is blank and the status falls back to the name of tier 0.
  if (membershipExpiry) membershipExpiry->SetText(DateText(tier ? tier->currentTierExpiry : std::nullopt));
  if (memberStatus) memberStatus->SetText(PlxTier::GetTierName(tier ? tier->ordinal : 0));

  // A stored 1 means the list and anything else means the podium, so a missing setting or an odd
  // value such as 7 opens the pets view.
  currentViewMode = static_cast<ViewMode>(StoredSettings::GetInt(kPreferredView, 0) == 1 ? 1 : 0);
  // Comes last because both methods show or hide the podium created above. Passing false keeps the
  // opening of the window from being counted as a click.
  currentViewMode == ViewMode::ListView ? OnListViewClicked(false) : OnPetsViewClicked(false);
}

void MyPetsController::OnDestroy() {
  NodeController::OnDestroy();
  // The podium and its pet were created by this controller with no parent given, so it takes them
  // down itself.
  Destroy(podiumPet);
  Destroy(podium);
  if (const auto player = LoggedIn(); player && GetSession())
    player->OnCurrentAvatarChanged.Remove(this, &MyPetsController::PetWasChangedWeAreClosing);
}

// Writes the choice to the stored settings at once, so the next OnEnable opens the same view.
// GrowPet also comes through here when it leaves the list, so that switch is remembered too.
void MyPetsController::SetPreferredView(ViewMode mode) {
  StoredSettings::SetInt(kPreferredView, static_cast<int>(mode));
  currentViewMode = mode;
}

// Hides the podium without destroying it, so the pet on it is still there when the pets view comes
// back. The switch button needs a line of its own because HideSideButtons does not cover it.
void MyPetsController::OnListViewClicked(bool track) {
  SetPreferredView(ViewMode::ListView);
  HideSideButtons();
  ShowMark(petListGO, false);
  ShowMark(podium, false);
  if (switchPetButton) switchPetButton->Object()->SetActive(false);
  if (listViewButton) listViewButton->Object()->SetActive(false);
  ShowMark(listViewNumPets, true);
  if (listView) listView->Object()->SetActive(true);
  if (listViewSearch) {
    listViewSearch->Object()->SetActive(true);
    // An earlier search does not carry over: each visit to the list begins with an empty field.
    listViewSearch->SetText("");
  }
  if (track) AnalyticsUtility::OnClick("ListView", "OK");
}

// Leaves the side buttons and the switch button alone. They depend on the pet, so
// SetSelectedAvatar decides them for the next one chosen.
void MyPetsController::OnPetsViewClicked(bool track) {
  SetPreferredView(ViewMode::PetView);
  ShowMark(podium, true);
  if (listViewButton) listViewButton->Object()->SetActive(true);
  if (listView) listView->Object()->SetActive(false);
  if (listViewSearch) listViewSearch->Object()->SetActive(false);
  ShowMark(listViewNumPets, false);
  ShowMark(petListGO, true);
  if (track) AnalyticsUtility::OnClick("PetsView", "OK");
}

void MyPetsController::ShowMark(const Weak<SceneObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

// Changes visibility and interactability together, unlike SetButtonsEnabled, which cannot bring a
// hidden button into view.
void MyPetsController::EnableButton(const Weak<Button>& button, bool on) {
  if (!button) return;
  button->Object()->SetActive(on);
  button->SetInteractable(on);
}

// Used as a lock around podium animations. Visibility is left as ShowSideButtons decided it, so
// unlocking does not reveal an action the pet does not allow.
void MyPetsController::SetButtonsEnabled(bool value) {
  for (const auto& button : {certButton, growBabyButton, growKidButton, switchPetButton, placeBabyButton,
                             playWithBabyButton, listViewButton, dayCareButton, featureButton}) {
    if (button) button->SetInteractable(value);
  }
}

void MyPetsController::PetClickedOnInList(Weak<MyPetsAvatarController> card) {
  // A card that has gone, or that holds no pet, is ignored.
  if (card && card->PlayerAvatar) SetSelectedAvatar(card->PlayerAvatar);
}

// Switches the window to another pet, which must not be null. allowSelect goes back to true in
// TweenComplete or PodiumPetGrowthAnimationEnd, so one of them has to follow before the strip
// accepts another choice.
void MyPetsController::SetSelectedAvatar(const Ref<PlxPlayerAvatar>& pet) {
  if (petList) petList->allowSelect = false;
  SetButtonsEnabled(false);
  if (familyScoreController) familyScoreController->DisplayPetDataById(pet->oid);
  if (petName) {
    petName->SetText(pet->name);
    petName->SetColor(PlxAvatar::GetTextColorForRarity(pet->rarity));
  }
  ShowSideButtons(pet);
  ShowInWorldPet(pet);
}

// Builds a fresh scene object for each selection. podiumPet then refers to the newest one, which
// is the one OnDestroy takes down.
void MyPetsController::ShowInWorldPet(const Ref<PlxPlayerAvatar>& pet) {
  podiumPet = SceneObject::Create("MyPets" + pet->avatarID.ToString());
  podiumPet->SetTag("InactivePlayer");
  const auto view = podiumPet->AddComponent<MyPetsAvatarController>();
  view->SetParentController(this);
  view->SetAvatarData(pet);
  view->SetVisible(true);
  view->CreateAvatar();
  podiumController->AddPetToPodium(podiumPet);
  ShowSwitchPetButton(pet);
}

// A pet can be made active when it is a kid or an adult, is at hand and is not active already. A
// kid in daycare fails the second test and a baby the third.
void MyPetsController::ShowSwitchPetButton(const Ref<PlxPlayerAvatar>& pet) {
  if (switchPetButton)
    switchPetButton->Object()->SetActive(!IsActivePet(*pet) && !pet->InDaycare() &&
                                         pet->state != PlxAvatar::STATE_BABY);
}

// Adding a pet to the podium and showing it are separate steps: ShowInWorldPet does the first, and
// this does the second when the model is reported ready.
void MyPetsController::PodiumPetReady() {
  if (podiumController) podiumController->ShowNewPet(true);
}

// Ends a change of pets by lifting the lock that SetSelectedAvatar set. The unlock has to precede
// a pending growth, because DoGrowPet sets the lock again for its own animation.
void MyPetsController::TweenComplete() {
  if (petList) petList->allowSelect = true;
  SetButtonsEnabled(true);
  if (growAfterSwitch) {
    // Cleared before the growth starts, so that the next change of pets does not grow a pet nobody
    // asked to grow.
    growAfterSwitch = false;
    DoGrowPet(GetPetData());
  }
}

// The podium decides which pet is the selected one; the result is null before there is a podium.
Ref<PlxPlayerAvatar> MyPetsController::GetPetData() const {
  return podiumController ? podiumController->GetAvatarData() : nullptr;
}

// The empty id stands for no pet, so PetStateChanged can compare without a null test of its own.
PlxOID MyPetsController::GetPlayerAvatarId() const {
  const auto pet = GetPetData();
  return pet ? pet->oid : PlxOID();
}

void MyPetsController::HideSideButtons() {
  for (const auto& button : {growBabyButton, growKidButton, playWithBabyButton, placeBabyButton, dayCareButton})
    EnableButton(button, false);
  ShowMark(inStroller, false);
  ShowMark(hasStroller, false);
}

// Starts from a bare side and adds what fits the pet. The holder lookup may answer after
// ShowGrowButton has run, but the task counts keep daycare and growth apart: with 10 tasks needed,
// a pet with 9 done can be offered daycare and one with 10 done can be offered growth.
void MyPetsController::ShowSideButtons(const Ref<PlxPlayerAvatar>& pet) {
  HideSideButtons();
  const bool baby = pet->state == PlxAvatar::STATE_BABY;
  const bool young = baby || pet->state == PlxAvatar::STATE_KID;
  // parentID is the item that holds the baby, so a baby without one has not been placed yet.
  if (baby && pet->parentID.IsNone()) EnableButton(placeBabyButton, true);
  if (young && !IsActivePet(*pet) && !pet->InDaycare()) CheckHolder(pet);
  ShowGrowButton(pet);
  SetLeftSide(pet);
}

// Finds the items that decide about daycare. A pet that is held yields its holder's template;
// otherwise its own clothes are searched for a stroller, and the list is empty if it wears none.
// The pet is taken by value so that it stays alive while the coroutine waits.
Promise<> MyPetsController::CheckHolder(Ref<PlxPlayerAvatar> pet) {
  if (!pet->parentID.IsNone()) {
    const auto templates = co_await GetSessionContext()->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs(
        {pet->parentTemplateID});
    CheckDayCareButton(pet, templates);
    co_return;
  }
  const auto clothes = co_await pet->GetClothes();
  const auto stroller = clothes.Find([](const auto& item) { return item->item && item->item->IsAStroller(); });
  CheckDayCareButton(pet, stroller ? List<Ref<PlxItem>>{stroller->item} : List<Ref<PlxItem>>{});
}

// Sorts the pet by what holds it or what it wears. A baby goes on from a crib, is marked when in a
// stroller and gets nothing from any other holder. A kid is marked when it wears a stroller and
// otherwise goes on, even with an empty list.
void MyPetsController::CheckDayCareButton(const Ref<PlxPlayerAvatar>& pet, const List<Ref<PlxItem>>& items) {
  const bool baby = pet->state == PlxAvatar::STATE_BABY;
  // Has to come before the calls to First below, which need an item.
  if (baby && items.IsEmpty()) return;
  if (baby && items.First()->IsAStroller()) {
    ShowMark(inStroller, true);
    return;
  }
  if (!baby && items.Any([](const auto& item) { return item->IsAStroller(); })) {
    ShowMark(hasStroller, true);
    return;
  }
  if (baby && !items.First()->IsACrib()) return;
  const auto& species = pet->avatar;
  // A baby with 3 of 5 tasks done has tasks left and may go; with 5 of 5 it may not. An unknown
  // species counts as having none left.
  const bool tasksLeft = species && (baby ? pet->babyTasks < species->babyTasks : pet->kidTasks < species->kidTasks);
  if (tasksLeft) {
    EnableButton(dayCareButton, true);
    // The button serves every pet in turn: only one that went today keeps it faded.
    if (dayCareButton) {
      ControlColors colors = dayCareButton->Colors();
      // Fading leaves the button interactable, so a click still reaches SendToDaycare, which tells
      // the player why the pet cannot go.
      colors.normal.a = BeenInDaycareToday(*pet) ? 0.5f : 1;
      dayCareButton->SetColors(colors);
    }
  }
  // A baby that gets this far lies in a crib, and it can be played with whether or not tasks are
  // left.
  if (baby) EnableButton(playWithBabyButton, true);
}

// Clears both buttons first because DoGrowPet also calls this by itself after a growth, when the
// old stage's button may still be showing. Tasks beyond the need count too: 12 of 10 qualifies. A
// kid can grow at once, while a baby first has its holder checked.
void MyPetsController::ShowGrowButton(const Ref<PlxPlayerAvatar>& pet) {
  EnableButton(growBabyButton, false);
  EnableButton(growKidButton, false);
  const auto& species = pet->avatar;
  if (!species || pet->InDaycare()) return;
  if (pet->state == PlxAvatar::STATE_BABY && pet->babyTasks >= species->babyTasks) {
    CheckGrowable(pet);
  } else if (pet->state == PlxAvatar::STATE_KID && pet->kidTasks >= species->kidTasks) {
    EnableButton(growKidButton, true);
    EnableButton(dayCareButton, false);
  }
}

// A baby grows in a crib and nowhere else, so one in a stroller gets no button even when its tasks
// are done.
Promise<> MyPetsController::CheckGrowable(Ref<PlxPlayerAvatar> pet) {
  const auto templates =
      co_await GetSessionContext()->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs({pet->parentTemplateID});
  // The window may have been closed during the wait, hence the test of Object before any button is
  // touched.
  if (!Object() || templates.IsEmpty() || !templates.First()->IsACrib()) co_return;
  EnableButton(growBabyButton, true);
  EnableButton(dayCareButton, false);
}

void MyPetsController::SetLeftSide(const Ref<PlxPlayerAvatar>& pet) {
  if (rarityIcon) rarityIcon->SetTexture(Resources::Load<Texture>(PlxAvatar::GetRarityIconPath(pet->rarity)));
  const int gen = static_cast<int>(pet->generation);
  // Generation 0 is displayed as 1 and any other number as it stands, while ShowAccents below
  // receives the raw value.
  if (generation) generation->SetText(gen == 0 ? 1 : gen);
  if (accentPanel) {
    if (const auto features = accentPanel->GetComponent<PetFeatureController>())
      features->ShowAccents(pet->GetAccents(), gen);
  }
  // While the panel is out, the looks follow each newly chosen pet; while it is in, they are left
  // alone.
  if (AccentPanelVisible) RevealLooks(pet);
  const bool adult = pet->state == PlxAvatar::STATE_ADULT;
  ShowMark(heartMeter, adult);
  ShowMark(babyGrowth, !adult);
  if (adult) return;
  const bool baby = pet->state == PlxAvatar::STATE_BABY;
  if (growthMeter && pet->avatar) {
    const int needed = baby ? pet->avatar->babyTasks : pet->avatar->kidTasks;
    const int done = baby ? pet->babyTasks : pet->kidTasks;
    // The cast comes before the division, so 3 of 4 fills 0.75 of the meter and not 0. A need of 0
    // gives an empty meter and avoids dividing by zero.
    growthMeter->SetFill(needed > 0 ? static_cast<float>(done) / needed : 0);
  }
  ShowMark(babyLook, baby);
  ShowMark(childLook, !baby);
}

// Slides the two panels in opposite directions. With a distance of 550, opening takes the right
// panel from x 300 to 850 and closing brings it back to 300. AccentPanelVisible still holds the
// state before the slide here; OnShowPetAccentsComplete flips it.
void MyPetsController::ShowPetAccents() {
  if (!featureButton || !rightPanel || !accentPanel) return;
  // Switched off because the targets are worked out from the panels' present positions;
  // OnEasingComplete switches it back on.
  featureButton->SetInteractable(false);
  const float distance = static_cast<float>(rightPanelSlideDistance);
  const float rightX = rightPanel->LocalPosition().x;
  const float accentX = accentPanel->LocalPosition().x;
  if (AccentPanelVisible) {
    Tween::MoveLocalX(rightPanel, rightX - distance, 1)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, &MyPetsController::OnShowPetAccentsComplete);
    Tween::MoveLocalX(accentPanel, accentX + distance, 0.5f);
    if (petList) petList->HidePetCount(true), petList->HidePetSearch(true);
  } else {
    Tween::MoveLocalX(rightPanel, rightX + distance, 0.5f)
        .OnComplete(this, &MyPetsController::OnShowPetAccentsComplete);
    Tween::MoveLocalX(accentPanel, accentX - distance, 1).SetEase(Ease::OutBounce);
    if (petList) petList->HidePetCount(false), petList->HidePetSearch(false);
  }
}

// The flag is flipped first, so RevealLooks already sees the new state: the podium pet after
// opening, or null, which puts the looks away, after closing.
void MyPetsController::OnShowPetAccentsComplete() {
  AccentPanelVisible = !AccentPanelVisible;
  RevealLooks(AccentPanelVisible ? GetPetData() : nullptr);
  CallAfter(0.25f, &MyPetsController::OnEasingComplete);
}

// OnClose runs before anything else, so the looks of the previous pet are gone before the next
// one's data is set.
void MyPetsController::RevealLooks(const Ref<PlxPlayerAvatar>& pet) {
  if (!looksReveal) return;
  looksReveal->OnClose();
  looksReveal->Object()->SetActive(static_cast<bool>(pet));
  if (!pet) return;
  looksReveal->SetData(pet);
  looksReveal->Show();
}

void MyPetsController::OnEasingComplete() {
  if (featureButton) featureButton->SetInteractable(true);
}

// Does not close the window itself: that follows from the player's OnCurrentAvatarChanged event.
// Asking for the pet that is already active does nothing and is not counted as a click.
void MyPetsController::ChangeActivePet(Ref<PlxPlayerAvatar> pet) {
  if (!pet || IsActivePet(*pet)) return;
  if (const auto player = PlayerInstancesController::GetPlayerController(LoggedIn()->oid))
    player->SwitchActiveAvatar(pet, nullptr);
  AnalyticsUtility::OnClick("SwitchPet", "OK");
}

// Takes one of three ways. A pet at hand grows straight away on the podium; from the list view it
// is first brought to the podium; a pet elsewhere is grown after a trip to its building.
void MyPetsController::GrowPet(Ref<PlxPlayerAvatar> pet) {
  if (!pet) return;
  // A baby must be in the building the player is in and the player must be at home; for a kid the
  // building is enough.
  const bool here = (pet->state != PlxAvatar::STATE_BABY || GetSession()->IAmHome()) && InPetsBuilding(*pet);
  if (here) {
    if (currentViewMode == ViewMode::PetView) {
      DoGrowPet(pet);
    } else {
      OnPetsViewClicked(false);
      // Keeps the strip from choosing the current pet by itself in place of the one about to grow.
      if (petList) petList->autoSelectCurrentPet = false;
      SetSelectedAvatar(pet);
      EnableButton(growBabyButton, false);
      EnableButton(growKidButton, false);
      // The growth cannot start until the pet stands on the podium, so TweenComplete picks it up
      // from this flag.
      growAfterSwitch = true;
    }
    return;
  }
  const auto loader = HomeLoaderTo(pet->buildingID, pet->parentID);
  LandingActionData action;
  // The landing action carries the request across the trip, as this window closes below.
  action.actionType = Landing::Grow_Baby;
  action.playerAvatar = pet;
  loader->AddLandingAction(action);
  Close();
}

Promise<> MyPetsController::DoGrowPet(Ref<PlxPlayerAvatar> pet) {
  SetButtonsEnabled(false);
  if (petList) petList->allowSelect = false;
  // Read before the growth begins, because the end of the growth may make this pet the active one.
  const bool active = IsActivePet(*pet);
  const auto growing = podiumController->GrowPodiumPet();
  // For the active pet the window closes without waiting for the growth to finish.
  if (active) {
    Close();
    co_return;
  }
  co_await growing;
  // The window may have been closed while the growth ran.
  if (Object()) ShowGrowButton(pet);
}

void MyPetsController::PodiumPetStateChange() {
  if (const auto pet = GetPetData()) ShowSideButtons(pet);
}

// Unlocks before changing the pet: if the grown pet is already active, ChangeActivePet returns at
// once, the window stays open and it must be usable.
void MyPetsController::PodiumPetGrowthAnimationEnd(Ref<PlxPlayerAvatar> pet) {
  if (petList) petList->allowSelect = true;
  SetButtonsEnabled(true);
  ChangeActivePet(pet);
}

// Brings the active pet to the baby's crib: by a teleport when the player is already in that
// building, otherwise by a trip that lands at the holder.
void MyPetsController::PlayWithPet(Ref<PlxPlayerAvatar> pet) {
  if (!pet) return;
  if (GetSession()->IAmHome() && InPetsBuilding(*pet)) {
    const auto home = FindInScene<HomeTheme>();
    // Empty when the home or the placed item is not found; the window then closes without moving
    // anyone.
    const auto holder = home ? home->GetPlacedItemPosition(pet->parentID) : std::nullopt;
    const auto player = PlayerInstancesController::GetPlayerController(LoggedIn()->oid);
    const auto active = LoggedIn()->GetCurrentPlayerAvatar();
    if (holder && player && active) {
      if (const auto avatar = player->GetPlayerAvatar(active->oid); avatar && avatar->GetPetController())
        avatar->GetPetController()->Teleport(*holder, Quaternion::Identity());
    }
    Close();
  } else {
    Close();
    HomeLoaderTo(pet->buildingID, pet->parentID);
  }
  AnalyticsUtility::OnClick("PlayWithBaby", "OK");
}

void MyPetsController::PlacePet(Ref<PlxPlayerAvatar> pet) {
  if (!pet) return;
  if (GetSession()->IAmHome()) {
    if (const auto recipient = FindInScene<BabyAtHomeRecipient>(Inactive::Include)) {
      // The pet has to be selected before OnClick, which acts on that selection.
      recipient->CallOperation("SelectSpecificAvatar", std::array<Argument, 1>{pet});
      recipient->CallOperation("OnClick");
    }
    Close();
    return;
  }
  Close();
  // A baby still to be placed has no holder to land at, so both ids are empty and the landing
  // action names the pet instead.
  const auto loader = HomeLoaderTo({}, {});
  LandingActionData action;
  action.actionType = Landing::Place_Baby;
  action.playerAvatar = pet;
  loader->AddLandingAction(action);
}

void MyPetsController::SendToDaycare(Ref<PlxPlayerAvatar> pet) {
  if (!pet) return;
  if (BeenInDaycareToday(*pet)) {
    Sorry("Sorry", "That pet has already been to daycare today.");
    return;
  }
  const auto dialog = LoadControl::Instantiate(kDaycareWindow, true);
  if (!dialog) return;
  const auto frame = dialog->GetComponent<OkCancelUIScript>();
  // The pet is captured by value, so the one confirmed is the one the dialog was opened for, even
  // if the podium has changed since. The analytics event marks the confirmation, not the success
  // of the request.
  frame->OnOKCallback({this, [this, pet] {
                         OnOkaySendClicked(pet);
                         AnalyticsUtility::SendToDaycare(pet->name, pet->state == PlxAvatar::STATE_BABY);
                       }});
}

// Remembers the pet so that Test can repeat the request; before a first confirmation Test does
// nothing.
void MyPetsController::OnOkaySendClicked(Ref<PlxPlayerAvatar> pet) {
  avatarToSend = pet;
  SendPet(pet);
}

void MyPetsController::Test() {
  if (avatarToSend) SendPet(avatarToSend);
}

// The request waits a second, as the dialog closes, and goes on even if this window has closed meanwhile.
Promise<> MyPetsController::SendPet(Ref<PlxPlayerAvatar> pet) {
  co_await Delay(1);
  // The change is made on a copy, so the pet on display is left untouched if the update fails.
  const auto copy = New<PlxPlayerAvatar>(pet);
  copy->daycareType = 1;
  const auto sending = LoggedIn()->UpdateAvatar(copy);
  if (co_await sending.Succeeds()) {
    AbandonPetRequest();
    co_return;
  }
  const Reason& reason = sending.GetReason();
  // Missing funds get a text of their own; the other reasons share one.
  Sorry("Send pet to daycare", reason.Code() == PlxUserAC::INSUFFICIENT_FUNDS ? "Insufficient funds." : "Unkown error");
}

void MyPetsController::GoToStroller(Ref<PlxPlayerAvatar> baby) {
  if (baby) PushStroller(baby);
}

// Looks through the player's pets for the one wearing the stroller the baby lies in, fetching
// clothes one pet at a time and stopping at the first match. Without a match nothing happens and
// the window stays open.
Promise<> MyPetsController::PushStroller(Ref<PlxPlayerAvatar> baby) {
  const auto player = LoggedIn();
  for (const auto& pusher : player->GetPlayerAvatarsImmediate()) {
    const auto clothes = co_await pusher->GetClothes();
    // parentID is the id of the player's own item and not of its template, so two strollers of the
    // same kind are told apart.
    if (!clothes.Any([&](const auto& item) { return item->oid == baby->parentID; })) continue;
    Vector3 at = CorvantaConversion::ToVexoVector3(pusher);
    // Aims slightly beside the pusher instead of at its exact spot: a pusher at z 5 gives 4.7.
    at.z -= 0.3f;
    // In the same building the active pet walks over; otherwise the position travels with the
    // loader.
    if (InPetsBuilding(*pusher)) {
      if (const auto active = PlayerInstancesController::CurrentPlayerAvatar(); active && active->GetPetController())
        active->GetPetController()->Move(at);
      Close();
    } else {
      const auto loader = HomeLoaderTo(pusher->buildingID, pusher->parentID);
      loader->landingPosition = at;
    }
    co_return;
  }
}

void MyPetsController::ShowPetCert() {
  if (!petCert) return;
  petCert->Object()->SetActive(true);
  if (const auto pet = GetPetData()) petCert->SetData(pet);
}

// News of a pet other than the one on the podium is ignored, since the side buttons describe that
// one.
void MyPetsController::PetStateChanged(Ref<PlxPlayerAvatar> pet) {
  if (!pet || pet->oid != GetPlayerAvatarId()) return;
  ShowSideButtons(pet);
  // A pet just sent to daycare may no longer be made the active pet from the podium.
  ShowSwitchPetButton(pet);
}

void MyPetsController::PetWasChangedWeAreClosing(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet) {
  // Two objects with the same oid are the same pet and keep the window open; a change from no pet
  // to some pet closes it.
  if (oldPet != newPet && !(oldPet && newPet && oldPet->oid == newPet->oid)) Close();
}

// Leaves through the dialog's own cancel step, and does nothing when no script is attached.
void MyPetsController::Close() {
  if (okCancelScript) okCancelScript->OnCancel();
}

}  // namespace pelluna
