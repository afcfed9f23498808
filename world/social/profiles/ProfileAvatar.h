#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class IPlayer;
class Image;
class Label;

/// A player's profile picture with the world name and an optional extra line. The picture's three layers show the
/// template's placeholders.
class ProfileAvatar : public BaseController {
 public:
  static constexpr const char* kAnonymous = "Pelluna User";

  static void Describe(Type<ProfileAvatar>& type);

  /// The signed-in player for their own id, the other player's profile otherwise, and the anonymous picture without
  /// an id or when the profile cannot be had.
  Promise<> SetData(PlxOID otherPlayerId, String text);
  /// None shows the anonymous picture.
  Promise<> SetData(Ref<IPlayer> shown, String text);
  /// Shown exactly when not empty; ignored by a picture without an extra line.
  void SetText(const String& text);

  const Ref<IPlayer>& Player() const { return player; }

 private:
  Weak<Image> background;
  Weak<Image> image;
  Weak<Image> border;
  Weak<Label> playerText;
  Weak<Label> additionalText;
  Ref<IPlayer> player;
};

}  // namespace pelluna
