#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace pelluna {

class PlxOID;
class PlxPlayerItem;

/// What a style piece dresses. The values are the object numbers of the piece categories.
enum class PieceCategory { Fence = 4, Background = 5, GroundCover = 6, ExteriorWalls = 7 };

/// Small things that the parts of a home have in common.
namespace HomePieces {

PlxOID CategoryId(PieceCategory category);

bool HasCategory(const Ref<PlxPlayerItem>& item, std::string_view name);

/// Destroys the object, if any, and forgets it. Searches stop finding it at once.
void Discard(Weak<SceneObject>& piece);
/// These three ignore a missing object.
void SetActive(const Weak<SceneObject>& piece, bool active);
void ShowOwnRenderer(const Weak<SceneObject>& piece, bool shown);
void ShowAllRenderers(const Weak<SceneObject>& piece, bool shown);

}  // namespace HomePieces
}  // namespace pelluna
