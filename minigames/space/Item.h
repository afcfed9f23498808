#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace pelluna::StarPlunder {

/// On the template of a planet or a bottle: the pictures that it can show, one for each kind of the route's settings,
/// each known by its name.
class Item : public Component {
 public:
  static void Describe(Type<Item>& type);

  /// The picture of that name; with none, the first, and the lack is logged.
  Ref<Sprite> GetSpriteByName(std::string_view name) const;
  /// Shows the picture of `kind` on the item's sprite renderer.
  void Show(std::string_view kind);

  std::vector<Ref<Sprite>> sprites;
};

}  // namespace pelluna::StarPlunder
