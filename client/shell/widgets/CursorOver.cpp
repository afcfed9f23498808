/*
 * Entering sets the hover cursor and leaving passes null instead. Both look at hasCursor and edit
 * mode when they run, so leaving changes nothing if edit mode has begun since the pointer entered.
 */
#include "client/shell/widgets/CursorOver.h"

#include "engine/assets/Resources.h"
#include "engine/input/Cursor.h"
#include "engine/render/Texture.h"
#include "world/homes/editing/EditModeControl.h"

namespace pelluna {

PELLUNA_COMPONENT(CursorOver);

void CursorOver::Describe(Type<CursorOver>& type) { type.Field("hasCursor", &CursorOver::hasCursor); }

void CursorOver::OnPointerEnter(const Ref<PointerEvent>&) {
  if (hasCursor && !EditModeControl::EditMode())
    Cursor::Set(Resources::Load<Texture>("UI/Skins/cursors/Icon CursorOver"));
}

void CursorOver::OnPointerExit(const Ref<PointerEvent>&) {
  if (hasCursor && !EditModeControl::EditMode()) Cursor::Set(nullptr);
}

}  // namespace pelluna
