#pragma once

#include "client/shell/places/IBabyRoomChooser.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class PlxPlayerAvatar;

/// Shows the babies that wait for a crib at home: how many, and the first one's portrait. A tap opens the map to
/// choose a room, and the room's jump opens the crib shop for one of them.
class BabyAtHomeRecipient : public BaseController, public IBabyRoomChooser {
 public:
  using Self = BabyAtHomeRecipient;
  static constexpr const char* kTemplate = "UI/Controls/Adoptioncenter/BabyAtHome";
  static constexpr const char* kArrivedDialog = "UI/Controls/AdoptionCenter/BabyArrived";
  static constexpr const char* kShopDialog = "UI/Controls/NpcShops/CribShop";

  static void Describe(Type<BabyAtHomeRecipient>& type);

  /// Adds the babies to the scene's recipient, making it first if need be, while the player is at home. The home
  /// has sorted them.
  static void Announce(const List<Ref<PlxPlayerAvatar>>& babies);

  void AddPlayerAvatar(const Ref<PlxPlayerAvatar>& playerAvatar);
  void SetVisible();
  void OnClick();
  /// A room has been chosen on the map.
  void OnJump();
  void SelectSpecificAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) { specificAvatar = playerAvatar; }
  void ChooseRoomFor(const Ref<PlxPlayerAvatar>& baby) override {
    SelectSpecificAvatar(baby);
    OnClick();
  }
  const Ref<PlxPlayerAvatar>& SpecificAvatar() const { return specificAvatar; }
  /// The crib shop has closed after trying to place the baby.
  void OnSuccess(const Ref<PlxPlayerAvatar>& playerAvatar, bool success);
  void UpdateText();
  /// Hands the crib shop that has opened its baby and this recipient.
  void OfferShop(Weak<SceneObject> shop);

  const List<Ref<PlxPlayerAvatar>>& BabiesInTransit() const { return babiesInTransit; }

 private:
  Weak<Label> babiesCount;
  List<Ref<PlxPlayerAvatar>> babiesInTransit = List<Ref<PlxPlayerAvatar>>::Create();
  Ref<PlxPlayerAvatar> specificAvatar;
};

}  // namespace pelluna
