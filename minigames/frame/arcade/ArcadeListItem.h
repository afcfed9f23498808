#pragma once

#include "client/account/guidance/IDestination.h"
#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "minigames/frame/arcade/ArcadeSceneSettings.h"
#include "protocol/model/world/PlxBuilding.h"

namespace pelluna {

class RawPicture;

/// The tile of one game in the arcade's window.
class ArcadeListItem : public Component, public IDestination {
 public:
  static void Describe(Type<ArcadeListItem>& type);

  /// The building's first picture whose name ends with a word, in any case. None when it has none.
  static Ref<PlxAsset> PictureOf(const PlxBuilding& building, std::string_view ending);

  /// The window gets the messages "SortAndAddTile", when the settings are there, and "TileClicked".
  Promise<> SetData(Ref<PlxBuilding> game, Weak<SceneObject> window);
  void OnButtonClick();

  const Ref<PlxBuilding>& Building() const { return building; }
  /// Empty until they have arrived.
  const ArcadeSceneSettings& Settings() const { return *arcadeObj; }

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  /// Not supported.
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

  /// It advertises a game that has another tile in a row.
  bool promoSlot = false;

 protected:
  virtual void SendDataUp();

 private:
  String Hierarchy() const;
  void LogMissingPicture() const;

  Weak<RawPicture> picture;
  /// Shows until the picture does.
  Weak<SceneObject> questionMark;
  /// The game of the day.
  bool gotd = false;

  Ref<PlxBuilding> building;
  Ref<ArcadeSceneSettings> arcadeObj = New<ArcadeSceneSettings>();
  Weak<SceneObject> parent;
  bool initialized = false;
};

}  // namespace pelluna
