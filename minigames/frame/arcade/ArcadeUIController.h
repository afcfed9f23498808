#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/hud/GUIElement.h"
#include "client/shell/nodes/NodeController.h"
#include "client/shell/places/ArcadeWindow.h"
#include "engine/ui/controls/ScrollView.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

class ArcadeListItem;
class Button;
class Label;

/// The arcade's catalogue. Every building of the arcade's zone is a game with a tile in one of three rows; three of
/// them are advertised as well.
class ArcadeUIController : public NodeController, public IDestination, public ArcadeWindow {
 public:
  static constexpr PlxOID kArcadeZone{4, 16, 0, 9229096};

  /// The games of one category.
  struct Row {
    static void Describe(Type<Row>& type);

    Weak<ScrollView> scroll;
    Weak<Button> left;
    Weak<Button> right;
  };

  static void Describe(Type<ArcadeUIController>& type);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void OnCloseButtonClick() override;

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

 private:
  void GetGameList(Ref<PlxZone> arcadeZone);
  void FillPromoSlots();
  void Advertise(const Weak<ArcadeListItem>& slot, const Ref<PlxBuilding>& building);
  void SetFeatured(const Ref<PlxBuilding>& building);
  void SortAndAddTile(Weak<ArcadeListItem> tile);
  void ShowArrows(const Row& row);
  Routine Fling(Weak<ScrollView> scroll, float speed);
  void TileClicked(Weak<ArcadeListItem> tile);
  void OnGameInfoPanelCancelled();
  bool ShowIntroGame(Destination& destination);
  static Weak<ArcadeListItem> FindTile(const String& name);

  Weak<ArcadeListItem> gotd;
  Weak<ArcadeListItem> spotlight1;
  Weak<ArcadeListItem> spotlight2;
  Weak<SceneObject> mainCloseBtn;
  /// By category.
  OrderedMap<String, Row> rows;
  Weak<Label> bonusText;
  Weak<SceneObject> extraBonusText;
  /// Of a row that an arrow has pushed.
  float velocity = 500;

  Ref<PlxZone> zone;
  PermissionSet permissions;
  /// The tiles that are in no row yet.
  int sortedItemsCount = 0;
  bool initialized = false;
};

}  // namespace pelluna
