#pragma once

#include "core/async/Promise.h"
#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class IHHEStats;
class IPetBehaviour;
class OutfitController;
class PlxOID;
class PlxAsset;
class PlxAvatar;
class PlxPlayerAvatar;
class PlxPlayerItem;
class Template;

/// The base of every view of a pet: the steps that turn a pet's record into a model, which a subclass strings together
/// in CreateAvatar. Set PlayerAvatar, the id and the parent controller (an IPlayerController) before it starts.
class BaseAvatarController : public BaseController {
 public:
  /// The life stages. Their names are the groups of a species' models.
  PELLUNA_ENUM(AvatarState, Adult, Child, Baby);

  /// Where a model waits while it loads.
  Vector3 loadingOffset{-100, -100, -100};
  Ref<PlxPlayerAvatar> PlayerAvatar;
  Ref<IHHEStats> StatsService;
  /// Whether the pet is another player's.
  bool IsSyncPlayer = false;

  /// The model, and the behaviour that drives it.
  Weak<SceneObject> avatar;
  Weak<IPetBehaviour> controller;
  Weak<OutfitController> outfitController;

  Event<> OnInstantiateAvatarCompleteEvent;
  Event<> OnAvatarDestroyEvent;
  Event<> OnAvatarOutfitLoadedEvent;

  /// None when the species has no model for that life stage.
  static Ref<PlxAsset> GetAvatarAssetByState(const Ref<PlxAvatar>& species, int state);

  virtual bool DisplayDaycareSign() const { return true; }
  virtual void CreateAvatar() {}
  virtual void OnInstantiateAvatarComplete() { OnInstantiateAvatarCompleteEvent.Raise(); }
  /// `source` is the player or property that noticed the change.
  virtual void OnPlayerAvatarStateChange(int oldState, int newState, PlxOID source);
  virtual Promise<> DressAvatarWithItem(Ref<PlxPlayerItem> playerItem, bool updated) { return Promise<>::Resolved(); }
  virtual void OnAvatarOutfitLoaded() { OnAvatarOutfitLoadedEvent.Raise(); }
  virtual void OnOutfitChanged() {}
  virtual void OnAvatarDestroy() { OnAvatarDestroyEvent.Raise(); }

  void GetServices();
  /// Yields the new model, or the present one (perhaps none) when the download fails. Without `removeOld` the new
  /// model is built beside the present one, for growing up.
  Promise<Weak<SceneObject>> InstantiateAvatar(int state, bool removeOld);
  /// The keys are "Ortho", "Baby" and "UI". Yields whether the set was applied; the default target is `avatar`.
  Promise<bool> LoadAvatarAnimations(String animationTypeKey, Weak<SceneObject> newAvatar = nullptr);
  void LoadEatingController();
  Promise<> LoadAvatarOutfit();
  Promise<> CreateAvatarSkin(const Weak<IPetBehaviour>& behaviour);
  /// Shows what the pet has on apart from its outfit. Yields whether all of it worked.
  Promise<bool> DressAvatar();
  /// Asks the server for the next life stage. The model follows when the record changes.
  Promise<> GrowAvatar();
  /// Gives the downloads back to the cache.
  void DeallocateAvatar();

  void Start() override;
  void OnDestroy() override;

 protected:
  /// Keeps a download until the end. False if that has come already.
  bool Hold(const PlxAsset& asset);
  /// Makes the model one that stands still inside the interface, with its clothes and the "UI" animations. Yields
  /// whether those were applied.
  Promise<bool> ShowInInterface();

 private:
  Weak<SceneObject> UsePlaceholder();
  Weak<SceneObject> RemoveModel();
  void ReplaceModel(const Ref<Template>& model);
  /// The model to build of the downloaded one: the same, unless a view needs another behaviour on it.
  virtual Ref<Template> ModelFor(const Ref<Template>& downloaded) { return downloaded; }
  Promise<Weak<SceneObject>> BuildBeside(Ref<Template> model);

  /// The delivery ids of the models and animation sets in use.
  List<String> heldDownloads;
};

}  // namespace pelluna
