#include "minigames/mahjong/view/GameController.h"

#include <fmt/core.h>
#include <algorithm>
#include <vector>

#include "core/diagnostics/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerTrigger.h"
#include "minigames/common/LevelHud.h"
#include "minigames/common/ScreenSwitcher.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/mahjong/view/PieceHint.h"
#include "minigames/mahjong/view/PointsLabel.h"
#include "protocol/model/PlxOID.h"
#include "world/homes/objects/ExplodeItemByChildren.h"

namespace pelluna::Mahjong {
namespace {

// A cell is half a world unit, so a tile covers one unit each way; each floor lies half a unit nearer the camera.
constexpr float kCell = kStepPiece / 100.0f, kFloorDepth = 0.5f;
// Where the camera stands for each layout: low and to the left, so that the stacks show their height.
constexpr Vector3 kQuickCamera{1.49f, 1.86f, -6.88f}, kClassicCamera{3.75f, 0.54f, -9.77f};
constexpr Color kIvory = Color::Hex(0xfffaf0);
constexpr Color kSelected = Color::Hex(0xffd34d);
constexpr Color kHinted = Color::Hex(0x9fe3ff);
// The backs of the tiles, one colour to a set: sky, sun, berry, cocoa, lilac and plum.
constexpr Color kClassColours[] = {Color::Hex(0x6ec3f0), Color::Hex(0xf4cf45), Color::Hex(0xef6f8a),
                                   Color::Hex(0xc08a5a), Color::Hex(0xb58ee6), Color::Hex(0x9b62e0)};

void Tint(const Weak<SceneObject>& object, Color color) {
  if (!object) return;
  if (const auto renderer = object->GetComponent<Renderer>()) renderer->SetColor(color);
}

}  // namespace

PELLUNA_COMPONENT(GameController);

void GameController::Describe(Type<GameController>& type) {
  using Self = GameController;
  type.Field("tiles", &Self::tiles)
      .Field("tile", &Self::tile)
      .Field("faces", &Self::faces)
      .Field("menus", &Self::menus);
  type.Field("undoButton", &Self::undoButton).Field("shuffleButton", &Self::shuffleButton);
  type.Field("noMoreMoves", &Self::noMoreMoves).Field("outOfTime", &Self::outOfTime);
  type.Field("autoShuffling", &Self::autoShuffling).Field("levelComplete", &Self::levelComplete);
  type.Field("timerText", &Self::timerText).Field("hud", &Self::hud).Field("tileText", &Self::tileText);
  type.Field("sounds", &Self::sounds).Field("hintA", &Self::hintA).Field("hintB", &Self::hintB);
  type.Field("camera", &Self::camera).Field("pointsLabel", &Self::pointsLabel);
  type.Required("tiles", "tile", "menus", "undoButton", "shuffleButton", "noMoreMoves", "outOfTime", "autoShuffling",
                "levelComplete", "timerText", "hud", "tileText");
  type.Operation("SelectClassicMode", &Self::SelectClassicMode).Operation("SelectQuickMode", &Self::SelectQuickMode);
  type.Operation("SelectTargetMode", &Self::SelectTargetMode).Operation("ShuffleTile", &Self::ShuffleTile);
  type.Operation("UndoTile", &Self::UndoTile).Operation("QuitGame", &Self::QuitGame);
  type.Operation("HintToggleChanged", &Self::HintToggleChanged);
}

void GameController::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (!HasHost()) return;
  // Every board of the play is dealt from the play's own seed.
  const int64_t seed = Host().Seed();
  Log::Info("Mahjong deals from seed {}", seed);
  game.board.random.Seed(seed);
}

void GameController::Start() {
  arcadePet = Object()->AddComponent<ArcadePet>();
  for (const auto& dialog : {noMoreMoves, outOfTime, autoShuffling, levelComplete}) Show(dialog, false);
  Show(undoButton, false);
  Show(hintA, false);
  Show(hintB, false);
}

void GameController::Update() { game.Update(Time::Delta()); }

void GameController::StartGame(const std::string& mode) {
  if (game.gameIsStart || game.GameHasEnded) return;
  menus->ShowScreen("Play");
  if (sounds) sounds->StartGame();
  game.StartGame(mode);
}

void GameController::ClickTile(const SceneObject& object) {
  const auto found = pieceOf.find(&object);
  if (found != pieceOf.end()) game.Click(found->second);
}

Weak<SceneObject> GameController::TileOf(const Piece& piece) const {
  const auto found = shown.find(&piece);
  return found == shown.end() ? Weak<SceneObject>() : found->second;
}

void GameController::Built(Board& board) {
  // The hint frames sit on tiles that are about to go.
  for (const auto& marker : {hintA, hintB})
    if (marker) {
      marker->SetParent(tiles, Keep::Local);
      marker->SetActive(false);
    }
  for (const auto& floor : floors)
    if (floor) DestroyNow(floor);
  floors.clear();
  shown.clear();
  pieceOf.clear();
  tiles->SetLocalPosition({1, 0, 0});
  // A tilt of one degree, as if the tiles had been laid by hand.
  tiles->SetLocalEulerAngles({0, 0, 1});
  for (const auto& made : board.AllPieces()) {
    Piece* piece = made.get();
    const int floor = static_cast<int>(piece->floor);
    while (static_cast<int>(floors.size()) <= floor)
      floors.push_back(SceneObject::Create(String(fmt::format("Floor {}", floors.size())), tiles));
    const Weak<SceneObject> object = Instantiate(tile, floors[floor]);
    // Named by the cells it covers, in halves of a tile.
    const int column = static_cast<int>(piece->column * 2), row = static_cast<int>(piece->row * 2);
    object->SetName(fmt::format("tile[{},{},{}]", column, row, floor));
    object->SetLocalPosition({column * kCell, row * kCell, -kFloorDepth * static_cast<float>(floor + 1)});
    if (const auto trigger = object->GetComponent<PointerTrigger>())
      trigger->onDown.Add(this, [this, at = object.Get()](const Ref<PointerEvent>&) { ClickTile(*at); });
    shown[piece] = object;
    pieceOf[object.Get()] = piece;
    ShowTile(*piece);
  }
  if (camera) camera->SetPosition(board.gameMode == kModeQuick ? kQuickCamera : kClassicCamera);
  // The parts of burst tiles fall away from the camera, into the table.
  Physics::SetGravity({0, 0, 9.81f});
}

void GameController::Burst(Piece& p) {
  const Weak<SceneObject> object = TileOf(p);
  if (!object) return;
  Pressable(object, false);
  if (const auto explosion = object->GetComponent<ExplodeItemByChildren>())
    explosion->GoBoom();
  else
    object->SetActive(false);
}

void GameController::Expired(Piece& p) {
  const Weak<SceneObject> object = TileOf(p);
  if (!object) return;
  if (const auto explosion = object->GetComponent<ExplodeItemByChildren>()) explosion->StopPhysics();
  ShowTile(p);
}

void GameController::Reformed(Piece& p) {
  const Weak<SceneObject> object = TileOf(p);
  if (!object) return;
  ShowTile(p);
  if (const auto explosion = object->GetComponent<ExplodeItemByChildren>()) explosion->Reform();
  Pressable(object, true);
}

void GameController::Pressable(const Weak<SceneObject>& object, bool on) {
  if (const auto collider = object->GetComponent<BoxCollider>()) collider->SetEnabled(on);
  if (const auto trigger = object->GetComponent<PointerTrigger>()) trigger->SetEnabled(on);
}

void GameController::RestoreGravity() {
  Physics::SetGravity(Physics::kDefaultGravity);
  Physics::IgnoreLayers(Layer::kDebris, Layer::kDebris, false);
}

void GameController::Dealt() {
  // A new level deals before it is laid out, when the tiles shown are those of the board before: only the board's
  // own pieces are read.
  for (const auto& piece : game.board.AllPieces()) ShowTile(*piece);
}

void GameController::ShowTile(const Piece& piece) {
  const Weak<SceneObject> object = TileOf(piece);
  if (!object) return;
  object->SetActive(piece.live && piece.active);
  const int colours = static_cast<int>(std::size(kClassColours));
  Tint(object->FindChild("Back"), kClassColours[((piece.tileNum % colours) + colours) % colours]);
  Tint(object->FindChild("Body"), piece.selected ? kSelected : piece.hint ? kHinted : kIvory);
  // A frame of the hint stays only while the tile is hinted.
  for (const auto& marker : {hintA, hintB})
    if (marker && !piece.hint && marker->Parent() == object) marker->SetActive(false);
  const Weak<SceneObject> faceObject = object->FindChild("Face");
  const Weak<SpriteRenderer> face = faceObject ? faceObject->GetComponent<SpriteRenderer>() : Weak<SpriteRenderer>();
  if (face && piece.imageNum >= 0 && piece.imageNum < static_cast<int>(faces.size()))
    face->sprite = faces[piece.imageNum];
}

void GameController::ShowHint(Piece& a, Piece& b) {
  ShowTile(a);
  ShowTile(b);
  const std::pair<const Weak<SceneObject>&, Piece&> marks[] = {{hintA, a}, {hintB, b}};
  for (const auto& [marker, piece] : marks) {
    const Weak<SceneObject> object = TileOf(piece);
    if (!marker || !object) continue;
    marker->SetParent(object, Keep::Local);
    marker->SetLocalPosition({0, 0, 0});
    marker->SetActive(true);
    // The marker's pulse ends the tile's hint.
    if (const auto pulse = marker->GetComponent<PieceHint>())
      pulse->ended = [this, tile = &piece] {
        tile->hint = false;
        ShowTile(*tile);
      };
  }
}

void GameController::ShowPoints(const Piece& at, int points) {
  const Weak<SceneObject> tileObject = TileOf(at);
  if (!pointsLabel || !tileObject) return;
  // A little toward the camera, in front of the tiles.
  const Weak<SceneObject> object = Instantiate(pointsLabel);
  object->SetPosition(tileObject->Position() + Vector3{0, 0, -3});
  if (const auto label = object->GetComponent<PointsLabel>()) label->Show(points, 0);
}

void GameController::SetTimer(int minutes, int seconds) {
  const std::string text = fmt::format("{:02}:{:02}", minutes, seconds);
  if (timerText->Text() != String(text)) timerText->SetText(String(text));
  // The last seconds of the clock, from 9 down, tick once each.
  if (minutes > 0 || seconds > 9) {
    // Each level's clock starts again from its full time, and its last seconds tick too.
    lastSS = -1;
  } else if (seconds != lastSS) {
    lastSS = seconds;
    Play("sound9");
  }
}

void GameController::UpdateTopPanelInfo(int level, int score, int tiles) {
  hud->SetLevel(level);
  hud->SetScores(score);
  tileText->SetText(fmt::format("Tiles {}", tiles));
}

void GameController::ShowLevelComplete(int points) {
  Show(levelComplete, true);
  if (const auto label = levelComplete->FindInChildren<Label>(Inactive::Include))
    label->SetText(String(fmt::format("Board clear bonus: {} points", points)));
}

void GameController::HideLevelComplete() { Show(levelComplete, false); }

void GameController::PlayMusic() {
  if (!sounds) return;
  sounds->StopSound("sound4");
  sounds->PlayMusic("sound4");
}

void GameController::Pet(Reaction reaction) {
  if (!arcadePet) return;
  switch (reaction) {
    case Reaction::Excited: arcadePet->PetExcitedReaction(); break;
    case Reaction::Negative: arcadePet->PetNegativeReaction(); break;
    case Reaction::Positive: arcadePet->PetPositiveReaction(); break;
    case Reaction::LeanIn: arcadePet->PetAnimationAccent(AnimationAccent::LeanIn); break;
  }
}

void GameController::StopMusic() {
  if (sounds) sounds->StopSound("sound4");
}

void GameController::GameOver(const Variable&) {
  RestoreGravity();
  // Points still rising are drawn after every canvas, the end screen's too: they end with play.
  for (const Weak<PointsLabel>& label : FindAllInScene<PointsLabel>(Inactive::Include))
    if (label) Destroy(label->Object());
  ShowGameOverScreen(this);
}

void GameController::Play(const char* name) {
  if (sounds) sounds->PlaySound(name);
}

void GameController::Show(const Weak<SceneObject>& object, bool on) {
  if (object) object->SetActive(on);
}

int GameController::GetScore(PlxOID) const { return game.Record().score; }

}  // namespace pelluna::Mahjong
