#include "minigames/space/Item.h"

#include "core/diagnostics/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Item);

void Item::Describe(Type<Item>& type) { type.Field("sprites", &Item::sprites); }

Ref<Sprite> Item::GetSpriteByName(std::string_view name) const {
  for (const Ref<Sprite>& each : sprites)
    if (each && each->Name().View() == name) return each;
  Log::Error("No {} sprite", name);
  return sprites.empty() ? Ref<Sprite>() : sprites.front();
}

void Item::Show(std::string_view kind) {
  const Ref<Sprite> sprite = GetSpriteByName(kind);
  if (!sprite) return;
  if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace pelluna::StarPlunder
