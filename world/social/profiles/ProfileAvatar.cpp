/*
 * Fills a picture of three layers, a name and an extra line from a player's record or from loose
 * items. Both SetData forms meet in the one that takes a record: it sets the texts, has missing
 * items resolved through the template cache and then loads the three layers side by side. Each
 * layer goes through Replace, which falls back to a placeholder. UpdatePreview uses the same layer
 * methods but leaves the player and the texts as they are.
 */
#include "world/social/profiles/ProfileAvatar.h"

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/hud/Tooltip.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {
namespace {

using Self = ProfileAvatar;
// A short wait on the paths that download nothing, so that their promises also complete a little
// later than the call.
constexpr float kPlaceholderSeconds = 0.01f;

// An id without its item means that the template has not been resolved yet. An id that is not set
// is no lack: a player without a border simply gets the placeholder.
bool LacksItems(const IPlayer& shown) {
  return (shown.backgroundID && !shown.backgroundItem) || (shown.imageID && !shown.imageItem) ||
         (shown.borderID && !shown.borderItem);
}

Ref<Texture> TextureOf(const Weak<RawPicture>& layer) { return layer ? layer->GetTexture() : nullptr; }

}  // namespace

PELLUNA_COMPONENT(ProfileAvatar);

void ProfileAvatar::Describe(Type<ProfileAvatar>& type) {
  type.Field("background", &Self::background).Field("image", &Self::image).Field("border", &Self::border);
  type.Field("playerText", &Self::playerText).Field("additionalText", &Self::additionalText);
  type.Operation("OnClick", &Self::OnClick).Operation("Test", &Self::Test);
}

Promise<> ProfileAvatar::SetData(PlxOID otherPlayerId, String text) {
  if (!otherPlayerId) {
    co_await SetData(Ref<IPlayer>(), text);
    co_return;
  }
  const auto session = GetSession();
  // The player's own record is already in the session, so no request is made for it.
  if (session && session->Player() && session->Player()->oid == otherPlayerId) {
    co_await SetData(Ref<IPlayer>(session->Player()), text);
    co_return;
  }
  const auto instances = PlayerInstancesController::Instance();
  Ref<IPlayer> found;
  if (instances && instances->otherPlayerServices) {
    try {
      found = co_await instances->otherPlayerServices->GetOtherPlayerDetails(otherPlayerId);
    } catch (const std::exception&) {
      // A failed request ends as a null record, which the other SetData shows as the anonymous
      // picture.
      found = nullptr;
    }
  }
  co_await SetData(found, text);
}

Promise<> ProfileAvatar::SetData(Ref<IPlayer> shown, String text) {
  if (!Object()) {
    co_await Delay(kPlaceholderSeconds);
    co_return;
  }
  player = shown;
  const String name = shown ? shown->WorldName() : String(kAnonymous);
  if (playerText) playerText->SetText(name);
  if (const auto tooltip = Object()->GetComponent<Tooltip>()) tooltip->SetText(name);
  SetText(text);
  // A record that has come without its picture's templates gets them first.
  const auto context = GetSessionContext();
  const auto templates = context ? context->GetService<TemplateCacheService>() : nullptr;
  // Resolving the templates may take longer than this object lives, so it is watched through a
  // weak handle and checked before any member is used again.
  const Weak<ProfileAvatar> self = this;
  if (shown && templates && LacksItems(*shown)) co_await templates->Resolve(shown).Succeeds();
  if (!self) co_return;
  co_await All(std::vector<Promise<>>{ReplaceBackground(shown ? shown->backgroundItem : nullptr),
                                      ReplaceImage(shown ? shown->imageItem : nullptr),
                                      ReplaceBorder(shown ? shown->borderItem : nullptr)})
      .Succeeds();
}

Promise<> ProfileAvatar::ReplaceBackground(Ref<PlxItem> item) {
  backgroundItem = item;
  return Replace(background, item, kBackgroundPlaceholder);
}

Promise<> ProfileAvatar::ReplaceImage(Ref<PlxItem> item) {
  imageItem = item;
  return Replace(image, item, kImagePlaceholder);
}

Promise<> ProfileAvatar::ReplaceBorder(Ref<PlxItem> item) {
  borderItem = item;
  return Replace(border, item, kBorderPlaceholder);
}

Promise<> ProfileAvatar::Replace(Weak<RawPicture> layer, Ref<PlxItem> item, const char* placeholder) {
  if (!layer) co_return;
  // Runs at once or after a failed download. The layer may be gone by then, so it is held weakly
  // and tested again. White takes off any tint that would colour the placeholder.
  const auto showPlaceholder = [layer, placeholder] {
    if (!layer) return;
    layer->SetTexture(Resources::Load<Texture>(placeholder));
    layer->SetColor(Color::White());
  };
  if (!item) {
    showPlaceholder();
    co_await Delay(kPlaceholderSeconds);
    co_return;
  }
  if (!co_await DownloadManager::LoadDefaultRawImage(item, layer, false).Succeeds()) showPlaceholder();
}

void ProfileAvatar::SetText(const String& text) {
  if (!additionalText) return;
  // The line's object is switched off when there is no text, rather than left in place empty.
  additionalText->Object()->SetActive(!text.IsEmpty());
  additionalText->SetText(text);
}

void ProfileAvatar::UpdatePreview(const List<Ref<PlxItem>>& itemList) {
  // The order is background, image, border, as ProfileAvatarPanel's Chosen builds it. A list that
  // is too short gives null for the rest: with one item, the image and border show their
  // placeholders.
  const auto at = [&](int index) { return itemList.HasIndex(index) ? itemList[index] : nullptr; };
  ReplaceBackground(at(0));
  ReplaceImage(at(1));
  ReplaceBorder(at(2));
}

void ProfileAvatar::OnClick() {
  Object()->SendUp("OnCancel");
  LoadControl::Instantiate(kPanel, false);
}

void ProfileAvatar::Test() { SetData(Ref<IPlayer>(), "Test"); }

Ref<Texture> ProfileAvatar::BackgroundTexture() const { return TextureOf(background); }
Ref<Texture> ProfileAvatar::ImageTexture() const { return TextureOf(image); }
Ref<Texture> ProfileAvatar::BorderTexture() const { return TextureOf(border); }

}  // namespace pelluna
