#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {

class Button;
class InputField;
class ItemController;
class PlxPlayerItem;
class QuestController;

/// Hands the player's items in towards a collection's shared goal: it shows the items that count, how many may still
/// be given, and sends the amount chosen.
class CommunityContribution : public Component {
 public:
  using Items = List<Ref<PlxPlayerItem>>;

  static void Describe(Type<CommunityContribution>& type);

  /// A typed amount that may be given: a whole number from 1 to `possible`. Anything else gives none, so that a
  /// negative or excess amount is never sent.
  static std::optional<int> AcceptedAmount(const String& text, int possible);
  /// The amount taken from the items in order, each whole until the one that covers what is left.
  static List<Ref<PlxOIDIntPair>> Split(const Items& items, int amount);

  Promise<> Initialize(Items offered, Weak<QuestController> quest);
  void OnIncreasedContribution();
  void OnDecreasedContribution();
  void UpdateButtons();
  void OnOK();

  int PossibleContribution() const { return possibleContribution; }

 private:
  Weak<ItemController> itemController;
  Weak<InputField> quantity;
  Weak<Button> ok;
  int availableQuantity = 0;
  int maxContribution = 0;
  int currentContribution = 0;
  int possibleContribution = 0;
  Weak<QuestController> controller;
  Items contribution = Items::Create();
};

}  // namespace pelluna
