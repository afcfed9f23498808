#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/object/Event.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/pets/PetMood.h"

namespace pelluna {

class AvatarAccent;
class BabyState;
template <class T>
class ICollectionManager;
class IOutfitCollection;
class PlxAvatar;
class PlxAvatarAccent;
struct PlxOIDIntPair;
class PlxPlayerAvatarOutfit;
class PlxPlayerItem;
class SceneObject;

/// A pet that a player owns, with its clothes, outfits, skills and daycare state.
class PlxPlayerAvatar : public PlxZqObject {
 public:
  /// The values are the object numbers of the skills' item templates.
  enum class SkillType { Speed = 9618029, Sewing = 9618030, Negotiating = 9618031, Mining = 9618032 };
  using Mood = PetMood;

  PlxOID avatarID;  ///< Its species.
  PlxOID playerID;
  PlxOID buildingID;  ///< The property where it is.
  String name;
  String bio;
  String gender;
  std::optional<DateTime> createTS;
  PlxOID playerAvatarOutfitId;  ///< Its current outfit.
  int16_t outfitNo = 0;
  int x = 0;
  int y = 0;
  int z = 0;
  String rotation;
  PlxOID parentID;  ///< What holds it: a crib, a stroller, a ride. None when it stands free.
  PlxOID parentTemplateID;
  int parentOrdinal = 0;
  std::optional<int64_t> playTime;
  std::optional<DateTime> lastPlay;
  std::optional<DateTime> birthDay;
  int16_t breed = 0;  ///< Its kindles.
  int16_t state = 0;  ///< Its life stage, PlxAvatar::STATE_ADULT and so on.
  int16_t rarity = 0;
  int16_t babyTasks = 0;
  int growthPoints = 0;
  bool bonusAvailable = false;
  List<Ref<PlxOIDIntPair>> skills;  ///< Skill ids and their points.
  int16_t kidTasks = 0;
  PlxOID accent01ID;
  PlxOID accent02ID;
  PlxOID accent03ID;
  PlxOID accent04ID;
  PlxOID accent05ID;
  PlxOID accent06ID;
  PlxOID accent07ID;
  PlxOID accent08ID;
  PlxOID accent09ID;
  PlxOID accent10ID;
  PlxOID playedByID;
  double generation = 0;
  PlxOID primaryParentID;
  PlxOID secondaryParentID;
  std::optional<int16_t> accent01Origin;
  std::optional<int16_t> accent02Origin;
  std::optional<int16_t> accent03Origin;
  std::optional<int16_t> accent04Origin;
  std::optional<int16_t> accent05Origin;
  std::optional<int16_t> accent06Origin;
  std::optional<int16_t> accent07Origin;
  std::optional<int16_t> accent08Origin;
  std::optional<int16_t> accent09Origin;
  std::optional<int16_t> accent10Origin;
  std::optional<int16_t> accent01Rarity;
  std::optional<int16_t> accent02Rarity;
  std::optional<int16_t> accent03Rarity;
  std::optional<int16_t> accent04Rarity;
  std::optional<int16_t> accent05Rarity;
  std::optional<int16_t> accent06Rarity;
  std::optional<int16_t> accent07Rarity;
  std::optional<int16_t> accent08Rarity;
  std::optional<int16_t> accent09Rarity;
  std::optional<int16_t> accent10Rarity;
  std::optional<int16_t> daycareType;
  std::optional<DateTime> daycareEndDate;
  PlxOID playerAvatarItemId;  ///< The parentID of a pet that rides this one.

  // Not on the wire.
  Ref<PlxAvatar> avatar;                     ///< The template of avatarID.
  List<Ref<PlxAvatarAccent>> avatarAccents;  ///< The templates of the accent ids.
  Ref<PlxPlayerAvatar> primaryParent;
  Ref<PlxPlayerAvatar> secondaryParent;

  Event<Ref<PlxPlayerItem>> OnAddClothing;
  Event<PlxOID> OnRemoveClothing;
  Event<Ref<PlxPlayerItem>> OnUpdateClothing;
  Event<Ref<PlxPlayerItem>, bool> OnTransferClothing;  ///< True when the item came, false when it went.
  Event<PlxOID, PlxOID> OnPlayerAvatarParentChanged;   ///< The old parentID and the old buildingID.

  // These carry the old value, the new value, and the id of the player or property that noticed the change.
  Event<int, int, PlxOID> OnPlayerAvatarStateChange;
  Event<int, int, PlxOID> OnPlayerAvatarBabyTasksChanged;
  Event<int, int, PlxOID> OnPlayerAvatarChildTasksChanged;
  Event<int, int, PlxOID> OnPlayerAvatarGrowthPointsChanged;
  Event<bool, bool, PlxOID> OnPlayerAvatarBonusAvailableChanged;
  Event<int, int, PlxOID> OnPlayerAvatarKindlesChanged;
  Event<int, int, PlxOID> OnPlayerAvatarDaycareTypeChanged;

  PlxPlayerAvatar() = default;
  explicit PlxPlayerAvatar(const Ref<PlxPlayerAvatar>& source) { PlxPlayerAvatar::Copy(source); }

  PlxOID Id() const { return oid; }
  const String& Name() const { return name; }
  PlxOID PlayerId() const { return playerID; }
  const Ref<PlxAvatar>& Avatar() const { return avatar; }

  /// Picks this pet's worn items and current outfit out of everything that its owner's pets wear.
  void Initialize(const List<Ref<PlxPlayerItem>>& clothing) { Initialize(clothing, playerID); }
  void Initialize(const List<Ref<PlxPlayerItem>>& clothing, PlxOID ownerId);
  /// Lets go of the clothes and the outfits.
  void Cleanup();

  void SetClothing(PlxOID playerAvatarId, List<Ref<PlxPlayerItem>> clothingItems);
  /// Loads the worn items on first use.
  Promise<List<Ref<PlxPlayerItem>>> GetClothes();
  /// None until the clothes have been given or asked for.
  List<Ref<PlxPlayerItem>> GetClothesImmediate() const;
  const Ref<ICollectionManager<PlxPlayerItem>>& GetClothesContainer() const { return clothes; }
  /// Dresses the pet in an item of another collection. Rejects an item that fits no slot.
  Promise<Ref<PlxPlayerItem>> TransferAvatarClothing(Ref<ICollectionManager<PlxPlayerItem>> source,
                                                     Ref<PlxPlayerItem> playerItem,
                                                     Weak<SceneObject> transferred = nullptr);
  Promise<bool> DressAvatar(Ref<PlxPlayerItem> playerItem, PlxOID slotId);
  Promise<bool> UndressAvatar(Ref<PlxPlayerItem> playerItem);
  Promise<Ref<PlxPlayerItem>> UpdateAvatarItem(Ref<PlxPlayerItem> newPlayerItem,
                                               Weak<SceneObject> transferred = nullptr);
  void AddClothing(Ref<PlxPlayerItem> clothingItem) { OnAddClothing.Raise(clothingItem); }
  void RemoveClothing(PlxOID clothingItemId) { OnRemoveClothing.Raise(clothingItemId); }

  void SetOutfit(Ref<PlxPlayerAvatarOutfit> outfit);
  /// Loads the saved outfits on first use.
  Promise<List<Ref<PlxPlayerAvatarOutfit>>> GetOutfits();
  /// The first saved outfit, which the server makes when there is none.
  Promise<Ref<PlxPlayerAvatarOutfit>> CreateOutfit();
  /// Chooses an outfit when none is current, and makes one unless the pet is another player's. May yield none.
  Promise<Ref<PlxPlayerAvatarOutfit>> GetCurrentOutfit(bool isSyncPlayer);
  /// The loaded outfit numbered 1, if any.
  Ref<PlxPlayerAvatarOutfit> GetCurrentOutfitImmediate() const;
  /// Yields whether the server agreed.
  Promise<bool> SetCurrentOutfit(Ref<PlxPlayerAvatarOutfit> outfit);

  /// Levels run from 0 to 5.
  int GetSkillLevel(SkillType skillType) const;
  static int GetSkillLevel(const Ref<PlxOIDIntPair>& skill);
  static int GetLevel(int skillPoints);
  /// How far the skill has come within its level; 1 at levels 0 and 5.
  static float GetSkillLevelProgress(const Ref<PlxOIDIntPair>& skill);
  float GetBonusLevel(SkillType skillType, bool minigameMode = false) const;

  /// Always ten entries, in slot order; none for an empty slot.
  List<PlxOID> GetAccentIds() const;
  /// Slots run from 1 to 10; any other gives 0.
  std::optional<int16_t> GetAccentOrigin(int slot) const;
  std::optional<int16_t> GetAccentRarity(int slot) const;
  List<Ref<AvatarAccent>> GetAccents() const;

  bool InDaycare() const { return daycareType.value_or(0) != 0; }
  /// Whether the last stay began on the current server day, or in the current hour for a tester.
  bool HasBeenInDaycare(DateTime serverTime, bool isQa) const;
  /// Made on first use.
  const Ref<BabyState>& GetBabyState();

  // The owning player and property compare a snapshot from before an update, and raise an event for each difference.
  void NotifyGrowthChanges(const PlxPlayerAvatar& before, PlxOID context);
  void NotifyKindlesChange(const PlxPlayerAvatar& before, PlxOID context);
  void NotifyParentChange(const PlxPlayerAvatar& before);
  void NotifyDaycareChange(const PlxPlayerAvatar& before, PlxOID context);

  /// Leaves the templates, the collections, playedByID and the parents' ids as they are.
  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;

 private:
  void ListenToClothes();
  void UpdateClothing(Ref<PlxPlayerItem> oldItem, Ref<PlxPlayerItem> newItem);
  void TransferClothing(Ref<PlxPlayerItem> item, bool toDestination);
  void ReleaseClothes();

  Ref<ICollectionManager<PlxPlayerItem>> clothes;
  Ref<IOutfitCollection> outfits;
  Ref<BabyState> babyState;
};

}  // namespace pelluna
