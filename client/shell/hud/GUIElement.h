#pragma once

#include "core/collections/List.h"
#include "core/text/Enum.h"
#include "core/time/Clock.h"

namespace pelluna {

// clang-format off
/// The pieces of the HUD. In a permission list, All stands for every one.
PELLUNA_ENUM(GUIElement, All = -1, None, PetPortrait, PetCareMeter, ChatMenu, ItemDock, PetRequests, PetThoughtBubble,
             ChallengeIcons, HideChallenges, HomeMap, EditPlayButton, TopBar, FriendsButton, OptionsButton,
             TravelButtons, DressButton, BlitzEvents, ArcadeUI, MyPets, ArcadeCurrency, GoDeluxe, Clock, BabyEmotes,
             ArcadeButton, VizedurezMap, ShowcaseButton, BabyAtHomeButton, ZoomButton, PictureModeButton,
             UsingVehicleButton, PropertyModeButton, BabyRequests, CommunityCollection, SeasonsUI, SendToHeirloom,
             SeasonsList, Photobooth, PetTradeBinder, OtherPetPortrait, OtherPetTradeBinder, TradeBinderButton,
             STTButton, KindleGalaButtons);
// clang-format on

/// Hides the listed pieces of the HUD or, negated, all the others. One that is made empty is none.
struct PermissionSet {
  explicit operator bool() const { return !elements.IsNone(); }
  /// Only sets of the very same list are equal, so that two screens that hide the same pieces each have their own.
  bool operator==(const PermissionSet& other) const {
    return negate == other.negate && elements.IsSameAs(other.elements);
  }
  bool Hides(GUIElement element) const {
    return (elements.Contains(GUIElement::All) || elements.Contains(element)) != negate;
  }

  bool negate = false;
  List<GUIElement> elements;
};

}  // namespace pelluna
