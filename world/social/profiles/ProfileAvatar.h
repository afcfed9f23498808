#pragma once

#include "client/shell/widgets/IProfilePicture.h"
#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class IPlayer;
class Label;
class PlxItem;
class RawPicture;
class Texture;

/// A player's profile picture: a background, an image on it and a border, each an item's picture, with the world name
/// and an optional extra line. A layer without an item, or whose picture cannot be had, shows its placeholder.
class ProfileAvatar : public BaseController, public IProfilePicture {
 public:
  static constexpr const char* kAnonymous = "Pelluna User";
  static constexpr const char* kBackgroundPlaceholder = "Placeholders/ProfileBGPlaceholder";
  static constexpr const char* kImagePlaceholder = "Placeholders/ProfileImagePlaceholder";
  static constexpr const char* kBorderPlaceholder = "Placeholders/ProfileFramePlaceholder";
  static constexpr const char* kPanel = "UI/Controls/ProfileAvatarPanel";

  static void Describe(Type<ProfileAvatar>& type);

  /// The signed-in player for their own id, the other player's profile otherwise, and the anonymous picture without
  /// an id or when the profile cannot be had.
  Promise<> SetData(PlxOID otherPlayerId, String text);
  /// None shows the anonymous picture.
  Promise<> SetData(Ref<IPlayer> shown, String text);
  Promise<> ShowPlayer(Ref<IPlayer> shown, String text) override { return SetData(std::move(shown), std::move(text)); }
  Promise<> ReplaceBackground(Ref<PlxItem> item);
  Promise<> ReplaceImage(Ref<PlxItem> item);
  Promise<> ReplaceBorder(Ref<PlxItem> item);
  /// Shown exactly when not empty; ignored by a picture without an extra line.
  void SetText(const String& text);
  /// Background, image and border, without a player.
  void UpdatePreview(const List<Ref<PlxItem>>& itemList);
  /// Closes the dialog that holds the picture and opens the choice of the player's own.
  void OnClick();
  void Test();

  const Ref<IPlayer>& Player() const { return player; }
  const Ref<PlxItem>& BackgroundItem() const { return backgroundItem; }
  const Ref<PlxItem>& ImageItem() const { return imageItem; }
  const Ref<PlxItem>& BorderItem() const { return borderItem; }
  /// The picture that a layer shows.
  Ref<Texture> BackgroundTexture() const;
  Ref<Texture> ImageTexture() const;
  Ref<Texture> BorderTexture() const;

 private:
  Promise<> Replace(Weak<RawPicture> layer, Ref<PlxItem> item, const char* placeholder);

  Weak<RawPicture> background;
  Weak<RawPicture> image;
  Weak<RawPicture> border;
  Weak<Label> playerText;
  Weak<Label> additionalText;
  Ref<PlxItem> backgroundItem;
  Ref<PlxItem> imageItem;
  Ref<PlxItem> borderItem;
  Ref<IPlayer> player;
};

}  // namespace pelluna
