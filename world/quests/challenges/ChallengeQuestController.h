#pragma once

#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

struct ChallengeSettings;

/// A quest of several steps, with a window of its own. A new challenge may open that window by itself once its steps
/// are in.
class ChallengeQuestController : public ParentQuestController {
 public:
  static constexpr const char* kStepListResource = "UI/Controls/ChallengeStep";
  static constexpr const char* kDetailsResource = "UI/Controls/ChallengeDetails";

  /// A template path from the settings when it names one of the resources, else the default.
  static String TemplateOr(const String& path, const String& fallback);
  /// The settings, or the defaults of a challenge without any.
  Ref<ChallengeSettings> Settings() const;
  /// The template of a step's row.
  virtual String ChallengeStepListResource() const;
  /// The template of the window.
  virtual String ChallengeDetails() const;

  /// Opens the window.
  void LoadDetails() { LoadChildrenDetails(); }
  virtual void LoadChildrenDetails();
  /// Fills a window that has just been made for this challenge.
  void OnLoadChildren(Weak<SceneObject> root);

  bool ChildrenRetrieveUnlocked() const override { return true; }
  void Start() override;

 protected:
  Promise<> LoadSettings() override;

 private:
  void ChallengeQuestController_OnChildrenLoaded(List<Weak<SceneObject>> children);
};

}  // namespace pelluna
