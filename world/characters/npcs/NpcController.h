#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class InteractiveObject;
class NavAgent;
class NpcContentController;
class NPCServices;
class PlxAsset;
class PlxNPC;
class PlxPlayerQuest;
class PlxPoint;
class PlxScript;
struct PlxStore;
struct NPCEventSetting;

/// Brings one non-player character to life: its walks, its stores, its quests, and the prize for catching it.
class NpcController : public BaseController, public IQuestView {
 public:
  static void Describe(Type<NpcController>& type);

  /// Where a script's point is in a point set, whose children are groups of points. Zero for one that it lacks.
  static Vector3 PositionOf(const PlxPoint& point, const Weak<SceneObject>& pointSet);

  /// With a tag the character gets the equipment of that name in place of quests.
  void Initialize(const Ref<PlxNPC>& record, const String& tag);
  /// For a character that a quest has brought.
  void Initialize(const Weak<QuestController>& parent, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;
  void UpdateState(const Ref<PlxPlayerQuest>& playerQuest);

  /// Runs the script as soon as the point set is there.
  void SetScript(const Ref<PlxScript>& script);
  /// None before the first script.
  const Weak<NavAgent>& Agent() const { return agent; }

  /// The player's pet has reached the character.
  void OnTargetReachedSendEvent();
  void CompletedMessage() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Ref<NPCServices> Services() const;
  Promise<> LoadPointSet(Ref<PlxAsset> asset);
  Promise<> ShowStores();
  Promise<> ShowStore(Ref<PlxStore> store);
  Routine FollowScript(Ref<PlxScript> script);
  void AppearAt(Vector3 position);
  /// Calls off a walk of the pet to it, when it goes elsewhere.
  void WalkTo(Vector3 target);
  void OnClicked();
  void OnStop();
  Promise<> ClaimAwards();

  Ref<PlxNPC> npc;
  Ref<PlxScript> cachedScript;
  Ref<NPCEventSetting> settings;
  /// The first move puts the character in place instead of walking it there.
  bool firstTime = true;
  /// Where the character stood when the pet was last sent to it.
  Vector3 tappedAt;
  RoutineHandle movementRoutine;
  Weak<SceneObject> npcSpawnPoints;
  Weak<InteractiveObject> interactive;
  Weak<NpcContentController> contentController;
  Weak<QuestController> questController;
  Weak<NavAgent> agent;
};

}  // namespace pelluna
