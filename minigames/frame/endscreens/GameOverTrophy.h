#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class PlxPlayerItem;
class RawPicture;

/// A card with one trophy. When it is dismissed it sends "TrophyOkClicked" upwards.
class GameOverTrophy : public Component {
 public:
  static void Describe(Type<GameOverTrophy>& type);

  void SetData(const Ref<PlxPlayerItem>& playerItem);
  void OkayClicked();

 private:
  Weak<RawPicture> icon;
  Weak<Label> itemLabel;
};

}  // namespace pelluna
