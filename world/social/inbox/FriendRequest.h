#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class MessageCenterController;
class PlxPlayerFriend;
class ProfileAvatar;

/// An entry of the inbox: another player asks to be the player's friend.
class FriendRequest : public Component {
 public:
  static void Describe(Type<FriendRequest>& type);

  void SetData(const Ref<PlxPlayerFriend>& entry);
  void AcceptFriendRequest();
  void DeclineFriendRequest();
  void BlockFriendRequest();

  const Ref<PlxPlayerFriend>& Friend() const { return friend_; }

 private:
  Weak<Label> textField;
  Weak<ProfileAvatar> profileAvatar;
  Ref<PlxPlayerFriend> friend_;
  Weak<MessageCenterController> messageCentercontroller;
  /// The text with its placeholder, as the template has it.
  String pattern;
};

/// An entry of the inbox: a friend has accepted the player's request.
class FriendAccept : public Component {
 public:
  static void Describe(Type<FriendAccept>& type);

  void SetData(const Ref<PlxPlayerFriend>& entry);
  void Close();

 private:
  Weak<Label> text;
  Weak<ProfileAvatar> profileAvatar;
  Ref<PlxPlayerFriend> playerFriend;
};

}  // namespace pelluna
