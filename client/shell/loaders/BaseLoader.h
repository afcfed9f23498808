#pragma once

#include "client/shell/places/LandingActionData.h"
#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class LoadingScreenManager;
class PlxAssetContainer;

/// Carries out one change of place behind the loading screen, and then destroys itself. Add a loader to the session
/// root's object and set it up in the same frame.
class BaseLoader : public Component {
 public:
  static void Describe(Type<BaseLoader>& type);
  /// Adds a loader to the session root.
  template <class Loader>
  static Weak<Loader> Add() {
    return SessionRootObject()->AddComponent<Loader>();
  }
  /// The object tagged "MainCanvas", else the one named "Canvas".
  static Weak<SceneObject> MainCanvas();
  /// Instantiates those of the templates that exist, in order. Does nothing without a parent.
  static void LoadCanvasComponents(const List<String>& paths, const Weak<SceneObject>& parent = MainCanvas());

  /// Tells the player that a place could not be entered, and calls back when the message is closed.
  static void TellOfFailure(const CallbackDelegate<bool>& onClosed = {});
  /// The same, and logs out of the session that it tells of once the message is closed, unless that session has
  /// gone in the meantime.
  static void TellOfFailureAndLogOut(const Weak<SessionContext>& session);

  void AddLandingAction(const LandingActionData& action) { landingActionsData.Add(action); }
  /// Makes this load the way back from one that failed: should it fail too, the way leads to the login screen.
  void MarkAsWayBack() { isWayBack = true; }
  bool IsWayBack() const { return isWayBack; }

  void OnCreate() override;

  /// Called with true when the place's root has been made.
  CallbackDelegate<bool> onSceneLoaded;

 protected:
  /// Puts up the loading screen, fades the sound out and reports the place that is being left.
  void ShowLoadingScreen();
  /// Downloads and loads a place's scenes, the one whose name has "Base" first. The load goes on with AfterLoad when
  /// the loading screen has seen them arrive, or else with OnLoadFailed.
  Promise<> LoadScenes(Ref<PlxAssetContainer> place);
  /// The same for a built-in scene.
  Promise<> LoadLocalScene(String name);

  virtual void FadeOutSounds();
  /// What the new place waits for once its scenes are downloaded and before they replace the old ones; none by
  /// default.
  virtual Promise<> BeforeScenes() { return nullptr; }
  /// Builds the new place's root. The base fades the sound back in and adds the interface templates.
  virtual Promise<> AfterLoad(List<String> postLoadComponents);
  /// Says that the place could not be entered, ends this loader, and takes the player back.
  void OnLoadFailed();
  /// Whether the place that was being left can be played on as it stands.
  virtual bool CanStay() const;
  void ClearUIStack();
  /// Resumes the place that was being left.
  virtual void Stay();
  Weak<SessionManager> Session() const;

  Weak<SessionContext> sessionContext;
  Weak<LoadingScreenManager> loadingComponent;
  List<LandingActionData> landingActionsData;
  /// Where the player was when the load began: the zone's template, if any, and its instance or the home's owner.
  PlxOID originZone;
  PlxOID originInstance;
  bool hasReplacedScenes = false;
  /// Whether the HUD stack is emptied as the old scenes go.
  bool clearsUIStack = false;

 private:
  static Weak<SceneObject> SessionRootObject();
  void BeginScene(const String& name);
  Promise<> LoadScene(String name, bool additive);
  void PreloadCompleted();
  Promise<> Finish();
  void GoBack();

  /// A loader that is itself the way back has nowhere left to go but the login screen.
  bool isWayBack = false;
  bool isFinishing = false;
};

}  // namespace pelluna
