#pragma once

#include "core/math/Random.h"
#include "engine/scene/Routine.h"
#include "world/quests/spawning/LocationDependentQuestController.h"

namespace pelluna {

struct InworldSettings;
class NavAgent;
class PlxPlayerQuestObject;
struct RuledObject;
class Template;

/// A quest that puts things into the places of its context path: items for the pet to collect or click, characters
/// that carry its steps, handlers of its events, or an object of its own. When they are put and taken away is the
/// timed and place-bound kinds' affair; what they are and where they go is decided here.
class InworldQuestController : public LocationDependentQuestController {
 public:
  static constexpr int kMostCandidates = 500;
  static constexpr int kCharacterType = 13;
  static constexpr int kItemType = 6;

  bool CanSpawn() const override;
  void SpawnItems() override;
  void UnSpawnItems() override;
  void RemoveSpawnedItem(const Weak<SceneObject>& item) override;

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  /// The settings, or defaults when the quest has none.
  const Ref<InworldSettings>& Settings() const { return inworldSettings; }
  const List<Weak<SceneObject>>& Placed() const { return placed; }
  int RemainingReplacements() const { return reminder; }

  /// Sets up the copies of the objectives whose expression holds the rule (without its "*"); yields how many were
  /// asked for.
  int Spawn(const List<Ref<RuledObject>>& objectives, const String& rule, int maxSpawn);
  /// Draws the place of the i-th of `total` copies, and for "FindByTag" the anchor that it chose, if any was free.
  Vector3 PositionItem(int i, int total, Weak<SceneObject>* anchor = nullptr);
  /// Up to `count` points that pass the surroundings test; none without a current pet.
  List<Vector3> GetValidSpawningPoints(int count);
  bool CheckSurroundings(Vector3 point, const Weak<NavAgent>& agent) const;
  /// The rotation of placed things.
  Quaternion PlacedRotation() const;

  /// Draws places and picks from lists; tests fix its seed.
  Random random;

 protected:
  Promise<> LoadSettings() override;
  virtual void OnQuestItemChanged(Ref<PlxPlayerQuestObject> object, int change);
  virtual void OnCompleted(Ref<PlxPlayerQuest> finished);

  /// Resolves the templates of the ids and places `count` copies of each, or hooks event handlers for those without
  /// a 3D object.
  virtual Promise<> SetupItems(int count, String expression, List<PlxOID> itemIds);
  void InstantiateAsset(PlxOID id, int count, const Ref<Template>& objectTemplate);
  Weak<SceneObject> InstantiateItem(const Ref<Template>& objectTemplate, PlxOID itemId,
                                    std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {},
                                    const Weak<SceneObject>& parent = nullptr);
  void InstantiateEventHandler(PlxOID eventId, const String& expression);
  /// Places the quest's own object when no objective placed anything. The quest may sit in a view that hides, which
  /// ends its routines: the placement is kept until it is done, and goes on when the quest shows.
  void PlaceQuestObject();
  Routine InstantiateQuestObject();
  Weak<SceneObject> InstantiateNpc(const Ref<Template>& objectTemplate, Vector3 position, Quaternion rotation);
  Routine WaitForCurrentAvatar();
  static bool HasCurrentAvatar();
  void PlaceAtValidPoints(PlxOID id, int count, const Ref<Template>& objectTemplate, Quaternion rotation);
  /// Places the copies of an item once the pet has landed, and a character's marker once the character is there.
  /// The quest may sit in a view that hides, which ends its routines: what is still awaited is looked for again
  /// when it shows.
  void Await(PlxOID id, int count, const Ref<Template>& objectTemplate, Quaternion rotation);
  /// Whether the character is in the scene, and if so marks it.
  bool MarkNpc(PlxOID id);
  /// Opens a view of the quest's settings, bound to this quest.
  void OpenView(const String& path);

  Ref<InworldSettings> inworldSettings;
  List<Weak<SceneObject>> placed = List<Weak<SceneObject>>::Create();
  int reminder = 0;
  int toSpawn = 0;

 private:
  Promise<> SpawnObjectives();
  /// Takes everything away once the spawn rule allows no more.
  Promise<> StopWhenSpent();
  void SubscribeToItems(bool subscribe);

  struct Awaited {
    PlxOID id;
    int count = 0;
    Ref<Template> objectTemplate;
    Quaternion rotation;
  };
  void AwaitOnceActive();
  Routine PlaceAwaited();
  std::vector<Awaited> awaited;
  RoutineHandle awaiting;

  void PlaceQuestObjectOnceActive();
  bool questObjectAwaited = false;
  RoutineHandle placingQuestObject;
};

}  // namespace pelluna
