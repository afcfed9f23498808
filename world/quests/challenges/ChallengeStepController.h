#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class Button;
struct Destination;
class Image;
class Label;
class PlxAsset;
class PlxPlayerQuest;
class PlxRuleProperty;
class PlxSpawnedItem;
class RawPicture;

/// One step's row in a challenge's window: what to do, how far the player has come, and the ways to get there or to
/// pay for the rest.
class ChallengeStepController : public BaseController, public IQuestView {
 public:
  using AwardList = List<Ref<PlxQuestAwardElement>>;

  /// The rule type and evaluation order of a step's counted objectives.
  static constexpr int kCountedRules = 999;
  static constexpr const char* kSkipExpression = "Purchase";
  static constexpr const char* kExcludeDisplay = "@ExcludeDisplay";
  static constexpr const char* kSkipDialog = "UI/Controls/PayToWin";

  static void Describe(Type<ChallengeStepController>& type);

  /// What finishing the rest costs: the discounted price of the units left, rounded half to even.
  static int32_t SkipPrice(float pointsPerUnit, int discountPercent, int64_t unitsLeft);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return questController; }

  void SetCompleted(bool isCompleted);
  void SetUnlocked(bool started);
  void SetImage(const Ref<PlxAsset>& imageAsset);
  void UpdateGoButton();
  void Select(bool selected);

  void OnSkip();
  void OnGo();
  void OnTutorial();
  void OnSelection();
  void OnSkipAccepted();
  void OnSkipRejected();

  int64_t TotalAmount() const { return totalAmount; }
  int64_t CurrentAmount() const { return currentAmount; }
  PlxOID CollectibleId() const { return collectibleId; }

  void OnDestroy() override;

 private:
  void Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>> spawned);
  void Controller_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void ShowProgress(const Ref<PlxRuleProperty>& info);
  void ShowDescription(int unitsLeft);
  void Travel(bool tutorial);

  Weak<Label> description;
  Weak<Label> help;
  Weak<RawPicture> image;
  Weak<Label> count;
  Weak<Label> total;
  Weak<Image> completed;
  Weak<Button> skip;
  Weak<SceneObject> go;
  Weak<SceneObject> notActivePanel;
  Weak<Image> meter;
  Weak<SceneObject> selection;

  Weak<QuestController> questController;
  int64_t totalAmount = 0;
  int64_t currentAmount = 0;
  PlxOID collectibleId;
  List<Ref<Destination>> destinations = List<Ref<Destination>>::Create();
  /// The description with its keywords filled in, before the quantity is.
  String descriptionText;
};

}  // namespace pelluna
