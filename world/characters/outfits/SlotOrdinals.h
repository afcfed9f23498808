#pragma once

#include "core/collections/List.h"

namespace pelluna {

class PlxPlayerItem;

/// What the ordinals of an item's slots say of it. Each list holds body slots, from 1 to 99.
struct SlotOrdinals {
  static constexpr int kLastBodySlot = 99;
  /// An ordinal of this plus n blocks body slot n.
  static constexpr int kBlocking = 100;

  static SlotOrdinals Of(const PlxPlayerItem& playerItem);

  /// Where its models hang.
  List<int> worn;
  /// Where nothing else can be worn with it.
  List<int> blocked;
  /// The parts of the body that it hides.
  List<int> hidden;

  /// The worn and the blocked ones, in the order of the item's slots.
  List<int> taken;
};

}  // namespace pelluna
