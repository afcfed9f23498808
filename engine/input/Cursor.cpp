/*
 * Keeps the wanted picture, hot spot and visibility in variables shared by the whole program.
 * Setting them only stores values, and hiding the pointer keeps its picture.
 */
#include "engine/input/Cursor.h"

#include <utility>

namespace pelluna {
namespace {

Ref<Counted> currentPicture;
Vector2 currentHotSpot;
bool shown = true;

}  // namespace

void Cursor::Set(Ref<Counted> texture, Vector2 hotSpot) {
  currentPicture = std::move(texture);
  currentHotSpot = hotSpot;
}

Ref<Counted> Cursor::Picture() { return currentPicture; }
Vector2 Cursor::HotSpot() { return currentHotSpot; }
void Cursor::SetVisible(bool visible) { shown = visible; }
bool Cursor::Visible() { return shown; }

}  // namespace pelluna
