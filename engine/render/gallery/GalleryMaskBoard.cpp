#include "engine/render/SpriteMask.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {

/// The board of the sprite gallery: each placed tile is a mask that uncovers the picture beneath.
class GalleryMaskBoard : public Component {
 public:
  static void Describe(Type<GalleryMaskBoard>& type) {
    using Self = GalleryMaskBoard;
    type.Field("tile", &Self::tile).Field("cells", &Self::cells).Field("cellSize", &Self::cellSize);
    type.Field("onSay", &Self::onSay);
    type.Operation("PlaceTile", &Self::PlaceTile).Operation("Found", &Self::Found).Operation("Missed", &Self::Missed);
  }

 private:
  void PlaceTile() {
    if (placed >= std::ssize(cells)) return;
    const Vector2 cell = cells[placed++] * cellSize;
    const Weak<SceneObject> object = SceneObject::Create("Tile" + std::to_string(placed), Object());
    object->SetLocalPosition(Vector3(cell));
    object->AddComponent<SpriteMask>()->sprite = tile;
    onSay.Raise(String(fmt::format("{} of {} tiles placed", placed, cells.size())));
  }

  void Found() { onSay.Raise("You found the meadow"); }
  void Missed() { onSay.Raise("That spot is still covered"); }

  Ref<Sprite> tile;
  /// In the order in which tiles are placed, in cells from the board's centre.
  std::vector<Vector2> cells;
  float cellSize = 2;
  BoundEvent<String> onSay;
  int placed = 0;
};

PELLUNA_COMPONENT(GalleryMaskBoard);

}  // namespace pelluna
