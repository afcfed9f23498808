#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class PlxPlayerFriend;

/// A friend's invitation to come and play, with buttons to accept, decline or block it.
class PlayMsgInvite : public Component {
 public:
  static void Describe(Type<PlayMsgInvite>& type);

  void SetData(const Ref<PlxPlayerFriend>& entry);
  void AcceptSummonRequest() { Answer("OnAcceptSummonRequest"); }
  void DeclineSummonRequest() { Answer("OnDeclineSummonRequest"); }
  void BlockSummonRequest() { Answer("OnBlockSummonRequest"); }

 private:
  void Answer(std::string_view operation);

  Weak<Label> textField;
  Ref<PlxPlayerFriend> friend_;
};

/// Puts the friend's name into a pop-in's text, in place of "[User Name]".
class SetFriendName : public Component {
 public:
  static void Describe(Type<SetFriendName>& type);

  void SetData(const Ref<PlxPlayerFriend>& entry);

 private:
  Weak<Label> textField;
};

}  // namespace pelluna
