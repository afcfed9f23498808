#pragma once

#include "client/shell/places/IBabyRoomChooser.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerAvatar;

/// Shows the babies that wait for a room, and opens the map to choose one.
class BabyAtHomeRecipient : public BaseController, public IBabyRoomChooser {
 public:
  static void Describe(Type<BabyAtHomeRecipient>& type);
  /// Adds the babies to the scene's recipient, making it first if need be.
  static void Announce(const List<Ref<PlxPlayerAvatar>>& babies);

  /// The baby for whom the next room is chosen, instead of the first that waits.
  void SelectSpecificAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) { specificAvatar = playerAvatar; }
  /// Puts the home's map into the choice of a baby's room.
  void OnClick();
  void ChooseRoomFor(const Ref<PlxPlayerAvatar>& baby) override {
    SelectSpecificAvatar(baby);
    OnClick();
  }
  /// A room has been chosen.
  void OnJump() { ReportMissing(); }

  const Ref<PlxPlayerAvatar>& SpecificAvatar() const { return specificAvatar; }

 private:
  static void ReportMissing();

  Ref<PlxPlayerAvatar> specificAvatar;
};

}  // namespace pelluna
