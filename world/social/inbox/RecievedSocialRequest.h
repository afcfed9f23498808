#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class PlxOtherPlayerDetails;
class PlxPlayerSocialRequest;
class PlxQuest;
class RawPicture;

/// An entry of the inbox: a friend asks the player for help with a collection, or answers the player's own request.
class RecievedSocialRequest : public Component {
 public:
  static void Describe(Type<RecievedSocialRequest>& type);

  /// The collection's picture, and its line for the request or the answer with the other player's name.
  void SetData(const Ref<PlxPlayerSocialRequest>& request, const Ref<PlxQuest>& quest,
               const Ref<PlxOtherPlayerDetails>& otherPlayerDetails, bool received);
  void OnSendIt();
  void OnClearMessage();

 private:
  Weak<Label> textField;
  Weak<RawPicture> icon;
  Ref<PlxPlayerSocialRequest> socialRequest;
  bool isRecieved = false;
};

}  // namespace pelluna
