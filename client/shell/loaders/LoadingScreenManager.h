#pragma once

#include <vector>

#include "core/collections/List.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Image;
class Label;
class PlxAssetContainer;
class RawPicture;
class Texture;

/// Covers the display while a place loads. It has an entry for each scene (pre-load) and for each thing that is built
/// afterwards (post-load), and fades out and destroys itself when all are done. Reports for other names are ignored.
class LoadingScreenManager final : public BaseController {
 public:
  // The groups of entries, which are also shown.
  static constexpr const char* kLoadingPets = "Loading Pets";
  static constexpr const char* kLoadingYards = "Loading Yards";
  static constexpr const char* kLoadingScene = "Loading Scene";
  static constexpr const char* kLoadingComplete = "Loading Done";
  static constexpr const char* kLoadingMainCharacter = "Loading Main Character";
  /// The entry of the player's own pet.
  static constexpr const char* kMainCharacter = "main";
  // Channels of NotificationService<bool>: the bar is full; the screen is gone.
  static constexpr const char* kPreloadScreenCompleted = "PreloadScreenCompleted";
  static constexpr const char* kLoadingScreenFinished = "LoadingScreenFinished";

  static void Describe(Type<LoadingScreenManager>& type);
  /// None unless a loading screen is up.
  static Weak<LoadingScreenManager> Current();

  void InitPreLoadProgress(const String& resName, const String& groupName);
  void InitPostLoadProgress(const String& resName, const String& groupName);
  void DownloadAssetProgress(const String& resName, float downloadProgress, bool slow);
  /// How far a downloaded scene has been brought into the world.
  void UpdateProgress(const String& resName, float progressAmount);
  void UpdatePostLoad(const String& resName);
  /// Whether there are scenes and all are in. The objects above are then sent "PreloadCompleted", once.
  bool IsPreloaded() const;

  /// The screen stays, faded out, while it has a blocker. Throws InvalidOperationError for a tag that it has already.
  void AddProgressBlocker(const String& tag);
  void RemoveProgressBlocker(const String& tag) { progressEndBlocker.Remove(tag); }

  void FadeIn();
  void FadeOut();
  /// Shows the screen at once instead of fading it in: for a load that takes over from another one, whose screen was
  /// up already.
  void SkipFadeIn() { fadesIn = false; }
  /// Fades in over this picture of the place that is being left rather than from the overlay's colour, so that no
  /// plain frame comes between the place and the screen.
  void FadeInFrom(const Ref<Texture>& placeLeft) { lastFrame = placeLeft; }
  void ShowLoadingVisuals();
  void ShowCompletionVisuals();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Progress {
    String resourceName;
    String groupName;
    bool postLoad = false;
    float download = 0;
    float upload = 0;
    bool instantiated = false;
  };

  /// The entry of that name, if any; finding one counts as a report.
  Progress* Report(const String& resName);
  bool HasBeenQuiet() const;
  float OverallProgress() const;
  void MoveBar();
  void PickTip();
  void ShowAnnouncement(const Ref<PlxAssetContainer>& announcement);
  Routine FollowProgress();

  float waitOnLoadEnd = 0.5f;
  float fadeDuration = 0.5f;
  Weak<SceneObject> loadingIcon;
  Weak<SceneObject> loadingDoneIcon;
  Weak<Label> loadingText;
  Weak<Image> progressBar;
  Weak<Image> fadeOverlay;
  /// Shows the place that is being left while the screen fades in over it.
  Weak<RawPicture> placeLeft;
  Weak<Label> loadingTips;
  Weak<RawPicture> dynamicImage;

  /// The bar moves in hundredths.
  int barSteps = 0;
  float lastReportTime = 0;
  float shownAt = 0;
  bool isSlow = false;
  bool fadesIn = true;
  Ref<Texture> lastFrame;
  std::vector<Progress> progressCounter;
  List<String> progressEndBlocker;
};

}  // namespace pelluna
