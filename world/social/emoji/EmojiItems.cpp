/*
 * Recognises emoji items by category: one named "Emojis" is enough, and null entries are skipped.
 */
#include "world/social/emoji/EmojiItems.h"

#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

bool IsEmojiItem(const PlxItem& item) {
  return item.itemCategories.Any([](const auto& category) { return category && category->name == "Emojis"; });
}

}  // namespace pelluna
