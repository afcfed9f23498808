/*
 * Shows the player's gems one category at a time in an animated drawer and offers a trade once
 * enough different ones are held. Start prepares the slot ids, then FirstFrame loads the
 * categories and inventory, opens the drawer and lights the indicators. Later clicks on a category
 * close the open drawer, and AfterDrawer opens it again with the new content. The flag
 * isDrawerOpen and the single routine handle drawer keep these steps in order, while itemList
 * feeds the trade count.
 */
#include "world/items/awards/GemHuntBox.h"

#include <charconv>
#include <unordered_set>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/items/dock/ItemController.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(GemHuntBox);

namespace {

constexpr const char* kColours[] = {"Red", "Yellow", "Green", "Blue", "White"};

}  // namespace

void GemHuntBox::Describe(Type<GemHuntBox>& type) {
  using Self = GemHuntBox;
  type.Field("items", &Self::items).Field("drawerAnimator", &Self::drawerAnimator);
  type.Field("tradeButton", &Self::tradeButton).Field("uiButtons", &Self::uiButtons);
  type.Field("redIndicator", &Self::redIndicator)
      .Field("yellowIndicator", &Self::yellowIndicator)
      .Field("greenIndicator", &Self::greenIndicator)
      .Field("blueIndicator", &Self::blueIndicator)
      .Field("whiteIndicator", &Self::whiteIndicator);
  type.Field("subCategories", &Self::subCategories).Field("totalGems", &Self::totalGems);
  type.Field("categoryToDisplay", &Self::categoryToDisplay);
  type.Operation("OnClick", &Self::OnClick).Operation("OnClaim", &Self::OnClaim);
}

void GemHuntBox::Start() {
  // Filled before FirstFrame() because LoadGems matches gems against it. The six ids end in
  // 9427488 to 9427493, in the order of the tiles.
  for (int k = 0; k < kSlots; ++k) slotList.Add(PlxOID(4, 4, 0, kFirstSlot + k));
  FirstFrame();
}

void GemHuntBox::OnEnable() {
  // An already held set is not replaced, as its permissions could then no longer be given back.
  if (const auto stack = GUIStackController::Current(); stack && !hudHidden)
    hudHidden = stack->HideAllRegisteredGuiStackElements();
}

void GemHuntBox::OnDisable() {
  if (const auto stack = GUIStackController::Current(); stack && hudHidden) stack->RemovePermissions(hudHidden);
  hudHidden = {};
}

void GemHuntBox::OnDestroy() {
  // OnDisable empties hudHidden, so running it a second time here releases nothing twice.
  OnDisable();
  if (parentObject) parentObject->OnExit();
}

void GemHuntBox::Initialize(const Weak<QuestController>& quest, bool) { controller = quest; }

Weak<QuestController> GemHuntBox::GetQuestController() const {
  throw NotImplementedError("The gem hunt box shows no quest");
}

bool GemHuntBox::AtHome() const { return GetSession() && GetSession()->IAmHome(); }

Promise<> GemHuntBox::FirstFrame() {
  EnableButtons(false);
  const auto context = GetSessionContext();
  const auto dock = context ? context->GetService<DockServices>() : nullptr;
  if (!dock) co_return;
  const auto categories = co_await dock->GetItemCategories();
  if (!Object()) co_return;
  gemCategories = List<Ref<PlxItemCategory>>::Create();
  List<PlxOID> ids;
  for (const auto& category : categories) {
    // Only subcategories count: the category must have a parent and "Gems" in its name, in exactly
    // that case.
    if (category && category->parentId && category->name.View().find("Gems") != std::string_view::npos) {
      gemCategories.Add(category);
      ids.Add(category->oid);
    }
  }
  // Must be set before the calls below: FirstCategoryShown searches this list, and EnableButtons
  // counts it for the trade.
  itemList = dock->GetInventoryByCategoryIds(ids);
  OnClick(FirstCategoryShown());
  static constexpr const char* kGreetings[] = {"have_you_gone_hunting", "let_me_just_make_sure",
                                               "remember_to_click_on_the_crown"};
  Say(kGreetings[random.Next(3)]);
  if (tradeButton && AtHome()) tradeButton->Object()->SetActive(false);
  EnableButtons(true);
  LightIndicators();
}

// Finds the category of the gem whose item id is stored under kLastGemKept, provided the player
// still holds it. The whole text must parse, so "12x" is rejected because parsing stops before its
// end. Every other failure also falls back to the default category.
String GemHuntBox::FirstCategoryShown() const {
  if (!StoredSettings::HasKey(kLastGemKept) || !itemList || itemList.IsEmpty()) return kDefaultCategory;
  const String stored = StoredSettings::GetString(kLastGemKept);
  int64_t packed = 0;
  const auto [end, error] = std::from_chars(stored.View().data(), stored.View().data() + stored.View().size(), packed);
  // A stored text that is not a number counts as none.
  if (error != std::errc() || end != stored.View().data() + stored.View().size() || packed <= 0)
    return kDefaultCategory;
  for (const auto& gem : itemList) {
    const auto& item = gem->item;
    if (item && item->oid.ToLong() == packed && item->itemCategories && !item->itemCategories.IsEmpty())
      return item->itemCategories.First()->name;
  }
  return kDefaultCategory;
}

// Counts different inventory entries, not quantities: a stack of five gems adds one. Before the
// inventory is loaded the result is 0.
int GemHuntBox::DistinctGems() const {
  std::unordered_set<int64_t> ids;
  if (itemList)
    for (const auto& gem : itemList) ids.insert(gem->oid.ToLong());
  return static_cast<int>(ids.size());
}

void GemHuntBox::EnableButtons(bool enabled) {
  for (const auto& button : uiButtons)
    if (button) button->SetInteractable(enabled);
  if (!tradeButton) return;
  // Follows the gem count alone and ignores the enabled argument, so 29 entries keep the trade off
  // even when the other buttons come on.
  tradeButton->SetInteractable(DistinctGems() >= kGemsToTrade);
  if (AtHome()) tradeButton->Object()->SetActive(false);
}

// Returns the first match, so "Red" finds "Red Gems". It searches only what FirstFrame collected
// and gives null before that.
Ref<PlxItemCategory> GemHuntBox::GemCategoryContaining(std::string_view word) const {
  if (!gemCategories) return nullptr;
  for (const auto& category : gemCategories)
    if (category->parentId && category->name.View().find(word) != std::string_view::npos) return category;
  return nullptr;
}

void GemHuntBox::LightIndicators() {
  // The order must match kColours, as both are read with the same index.
  const Weak<SceneObject> indicators[] = {redIndicator, yellowIndicator, greenIndicator, blueIndicator, whiteIndicator};
  const auto dock = GetSessionContext() ? GetSessionContext()->GetService<DockServices>() : nullptr;
  if (!dock) return;
  for (int colour = 0; colour < 5; ++colour) {
    const auto category = GemCategoryContaining(kColours[colour]);
    if (!category || !indicators[colour]) continue;
    int held = 0;
    // Quantities are added up here, unlike in DistinctGems: stacks of 4 and 2 make 6 and light the
    // colour, while a single stack of 5 does not.
    for (const auto& gem : dock->GetInventoryByCategoryIdImmediate(category->oid)) held += gem->quantity;
    if (held > kIndicatorAbove) indicators[colour]->SetActive(true);
  }
}

// With the drawer open, a click on any category, even the one shown, closes it first. Going from
// red to blue takes 0.75 seconds to close, then Open() loads blue, and the buttons return after
// another 0.75 seconds.
void GemHuntBox::OnClick(String itemCategory) {
  categoryToDisplay = std::move(itemCategory);
  if (isDrawerOpen) {
    Close();
  } else {
    Open();
  }
}

void GemHuntBox::Open() {
  // Emptied first, because LoadGems fills only the tiles it has a gem for and the previous colour
  // would remain in the rest.
  for (const auto& tile : items)
    if (tile) tile->Reset();
  LoadGems(categoryToDisplay);
  if (drawerAnimator) drawerAnimator->SetTrigger("open");
  isDrawerOpen = true;
  // One handle serves both directions, so a step still pending is dropped before the next is
  // scheduled.
  if (drawer) StopRoutine(drawer);
  drawer = StartRoutine(AfterDrawer(false));
}

void GemHuntBox::Close() {
  EnableButtons(false);
  if (drawerAnimator) drawerAnimator->SetTrigger("close");
  isDrawerOpen = false;
  if (drawer) StopRoutine(drawer);
  drawer = StartRoutine(AfterDrawer(true));
}

Routine GemHuntBox::AfterDrawer(bool reopen) {
  co_await Seconds(kDrawerSeconds);
  // Cleared before Open(), which would otherwise stop the very routine it is being called from.
  drawer = {};
  if (reopen) {
    Open();
  } else {
    EnableButtons(true);
  }
}

// Takes the category by value so that the coroutine has its own copy while it waits, whatever a
// later click puts in categoryToDisplay.
Promise<> GemHuntBox::LoadGems(String category) {
  const auto dock = GetSessionContext() ? GetSessionContext()->GetService<DockServices>() : nullptr;
  const auto gemCategory = DockServices::GetItemCategory(category);
  if (!dock || !gemCategory) co_return;
  const auto gems = co_await dock->GetInventoryByCategoryId(gemCategory->oid);
  if (!Object()) co_return;
  for (const auto& gem : gems) {
    if (!gem->item || !gem->item->slotIds || gem->item->slotIds.IsEmpty()) continue;
    for (int k = 0; k < kSlots && k < items.Count(); ++k) {
      // Only a gem's first slot id is compared. For example, a gem whose first slot ends in
      // 9427490 goes to tile 2, and one whose slot is not among the six is not shown.
      if (gem->item->slotIds.First() == slotList[k] && items[k]) items[k]->AddPlayerItem(gem, true);
    }
  }
}

void GemHuntBox::OnClaim() {
  // Checked again here, so the question does not depend on the button's state.
  if (DistinctGems() < kGemsToTrade) return;
  Say("wow_looks_like_youve_completed");
  SystemMessageManager::DoSystemMessage("Gem Hunt", "Would you like to trade in your gems for the starspire?", "Trade",
                                        SystemMessageManager::NEGATIVE_FEEBACK_BUTTON, {this, &GemHuntBox::OnOK},
                                        SystemMessageManager::kDefaultSkin, SystemMessageManager::kQuestionTemplate,
                                        "Maybe Later");
}

void GemHuntBox::OnOK(bool yes) {
  if (!yes) {
    Say("not_yet_huh");
    return;
  }
  // Without a quest controller no claim is sent, yet the window is still told to cancel and the
  // closing line is spoken.
  if (controller) controller->SendEvent("Do.Claim", PlxOID());
  Object()->SendUp("OnCancel");
  Say("wonderful_that_crown_is_going");
}

Weak<NPCAnimationController> GemHuntBox::Npc() {
  // Looked up on first use and again whenever the weak reference has lost its character; if none
  // is found, Say() stays silent.
  if (!npc) npc = NPCAnimationController::Find(NPCAnimationController::NPCName::mirabelOddment);
  return npc;
}

void GemHuntBox::Say(const String& line) {
  if (const auto keeper = Npc()) keeper->Speech(line);
}

}  // namespace pelluna
