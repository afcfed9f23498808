#pragma once

#include <optional>

#include "core/math/Color.h"
#include "core/time/DateTime.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Image;
class Label;
class PlxOtherPlayerDetails;
class PlxPlayerFriend;
class ProfileAvatar;

/// One row of the friend list, or of the players suggested as friends: the picture, the name, a status dot, when the
/// player was last seen and whether they are in the player's home.
class FriendsListEntry : public BaseController {
 public:
  static constexpr Color kGreen{0, 1, 0, 1};
  static constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

  /// What a row says of a player. No dot leaves it as it is.
  struct Seen {
    String text;
    std::optional<Color> dot;
    bool greyText = false;
  };

  static void Describe(Type<FriendsListEntry>& type);

  /// `elapsed` is the time since the player's date.
  static Seen SeenText(int friendStatus, int onlineValue, TimeSpan elapsed);
  /// "s" from two on.
  static String GetAnS(int howMuch) { return howMuch >= 2 ? "s" : ""; }

  void SetData(const Ref<PlxPlayerFriend>& dataObj);
  void SetData(const Ref<PlxOtherPlayerDetails>& dataObj);
  void DisplayDetails(const String& userName, int friendStatus, int friendOnlineStatusValue);
  /// Marks a friend who is in the player's home.
  void CheckHouse();
  /// The earliest date when there is none.
  DateTime GetMyDate() const;
  void UpdateOnlineStatus(Color which);
  /// Whether the row stands out as the selection.
  void SetSelected(bool selected);

  void OnFriendSelected();
  void OnCancelPress();

  const Ref<PlxPlayerFriend>& Friend() const { return friend_; }
  const Ref<PlxOtherPlayerDetails>& OtherPlayer() const { return otherPlayer; }
  const Weak<Label>& DateField() const { return dateField; }

 private:
  Ref<PlxOtherPlayerDetails> otherPlayer;
  Ref<PlxPlayerFriend> friend_;
  Weak<SceneObject> playerIcon;
  Weak<Label> worldName;
  Weak<Image> onlineStatus;
  Weak<Image> inYourHome;
  Weak<Label> dateField;
  Weak<ProfileAvatar> profileAvatar;
  Weak<SceneObject> selectedMark;
};

}  // namespace pelluna
