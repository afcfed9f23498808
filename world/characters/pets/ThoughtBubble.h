#pragma once

#include "core/text/Enum.h"
#include "core/text/String.h"

namespace pelluna {

/// What the player's current pet is thinking.
struct ThoughtBubble {
  PELLUNA_ENUM(Thought, None, FeelingGreat, FeelingGood, LittleHungry, LittleUnhappy, VeryHungry, Tired, VeryUnhappy,
               Exhausted, WelcomeBack, ArcadeHighScore, ArcadeGreatPlay, WheelTopPrize, ItemPool, ItemExercise,
               ItemToilet, ItemBathtub, EatFood, EatWhileFull, ShoppingBigPurchase, ShoppingPremiumItem, DressPet,
               Adoption, CustomThought, GrowthMoment);

  /// Carries a Thought and a String.
  static constexpr const char* kChannel = "PetThought";

  /// Posts the thought on the bus. Only a CustomThought has a text.
  static void Notify(Thought thought, const String& text = {});
};

}  // namespace pelluna
