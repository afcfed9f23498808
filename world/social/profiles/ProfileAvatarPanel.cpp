/*
 * Lets the player put together a profile picture from three lists: backgrounds, images and
 * borders. Start shows the current picture and gives each list a default entry; ListUnlocked then
 * adds the unlocked items when they arrive. A changed toggle comes back through UpdatePreview,
 * which collects one item from each list with Chosen and hands them to the preview. OnSubmit gives
 * the same three to the session's player. The list numbers 0, 1 and 2 stand for the same parts
 * throughout.
 */
#include "world/social/profiles/ProfileAvatarPanel.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/social/profiles/ProfileAvatar.h"
#include "world/social/profiles/ProfileAvatarItem.h"

namespace pelluna {
namespace {

using Self = ProfileAvatarPanel;
constexpr const char* kPlaceholders[] = {ProfileAvatar::kBackgroundPlaceholder, ProfileAvatar::kImagePlaceholder,
                                         ProfileAvatar::kBorderPlaceholder};
// In the same order as kPlaceholders, the controllers in ContentOf and the chosen ids, since one
// index is used for all of them.
constexpr const char* kKinds[] = {"Background", "Image", "Border"};

/// The list that an item belongs in, by the first of the kinds that one of its categories names; none for others.
std::optional<int> ListOf(const PlxItem& item) {
  // The earlier list wins: an item with one category naming "Image" and another naming
  // "Background" goes to list 0, the backgrounds, whatever the order of its categories.
  for (int list = 0; list < 3; ++list) {
    if (item.itemCategories.Any(
            [&](const auto& category) { return category && category->name.Contains(kKinds[list]); }))
      return list;
  }
  return std::nullopt;
}

}  // namespace

PELLUNA_COMPONENT(ProfileAvatarPanel);

void ProfileAvatarPanel::Describe(Type<ProfileAvatarPanel>& type) {
  type.Field("controller1", &Self::controller1).Field("controller2", &Self::controller2);
  type.Field("controller3", &Self::controller3).Field("profileAvatar", &Self::profileAvatar);
  type.Operation("OnSubmit", &Self::OnSubmit).Operation("OnSelectBackgrounds", &Self::OnSelectBackgrounds);
  type.Operation("OnSelectImages", &Self::OnSelectImages).Operation("OnSelectBorders", &Self::OnSelectBorders);
}

// The list must be 0, 1 or 2, as it is used as an index unchecked. Entries go into the "Content"
// object below the list's root, or into the root itself if there is none.
Weak<SceneObject> ProfileAvatarPanel::ContentOf(int list) const {
  const Weak<SceneObject> lists[] = {controller1, controller2, controller3};
  const Weak<SceneObject>& root = lists[list];
  if (!root) return nullptr;
  const auto content = root->FindDescendant("Content");
  return content ? content : root;
}

void ProfileAvatarPanel::Start() {
  BaseController::Start();
  const auto session = GetSession();
  const Ref<PlxPlayer> player = session ? session->Player() : nullptr;
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(player), String());
  const auto entry = Resources::Load<Template>(kEntry);
  if (!entry) {
    Log::Error("There is no template {}", kEntry);
    return;
  }
  const PlxOID chosen[] = {player ? player->backgroundID : PlxOID(), player ? player->imageID : PlxOID(),
                           player ? player->borderID : PlxOID()};
  // The default entry starts switched on when the player has no id for that part, or when there is
  // no player at all.
  for (int list = 0; list < 3; ++list)
    AddDefaultItem(ContentOf(list), entry, Resources::Load<Texture>(kPlaceholders[list]), !chosen[list]);
  ListUnlocked(entry);
}

Promise<> ProfileAvatarPanel::ListUnlocked(Ref<Template> entry) {
  const auto context = GetSessionContext();
  const auto templates = context ? context->GetService<TemplateCacheService>() : nullptr;
  if (!templates) co_return;
  const Weak<Self> self = this;
  // Without them the lists keep their default entries, and the preview the player's picture.
  TemplateCacheService::UnlockedItems unlocked;
  try {
    unlocked = co_await templates->GetUnlockedItems({}, {kUnlockRule});
  } catch (const std::exception& error) {
    Log::Warning("The profile pictures cannot be listed: {}", error.what());
    co_return;
  }
  // The panel may have been closed while the items were on their way, so no member is touched
  // before this test.
  if (!self) co_return;
  // The session is read again rather than carried over from Start, so the marked entries fit the
  // player as they are after the wait.
  const auto session = GetSession();
  const Ref<PlxPlayer> player = session ? session->Player() : nullptr;
  const PlxOID chosen[] = {player ? player->backgroundID : PlxOID(), player ? player->imageID : PlxOID(),
                           player ? player->borderID : PlxOID()};
  for (const auto& [item, rule] : unlocked) {
    const auto list = item ? ListOf(*item) : std::nullopt;
    // An item that fits none of the three kinds gets no entry. An entry is switched on when its id
    // is the one that the player uses now.
    if (list) Instantiate(item, ContentOf(*list), entry, item->oid == chosen[*list]);
  }
  // Set only after the entries are in place. Switching toggles on while the lists fill can call
  // UpdatePreview, which would otherwise replace the player's picture with a half-made choice.
  initialized = true;
}

Weak<SceneObject> ProfileAvatarPanel::AddDefaultItem(const Weak<SceneObject>& root, const Ref<Template>& entry,
                                                     const Ref<Texture>& defaultTexture, bool selected) {
  if (!root) return nullptr;
  // The namespace has to be named, since the class has an Instantiate of its own that hides the
  // engine's.
  const Weak<SceneObject> made = pelluna::Instantiate(entry, root);
  const auto choice = made->GetComponent<ProfileAvatarItem>();
  // The first entry adds the group to the list's root and later ones share it. An entry joins
  // before its toggle is set, so that the group already knows it when it is switched on.
  choice->SetToggleGroup(root->GetOrAddComponent<ToggleGroup>());
  choice->SetDefaultImage(defaultTexture);
  if (choice->ItemToggle()) choice->ItemToggle()->SetOn(selected);
  return made;
}

Weak<SceneObject> ProfileAvatarPanel::Instantiate(const Ref<PlxItem>& item, const Weak<SceneObject>& root,
                                                  const Ref<Template>& entry, bool selected) {
  if (!root) return nullptr;
  const Weak<SceneObject> made = pelluna::Instantiate(entry, root);
  const auto choice = made->GetComponent<ProfileAvatarItem>();
  choice->SetToggleGroup(root->GetOrAddComponent<ToggleGroup>());
  choice->SetData(item);
  if (choice->ItemToggle()) choice->ItemToggle()->SetOn(selected);
  return made;
}

// Gives three places in every case, with null for a default entry, a missing list or no choice.
// Leaving a null out would shift the rest: without a background, the image would be taken for one.
List<Ref<PlxItem>> ProfileAvatarPanel::Chosen() const {
  List<Ref<PlxItem>> items = List<Ref<PlxItem>>::Create();
  for (int list = 0; list < 3; ++list) {
    Ref<PlxItem> item;
    if (const auto content = ContentOf(list)) {
      const auto group = content->GetComponent<ToggleGroup>();
      const auto on = group ? group->Chosen() : nullptr;
      // The toggle may sit below the entry's own object, so the search goes upwards. It includes
      // inactive objects because the lists can be hidden by the OnSelect methods, and a choice in
      // a hidden list still counts.
      const auto choice = on ? on->FindInParents<ProfileAvatarItem>(Inactive::Include) : nullptr;
      if (choice) item = choice->GetItem();
    }
    items.Add(item);
  }
  return items;
}

// The default entry counts too, as a null item, so a list with two unlocked items gives three.
List<Ref<PlxItem>> ProfileAvatarPanel::Entries(int list) const {
  List<Ref<PlxItem>> items = List<Ref<PlxItem>>::Create();
  const auto content = ContentOf(list);
  if (!content) return items;
  for (const auto& child : content->ChildList()) {
    if (const auto choice = child->GetComponent<ProfileAvatarItem>()) items.Add(choice->GetItem());
  }
  return items;
}

void ProfileAvatarPanel::UpdatePreview() {
  if (!initialized || !profileAvatar) return;
  profileAvatar->UpdatePreview(Chosen());
}

void ProfileAvatarPanel::OnSubmit() {
  // Without a signed-in player there is nobody to give the picture to, and the choice is dropped.
  const auto session = GetSession();
  if (!session || !session->Player()) return;
  session->Player()->SetAvatarIcons(Chosen());
}

// Only shows or hides the list. Its entries and their toggles stay, so Chosen still finds what was
// picked there.
void ProfileAvatarPanel::OnSelectBackgrounds(bool selection) {
  if (controller1) controller1->SetActive(selection);
}

void ProfileAvatarPanel::OnSelectImages(bool selection) {
  if (controller2) controller2->SetActive(selection);
}

void ProfileAvatarPanel::OnSelectBorders(bool selection) {
  if (controller3) controller3->SetActive(selection);
}

}  // namespace pelluna
