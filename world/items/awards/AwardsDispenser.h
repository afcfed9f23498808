#pragma once

#include <unordered_map>

#include "client/shell/assets/RequestQueue.h"
#include "client/shell/nodes/IQuestView.h"
#include "client/shell/widgets/CursorOver.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class IRuleInstanceService;
class HomeServices;
class PlxPlayerItem;
struct PlxOIDLongPair;
class PlayerQuestServices;
class PlxQuestAwardElement;
class QuestController;
class RawPicture;
struct RuledAssetSet;

/// Something in the world that hands out awards when it is clicked, as far as the server's "Harvest" rule allows: a
/// ripe plant in the home, or a quest's dispenser in a zone. It shows what it gives; a click sends the harvest, sends
/// copies of what came flying out, and opens the award window for what is marked to be shown.
class AwardsDispenser : public CursorOver, public IQuestView {
 public:
  using Awards = List<Ref<PlxQuestAwardElement>>;
  using AwardSets = List<Ref<RuledAssetSet>>;

  static constexpr const char* kTemplate = "UI/Controls/NpcShops/AwardsDispenser";
  static constexpr const char* kHarvestRule = "Harvest";
  static constexpr const char* kHarvest = "Do.Harvest";
  static constexpr const char* kSuperHarvest = "Do.SuperHarvest";
  /// Where a flying copy goes, in its own parent's space, and how long it takes.
  static constexpr Vector3 kFlightEnd{150, -20, -100};
  static constexpr float kFlightSeconds = 0.8f;

  static void Describe(Type<AwardsDispenser>& type);

  /// Whether the instance may be harvested now.
  static Promise<bool> CheckStatus(IRuleInstanceService& services, PlxOID instanceId, PlxOID templateId);
  /// The "Harvest" count of each instance.
  static Promise<List<Ref<PlxOIDLongPair>>> CheckStatus(IRuleInstanceService& services,
                                                        const List<PlxOID>& instanceIds);

  /// Binds it to an item placed in the home.
  void Initialize(const Ref<HomeServices>& services, const Ref<PlxPlayerItem>& instance, PlxOID templateId,
                  const Ref<PlxPlayerItem>& parentInstance);
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not for dispensers.
  Weak<QuestController> GetQuestController() const override;
  void SetParentInstance(const Ref<PlxPlayerItem>& value) { parentInstance = value; }

  Promise<> GetAwardImage();
  Promise<AwardSets> GetAwards(PlxOID awardsTemplateId);
  void ResolveAwards(PlxOID awardsTemplateId);
  Promise<> CheckQuestStatus();
  virtual void OnClick();
  virtual Promise<Awards> Dispense();

  PlxOID InstanceId() const { return instanceId; }

  /// Shared by all dispensers. The awards last as long as the program, the requests under way as long as the session.
  static RequestQueue<PlxOID, AwardSets>& RequestCache();
  static std::unordered_map<PlxOID, AwardSets>& AwardCache();

 protected:
  /// The rules of the binding: the home's for a placed item, the quest's for a quest. None while unbound.
  IRuleInstanceService* Services() const;

  Ref<HomeServices> homeServices;
  Ref<PlayerQuestServices> questServices;
  PlxOID instanceId;
  PlxOID templateId;
  Weak<QuestController> controller;

 private:
  Routine Resolve(PlxOID awardsTemplateId);
  void OnQuestStarted(List<Ref<class PlxSpawnedItem>>);
  void Fly(const Weak<SceneObject>& model, const Ref<PlxPlayerItem>& item);
  Promise<> FlyCopy(Weak<SceneObject> copy, Ref<PlxPlayerItem> item);

  Weak<RawPicture> image;
  Ref<PlxPlayerItem> instance;
  Ref<PlxPlayerItem> parentInstance;
};

}  // namespace pelluna
