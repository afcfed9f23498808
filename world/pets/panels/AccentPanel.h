#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"

namespace pelluna {

class AvatarAccent;
class PlxPlayerAvatar;

/// Up to five of a pet's accents on cards in fixed places, revealed one a second, with the pet's rarity badge.
class AccentPanel : public Component {
 public:
  /// The places, in the order in which the cards of that many accents are revealed.
  enum class Slot { Top, TopLeft, TopRight, BottomLeft, BottomRight };

  static void Describe(Type<AccentPanel>& type);
  /// Where each of `count` accents goes; none for none or more than five.
  static List<Slot> RevealOrder(int count);

  void SetData(Ref<PlxPlayerAvatar> pet);
  void Show();
  void OnClose();

  int CardShownCount() const { return cardShownCount; }
  const List<Weak<SceneObject>>& PanelsToActivate() const { return panelsToActivate; }

 private:
  Weak<SceneObject> CardAt(Slot slot) const;
  Routine ShowCards();

  Weak<SceneObject> topCard;
  Weak<SceneObject> tlCard;
  Weak<SceneObject> trCard;
  Weak<SceneObject> blCard;
  Weak<SceneObject> brCard;
  int cardShownCount = 0;
  List<Weak<SceneObject>> panelsToActivate = List<Weak<SceneObject>>::Create();
  List<Ref<AvatarAccent>> accentToShow = List<Ref<AvatarAccent>>::Create();
  RoutineHandle showCards;
  int rarity = 0;
};

}  // namespace pelluna
