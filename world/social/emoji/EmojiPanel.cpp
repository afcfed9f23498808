/*
 * Sends CloseSubPanel up the scene tree whenever it is enabled.
 */
#include "world/social/emoji/EmojiPanel.h"

namespace pelluna {

PELLUNA_COMPONENT(EmojiPanel);

void EmojiPanel::OnEnable() { Object()->SendUp("CloseSubPanel"); }

}  // namespace pelluna
