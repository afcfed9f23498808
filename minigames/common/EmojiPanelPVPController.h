#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace pelluna {

class MultiplayerGameView;

/// The emoji panel of a two-player game: the emoji that a player picks goes to the game's chat. Each button of the
/// inventory row sends an emoji item's id, and shows that item's picture, so that what a player picks is what the
/// other one sees.
class EmojiPanelPVPController : public Component {
 public:
  static void Describe(Type<EmojiPanelPVPController>& type);
  void OnCreate() override;

  const Weak<MultiplayerGameView>& Game() const { return game; }
  void SetGame(const Weak<MultiplayerGameView>& value) { game = value; }
  void ToggleInventoryPanel();
  /// What an emoji button sends up.
  void ChatMsgSelected(const String& name);

 private:
  Promise<> ShowPictures();

  Weak<SceneObject> emojiInventoryPanel;
  Weak<MultiplayerGameView> game;
};

}  // namespace pelluna
