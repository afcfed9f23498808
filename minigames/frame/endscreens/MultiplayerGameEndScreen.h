#pragma once

#include "minigames/frame/endscreens/MinigameEndScreen.h"

namespace pelluna {

class BaseGameAvatar;
class Camera;
class IPlayer;
class OtherGameAvatar;
class RawPicture;

/// Shows both players of a two-player game. A replay looks for a new opponent.
class MultiplayerGameEndScreen : public MinigameEndScreen {
 public:
  /// One half of the screen.
  struct Side {
    static void Describe(Type<Side>& type);

    void Show(const Ref<IPlayer>& player, int cashWon, bool hasWon) const;

    Weak<Label> name;
    Weak<Label> cash;
    Weak<SceneObject> winner;
    Weak<OtherGameAvatar> avatar;
    Weak<Camera> petCamera;
    Weak<RawPicture> petImage;
  };

  static void Describe(Type<MultiplayerGameEndScreen>& type);

  void Replay() override;
  Promise<> MakeFriends();
  void InitPet(Weak<BaseGameAvatar> pet);

 protected:
  void ShowScore() override;

 private:
  Ref<IPlayer> Opponent() const;

  /// The player here.
  Side host;
  Side other;
  Weak<Button> friendsButton;
  Weak<Label> ticketText;
};

}  // namespace pelluna
