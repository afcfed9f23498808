#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "client/shell/nodes/NodeController.h"
#include "world/quests/seasons/SeasonQuestController.h"

namespace pelluna {

class Label;
class ParentQuestController;
class PlxPlayerQuestObject;
class RawPicture;
class ToggleGroup;

/// The season's dialog: its ladder of levels with the points and the pass, and its episodes as tabs with their tasks.
class SeasonDetailsController : public NodeController, public IQuestView {
 public:
  static constexpr const char* kTab = "UI/Controls/Seasons/SeasonSubcategory";
  static constexpr const char* kRow = "UI/Controls/Seasons/SeasonProgressPanel";
  static constexpr const char* kTask = "UI/Controls/Seasons/SeasonTask";

  static void Describe(Type<SeasonDetailsController>& type);
  /// A template named by the server's text, or none when the text could lead out of the built-in templates.
  static String TemplateFromServer(const String& text);
  /// Where the ladder scrolls to, so that the latest achieved levels show.
  static int ScrollIndex(int achieved) { return achieved < 3 ? 0 : achieved - 2; }
  /// The time left in a season's window, none for a window without an end; a season past its end has none left.
  static String TimeLeftText(const List<DateTime>& window, DateTime now);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return questController; }
  void OnDisplayInstructions();
  void OnProgress(bool on);
  void OnTask(bool on);
  void UpdatePreview(const Weak<ParentQuestController>& episode);

  void OnDestroy() override;

 private:
  void FillTabs();
  Promise<> FillTimeFrame();
  Promise<> FillProgress();
  void OnQuestItem(Ref<PlxPlayerQuestObject> questItem, int quantity);
  void SetPass(bool hasPass);
  void SetPoints(int points);
  void BuildRows();
  Promise<> ShowTasks(Weak<ParentQuestController> episode);

  Weak<ToggleGroup> toggleGroup;
  Weak<SceneObject> previewContent;
  Weak<SceneObject> progressContent;
  Weak<Label> description;
  Weak<Label> reminder;
  Weak<Label> currentPoints;
  Weak<Label> nextLevelPoints;
  Weak<Label> lockText;
  Weak<SceneObject> progress;
  Weak<SceneObject> tasks;
  Weak<SceneObject> lockObject;
  Weak<RawPicture> ad;
  Weak<SceneObject> passOff;
  Weak<SceneObject> passOn;
  Weak<SeasonQuestController> questController;
  Weak<QuestController> previewController;
  bool purchased = false;
};

}  // namespace pelluna
