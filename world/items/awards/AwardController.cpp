/*
 * Opens the window that shows a player's prizes and runs it until it is claimed. The overloads of
 * Instantiate turn their input into award elements and end in the first one, which filters and
 * merges them, creates the panel and starts SetData. That resolves the templates, and SetupView
 * then creates the icons. Meanwhile Update makes the HUD and the windows beneath give way, and
 * ClaimClicked tells the listeners and destroys the panel. OnDestroy gives back what was hidden,
 * however the window came to its end.
 */
#include "world/items/awards/AwardController.h"

#include <algorithm>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/rules/RuleData.h"
#include "client/session/rules/RuledAsset.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/outside/RatingController.h"
#include "client/shell/scrolling/AutoScrollToEnd.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/items/awards/AwardItemIcon.h"
#include "world/items/awards/RenderDisplayItem.h"

namespace pelluna {
namespace {

using Types = PlxZqObjectTypes;
using Awards = AwardController::Awards;

constexpr const char* kDirectToDock = "AwardDirectToDock";
constexpr const char* kToHeirloom = "AwardToHeirloom";

// Sets the template's id alone. NameOf reads the template itself, so it finds a name once `item`
// has been filled in.
Ref<PlxPlayerItem> ItemOfTemplate(PlxOID templateId) {
  const auto item = New<PlxPlayerItem>();
  item->itemID = templateId;
  return item;
}

Ref<PlxPlayerMaze> HomeOfTheme(PlxOID themeId) {
  const auto home = New<PlxPlayerMaze>();
  home->homeThemeId = themeId;
  return home;
}

// The first source that has its template wins. An empty result makes CreateIcon look for a name in
// the element's asset.
String NameOf(const PlxQuestAwardElement& element) {
  if (element.playerItem && element.playerItem->item) return element.playerItem->item->name;
  if (element.playerQuestObject && element.playerQuestObject->item) return element.playerQuestObject->item->name;
  if (element.playerMaze && element.playerMaze->homeTheme) return element.playerMaze->homeTheme->name;
  if (element.playerAvatar) return element.playerAvatar->name;
  return {};
}

}  // namespace

PELLUNA_COMPONENT(AwardController);

void AwardController::Describe(Type<AwardController>& type) {
  using Self = AwardController;
  type.Field("backgroundImage", &Self::backgroundImage).Field("awardHolder", &Self::awardHolder);
  type.Field("claimButton", &Self::claimButton).Field("scrollView", &Self::scrollView);
  type.Field("forwardButton", &Self::forwardButton).Field("backwardsButton", &Self::backwardsButton);
  type.Field("optionalText", &Self::optionalText);
  type.Operation("ClaimClicked", &Self::ClaimClicked).Operation("OnItemSelected", &Self::OnItemSelected);
}

// Returns null when nothing is left to show or the panel cannot be made, so callers must test the
// result. A playerQuestId of zero takes awards from whichever quest sent them. The window may come
// back still empty, as its icons wait for the templates.
Weak<AwardController> AwardController::Instantiate(const Awards& elements, AwardDisplayType windowType,
                                                   PlxOID playerQuestId, const String& text,
                                                   const List<Ref<PlxAsset>>& background, bool appendToQueue) {
  if (!elements || elements.IsEmpty()) return nullptr;
  // Editing ends even if the filter below then leaves nothing to show.
  EditModeControl::SetEditMode(false);
  const Awards shown = FilterDisplayableItems(elements, playerQuestId);
  if (shown.IsEmpty()) return nullptr;
  const Awards merged = CompactDuplicates(shown);

  const String name = fmt::format("{}AwardPanel", EnumName(windowType));
  const auto panelTemplate = Resources::Load<Template>(fmt::format("{}{}", kPanelFolder, name));
  const auto queue = GUIDialogController::Current();
  // Shown at once while a window of its own canvas is open, as when the inbox or a collection's window claims an
  // award, it must lie over that window rather than under it with the interface.
  const bool overDialog = std::ranges::any_of(Canvas::AllEnabled(), [](const Weak<Canvas>& canvas) {
    // A canvas without a parent that has an OkCancelUIScript counts as an open window.
    return canvas && !canvas->Object()->Parent() && canvas->GetComponent<OkCancelUIScript>();
  });
  // Queueing needs both the request and a current queue; without a queue the panel is shown at
  // once.
  const auto root = !panelTemplate           ? nullptr
                    : appendToQueue && queue ? LoadControl::QueueTemplate(panelTemplate)
                                             : LoadControl::InstantiateTemplate(panelTemplate, overDialog);
  const auto window = root ? root->FindInChildren<AwardController>(Inactive::Include) : nullptr;
  if (!window) {
    Log::Error("Missing award panel:{}", name);
    // A panel without its controller has nothing that could claim it, so it must not stay on the
    // screen.
    if (root) Destroy(root);
    return nullptr;
  }
  // Both fields come before SetData: the view it builds depends on windowType, and KeepClearAround
  // and OnDestroy work on the panel.
  window->panel = root;
  window->windowType = windowType;
  window->SetData(merged);
  if (background && !background.IsEmpty()) window->SetBackground(background);
  if (!text.IsEmpty()) window->SetOptionalText(text);
  return window;
}

Weak<AwardController> AwardController::Instantiate(const Ref<Notification>& notification, AwardDisplayType windowType) {
  return Instantiate(NotificationToAwardQuestElement(notification), windowType);
}

Weak<AwardController> AwardController::Instantiate(const Ref<PlxPlayerItem>& playerItem, AwardDisplayType windowType) {
  return Instantiate(PlayerItemToAwardQuestElement(playerItem), windowType);
}

Weak<AwardController> AwardController::Instantiate(const List<Ref<RuledAsset>>& ruledAssets,
                                                   AwardDisplayType windowType) {
  return Instantiate(Translate(ruledAssets), windowType);
}

// The list is taken by value because the coroutine may outlive the caller's own. With a session
// the elements are resolved before they are filtered; without one they go on as they came.
Promise<Weak<AwardController>> AwardController::Instantiate(List<Ref<RuleData>> ruleData, AwardDisplayType windowType) {
  Awards elements = Translate(ruleData);
  if (const auto context = GetSessionContext())
    elements = co_await context->AddService<TemplateCacheService>()->Resolve(elements);
  co_return Instantiate(elements, windowType);
}

// Carries just the id, its type and the amount; the object itself is not attached.
Awards AwardController::NotificationToAwardQuestElement(const Ref<Notification>& notification) {
  const auto element = New<PlxQuestAwardElement>();
  element->oid = notification->objectID;
  element->objectType = notification->objectID.ObjectType();
  element->delta = notification->quantity;
  return {element};
}

// Gives a null list for a notification about another type, so callers must test it. The first id
// names the player's avatar, the second the avatar it was made from.
Awards AwardController::NotificationToAwardQuestElementAvatar(const Ref<Notification>& notification) {
  if (notification->objectID.ObjectType() != Types::PLAYER_AVATAR) return nullptr;
  const auto element = New<PlxQuestAwardElement>();
  element->oid = notification->objectID;
  element->objectType = Types::PLAYER_AVATAR;
  element->delta = notification->quantity;
  element->playerAvatar = New<PlxPlayerAvatar>();
  element->playerAvatar->oid = notification->objectID;
  element->playerAvatar->avatarID = notification->objectID2;
  return {element};
}

// The id is that of the player's own item, while the type is read from the id of its template.
Awards AwardController::PlayerItemToAwardQuestElement(const Ref<PlxPlayerItem>& playerItem) {
  const auto element = New<PlxQuestAwardElement>();
  element->oid = playerItem->oid;
  element->objectType = playerItem->itemID.ObjectType();
  element->delta = playerItem->quantity;
  element->playerItem = playerItem;
  return {element};
}

Awards AwardController::Translate(const List<Ref<RuledAsset>>& ruledAssets) {
  auto elements = Awards::Create();
  for (const Ref<RuledAsset>& ruled : ruledAssets) {
    const auto element = New<PlxQuestAwardElement>();
    element->delta = ruled->amount;
    element->oid = ruled->oid;
    element->instanceId = ruled->instanceId;
    element->objectType = ruled->oid.ObjectType();
    if (element->objectType == Types::ITEM) element->playerItem = ItemOfTemplate(ruled->oid);
    if (element->objectType == Types::HOME_THEME) element->playerMaze = HomeOfTheme(ruled->oid);
    elements.Add(element);
  }
  return elements;
}

Awards AwardController::Translate(const List<Ref<RuleData>>& ruleData) {
  auto elements = Awards::Create();
  for (const Ref<RuleData>& entry : ruleData) {
    const auto element = New<PlxQuestAwardElement>();
    element->delta = entry->count;
    // Both ids start as that of the rule's entry, which is what a pick reports back. The type
    // comes from the template instead.
    element->oid = element->instanceId = entry->id;
    element->objectType = entry->templateId.ObjectType();
    switch (element->objectType) {
      case Types::ITEM: element->playerItem = ItemOfTemplate(entry->templateId); break;
      case Types::AVATAR:
        element->playerAvatar = New<PlxPlayerAvatar>();
        element->playerAvatar->avatarID = entry->templateId;
        break;
      // Sharing the template's id lets CompactDuplicates join entries of one statistic: amounts of
      // 10 and 15 become a single 25. Items keep the ids of their entries, so two different
      // entries for one item stay two icons.
      case Types::STATS_TYPE: element->oid = entry->templateId; break;
      case Types::HOME_THEME: element->playerMaze = HomeOfTheme(entry->templateId); break;
      default: break;
    }
    elements.Add(element);
  }
  return elements;
}

// Goes the other way and drops elements that yield neither an image nor a prefab. The attributes
// are cloned, so that changes to the result do not reach the element, and a missing list becomes
// an empty one.
List<Ref<RuledAsset>> AwardController::Translate(const Awards& elements) {
  auto assets = List<Ref<RuledAsset>>::Create();
  for (const Ref<PlxQuestAwardElement>& element : elements) {
    const auto ruled = New<RuledAsset>();
    ruled->amount = element->delta;
    ruled->oid = element->oid;
    ruled->SetImage(element);
    ruled->SetPrefab(element);
    ruled->SetJSon(element);
    ruled->ruleAttributes = element->ruleAttributes ? element->ruleAttributes.Clone() : List<String>::Create();
    if (ruled->image || ruled->prefab) assets.Add(ruled);
  }
  return assets;
}

// An element with a positive amount that belongs to the quest is shown unless it carries
// kDirectToDock, which wins even over the forced display. The rest needs the forced display: an
// amount of 0 is hidden without it and shown with it. Statistics count as part of whichever quest
// is asked for.
Awards AwardController::FilterDisplayableItems(const Awards& elements, PlxOID playerQuestId) {
  return elements.Where([playerQuestId](const Ref<PlxQuestAwardElement>& element) {
    const List<String>& attributes = element->ruleAttributes;
    const bool positive = element->delta >= 1;
    const bool ofTheQuest =
        !playerQuestId || playerQuestId == element->sendingObjectID || element->objectType == Types::STATS_TYPE;
    const bool forced = attributes && attributes.Contains(String(RootConst::award_ForceDisplay));
    if (positive && ofTheQuest) return !(attributes && attributes.Contains(String(kDirectToDock)));
    return forced;
  });
}

// Amounts of 2 and 3 under one id become 5 at the place of the first. The sum is written into that
// element itself, which the caller's list shares.
Awards AwardController::CompactDuplicates(const Awards& elements) {
  auto merged = Awards::Create();
  for (const Ref<PlxQuestAwardElement>& element : elements) {
    if (const auto first = merged.Find([&](const auto& kept) { return kept->oid == element->oid; })) {
      first->delta += element->delta;
    } else {
      merged.Add(element);
    }
  }
  return merged;
}

// Runs on after Instantiate has returned. The window may be destroyed while the templates load, so
// the object is tested again before the view is built.
Promise<> AwardController::SetData(Awards elements) {
  items = elements;
  const auto context = GetSessionContext();
  if (!context) co_return;
  const auto resolving = context->AddService<TemplateCacheService>()->Resolve(elements);
  // Without templates the panel stays, empty, until it is claimed.
  if (!co_await resolving.Succeeds() || !Object()) co_return;
  SetupView();
}

void AwardController::SetBackground(const List<Ref<PlxAsset>>& assets) {
  if (backgroundImage) DownloadManager::LoadAssetGroupIconAsRawImage(assets, backgroundImage, "Background");
}

void AwardController::SetOptionalText(const String& text) {
  if (optionalText) optionalText->SetText(text);
}

void AwardController::SetupView() {
  // In a window for picking, the button stays hidden until OnItemSelected shows it, so there is a
  // selected id by the time it is pressed.
  if (claimButton) claimButton->SetActive(windowType != AwardDisplayType::PickItem);
  for (const Ref<PlxQuestAwardElement>& element : items) CreateIcon(element);
  SetUpScrolling();
}

// SetupView does not wait for this. The window may be claimed during the delay, hence the test
// that follows it.
Promise<> AwardController::SetUpScrolling() {
  co_await Delay(kScrollDelay);
  if (!Object()) co_return;
  if (scrollView) {
    // A single prize has nothing to scroll to; with more, the automatic scroll starts instead.
    if (items.Count() == 1) {
      if (const auto scroll = scrollView->GetComponent<ScrollView>()) scroll->SetEnabled(false);
    } else if (const auto autoScroll = scrollView->GetComponent<AutoScrollToEnd>()) {
      autoScroll->SetEnabled(true);
    }
  }
  // The arrows need more icons than fit: exactly kIconsInView leaves them hidden.
  const bool arrows = items.Count() > kIconsInView;
  if (forwardButton) forwardButton->SetActive(arrows);
  if (backwardsButton) backwardsButton->SetActive(arrows);
  if (const auto music = SingletonRegistry::Lookup<MusicController>())
    music->PlayOneShotSound(windowType == AwardDisplayType::Trophy ? kTrophySound : kPrizeSound);
}

void AwardController::CreateIcon(const Ref<PlxQuestAwardElement>& element) {
  const auto iconTemplate = Resources::Load<Template>(AwardItemIcon::kTemplate);
  if (!iconTemplate || !awardHolder) return Log::Error("The award window has no place for its icons");
  // The qualified name is needed because the class's own Instantiate overloads hide the free
  // function.
  const auto icon = pelluna::Instantiate(iconTemplate, awardHolder);
  if (const auto renderer = icon->FindInChildren<RenderDisplayItem>(Inactive::Include))
    renderer->DisplayQuestAwardElement(element, false);
  const auto award = icon->GetComponent<AwardItemIcon>();
  if (award) {
    const String name = NameOf(*element);
    award->SetCopy(name);
    // The icon appears without a name first, and LoadName fills it in when the descriptor arrives.
    if (name.IsEmpty() && element->asset && DownloadManager::FirstAsset(element->asset, AssetKinds::kJson))
      LoadName(element->asset, icon);
    award->SetCount(element->delta);
    award->EnableSelectButton(windowType == AwardDisplayType::PickItem);
    const auto session = GetSession();
    const auto info = session ? session->PlayerInfoTO() : nullptr;
    // The link needs an heirloom account and the attribute on this element; without a session or
    // attributes it stays hidden.
    award->ShowHeirloomLink(info && info->hasHeirloomAccount && element->ruleAttributes &&
                            element->ruleAttributes.Contains(String(kToHeirloom)));
    award->DisableIcon();
  }
  // The id stored here is the one OnItemSelected looks up and ClaimClicked passes on, so a pick
  // reports the instance rather than the element's oid.
  AddObject(windowType == AwardDisplayType::PickItem ? element->instanceId : element->oid, icon);
}

// The icon may be gone by the time the descriptor is there. If loading fails or the name in it is
// empty, the icon keeps its empty text.
Promise<> AwardController::LoadName(Ref<PlxAssetContainer> container, Weak<SceneObject> icon) {
  const auto loading = DownloadManager::LoadFirst<ItemDescriptor>(container, AssetKinds::kJson);
  if (!co_await loading.Succeeds() || !icon) co_return;
  const auto award = icon->GetComponent<AwardItemIcon>();
  if (award && !loading.Value()->ItemName.IsEmpty()) award->SetCopy(loading.Value()->ItemName);
}

void AwardController::OnItemSelected(const Weak<SceneObject>& icon) {
  if (claimButton) claimButton->SetActive(true);
  selectedItemId = GetIdByObject(icon);
}

// Listeners hear of the claim while the window still exists. The channel comes first, then the
// plain callback, then the one that takes the selected id; the panel is destroyed after them.
void AwardController::ClaimClicked() {
  NotificationService<bool>::Notify(kClaimedChannel, true);
  if (callbackDelegate) callbackDelegate.InvokeGuarded();
  if (selectionCallbackDelegate) selectionCallbackDelegate.InvokeGuarded(selectedItemId);
  // Destroys the parent, so that the whole panel goes and not just the part that holds this
  // controller.
  if (const auto root = Object()->Parent()) Destroy(root);
  CheckRatingPrompt();
}

void AwardController::CheckRatingPrompt() {
  if (RatingController::IsDue()) LoadControl::Instantiate(RatingController::kTemplate, false);
}

void AwardController::Update() {
  NodeController::Update();
  KeepClearAround();
}

// The window leaves the HUD in view around it, where the pet and the coins tell of the same prize: what it covers of
// the HUD makes way for it rather than show cut off at its edge, and looked at in every frame, so does what it comes
// to cover as its icons come.
void AwardController::KeepClearAround() {
  // Instantiate sets the panel; a window that came to the screen by another way uses its parent.
  const Weak<SceneObject> root = panel ? panel : Object()->Parent();
  if (!root || !root->IsActive()) return;
  // What the HUD gave up is kept in hudMadeWay, which GiveBackAround needs to hand it back.
  if (const auto stack = GUIStackController::Current()) stack->MakeWayFor(root, hudMadeWay, true);
  StepBackWindowsBeneath(root);
}

// A window beneath whose title or close button, which stand out of its sheet, this one cuts would show pieces of them
// around its edge, as a letter's title and close button over the top of a wider award, or a list's title over the
// award's own: it steps back until the award is claimed. So does one whose words this one hides in part, as the
// award's ribbon would cut the line under the inbox's title. One whose title, button and words stay clear or wholly
// covered, as a collection's do above a shorter award, stays in view around it.
void AwardController::StepBackWindowsBeneath(const Weak<SceneObject>& root) {
  constexpr float kTouch = 1;
  const Weak<Canvas> own = root->GetComponent<Canvas>();
  if (!own || !own->IsRoot()) return;
  // Its sheet, the largest of its boxes, in the space of its screen as those of the windows beneath are.
  const std::vector<Rect> laidOut = Ui::VisibleGraphicAreas(Object());
  if (laidOut.empty()) return;
  const auto size = [](const Rect& box) { return box.width * box.height; };
  const Rect mine = *std::ranges::max_element(laidOut, {}, size);
  // Canvases may differ in scale, so boxes are compared in pixels of the screen: a width of 300 at
  // a scale of 2 becomes 600.
  const auto onScreen = [](const Rect& box, const Canvas& of) {
    const float scale = of.ScaleFactor();
    return Rect(box.x * scale, box.y * scale, box.width * scale, box.height * scale);
  };
  // Shared edges count as inside.
  const auto within = [](const Rect& inner, const Rect& outer) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.XMax() >= inner.XMax() && outer.YMax() >= inner.YMax();
  };
  const Rect area = onScreen(mine, *own);
  // True for a partial overlap. With the sheet from 0 to 100 both ways, a box from 90 to 120
  // across and 10 to 20 down is cut; one from 20 to 40 lies wholly covered, and one that encloses
  // the sheet frames it. Neither of those is cut. An overlap of kTouch or less is taken as mere
  // contact.
  const auto cut = [&](const Rect& box) {
    const Rect both = area.Intersection(box);
    return both.width > kTouch && both.height > kTouch && !within(box, area) && !within(area, box);
  };
  // Words beneath that a piece of it, as its ribbon over its top, hides in part would read cut off.
  std::vector<Rect> pieces;
  for (const Rect& box : laidOut) pieces.push_back(onScreen(box, *own));
  // Words are cut when a piece overlaps them and no single piece covers them whole. Two pieces
  // that hide half each therefore still count as cutting.
  const auto wordsCut = [&](const Rect& ink) {
    const auto overlaps = [&](const Rect& piece) {
      const Rect both = piece.Intersection(ink);
      return both.width > kTouch && both.height > kTouch;
    };
    const auto hides = [&](const Rect& piece) { return within(ink, piece); };
    return std::ranges::any_of(pieces, overlaps) && !std::ranges::any_of(pieces, hides);
  };
  // Copied: a window beneath may be taken down meanwhile.
  const std::vector<Weak<Canvas>> canvases = Canvas::AllEnabled();
  for (const Weak<Canvas>& canvas : canvases) {
    // A window on the HUD's own screen, as the board of challenges is, lies among the overlays by its order too.
    if (!canvas || canvas == own || !(canvas->IsRoot() || canvas->Order() != 0) || canvas->Order() > own->Order())
      continue;
    const Weak<SceneObject> window = canvas->Object();
    if (!window->GetComponent<OkCancelUIScript>() || window->IsBeingDestroyed()) continue;
    const auto isWindow = [&](const SteppedBack& back) { return back.group && back.group->Object() == window; };
    // This runs in each frame. Without the test a window already hidden would be recorded again
    // with an alpha of 0, and that would be what it gets back.
    if (std::ranges::any_of(steppedBack, isWindow)) continue;
    // Its sheet is the largest of its boxes short of the whole screen, which its dim takes.
    const Vector2 screen = canvas->GetRect().Area().Size();
    std::vector<Rect> boxes;
    for (const Rect& box : Ui::VisibleGraphicAreas(window)) {
      // Dropped are boxes that fill the screen both ways; a band of full width but less height
      // still counts.
      if (box.width < screen.x || box.height < screen.y) boxes.push_back(onScreen(box, *canvas));
    }
    if (boxes.empty()) continue;
    const Rect sheet = *std::ranges::max_element(boxes, {}, size);
    const auto cutsWords = [&](const Weak<Label>& label) {
      if (label->PlainText().IsEmpty()) return false;
      // On the screen, measured from its middle as the boxes above are.
      const auto ink = Ui::VisibleArea(label->Object(), label->InkArea());
      // The screen's size is in units of the canvas, so half of it times the scale gives the
      // middle in pixels: 800 by 600 at a scale of 2 has its middle at (800, 600).
      const Vector2 middle = screen * (canvas->ScaleFactor() / 2);
      return ink && wordsCut(Rect(ink->x - middle.x, ink->y - middle.y, ink->width, ink->height));
    };
    // Boxes inside the sheet do not count by themselves, as those of a plain list row; what stands
    // out of the sheet does, and so do words wherever they are.
    const bool isCut = std::ranges::any_of(boxes, [&](const Rect& box) { return !within(box, sheet) && cut(box); }) ||
                       std::ranges::any_of(window->FindAllInChildren<Label>(), cutsWords);
    if (!isCut) continue;
    // Must be asked before the next line, which would make the answer the same for every window.
    const bool added = !window->GetComponent<AlphaGroup>();
    const Weak<AlphaGroup> group = window->GetOrAddComponent<AlphaGroup>();
    // The old values are saved before they are overwritten. Hiding by alpha leaves the window's
    // object active, and making it unhittable keeps presses from reaching what can no longer be
    // seen.
    steppedBack.push_back({group, group->Alpha(), group->IsHittable(), added});
    group->SetAlpha(0);
    group->SetHittable(false);
  }
}

// Undoes both kinds of hiding. Each record is swapped for an empty one first, so a second call
// finds nothing to do. A window destroyed meanwhile is skipped, a group added here is removed
// again, and one that was there before gets its own alpha and hittable state back.
void AwardController::GiveBackAround() {
  for (const SteppedBack& back : std::exchange(steppedBack, {})) {
    if (!back.group) continue;
    if (back.added) {
      Destroy(back.group);
    } else {
      back.group->SetAlpha(back.alpha);
      back.group->SetHittable(back.hittable);
    }
  }
  const PermissionSet held = std::exchange(hudMadeWay, {});
  if (const auto stack = GUIStackController::Current(); stack && held) stack->RemovePermissions(held);
}

// Restores the surroundings before the queue is told that the panel is gone. The queue is told of
// panels shown at once too, since the window does not record which way it was opened.
void AwardController::OnDestroy() {
  NodeController::OnDestroy();
  GiveBackAround();
  const auto queue = GUIDialogController::Current();
  if (queue && panel) queue->UnLoadDialog(panel);
}

}  // namespace pelluna
