#include "world/quests/seasons/SeasonItemPreview.h"

#include "client/session/rules/RuledAsset.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "world/items/awards/RenderDisplayItem.h"
#include "world/items/stores/StoreItemBuyController.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonItemPreview);

namespace {

using Self = SeasonItemPreview;

void SetText(const Weak<Label>& label, const String& text) {
  if (label) label->SetText(text);
}

}  // namespace

void SeasonItemPreview::Describe(Type<SeasonItemPreview>& type) {
  type.Field("itemPanelDisplay", &Self::itemPanelDisplay).Field("itemName", &Self::itemName);
  type.Field("level", &Self::level).Field("description", &Self::description).Field("function", &Self::function);
  type.Field("premium", &Self::premium);
  type.Operation("LinkIcon", &Self::LinkIcon);
}

void SeasonItemPreview::LinkIcon(const Weak<SceneObject>& icon) {
  // The display then triples the picture of an item prize, as the store's small tiles need. Begun at a third of the
  // box, it fills the box, instead of spilling over the prize's name and level below it. A coin, emoji or picture
  // prize is shown as it comes, so its picture is left as the display makes it.
  if (!icon || !itemPanelDisplay || !tripled) return;
  const float side = UiRect::Of(itemPanelDisplay->Object())->Size().y / 3;
  const auto rect = UiRect::Of(icon);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSize({side, side});
}

void SeasonItemPreview::Initialize(const Ref<RuledAsset>& ruledAsset, int levelNumber, bool isPremium) {
  tripled = RenderDisplayItem::TriplesPictureOf(ruledAsset);
  if (itemPanelDisplay) itemPanelDisplay->DisplayRuledAsset(ruledAsset);
  SetText(level, fmt::format("Level {} {}", levelNumber, isPremium ? "Premium" : "Free"));
  if (ruledAsset->awardExpression) {
    if (const auto* currency = StoreItemBuyController::GetCurrencyFromExpression(ruledAsset->awardExpression.View())) {
      SetText(itemName, currency->name);
      SetText(description, currency->description);
      SetText(function, currency->function);
      return;
    }
  }
  if (!ruledAsset->json) return;
  DownloadManager::LoadAsset<SeasonProgressItemDescriptor>(ruledAsset->json)
      .Done(this, [this](const Ref<SeasonProgressItemDescriptor>& descriptor) {
        SetText(itemName, descriptor->ItemName);
        SetText(description, descriptor->ItemDescription);
        SetText(function, descriptor->ItemFunctional);
        if (premium) premium->SetActive(descriptor->SeasonExclusive);
      });
}

}  // namespace pelluna
