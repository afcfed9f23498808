#pragma once

#include "client/shell/nodes/NodeController.h"
#include "client/shell/places/LandingActionData.h"
#include "core/async/Promise.h"
#include "protocol/model/collections/ICollectionManager.h"

namespace pelluna {

class BaseLandingAction;
class LoadingScreenManager;
class NPCServices;
class PlxAssetContainer;
class PlxNPC;
struct PlxOIDIntPair;
struct SceneSettings;

/// The root of a loaded place, made by its loader. It reads the place's settings and calls OnStart, from which the
/// subclass sooner or later calls OnEndLoading to bring in the characters, the player and the interface.
class SceneController : public NodeController {
 public:
  /// None until they are loaded; the defaults when the place has none.
  const Ref<SceneSettings>& Settings() const { return settings; }

  /// Makes the place's characters anew.
  void RefreshNpcs();
  Promise<> LoadNpcs(PlxOID zoneTemplateId);
  /// Instantiates interface templates under `parent`, or else under the main canvas.
  void LoadCanvasComponents(const List<String>& paths, const Weak<SceneObject>& parent = nullptr);
  /// Starts the music and the ambience among the place's assets.
  void LoadBackgroundMusic();
  void DestroyLandingActions();

  virtual void OnEndLoading(PlxOID locationId, PlxOID locationTemplateId, PlxOID yardId, Vector3 landingPosition,
                            Quaternion landingRotation, Ref<PlxOIDIntPair> landingParent, PlxOID landingParentId);

  void Start() override;
  void OnDestroy() override;

  /// The template whose assets are the place's settings and sounds.
  Ref<PlxAssetContainer> assetContainer;
  // Handed over by the loader.
  Weak<LoadingScreenManager> loadingScreenManager;
  CallbackDelegate<> toExecute;
  List<LandingActionData> landingActionsData;
  /// The zone that the player came from, if any.
  PlxOID originZone;
  /// The place was itself the way back from a failed move.
  bool isWayBack = false;

 protected:
  virtual void OnStart() = 0;
  /// Runs `toExecute` and then the landing actions.
  virtual void LoadingDone();
  /// Leaves a place that the pet could not enter: for the zone that the player came from, or else for home.
  virtual void GoBack();

  Promise<> LoadSettings();
  void CreateRoot();
  void LoadPostEffects();
  void StartPlayerInstances(PlxOID locationId, PlxOID yardId, Vector3 landingPosition, Quaternion landingRotation,
                            Ref<PlxOIDIntPair> landingParent, PlxOID landingParentId);

  Ref<SceneSettings> settings;

 private:
  Promise<> InstantiateNPCs(const List<Ref<PlxNPC>>& npcs, PlxOID id);
  void OnAddNewNPC(Ref<PlxNPC> npc, AddContext context);
  void OnRemoveNPC(Ref<PlxNPC> npc);
  void ActivatePortrait();
  void FilterDock();
  void SetActiveChatBar();
  void SetDefaultDockState();
  void UpdateCameraMode();
  Weak<BaseLandingAction> InstantiateLandingAction(const LandingActionData& data);
  /// The server would not let the pet in: the loading screen goes, the player is told, and taken back.
  void OnLandingRefused();

  Ref<NPCServices> services;
  /// Whether this place follows the characters that its service adds and removes.
  bool listensToNpcs = false;
  Weak<SceneObject> npcInstancesRoot;
  List<Weak<BaseLandingAction>> landingActionObjects;
};

}  // namespace pelluna
