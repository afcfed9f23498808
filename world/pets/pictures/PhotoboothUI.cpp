/*
 * Lets a player dress, pose, photograph, save and upload a picture of a pet. The studio camera
 * draws into petRenderTexture, which the screen shows live. The quest's items fill the panel of
 * backgrounds and frames, and a choice comes back through ItemSelected. TakePicture freezes the
 * studio into capturedImage, which SavePicture and the upload both need, so they do nothing before
 * it. Saving writes the file and tells the quest what was used; uploading starts only after a
 * dialog is confirmed.
 */
#include "world/pets/pictures/PhotoboothUI.h"

#include "client/services/items/ShopServices.h"
#include "client/services/social/MessageServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/time/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/util/PlxTextUtils.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/pictures/PhotoBoothCameraController.h"
#include "world/pets/pictures/PhotoboothItem.h"
#include "world/pets/pictures/Sticker.h"
#include "world/pets/pictures/StickerEmojiInventoryDataContainer.h"
#include "world/pets/pictures/StickerPlacementPanel.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {
namespace {

constexpr const char* kUseEvent = "Do.Use";

void SetShown(const Weak<SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

PELLUNA_COMPONENT(PhotoboothUI);

void PhotoboothUI::Describe(Type<PhotoboothUI>& type) {
  type.Field("rarityIcon", &Self::rarityIcon)
      .Field("petNameToggle", &Self::petNameToggle)
      .Field("rarityToggle", &Self::rarityToggle)
      .Field("rotationSlider", &Self::rotationSlider)
      .Field("contentPanel", &Self::contentPanel)
      .Field("itemTemplate", &Self::itemTemplate)
      .Field("photoPreviewPanel", &Self::photoPreviewPanel)
      .Field("uploadBarHolder", &Self::uploadBarHolder)
      .Field("uploadBarFill", &Self::uploadBarFill)
      .Field("photoPreviewImage", &Self::photoPreviewImage)
      .Field("toggleGroup", &Self::toggleGroup)
      .Field("photoImage", &Self::photoImage)
      .Field("fileName", &Self::fileName)
      .Field("poseContentObj", &Self::poseContentObj)
      .Field("stickerContentObj", &Self::stickerContentObj)
      .Field("stickerCountText", &Self::stickerCountText)
      .Field("stickerPlacementPanel", &Self::stickerPlacementPanel)
      .Field("bustViewButtonIcon", &Self::bustViewButtonIcon)
      .Field("bodyViewButtonIcon", &Self::bodyViewButtonIcon);
  // These names are the contract with callers that find operations by text: "ItemSelected" is the
  // message PhotoboothItem sends up, and "ScreenShot" leads to SavePicture. Renaming one here cuts
  // off its callers.
  type.Operation("ItemSelected", &Self::ItemSelected)
      .Operation("OnToggleName", &Self::OnToggleName)
      .Operation("OnToggleRarity", &Self::OnToggleRarity)
      .Operation("OnRotationUpdated", &Self::OnRotationUpdated)
      .Operation("OnCameraViewButton", &Self::OnCameraViewButton)
      .Operation("OnMoodButtonClicked", &Self::OnMoodButtonClicked)
      .Operation("OnStanceButtonClicked", &Self::OnStanceButtonClicked)
      .Operation("OnBgGroupSelected", &Self::OnBgGroupSelected)
      .Operation("OnFrameGroupSelected", &Self::OnFrameGroupSelected)
      .Operation("OnStickerTabSelected", &Self::OnStickerTabSelected)
      .Operation("OnPoseTabSelected", &Self::OnPoseTabSelected)
      .Operation("TakePicture", &Self::TakePicture)
      .Operation("ScreenShot", &Self::SavePicture)
      .Operation("SendZVR5", &Self::SendZVR5);
}

// A typed name needs at least two characters; otherwise the name is built from the seconds since
// the Unix epoch. Exactly one day after the epoch gives "pelluna_86400".
String PhotoboothUI::PictureName(const String& typed, DateTime now) {
  if (typed.Length() > 1) return typed;
  return fmt::format("pelluna_{}", (now - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
}

// States other than baby and kid count as adult.
String PhotoboothUI::StageName(int state) {
  if (state == PlxAvatar::STATE_BABY) return "Baby";
  return state == PlxAvatar::STATE_KID ? "Kid" : "Adult";
}

// The base class starts first, because the studio is then taken from its display component. The
// category ids are set before waiting quest items are listed, since the listing filters by them.
void PhotoboothUI::Start() {
  PetPresentationArea::Start();
  petRenderTexture = New<RenderTarget>(kStudioSize, kStudioSize, true);
  photoboothCamera = avatarDisplayComponent.As<PhotoBoothCameraController>();
  photoCamera = photoboothCamera ? photoboothCamera->GetCamera() : nullptr;
  // From here on the studio camera draws into the texture and not onto the screen.
  if (photoCamera) photoCamera->target = petRenderTexture;
  if (stickerPlacementPanel && photoboothCamera) stickerPlacementPanel->SetPhotoCanvas(photoboothCamera->PhotoCanvas());
  cameraIsRecording = true;
  bgCategory = kBackgroundCategory;
  frameCategory = kFrameCategory;
  StickerCountUpdate(0);
  // The photo carries the family's name from the start; the badge waits for a pet, whose rarity it shows.
  OnToggleName(nameIsOn);
  if (photoboothCamera) photoboothCamera->SetIcon({}, false);
  hasStarted = true;
  // Items that arrived before the start were only stored; they are listed now that the studio and
  // categories are ready.
  if (!questItems.IsEmpty()) SetQuestItems(questItems);
  // A frame can pass with no physics step, and the booth's first one would then show a blank sheet.
  ShowStudio();
}

void PhotoboothUI::PhysicsStep() { ShowStudio(); }

// Draws the studio on demand, and hands the texture to the screen image only when it shows another
// one.
void PhotoboothUI::ShowStudio() {
  if (!cameraIsRecording || !photoCamera) return;
  photoCamera->Render();
  if (photoImage && photoImage->GetTexture() != petRenderTexture) photoImage->SetTexture(petRenderTexture);
}

// The items can arrive before or after Start; SetQuestItems handles both orders.
void PhotoboothUI::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  if (!controller) return;

  controller->GetQuestItems().Done(this, [this](List<QuestObject> items) { SetQuestItems(std::move(items)); });
}

bool PhotoboothUI::HasCategoryByID(PlxOID categoryId, const List<Ref<PlxItemCategory>>& categories) {
  return categories.Any([&](const auto& category) { return category && category->oid == categoryId; });
}

// Quest objects without a template item belong to no category and are left out. The entries
// themselves must not be null.
List<PhotoboothUI::QuestObject> PhotoboothUI::ItemsOf(PlxOID categoryId) const {
  return questItems.Where(
      [&](const QuestObject& each) { return each->item && HasCategoryByID(categoryId, each->item->itemCategories); });
}

void PhotoboothUI::SetQuestItems(List<QuestObject> items) {
  questItems = std::move(items);
  // A quest that has its items already answers on the next frame, which comes before the start of a booth that was
  // opened at the end of a frame, as one is when the camera has swung in. The start lists them.
  if (!hasStarted) return;
  const auto backgrounds = ItemsOf(bgCategory);
  const auto frames = ItemsOf(frameCategory);
  // The first background and first frame are applied at once, so a photo has both before the
  // player chooses. This also sets currentBG, which the panel below marks as chosen. The frames
  // are listed later, when their tab is opened.
  if (!backgrounds.IsEmpty()) ItemSelected(backgrounds.First());
  if (!frames.IsEmpty()) ItemSelected(frames.First());
  PopulatePanel(bgCategory, currentBG);
}

// An item in both categories is treated as a background, because that is tested first. One in
// neither changes nothing.
void PhotoboothUI::ItemSelected(QuestObject item) {
  if (!item || !item->item) return;
  if (HasCategoryByID(bgCategory, item->item->itemCategories)) {
    currentBG = item;
    if (photoboothCamera) photoboothCamera->SetBackground(item->item);
  } else if (HasCategoryByID(frameCategory, item->item->itemCategories)) {
    currentFrame = item;
    if (photoboothCamera) photoboothCamera->SetFrame(item->item);
  }
}

void PhotoboothUI::ClearObjectsChildren(const Weak<SceneObject>& objectToClean) {
  if (objectToClean) objectToClean->DestroyChildren();
}

// Rebuilds the choices from nothing for one category. Without a current selection the first item
// is marked; without quest items the panel stays as it is.
void PhotoboothUI::PopulatePanel(PlxOID categoryId, QuestObject currentSelection) {
  if (questItems.IsEmpty() || !contentPanel || !itemTemplate) return;
  ClearObjectsChildren(contentPanel);
  const auto items = ItemsOf(categoryId);
  if (!currentSelection && !items.IsEmpty()) currentSelection = items.First();
  for (const QuestObject& item : items) {
    const auto choice = Instantiate(itemTemplate, contentPanel)->GetComponent<PhotoboothItem>();
    if (!choice) continue;
    // Named after what it shows, so that a choice can be found.
    choice->Object()->SetName(item->item->name);
    // The item and the group come before TurnOn: a change of the toggle reports the item, and a
    // choice that has none yet would report nothing.
    choice->SetData(item);
    choice->SetToggleGroup(toggleGroup);
    // Compared by id, so the mark survives when the quest hands over new objects for the same
    // items.
    if (currentSelection && item->oid == currentSelection->oid) choice->TurnOn();
  }
}

Ref<PlxPlayerAvatar> PhotoboothUI::ChosenPet() const { return selectedPet ? selectedPet->PlayerAvatar : nullptr; }

// The base class runs first so that ChosenPet is read after it has handled the click. Both toggles
// are then applied again, which lets the rarity badge appear for a pet chosen after the toggle was
// set.
void PhotoboothUI::PetClickedOnInList(Weak<MyPetsAvatarController> pet) {
  PetPresentationArea::PetClickedOnInList(pet);
  if (const auto chosen = ChosenPet(); chosen && rarityIcon) {
    rarityIcon->SetTexture(Resources::Load<Texture>(PlxAvatar::GetRarityIconPath(chosen->rarity).View()));
  }
  OnToggleName(nameIsOn);
  OnToggleRarity(iconIsOn);
}

void PhotoboothUI::OnToggleName(bool isShowingName) {
  nameIsOn = isShowingName;
  // The name is left empty because the studio writes the world name itself.
  if (photoboothCamera) photoboothCamera->SetName({}, nameIsOn);
}

void PhotoboothUI::OnToggleRarity(bool isShowingRarity) {
  iconIsOn = isShowingRarity;
  // Before a pet is chosen there is no rarity to show; the choice of pet shows it.
  const auto chosen = ChosenPet();
  if (photoboothCamera && chosen) photoboothCamera->SetIcon(PlxAvatar::GetRarityIconPath(chosen->rarity), iconIsOn);
}

void PhotoboothUI::OnRotationUpdated(float value) {
  if (photoboothCamera) photoboothCamera->SetRotation(value);
}

// The button shows the view it leads to: during the bust view the body icon is visible, and the
// other way round.
void PhotoboothUI::OnCameraViewButton() {
  isCamViewBust = !isCamViewBust;
  SetShown(bodyViewButtonIcon, isCamViewBust);
  SetShown(bustViewButtonIcon, !isCamViewBust);
  if (photoboothCamera) photoboothCamera->ToggleBustView(isCamViewBust);
}

void PhotoboothUI::OnMoodButtonClicked(String mood) {
  if (photoboothCamera) photoboothCamera->SetMood(mood);
}

void PhotoboothUI::OnStanceButtonClicked(String stance) {
  if (photoboothCamera) photoboothCamera->SetStance(stance);
}

// The toggle that is switched off also calls this, so only the one switched on fills the panel.
// The frame tab works the same way.
void PhotoboothUI::OnBgGroupSelected(bool flag) {
  if (flag) PopulatePanel(bgCategory, currentBG);
}

void PhotoboothUI::OnFrameGroupSelected(bool flag) {
  if (flag) PopulatePanel(frameCategory, currentFrame);
}

void PhotoboothUI::OnStickerTabSelected(bool) {
  SetShown(poseContentObj, false);
  SetShown(stickerContentObj, true);
  // The strip lists the same quest's stickers, once it is shown and can load them.
  const auto strip =
      stickerContentObj ? stickerContentObj->FindInChildren<StickerEmojiInventoryDataContainer>() : nullptr;
  // Loaded once only. The flag is set after the strip and the quest are both found, so opening the
  // tab too early leaves the load for the next time.
  if (strip && controller && !stickerStripLoaded) {
    stickerStripLoaded = true;
    strip->Initialize(controller, false);
  }
}

void PhotoboothUI::OnPoseTabSelected(bool) {
  SetShown(stickerContentObj, false);
  SetShown(poseContentObj, true);
}

// Copies the pixels out, so that later drawing into the target does not change a picture already
// taken.
Ref<Texture> PhotoboothUI::ToTexture2D(const Ref<RenderTarget>& target) {
  return New<Texture>(target->ReadPixels(), TextureOptions{.mipmaps = false});
}

// Draws once more before copying, so a pose or background changed since the last physics step is
// in the picture.
void PhotoboothUI::TakePicture() {
  SetShown(photoPreviewPanel, true);
  if (!petRenderTexture) return;
  if (photoCamera) photoCamera->Render();
  capturedImage = ToTexture2D(petRenderTexture);
  if (photoPreviewImage) photoPreviewImage->SetTexture(capturedImage);
}

// An empty id sends nothing, so callers may pass ids they do not have.
void PhotoboothUI::SendUse(PlxOID item, List<String> attributes) const {
  if (controller && item) controller->SendEvent(kUseEvent, item, std::move(attributes), 1, false);
}

// Saves the picture, then collects the ids of all that went into it: background, frame, each
// placed sticker and the quest itself. With one background, one frame and two stickers, five use
// events go out, followed by one for the pet. A sticker placed twice is listed twice.
void PhotoboothUI::SavePicture() {
  // Nothing to save before a picture has been taken.
  if (!capturedImage) return;
  TakeSnapShot(capturedImage, PictureName(fileName ? fileName->Text() : String(), Clock::UtcNow()));
  List<PlxOID> used = List<PlxOID>::Create();
  if (currentBG) used.Add(currentBG->objectId);
  if (currentFrame) used.Add(currentFrame->objectId);
  if (stickerPlacementPanel) {
    for (const auto& sticker : stickerPlacementPanel->Stickers()) {
      if (sticker) used.Add(sticker->StickerId());
    }
  }
  if (const auto quest = controller ? controller->GetQuest() : nullptr) used.Add(quest->oid);
  // A picture of no pet tells the quest of no pet.
  const auto pet = ChosenPet();
  TellQuest(used, pet ? pet->avatarID : PlxOID(), pet ? StageName(pet->state) : String());
  AnalyticsUtility::OnClick("Photobooth", "SavePicture");
}

// The arguments are taken by value because the coroutine can pause while the quest is accepted,
// after SavePicture has returned.
Promise<> PhotoboothUI::TellQuest(List<PlxOID> used, PlxOID pet, String stage) {
  if (!controller) co_return;
  // A character's booth hands over its quest unaccepted, and a quest that has not started takes no events.
  if (controller->GetQuestStatus() == QuestController::State::AVAILABLE) co_await controller->AcceptQuest(false);
  // Checked again, as the quest's controller can be gone after the wait.
  if (!controller) co_return;
  for (const PlxOID item : used) SendUse(item);
  // The pet comes last, and its event alone carries an attribute, the stage of growth.
  if (pet) SendUse(pet, {stage});
}

// Only opens the help dialog; the upload begins when the player presses its OK.
void PhotoboothUI::SendZVR5() {
  const auto help = LoadControl::Instantiate(kUploadHelp, false);
  const auto script = help ? help->GetComponent<OkCancelUIScript>() : nullptr;
  if (script) script->OnOKCallback({this, [this] { Upload(); }});
}

// Builds a PNG text entry: the keyword, a zero byte, then the text. The text joins player id and
// server time with a dot, so for player 42 it starts with "42." before GetString turns it into its
// final form.
String PhotoboothUI::UploadStamp(PlxOID player, DateTime serverTime) {
  const std::string owner = fmt::format("{}.{}", player.ToLong(), serverTime.ToString("yyyy-MM-dd HH:mm:ss"));
  // The length is given explicitly, since a plain "\0" would be read as an empty string and the
  // separator would be lost.
  return fmt::format("Source{}{}", std::string_view("\0", 1), PlxTextUtils::GetString(owner));
}

Promise<> PhotoboothUI::Upload() {
  // Nothing to send before a picture has been taken, nor of no pet.
  const auto pet = ChosenPet();
  if (!capturedImage || !pet) co_return;
  // The stamp uses server time, while the fallback picture name below uses the device's UTC clock.
  const Bytes png = StampPNG(UploadStamp(GetSession()->Player()->oid, PibbTime::Time()).View(),
                             capturedImage->ReadPixels().EncodePng(false));
  const String description = PictureName(fileName ? fileName->Text() : String(), Clock::UtcNow());
  const auto playerQuest = controller ? controller->GetPlayerQuest() : nullptr;
  const auto quest = controller ? controller->GetQuest() : nullptr;
  // The size of the stamped file, against which progress is measured: 50,000 sent of 200,000 fills
  // a quarter of the bar.
  const auto length = static_cast<float>(png.size());
  const auto upload = GetSessionContext()
                          ->GetService<ShopServices>()
                          ->UploadPicture(description, png, playerQuest ? playerQuest->oid : PlxOID(),
                                          quest ? quest->oid : PlxOID(), pet->oid)
                          .Progress(this, [this, length](float sent) {
                            if (uploadBarFill) uploadBarFill->SetFill(sent / length);
                            SetShown(uploadBarHolder, true);
                          });
  const bool sent = co_await upload.Succeeds();
  // The booth can be closed during the upload; its parts must not be touched then.
  if (!Object()) co_return;
  SetShown(uploadBarHolder, false);
  if (!sent) {
    // A lack of funds gets its own message, because trying again later would not help as it might
    // with the other failures.
    const bool poor = upload.GetReason().IsCode(PlxUserAC::INSUFFICIENT_FUNDS);
    SystemMessageManager::DoSystemMessage(
        "System Error", poor ? "Insufficient funds!" : "Failed to upload the picture. Please retry later!", "Okay");
    co_return;
  }
  if (const auto messages = GetSessionContext()->GetService<MessageServices>()) messages->RefreshMessages();
}

// Adds to the count and rewrites the label; a negative number takes stickers off. Start calls it
// with 0 just to write the label for the first time.
void PhotoboothUI::StickerCountUpdate(int increment) {
  stickerCount += increment;
  if (stickerCountText) stickerCountText->SetText(fmt::format("Used: {}/{}", stickerCount, kMostStickers));
}

}  // namespace pelluna
