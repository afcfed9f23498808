/*
 * Builds players' properties from the themes of the catalogue, changes their names and styles, and
 * describes a home to whoever enters it. GiveProperty turns a theme into saved state: AddPiece
 * makes the pieces, and Furnish gives the items that ReadFurnishings read, each under its holder.
 * SetStyle swaps pieces later on and tells the visitors through Presence. DescribeHome joins the
 * saved properties with the owner's account, pets and present whereabouts.
 */
#include "sandbox/domains/places/Homes.h"

#include "core/time/Clock.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeStylesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByOIDsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicHomeThemesByOIDsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;

const Section<PlxMazePiece> kPieces("homePieces", Types::MAZE_PIECE, [](const Entry& entry, PlxMazePiece& piece) {
  piece.pieceCategoryId = PlxOID(4, Types::PIECE_CATEGORY, 0, entry["category"].Int64());
  piece.styleID = kItems.Id(entry["style"]);
  piece.ordinal = entry["ordinal"].Int();
});

// Makes a piece with an id of its own, so that two pieces of one type can be told apart. The
// property needs its id and its `mazePieces` list before this is called.
Ref<PlxPlayerMazePiece> AddPiece(Sandbox& sandbox, PlxPlayerMaze& property, const PlxMazePiece& type) {
  const auto piece = New<PlxPlayerMazePiece>();
  piece->oid = sandbox.Saved().NewId(Types::PLAYER_MAZE_PIECES);
  piece->objectId = type.oid;
  piece->ordinal = static_cast<int16_t>(type.ordinal);
  piece->playerMazeId = property.oid;
  property.mazePieces.Add(piece);
  return piece;
}

/// A style that is switched on replaces the piece of its category.
void SetStyle(Call& call, PlxPlayerMaze& property, PlxOID styleItem, bool on) {
  // `styleItem` is the player's own item, while the piece types name its template, so the match
  // below goes by `itemID`.
  const PlxOID style = call.My<Inventory>().Item(styleItem)->itemID;
  for (const Ref<PlxMazePiece>& type : call.GetCatalogue().All(kPieces)) {
    if (type->styleID != style) continue;
    for (const auto& old : property.mazePieces) {
      // Switching on clears the whole category, including a piece of the same type, which then
      // comes back under a new id. Switching off takes away only pieces of the type itself.
      const bool isReplaced =
          on && call.GetCatalogue().Find(kPieces, old->objectId)->pieceCategoryId == type->pieceCategoryId;
      if (!isReplaced && old->objectId != type->oid) continue;
      property.mazePieces.Remove(old);
      PushToVisitors(
          call.sandbox, call.player,
          New<PlxRemoveObjectNotify>(property.oid, old->oid, old->objectId, call.player, nullptr, property.oid, 0));
    }
    if (!on) continue;
    const PlxOID added = AddPiece(call.sandbox, property, *type)->oid;
    PushToVisitors(call.sandbox, call.player,
                   New<PlxAddObjectNotify>(property.oid, added, type->oid, call.player, nullptr, property.oid, 0,
                                           nullptr, nullptr, nullptr));
  }
}

const Handler<PlxGetPublicHomeThemesByOIDsSvc> kGetThemes([](Call& call, auto& request, auto& answer) {
  answer.themes.AddRange(call.GetCatalogue().FindAll(kHomeThemes, request.oids));
});

const Handler<PlxGetMazePiecesByOIDsSvc> kGetPieces([](Call& call, auto& request, auto& answer) {
  // An id in the request may be a piece's or a style's; a style's brings all pieces of that style.
  // A piece without a style can match by its own id alone, even if the request holds an empty id.
  answer.pieces = call.GetCatalogue().All(kPieces).Where([&](const Ref<PlxMazePiece>& piece) {
    return request.oids.Contains(piece->oid) || (piece->styleID && request.oids.Contains(piece->styleID));
  });
});

const Handler<PlxGetPlayerMazeSvc> kGetProperty([](Call& call, auto& request, auto& answer) {
  answer.maze = call.sandbox.Saved().Of<Home>(request.playerID).Property(request.mazeID);
});

const Handler<PlxUpdatePlayerMazeNameSvc> kRename([](Call& call, auto& request, auto&) {
  call.My<Home>().Property(request.mazeID)->name = request.name;
});

const Handler<PlxUpdatePlayerMazeStylesSvc> kRestyle([](Call& call, auto& request, auto& answer) {
  // SetStyle works on the very property that the answer refers to, so the answer shows it with the
  // changes made.
  answer.playerMaze = call.My<Home>().Property(request.mazeID);
  for (const auto& style : request.styles) {
    Require(style, PlxAC::INPUT);
    SetStyle(call, *answer.playerMaze, style->a, style->b == true);
  }
});

}  // namespace

const Section<HomeTheme> kHomeThemes("homeThemes", Types::HOME_THEME, [](const Entry& entry, HomeTheme& theme) {
  theme.name = entry.Name();
  theme.pieces = ResolveAll(kPieces, entry["pieces"]);
  theme.furnishings = ReadFurnishings(entry["furnishings"]);
});

List<Ref<PlxPlayerItem>> ReadFurnishings(const Entry& list) {
  auto furnishings = List<Ref<PlxPlayerItem>>::Create();
  for (const Entry& furnishing : list.Items()) {
    const auto item = New<PlxPlayerItem>();
    const Ref<PlxPosition> at = furnishing["at"].Position();
    // `turn` is a rotation about the y axis alone, and only the default: a `rotation` text in the
    // entry takes its place.
    const Quaternion turn = Quaternion::Euler(0, static_cast<float>(furnishing["turn"].Number()), 0);
    item->itemID = kItems.Id(furnishing["item"]);
    item->ordinal = furnishing["ordinal"].Int();
    item->itemState = furnishing["state"].Int();
    item->inventoryPosition = New<PlxInventoryPosition>(
        at->x, at->y, at->z, furnishing["rotation"].Text(CorvantaConversion::QuaternionToString(turn)));
    // Carried items are read in the same way, to any depth, until an item carries nothing.
    item->attachedItems = ReadFurnishings(furnishing["carries"]);
    furnishings.Add(item);
  }
  return furnishings;
}

void Furnish(Sandbox& sandbox, PlxOID player, PlxOID holder, const List<Ref<PlxPlayerItem>>& furnishings) {
  for (const auto& furnishing : furnishings) {
    const auto item = GiveItem(sandbox, player, *sandbox.GetCatalogue().Find(kItems, furnishing->itemID)).First();
    // The holder is a property at the top level and an item in the recursion below, and its id
    // tells which of the two links to set.
    holder.ObjectType() == Types::PLAYER_MAZE ? item->ChangePlayerMaze(holder, 0) : item->ChangeParent(holder);
    item->ordinal = furnishing->ordinal;
    item->itemState = furnishing->itemState;
    // A copy, so that the player's item does not share its position with the theme, from which
    // later properties are made.
    item->inventoryPosition = PlxInventoryPosition::Copy(furnishing->inventoryPosition);
    // Carried items hang on the player's new item, not on the theme's, so that item has to exist
    // first: for a table with a lamp, the table is given, and then the lamp with the table's new
    // id as its holder.
    Furnish(sandbox, player, item->oid, furnishing->attachedItems);
  }
}

Ref<PlxPlayerMaze> GiveProperty(Sandbox& sandbox, PlxOID player, const HomeTheme& theme) {
  auto& properties = sandbox.Saved().Of<Home>(player).properties;
  const auto property = New<PlxPlayerMaze>();
  property->oid = sandbox.Saved().NewId(Types::PLAYER_MAZE);
  property->name = theme.name;
  property->playerId = player;
  property->homeThemeId = theme.oid;
  // Read before the property is added to the list, so it is true for the player's first property
  // and false for later ones.
  property->isHomeMaze = properties.IsEmpty();
  property->createDate = Clock::UtcNow();
  property->mazePieces = List<Ref<PlxPlayerMazePiece>>::Create();
  for (const auto& piece : theme.pieces) AddPiece(sandbox, *property, *piece);
  Furnish(sandbox, player, property->oid, theme.furnishings);
  properties.Add(property);
  return property;
}

Ref<PlxPlayerHome> DescribeHome(Sandbox& sandbox, PlxOID owner, PlxOID viewer) {
  const Account& account = sandbox.Saved().Of<Account>(owner);
  const Pets& pets = sandbox.Saved().Of<Pets>(owner);
  // The active pet goes where its owner goes. While she is out with it, a visitor's client must take it for the
  // property's current pet, or it would set it out in the home among those that stay in, and show it twice.
  const auto active = pets.pets.Find([&](const Ref<PlxPlayerAvatar>& pet) { return pet->oid == pets.current; });
  // Stays empty for the owner herself and for a pet that is not out. If the pet's `buildingID` is
  // property 7 and she has it with her elsewhere, a visitor gets the pet as the current one of
  // property 7, while her own client does not.
  const PlxOID outWith =
      active && viewer != owner && VillagerOf(sandbox, owner, active->oid) ? active->buildingID : PlxOID();
  const auto home = New<PlxPlayerHome>();
  home->playerID = owner;
  home->playerName = account.worldName;
  home->acceptVisitors = account.acceptVisitors;
  home->tradingAllowed = account.tradingAllowed;
  home->playerAvatarCount = pets.pets.Count();
  home->playerMazes = sandbox.Saved().Of<Home>(owner).properties.Select([&](const Ref<PlxPlayerMaze>& saved) {
    // What is filled in below holds for this viewer and this moment, so it goes into a clone and
    // not into the saved property.
    const Ref<PlxPlayerMaze> property = Clone(saved);
    account.Show(*property);
    if (BuildingOf(sandbox, owner) == property->oid || outWith == property->oid)
      property->currentPlayerAvatarId = pets.current;
    return property;
  });
  // The first property is the default one. A player without a property has no home to describe,
  // and the call is refused.
  home->defaultPlayerMazeID = Require(home->playerMazes.FirstOrDefault(), PlxUserAC::MAZE_INVALID)->oid;
  return home;
}

}  // namespace pelluna::sandbox
