#pragma once

#include "client/shell/hud/GUIStackController.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/math/Random.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Animator;
class Button;
class InteractiveObject;
class ItemController;
class NPCAnimationController;
class PlxItemCategory;
class PlxPlayerItem;

/// The gem hunt's drawer window: the player's gems colour by colour in six slots, a light for each colour of which
/// more than five are held, and, away from home, the trade of thirty gems for the starspire.
class GemHuntBox : public BaseController, public IQuestView {
 public:
  static void Describe(Type<GemHuntBox>& type);

  static constexpr const char* kLastGemKept = "LastGemKept";
  static constexpr const char* kDefaultCategory = "Red Gems";
  static constexpr int kSlots = 6;
  /// The slot of tile k is this number plus k.
  static constexpr int64_t kFirstSlot = 9427488;
  /// Gems needed for the trade.
  static constexpr int kGemsToTrade = 30;
  /// More than this many of a colour light its indicator.
  static constexpr int kIndicatorAbove = 5;
  static constexpr float kDrawerSeconds = 0.75f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;
  void SetParent(const Weak<InteractiveObject>& launcher) { parentObject = launcher; }

  void OnClick(String itemCategory);
  void OnClaim();
  void OnOK(bool yes);

  bool IsDrawerOpen() const { return isDrawerOpen; }
  const String& CategoryToDisplay() const { return categoryToDisplay; }

 private:
  Promise<> FirstFrame();
  void EnableButtons(bool enabled);
  void LightIndicators();
  void Open();
  void Close();
  Routine AfterDrawer(bool reopen);
  Promise<> LoadGems(String category);
  String FirstCategoryShown() const;
  Ref<PlxItemCategory> GemCategoryContaining(std::string_view word) const;
  int DistinctGems() const;
  void Say(const String& line);
  Weak<NPCAnimationController> Npc();
  bool AtHome() const;

  List<Weak<ItemController>> items;
  Weak<Animator> drawerAnimator;
  Weak<Button> tradeButton;
  List<Weak<Button>> uiButtons;
  Weak<SceneObject> redIndicator;
  Weak<SceneObject> yellowIndicator;
  Weak<SceneObject> greenIndicator;
  Weak<SceneObject> blueIndicator;
  Weak<SceneObject> whiteIndicator;
  List<Weak<Button>> subCategories;
  int totalGems = 0;

  List<Ref<PlxItemCategory>> gemCategories;
  List<Ref<PlxPlayerItem>> itemList;
  Weak<QuestController> controller;
  bool isDrawerOpen = false;
  String categoryToDisplay = kDefaultCategory;
  RoutineHandle drawer;
  Weak<NPCAnimationController> npc;
  Weak<InteractiveObject> parentObject;
  List<PlxOID> slotList;
  PermissionSet hudHidden;
  Random random;
};

}  // namespace pelluna
