#pragma once

#include "core/data/Bytes.h"
#include "core/math/Vector3.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/players/IPlayer.h"

namespace pelluna {

struct AddContext;
class IAvatarCollection;
template <class T>
class ICollectionManager;
class PlxHomeTheme;
struct PlxOIDBooleanPair;
class PlxPlayerHome;
class PlxPlayerMazePiece;

/// One property of a home, with its room pieces and the pets in it. It also stands for its owner.
class PlxPlayerMaze : public PlxZqObject, public IPlayer {
 public:
  String name;
  int64_t size = 0;
  std::optional<Bytes> thumbnail;
  std::optional<DateTime> publishTimestamp;
  int16_t numRooms = 0;
  int16_t numTubes = 0;
  std::optional<int16_t> rating;
  bool isLocked = false;
  bool isHomeMaze = false;
  bool isPublished = false;
  bool isPublishExpired = false;
  PlxOID playerId;
  List<Ref<PlxPlayerMazePiece>> mazePieces;  ///< As received; none after InitializeMazePieces. See GetMazePieces.
  PlxOID homeThemeId;
  PlxOID parentId;
  PlxOID sourceId;
  std::optional<DateTime> createDate;
  PlxOID currentPlayerAvatarId;  ///< The owner's pet that is active here, if any.

  // Not on the wire.
  Ref<PlxHomeTheme> homeTheme;  ///< The template of homeThemeId.
  Weak<PlxPlayerHome> parent;

  // Set by the home scene as it lays out the street.
  int streetOrdinal = 0;
  int aquisitionOrdinal = 0;
  Vector3 lotSize;
  Vector3 minBoundary;
  Vector3 maxBoundary;

  Event<Ref<PlxPlayerMazePiece>> OnAddPropertyAttribute;
  Event<Ref<PlxPlayerMazePiece>> OnRemovePropertyAttribute;

  PlxPlayerMaze() = default;
  explicit PlxPlayerMaze(const Ref<PlxPlayerMaze>& source) { PlxPlayerMaze::Copy(source); }

  const Weak<PlxPlayerHome>& GetParent() const { return parent; }
  void SetParent(Weak<PlxPlayerHome> home) { parent = home; }

  /// Starts following the style pieces and the owner's settings.
  void InitializeMazePieces();
  List<Ref<PlxPlayerMazePiece>> GetMazePieces() const;
  /// Switches piece templates on or off.
  void UpdateMazePieces(List<Ref<PlxOIDBooleanPair>> updateList);

  /// Starts following the pets in this property: the given ones, or with none those that the server names.
  Promise<> InitializeAvatars(List<Ref<PlxPlayerAvatar>> stateZero = {});
  /// None before InitializeAvatars.
  List<Ref<PlxPlayerAvatar>> GetPlayerAvatarsImmediate() const;
  void CleanupAvatars();
  void Cleanup();

  /// Takes over the owner's profile picture and world name.
  void SetProfileAvatarData(const IPlayer& source);
  void SetWorldName(String newName) { worldName = std::move(newName); }
  /// Called when the server announces a player's settings. Only the owner's matter.
  void OnChangePlayerState(PlxOID changedPlayerId, bool acceptVisitors, bool tradingAllowed);

  PlxOID PlayerId() const override { return playerId; }
  String WorldName() const override { return worldName; }
  // The two flags live in the home, so all its properties share them.
  bool AcceptVisitors() const override;
  void SetAcceptVisitors(bool value) override;
  bool TradingAllowed() const override;
  void SetTradingAllowed(bool value) override;
  Ref<PlxPlayerAvatar> GetCurrentPlayerAvatar() const override;
  Ref<PlxPlayerAvatar> GetPlayerAvatar(PlxOID playerAvatarId) const override;
  Promise<List<Ref<PlxPlayerAvatar>>> GetPlayerAvatars() override;
  Promise<Ref<PlxPlayerAvatar>> SetActiveAvatar(Ref<PlxPlayerAvatar> playerAvatar) override;
  Promise<bool> AddPlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) override;
  bool RemovePlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) override;
  Ref<StatsService> GetStatsService() override;

  /// Of what the wire does not carry, takes only the parent and the ids of the profile picture.
  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;

 private:
  void OnAddMazePiece(Ref<PlxPlayerMazePiece> piece, AddContext context);
  void OnRemoveMazePiece(Ref<PlxPlayerMazePiece> piece);
  void OnAvatarUpdate(Ref<PlxPlayerAvatar> oldAvatar, Ref<PlxPlayerAvatar> newAvatar);
  void OnCurrentAvatarChange(Ref<PlxPlayerAvatar> newCurrentAvatar, bool synchronizeHome);
  void AnnounceCurrentAvatar(Ref<PlxPlayerAvatar> newCurrentAvatar);
  void OnAvatarAdded(Ref<PlxPlayerAvatar> playerAvatar, AddContext context);
  void OnAvatarRemoved(Ref<PlxPlayerAvatar> playerAvatar);

  String worldName;
  Ref<ICollectionManager<PlxPlayerMazePiece>> mazePiecesCollection;
  /// Cleared by the first Cleanup: the home that was left and the view that showed it both clean up.
  bool followsPieces = false;
  Ref<IAvatarCollection> avatarCollection;
  Ref<StatsService> stats;
};

}  // namespace pelluna
