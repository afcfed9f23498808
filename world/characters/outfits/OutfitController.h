#pragma once

#include <string>
#include <unordered_map>

#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

struct AddContext;
class PlxAsset;
class PlxItem;
class PlxPlayerAvatarOutfit;
class PlxPlayerItem;
class SkinnedMeshRenderer;
class SlotController;
class Template;

/// Keeps a pet's model dressed in its outfit, and takes clothing that is dropped on the pet. With `persist` a change
/// is stored on the server; without, it shows on this model only.
class OutfitController : public DropTarget {
 public:
  using Items = List<Ref<PlxPlayerItem>>;

  /// The names of the slots' containers on a model.
  PELLUNA_ENUM(BodySlots, Geo_Ear_L = 1, Geo_Ear_R, Geo_Eyes, Geo_Foot_BL, Geo_Foot_BR, Geo_Foot_FL, Geo_Foot_FR,
               Geo_Head, Geo_Hip, Geo_Leg_BL, Geo_Leg_BR, Geo_Shoulder_FL, Geo_Shoulder_FR, Geo_Tail, Geo_Teeth,
               Geo_Thigh_BL, Geo_Thigh_BR, Geo_Torso, Geo_Wrist_FL, Geo_Wrist_FR, Geo_Back, Geo_Neck, Geo_Hair,
               Effects = 99);

  /// After the model has followed a change of the outfit.
  Event<> onOutfitChanged;

  /// Dresses the model. `scaled` switches the swaying of cloth off. Never rejects.
  Promise<> Init(String playerAvatarParameters, Ref<PlxPlayerAvatarOutfit> shownOutfit, bool scaled = false);
  /// Puts the stored outfit back after a preview.
  Promise<> RefreshAvatarOutfit();
  Promise<> DressOutfitItems(Items items);
  /// Takes off whatever is in the way.
  Promise<> AddClothingItem(Ref<PlxPlayerItem> playerItem, bool persist);
  Promise<bool> RemoveClothingItem(Items items, bool persist);

  /// Shows an item that the player need not own, as soon as the outfit is on.
  void PreviewClothingItem(const Ref<PlxItem>& item);
  /// What stands for a previewed template. Remove one to end the preview.
  static Ref<PlxPlayerItem> PreviewItemOf(const Ref<PlxItem>& item);
  bool IsSlotForPreview(PlxOID slotId);

  Weak<SlotController> GetSlotByOrdinal(int ordinal) const;
  /// Makes the container if the model lacks it.
  Weak<SceneObject> GetSlotContainerByOrdinal(int ordinal);
  /// Hangs a copy of a garment on the pet, without telling the slot. None without a garment.
  Weak<SceneObject> InstantiateClothingItem(const Ref<Template>& garment, const Weak<SlotController>& slot);

  List<String> RequiredItemCategories() override { return {"Clothing", "Effects"}; }
  Promise<bool> OnDrop(Items playerItems, int index, Vector3 point, Quaternion rotation) override;

  /// The model stays on its own layer.
  void OnCreate() override {}
  void OnEnable() override { isStarted = true; }

 private:
  void MapBones();
  void MapSlots();
  bool IsWorn(const PlxPlayerItem& playerItem) const;
  Items GatherSlotsItemsFor(const PlxPlayerItem& playerItem) const;
  Promise<> ShowItem(Ref<PlxPlayerItem> playerItem, bool persist);
  Promise<> TakeOff(Ref<PlxPlayerItem> playerItem, bool persist);
  void BlockSlots(const List<int>& ordinals, const Ref<PlxPlayerItem>& playerItem);
  Promise<> DownloadAndAttachClothing(Weak<SlotController> slot, Ref<PlxPlayerItem> playerItem, bool persist);
  Ref<PlxAsset> ModelOf(const PlxItem& item) const;
  Weak<SceneObject> HeadPlaceFor(int ordinal) const;
  void BindToSkeleton(SkinnedMeshRenderer& mesh);
  void DropOwnSkeleton(const SceneObject& garment);
  void ShowHideBodySlot(int part, bool show);
  Routine ShowPreview(Ref<PlxItem> item);
  void OnAddClothingItem(Ref<PlxPlayerItem> playerItem, const AddContext&);
  void OnRemoveClothingItem(Ref<PlxPlayerItem> playerItem);

  Ref<PlxPlayerAvatarOutfit> outfit;
  /// The kind of body, which picks one of a garment's models.
  String clothingType;
  bool isScaled = false;
  bool isStarted = false;
  bool outfitReady = false;
  Ref<PlxItem> previewClothingItem;
  /// By lower-case name.
  std::unordered_map<std::string, Weak<SceneObject>> boneMap;
  OrderedMap<int, Weak<SlotController>> slots;
  Weak<SceneObject> bonesRoot;
  Weak<SceneObject> bodyBlendShapes;
  Weak<SceneObject> headClothingSlot;
};

}  // namespace pelluna
