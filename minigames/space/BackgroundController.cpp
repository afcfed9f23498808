/*
 * Keeps a row of background pictures under a moving camera. ParallaxRow decides which tiles there
 * are and at which x, while this code makes the matching scene objects. Clean starts a fresh row
 * and fills it through Sync; after that, each Update measures the end tiles on the screen, lets
 * the row change, syncs the objects and sets the height. The deques tiles and tileXs run in
 * parallel, left to right, and must change together.
 */
#include "minigames/space/BackgroundController.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(BackgroundController);

void BackgroundController::Describe(Type<BackgroundController>& type) {
  using Self = BackgroundController;
  type.Field("backs", &Self::backs).Field("backsContainer", &Self::backsContainer).Field("water", &Self::water);
  type.Field("cam", &Self::cam).Field("xStep", &Self::xStep).Field("maxDy", &Self::maxDy).Field("minDy", &Self::minDy);
  type.Operation("Clean", &Self::Clean).Operation("StartBacksCreating", &Self::StartBacksCreating);
  type.Required("backs", "backsContainer", "cam");
}

void BackgroundController::Clean() {
  for (const Weak<SceneObject>& tile : tiles) Destroy(tile);
  tiles.clear();
  tileXs.clear();
  const Vector3 at = Object()->LocalPosition();
  Object()->SetLocalPosition({0, restY, at.z});
  // The row takes the picture count and the step here, so a change to backs or xStep reaches it at
  // the next Clean.
  row = ParallaxRow(static_cast<int>(backs.size()), xStep);
  // With tiles and tileXs empty, Sync skips its first two loops and the last one builds the whole
  // row.
  row.Clean();
  Sync();
}

Weak<SceneObject> BackgroundController::Make(const ParallaxRow::Tile& tile) {
  const Weak<SceneObject> object = Instantiate(backs[static_cast<size_t>(tile.picture)], backsContainer);
  object->SetLocalPosition({tile.x, 0, 0});
  return object;
}

void BackgroundController::Sync() {
  // The row changes by at most a tile at each end a frame: the objects follow it from both ends.
  const auto& wanted = row.Tiles();
  // The x values are copies of the row's own, so a tile that stays compares as equal. With objects
  // at 0, 10, 20 and a row of 10, 20, 30, the one at 0 is destroyed here and the last loop adds
  // 30.
  while (!tileXs.empty() && (wanted.empty() || tileXs.front() < wanted.front().x)) {
    Destroy(tiles.front());
    tiles.pop_front();
    tileXs.pop_front();
  }
  while (!wanted.empty() && !tileXs.empty() && wanted.front().x < tileXs.front()) {
    const auto& tile = wanted.front();
    const Weak<SceneObject> object = Make(tile);
    object->SetAsFirstSibling();
    tiles.push_front(object);
    tileXs.push_front(tile.x);
  }
  while (tileXs.size() < wanted.size()) {
    const auto& tile = wanted[tileXs.size()];
    tiles.push_back(Make(tile));
    tileXs.push_back(tile.x);
  }
  if (water) {
    const Vector3 at = water->LocalPosition();
    water->SetLocalPosition({row.StripX(), at.y, at.z});
  }
}

void BackgroundController::Update() {
  // front() and back() need at least one tile, so nothing moves until the row has been built.
  if (tiles.empty() || !cam || backs.empty()) return;
  const float first = cam->WorldToScreenPoint(tiles.front()->Position()).x;
  const float last = cam->WorldToScreenPoint(tiles.back()->Position()).x;
  row.Update(first, last, static_cast<float>(Screen::Width()));
  Sync();
  const float cameraY = cam->Object()->Position().y;
  const Vector3 at = Object()->LocalPosition();
  // The height is worked out from restY each frame, not from the current height, so offsets do not
  // pile up.
  Object()->SetLocalPosition({0, ParallaxRow::FollowHeight(cameraY, restY, minDy, maxDy), at.z});
}

}  // namespace pelluna::StarPlunder
