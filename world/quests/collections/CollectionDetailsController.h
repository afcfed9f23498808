#pragma once

#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class Button;
class Collection;
class CollectionQuestController;
class Image;
class Label;
class PlxPlayerItem;
class PlxPlayerQuest;
class PlxPlayerQuestObject;
class PlxSpawnedItem;
class RawPicture;
class RuledAsset;

/// A collection's window: what it is about, until when, its prizes and how far it has come. Here the player gives
/// items, asks friends, pays to finish, and redeems. A collection of collections shows a window for each instead.
class CollectionDetailsController : public BaseController {
 public:
  using AwardList = List<Ref<PlxQuestAwardElement>>;
  using QuestItems = List<Ref<PlxPlayerQuestObject>>;

  /// What the window adds each time it opens on a collection that counts visits.
  static constexpr PlxOID kOpeningContribution{4, 6, 0, 9267963};
  static constexpr int kMissingYear = 9999;
  static constexpr int kGaugeSteps = 20;
  static constexpr float kGaugeStepSeconds = 0.1f;
  static constexpr float kIconSeconds = 0.5f;
  static constexpr const char* kSkipDialog = "UI/Controls/PayToWinExtended";
  static constexpr const char* kContributionDialog = "UI/Controls/CommunityContribution";

  static void Describe(Type<CollectionDetailsController>& type);

  /// The English name of a month, 1 to 12.
  static String MonthName(int month);
  /// The price of one unit, and of `units`, each rounded up.
  static int32_t UnitPrice(float pointsPerUnit, int discountPercent);
  static int32_t RestPrice(float pointsPerUnit, int discountPercent, float units);
  /// The status picture of a shared collection.
  static int StatusNumber(bool hasCollected, int questState);

  void Initialize(const Weak<CollectionQuestController>& questController, const Weak<Collection>& parent);

  void OnSkip();
  void OnContribute();
  void AskFriendsForHelp();
  void OnCloseQuest();
  void OnPayOneAccepted();
  void OnPayAllAccepted();
  void OnPayCancelled();
  void OnContributionAccepted();
  void OnContributionCancelled();

  void QuestLocked();
  void QuestClosed();
  void QuestCompleted(bool update);
  void ReadStateZero();
  void PopulateChildren();
  void InitializeAwards();
  void GetInitialState(const QuestItems& questItems);
  void PopulateState(const QuestItems& questItems);
  void SetStatusImage(int number);
  void SetCollectibleImage();
  void DisplayProgress(const Ref<PlxPlayerQuestObject>& newItem);
  void DisplayAwards(const AwardList& awards);
  Promise<List<Ref<PlxPlayerItem>>> GetContributorItems(PlxOID contributorId);

  int CurrentQuantity() const { return currentQuantity; }
  float TotalCollectibles() const { return totalCollectibles; }

  void OnDestroy() override;

 private:
  Routine IncreaseGauge(float target);
  Routine ReleaseItems(Ref<PlxPlayerQuestObject> newItem);
  Promise<> AddOpeningContribution();
  Promise<> CreateChildren();
  void ShowProgressText();
  void HideWaysToFill();
  void SetSkipInteractable(bool interactable);
  void SetContributeInteractable(bool interactable);

  void QuestController_OnQuestItemAdded(Ref<PlxPlayerQuestObject> playerQuestObject, int delta);
  void QuestController_OnItemsAwarded(AwardList awards);
  void QuestController_OnQuestStarted(List<Ref<PlxSpawnedItem>> spawned);
  void QuestController_OnQuestCompleted(Ref<PlxPlayerQuest> playerQuest);
  void QuestController_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void QuestController_OnQuestPayed(int cost);

  Weak<SceneObject> socialRequestList;
  Weak<Label> title;
  Weak<Label> description;
  Weak<Label> endTextMonth;
  Weak<Label> endTextDay;
  List<Weak<RawPicture>> prizes = List<Weak<RawPicture>>::Create();
  Weak<RawPicture> questImage;
  List<Weak<Label>> prizeNames = List<Weak<Label>>::Create();
  Weak<Image> gauge;
  Weak<Label> progressText;
  Weak<SceneObject> collectible;
  Weak<Button> skip;
  Weak<Label> skipPrice;
  Weak<Button> contribute;
  Weak<RawPicture> collectibleImage;
  List<Weak<SceneObject>> status = List<Weak<SceneObject>>::Create();
  Weak<Button> redeemButton;
  /// The button that asks friends for help, which a full collection no longer needs.
  Weak<Button> askFriends;

  Weak<CollectionQuestController> questController;
  Weak<Collection> parent;
  int currentQuantity = 0;
  float totalCollectibles = 0;
  PlxOID collectibleId;
  PlxOID contributorId;
  String collectableString = "Collectable";
};

}  // namespace pelluna
