#pragma once

#include <array>

#include "core/collections/List.h"
#include "core/text/Enum.h"
#include "core/text/String.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;

/// The bubble in which the player's pet says what it thinks: a phrase of the kind that is posted on the channel,
/// shown for a few seconds. A thought that comes while another shows is dropped.
class ThoughtBubble : public BaseController {
 public:
  PELLUNA_ENUM(Thought, None, FeelingGreat, FeelingGood, LittleHungry, LittleUnhappy, VeryHungry, Tired, VeryUnhappy,
               Exhausted, WelcomeBack, ArcadeHighScore, ArcadeGreatPlay, WheelTopPrize, ItemPool, ItemExercise,
               ItemToilet, ItemBathtub, EatFood, EatWhileFull, ShoppingBigPurchase, ShoppingPremiumItem, DressPet,
               Adoption, CustomThought, GrowthMoment);

  /// Carries a Thought and a String.
  static constexpr const char* kChannel = "PetThought";
  static constexpr const char* kNickName = "[nick_name]";

  /// Posts the thought on the bus. Only a CustomThought has a text.
  static void Notify(Thought thought, const String& text = {});

  /// The built-in phrases of a kind, and the chance in percent that one of them shows; none for a kind without.
  static const List<String>& Phrases(Thought thought);
  static int ChanceOf(Thought thought);

  static void Describe(Type<ThoughtBubble>& type);

  /// The phrase to show, perhaps empty.
  String ThoughtCase(Thought thoughtType, const String& text) const;
  /// A phrase, chosen when a draw from 0 to 100 falls below the chance; otherwise empty.
  static String GetThought(const List<String>& phrases, int chanceOfOccurence);
  void RenderPetThought(Thought thought, const String& text);
  void ClearFields();

  bool IsThinking() const { return isThinking; }

  void Start() override;
  void OnDestroy() override;

 private:
  Routine BubbleExpire();
  void SetText(const String& text);

  Weak<SceneObject> textFieldObject;
  Weak<SceneObject> bubble;
  float bubbleLifetime = 5;
  bool isThinking = false;
  RoutineHandle currentTimerCoroutine;
};

}  // namespace pelluna
