#pragma once

#include <array>
#include <optional>
#include <vector>

#include "client/shell/camera/CameraModeController.h"
#include "core/math/Bounds.h"
#include "core/object/Event.h"
#include "protocol/components/BaseController.h"
#include "world/homes/editing/MapMode.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/property/IContainerUpdate.h"
#include "world/homes/property/PropertyGrid.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

struct AddContext;
class BackgroundGroup;
class Door;
class FloorController;
class HomeController;
class HomeServices;
class PlacedItemController;
class PlxOID;
class PlxPlayerAvatar;
class PlxPlayerItem;
class PlxPlayerMaze;
class PlxPlayerMazePiece;
class Room;
class SpawnPoints;
class Template;
class TileContents;
class Yard;

/// Shows one property as a grid of rooms and yard tiles, and keeps it in step with the property's items. Its id is the
/// property's, and its parent the HomeController. See docs/homes.md.
class HomeTheme : public BaseController {
 public:
  using Item = Ref<PlxPlayerItem>;
  using Items = List<Item>;
  using Pets = List<Ref<PlxPlayerAvatar>>;

  static void Describe(Type<HomeTheme>& type);
  void Start() override;
  void OnDestroy() override;

  // The grid: HomeTheme.cpp

  const PropertyGrid& Grid() const { return grid; }
  const Ref<PlxPlayerMaze>& PlayerMaze() const { return playerMaze; }
  const Ref<HomeServices>& Services() const { return services; }
  int CurrentNoOfRooms() const { return currentNoOfRooms; }
  Weak<SpawnPoints> GetSpawnPoints() const;
  /// True while tiles load.
  bool LoadingStatus() const { return loadingStatus; }
  void SetLoadingStatus(bool value);

  // All of these give none for a cell that has no such thing or does not exist.
  Ref<Tile> GetTile(Cell cell) const;
  Ref<Tile> GetTile(int row, int column) const { return GetTile(Cell{row, column}); }
  Ref<Tile> GetTile(int roomOrdinal) const { return GetTile(Cell::OfRoomOrdinal(roomOrdinal)); }
  Weak<Room> RoomAt(Cell cell) const;
  Weak<Yard> YardAt(Cell cell) const;

  const Ref<Tile>& GetCurrentTile() const { return currentTile; }
  /// Resolves when the tiles around it are loaded.
  Promise<> SetCurrentTile(Ref<Tile> tile, bool propagateMessage, Ref<PlxPlayerAvatar> switchAvatar);
  Promise<> SetCurrentTile(Vector3 position, Ref<PlxPlayerAvatar> switchTo);
  void SetActiveTile(Ref<Tile> tile) { SetCurrentTile(tile, true, nullptr); }
  void ResetCurrentTile();
  bool IsTileVisible(const Ref<Tile>& tile) const;
  Weak<FloorController> CurrentFloor() const;
  std::optional<Vector3> GetPlacedItemPosition(PlxOID playerItemId) const;
  /// On the floor of the current room.
  std::optional<Bounds> FindEmptySpace(int length, int width) const;
  /// Lets the yard grow with the home's pets.
  void UpdateHomeSpace(int noOfAvatars);

  Event<Weak<FloorController>> OnCurrentFloorChange;

  // Construction: HomeThemeBuilding.cpp

  /// Yields the size of the plot.
  Promise<Vector3> BuildHomeSpace(int noOfAvatars, Weak<SceneObject> parent, Ref<PlxPlayerMaze> property);
  void BuildNavMesh();

  // Items and pets: HomeThemeItems.cpp

  /// Loads the tiles that have come into view and unloads the others. `overridden` draws every tile instead.
  Promise<> ToggleSurroundingTiles(bool overridden, bool switchAvatar);
  /// Items on exterior walls and in door openings, which stay for as long as the property does.
  Promise<> PlaceSharedItems();
  static bool IsItemShared(const Item& item);
  Promise<Weak<SceneObject>> AddItem(Item item);
  Weak<PlacedItemController> GetPlacedItemController(PlxOID playerItemId) const;

  // Requests to the server. Their ordinals hold the tile and the container type.
  Promise<bool> PlaceItem(Item item, Ref<PlxInventoryPosition> position, int ordinal);
  Promise<Item> UpdateItemParent(Item item, PlxOID newParentId, int newOrdinal, Ref<PlxInventoryPosition> position,
                                 Weak<SceneObject> transferred);
  Promise<Item> ChangeItemParent(Item item, int newOrdinal, Ref<PlxInventoryPosition> position,
                                 Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                 Weak<SceneObject> transferred);
  /// Yields false, and sends nothing, in another player's home.
  Promise<bool> TriggerRemoveItem(Item item);

  /// Takes all items out of the scene, a tile a frame.
  void RemoveItems();
  void CleanLoadingCoroutines();

  // Buying rooms: RoomPurchase.cpp

  /// Buys the entrance room without asking, unless there is a room already.
  Promise<> PurchaseIntroRooms();
  void PurchaseTile(Ref<Tile> tile);
  /// Whether both rooms beside a door would still reach the entrance without it.
  bool FindPath(const Weak<Room>& room, const Weak<Door>& excluding, bool adjacentRoomSameRow) const;

  // Map and camera: HomeThemeMap.cpp

  /// Lays the map's buttons on the tiles, or with `active` false takes them away.
  void SetActiveUI(bool active, bool editMode, MapMode::Mode mapModeState, const Weak<BabyAtHomeRecipient>& recipient);
  Promise<> JumpToTile(Ref<Tile> tile);
  /// Points the camera at the nearest tile.
  void MoveCamera(Vector3 landingPosition, bool immediate);
  Vector3 GetMapCameraLocation() const { return grid.MapCameraLocation() + Object()->Position(); }
  void SetCameraView(RoomView view, CameraMode mode);

 private:
  static Cell CellOf(const Item& item);
  Weak<HomeController> Home() const;
  bool IsOwnersView() const;
  Weak<TileContents> ContentsAt(Cell cell) const { return cell.Exists() ? tiles[cell.Index()] : nullptr; }
  std::vector<Weak<Room>> Rooms() const;
  std::vector<Weak<Yard>> Yards() const;
  void SetHomeDimensions(int noOfAvatars);
  void UpdateYardIndexes();
  void RefitYardTile(Cell cell);

  void ListenToItems();
  void StopListening();
  Ref<Tile> LayTile(const Weak<SceneObject>& original, std::string_view kind, Cell cell);
  void BuildRoom(Cell cell, bool initialBuild);
  void BuildYardTile(Cell cell);
  void AddRoom(Cell cell);
  void SetActiveWalls(Cell cell);
  void UpdateAdjacentRooms(Cell cell);
  void EnableDoorComponents();
  Ref<PlxPlayerMazePiece> PieceOf(PieceCategory category) const;
  /// Yields none when there is no such piece, it cannot be had, or another has taken its place meanwhile.
  Promise<Ref<Template>> LoadPiece(PieceCategory category);
  Promise<> BuildBackground();
  Promise<> BuildGroundCover();
  Promise<> BuildFences();
  Promise<> BuildExteriorWalls();
  Promise<> RestoreExteriorWalls();
  Routine BuildExteriorWallsWhenRestored();
  void OnAddPropertyAttribute(Ref<PlxPlayerMazePiece> piece);
  void OnRemovePropertyAttribute(Ref<PlxPlayerMazePiece> piece);

  void ToggleEnhancedMode(float) { ToggleSurroundingTiles(false, false); }
  Promise<> LoadTile(Ref<Tile> tile, bool switchAvatar);
  void UnloadTile(const Weak<TileContents>& contents);
  Pets SelectTileAvatars(const Ref<Tile>& tile) const;
  Promise<> AddInactiveAvatars(Pets pets, bool includingCurrent);
  Promise<> PlaceHomeItems(Items items);
  Promise<> LoadRemainingItems(Ref<Tile> tile, Items loadedItems);
  Routine RemoveItemsTileByTile();
  void OnAddItem(Item item, AddContext context);
  void OnItemUpdate(Item oldItem, Item newItem);
  void OnParentUpdated(Item oldParent, Item newParent, Item oldItem, Item newItem, Weak<SceneObject> transferred);
  void OnItemRemove(Item item);
  void OnItemTransferred(Item item, bool toDestination);
  void OnItemParentChanged(Item item, Weak<SceneObject> transferred);

  bool ReachesEntrance(Cell cell, const Weak<Door>& excluding, std::array<bool, Cell::kCount>& visited) const;

  const char* ButtonFor(Cell cell, bool editMode, MapMode::Mode mapModeState) const;
  Weak<SceneObject> AddButton(const char* path, const Ref<Tile>& tile);

  /// Inactive children, of which the tiles are copies.
  Weak<SceneObject> roomPrefab;
  Weak<SceneObject> yardPrefab;

  Ref<PlxPlayerMaze> playerMaze;
  Ref<HomeServices> services;
  PropertyGrid grid;
  std::array<Weak<TileContents>, Cell::kCount> tiles;
  Ref<Tile> currentTile;
  Weak<BackgroundGroup> background;
  Promise<> purchase;
  int currentNoOfRooms = 0;
  bool loadingStatus = false;
  bool replacingWalls = false;
  /// Set once the home follows its service's items; a home left before its rooms came never did.
  bool listensToItems = false;
};

}  // namespace pelluna
