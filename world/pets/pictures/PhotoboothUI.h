#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/time/DateTime.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/pets/panels/PetPresentationArea.h"

namespace pelluna {

class Image;
class InputField;
class Label;
class Camera;
class PhotoBoothCameraController;
class PlxItemCategory;
class PlxPlayerQuestObject;
class QuestController;
class RawPicture;
class Slider;
class StickerPlacementPanel;
class Texture;
class Toggle;
class ToggleGroup;

/// The photo booth: the player poses a pet in the studio, picks a background and a frame from the booth's quest
/// items, adds stickers, takes the picture and saves it to the gallery, which the quest hears of.
class PhotoboothUI : public PetPresentationArea, public IQuestView {
 public:
  using Self = PhotoboothUI;
  using QuestObject = Ref<PlxPlayerQuestObject>;
  static constexpr int kStudioSize = 1000;
  static constexpr int kMostStickers = 8;
  static constexpr const char* kUploadHelp = "UI/Controls/NFTHelp";
  static constexpr PlxOID kBackgroundCategory{4, 5, 0, 9543704};
  static constexpr PlxOID kFrameCategory{4, 5, 0, 9543705};

  static void Describe(Type<PhotoboothUI>& type);

  /// What a saved picture is called: the typed name, or "pelluna_" and the seconds since 1970 for one of a letter.
  static String PictureName(const String& typed, DateTime now);
  /// "Baby", "Kid" or "Adult".
  static String StageName(int state);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return controller; }

  void SetQuestItems(List<QuestObject> items);
  void ItemSelected(QuestObject item);
  void PopulatePanel(PlxOID categoryId, QuestObject currentSelection);
  static bool HasCategoryByID(PlxOID categoryId, const List<Ref<PlxItemCategory>>& categories);
  static void ClearObjectsChildren(const Weak<SceneObject>& objectToClean);

  void PetClickedOnInList(Weak<MyPetsAvatarController> pet) override;
  void OnToggleName(bool isShowingName);
  void OnToggleRarity(bool isShowingRarity);
  void OnRotationUpdated(float value);
  void OnCameraViewButton();
  void OnMoodButtonClicked(String mood);
  void OnStanceButtonClicked(String stance);
  void OnBgGroupSelected(bool flag);
  void OnFrameGroupSelected(bool flag);
  void OnStickerTabSelected(bool flag);
  void OnPoseTabSelected(bool flag);

  void TakePicture();
  static Ref<Texture> ToTexture2D(const Ref<RenderTarget>& target);
  /// The save button.
  void SavePicture();
  /// The upload button: asks first, then sends the picture, stamped as the player's.
  void SendZVR5();
  /// The stamp's text: "Source", a zero byte, and the player's id and the server's time, encrypted.
  static String UploadStamp(PlxOID player, DateTime serverTime);
  void StickerCountUpdate(int increment);

  const Weak<PhotoBoothCameraController>& PhotoboothCamera() const { return photoboothCamera; }
  int StickerCount() const { return stickerCount; }
  const QuestObject& CurrentBackground() const { return currentBG; }
  const QuestObject& CurrentFrame() const { return currentFrame; }
  const Ref<Texture>& CapturedImage() const { return capturedImage; }

  void Start() override;
  void PhysicsStep() override;

 private:
  /// The studio's camera draws, and the photo shows what it drew.
  void ShowStudio();
  List<QuestObject> ItemsOf(PlxOID categoryId) const;
  Ref<PlxPlayerAvatar> ChosenPet() const;
  void SendUse(PlxOID item, List<String> attributes = {}) const;
  Promise<> TellQuest(List<PlxOID> used, PlxOID pet, String stage);
  Promise<> Upload();

  Weak<RawPicture> rarityIcon;
  Weak<Toggle> petNameToggle;
  Weak<Toggle> rarityToggle;
  Weak<Slider> rotationSlider;
  Weak<SceneObject> contentPanel;
  Ref<Template> itemTemplate;
  Weak<SceneObject> photoPreviewPanel;
  Weak<SceneObject> uploadBarHolder;
  Weak<Image> uploadBarFill;
  Weak<RawPicture> photoPreviewImage;
  Weak<ToggleGroup> toggleGroup;
  Weak<RawPicture> photoImage;
  Weak<InputField> fileName;
  Weak<SceneObject> poseContentObj;
  Weak<SceneObject> stickerContentObj;
  Weak<Label> stickerCountText;
  Weak<StickerPlacementPanel> stickerPlacementPanel;
  Weak<SceneObject> bustViewButtonIcon;
  Weak<SceneObject> bodyViewButtonIcon;

  int stickerCount = 0;
  Weak<Camera> photoCamera;
  QuestObject currentBG;
  QuestObject currentFrame;
  bool nameIsOn = true;
  bool iconIsOn = true;
  Weak<QuestController> controller;
  List<QuestObject> questItems;
  Ref<Texture> capturedImage;
  bool cameraIsRecording = false;
  PlxOID bgCategory;
  PlxOID frameCategory;
  Weak<PhotoBoothCameraController> photoboothCamera;
  bool isCamViewBust = false;
  bool stickerStripLoaded = false;
  bool hasStarted = false;
};

}  // namespace pelluna
