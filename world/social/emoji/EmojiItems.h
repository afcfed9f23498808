#pragma once

namespace pelluna {

class PlxItem;

/// Whether the item is one of the emojis that players send in chat, which the servers file under "Emojis".
bool IsEmojiItem(const PlxItem& item);

}  // namespace pelluna
