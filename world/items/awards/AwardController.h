#pragma once

#include <vector>

#include "client/shell/hud/GUIElement.h"
#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "core/object/CallbackDelegate.h"
#include "core/text/Enum.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class AlphaGroup;
class Button;
class Label;
class PlxAsset;
struct PlxNotificationNotifyRequest;
class RawPicture;
struct RuleData;
class RuledAsset;

/// The window that shows what the player has just received. Whatever gave the awards hands over the elements and the
/// occasion, which picks the panel: "UI/Controls/AwardWindow/" + the occasion's name + "AwardPanel". The window drops
/// what is not to be shown, merges what came twice, and shows one icon for each award, keyed by object id. A pick
/// window lets the player choose one of them instead.
///
/// The panel's root holds the object with this controller; claiming destroys the root.
class AwardController : public NodeController {
 public:
  PELLUNA_ENUM(AwardDisplayType, Default, FamilyScore, Trophy, GameOver, PickItem, Challenge, FortuneTeller, BloomRush,
               ForcedDisplay, FarmersPlot, FrostRush = 11, Season, FarmersCompetition, Multiple, Trading, BakeBattle,
               NPCEvent);
  using Awards = List<Ref<PlxQuestAwardElement>>;
  using Notification = PlxNotificationNotifyRequest;

  static constexpr const char* kPanelFolder = "UI/Controls/AwardWindow/";
  static constexpr const char* kClaimedChannel = "AwardClaimed";
  static constexpr const char* kTrophySound = "UI/Sounds/Awarding/trophy_window";
  static constexpr const char* kPrizeSound = "UI/Sounds/Awarding/prize_window";
  /// Seconds before the scrolling is set up, when the icons have been laid out.
  static constexpr float kScrollDelay = 0.1f;
  /// More icons than this need the arrows.
  static constexpr int kIconsInView = 3;

  static void Describe(Type<AwardController>& type);

  /// None when nothing is to be shown or the panel is missing. The icons follow once the templates are known.
  static Weak<AwardController> Instantiate(const Awards& elements, AwardDisplayType windowType,
                                           PlxOID playerQuestId = {}, const String& optionalText = {},
                                           const List<Ref<PlxAsset>>& background = {}, bool appendToQueue = true);
  static Weak<AwardController> Instantiate(const Ref<Notification>& notification, AwardDisplayType windowType);
  static Weak<AwardController> Instantiate(const Ref<PlxPlayerItem>& playerItem, AwardDisplayType windowType);
  static Weak<AwardController> Instantiate(const List<Ref<RuledAsset>>& ruledAssets, AwardDisplayType windowType);
  /// The window opens once the templates of the objects are known.
  static Promise<Weak<AwardController>> Instantiate(List<Ref<RuleData>> ruleData, AwardDisplayType windowType);

  static Awards NotificationToAwardQuestElement(const Ref<Notification>& notification);
  /// None unless the notification is about a pet.
  static Awards NotificationToAwardQuestElementAvatar(const Ref<Notification>& notification);
  static Awards PlayerItemToAwardQuestElement(const Ref<PlxPlayerItem>& playerItem);
  static Awards Translate(const List<Ref<RuledAsset>>& ruledAssets);
  static Awards Translate(const List<Ref<RuleData>>& ruleData);
  /// Leaves out what has neither a picture nor a model.
  static List<Ref<RuledAsset>> Translate(const Awards& elements);
  static Awards FilterDisplayableItems(const Awards& elements, PlxOID playerQuestId);
  /// One element for each object id, with the deltas added up, in the order of first appearance.
  static Awards CompactDuplicates(const Awards& elements);

  void RegisterCallback(const CallbackDelegate<>& callback) { callbackDelegate = callback; }
  void RegisterSelectionCallback(const CallbackDelegate<PlxOID>& callback) { selectionCallbackDelegate = callback; }
  Promise<> SetData(Awards elements);
  void SetBackground(const List<Ref<PlxAsset>>& assets);
  void SetOptionalText(const String& text);
  virtual void SetupView();
  virtual void ClaimClicked();
  void OnItemSelected(const Weak<SceneObject>& icon);

  void Update() override;
  void OnDestroy() override;

  AwardDisplayType WindowType() const { return windowType; }
  const Awards& Items() const { return items; }
  PlxOID SelectedItemId() const { return selectedItemId; }
  Weak<SceneObject> ClaimButton() const { return claimButton; }

  CallbackDelegate<> callbackDelegate;
  CallbackDelegate<PlxOID> selectionCallbackDelegate;

 protected:
  virtual void CreateIcon(const Ref<PlxQuestAwardElement>& element);

  Weak<RawPicture> backgroundImage;
  Weak<SceneObject> awardHolder;
  Weak<SceneObject> claimButton;
  Weak<SceneObject> scrollView;
  Weak<SceneObject> forwardButton;
  Weak<SceneObject> backwardsButton;
  Weak<Label> optionalText;
  Awards items;
  AwardDisplayType windowType = AwardDisplayType::Default;
  PlxOID selectedItemId;

 private:
  static void CheckRatingPrompt();
  Promise<> SetUpScrolling();
  Promise<> LoadName(Ref<PlxAssetContainer> container, Weak<SceneObject> icon);

  /// Has the HUD's pieces that it covers make way for it, and the windows beneath step back that it does not lie
  /// wholly within.
  void KeepClearAround();
  void StepBackWindowsBeneath(const Weak<SceneObject>& root);
  void GiveBackAround();

  /// The panel's root, which the dialog queue knows.
  Weak<SceneObject> panel;
  /// The pieces of the HUD that made way for the window.
  PermissionSet hudMadeWay;
  /// A window that steps back while this one is open, with how it was seen before.
  struct SteppedBack {
    Weak<AlphaGroup> group;
    float alpha;
    bool hittable;
    bool added;
  };
  std::vector<SteppedBack> steppedBack;
};

}  // namespace pelluna
