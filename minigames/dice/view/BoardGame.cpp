#include "minigames/dice/view/BoardGame.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna::Boardgame {
namespace {

constexpr float kTurnSeconds = 0.2f, kMoveSeconds = 0.5f;

Quaternion Facing(Vector3 direction) {
  direction.y = 0;
  return direction.SqrMagnitude() > 1e-8f ? Quaternion::LookRotation(direction.Normalized(), Vector3::Up())
                                          : Quaternion::Identity();
}

}  // namespace

PELLUNA_COMPONENT(LocationBoardGame);
PELLUNA_COMPONENT(BonusMovementSpace);
PELLUNA_COMPONENT(PointsBonusSpace);
PELLUNA_COMPONENT(TeleportMovementSpace);
PELLUNA_COMPONENT(PathBoardGame);
PELLUNA_COMPONENT(Die);
PELLUNA_COMPONENT(DiceManager);
PELLUNA_COMPONENT(PlayerBoardGame);
PELLUNA_COMPONENT(BoardManager);

void LocationBoardGame::Describe(Type<LocationBoardGame>&) {}
void BonusMovementSpace::Describe(Type<BonusMovementSpace>& type) { type.Field("bonus", &BonusMovementSpace::bonus); }
void PointsBonusSpace::Describe(Type<PointsBonusSpace>& type) { type.Field("bonus", &PointsBonusSpace::bonus); }
void TeleportMovementSpace::Describe(Type<TeleportMovementSpace>& type) {
  using Self = TeleportMovementSpace;
  type.Field("teleportLocation", &Self::teleportLocation).Field("teleportPath", &Self::teleportPath);
  type.Field("newPreviousPaths", &Self::newPreviousPaths);
}
void PathBoardGame::Describe(Type<PathBoardGame>& type) {
  type.Field("locations", &PathBoardGame::locations).Field("nextPaths", &PathBoardGame::nextPaths);
}
void PlayerBoardGame::Describe(Type<PlayerBoardGame>&) {}

void Die::Describe(Type<Die>& type) { type.Field("size", &Die::size); }

void Die::OnCreate() {
  // Dots would need art of their own: each face is tinted by its number instead, and the number reads on top.
  const Color tints[] = {Color::Hex(0xffffff), Color::Hex(0xffe08a), Color::Hex(0x9fe3ff),
                         Color::Hex(0xffb3c8), Color::Hex(0xb9f0a8), Color::Hex(0xd8c4ff)};
  const auto faces = Dice::FaceVectors(Dice::Kind::D6);
  MeshData data = MeshData::FromFacePlanes(faces, size / 2);
  data.colors.resize(data.positions.size());
  for (size_t v = 0; v < data.positions.size(); ++v) {
    size_t best = 0;
    for (size_t k = 1; k < faces.size(); ++k)
      if (Vector3::Dot(faces[k], data.normals[v]) > Vector3::Dot(faces[best], data.normals[v])) best = k;
    data.colors[v] = tints[best].ToColor32();
  }
  const Ref<Mesh> mesh = New<Mesh>(std::move(data));
  auto renderer = Object()->GetComponent<MeshRenderer>();
  if (!renderer) renderer = Object()->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  auto collider = Object()->GetComponent<MeshCollider>();
  if (!collider) collider = Object()->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetMesh(mesh);
}

int Die::ReadFace() const {
  return Dice::ReadClosestFace(Dice::Kind::D6, Object()->Rotation().Inverse() * Vector3::Up());
}

void DiceManager::Describe(Type<DiceManager>& type) {
  using Self = DiceManager;
  type.Field("spawnPoint", &Self::spawnPoint).Field("rollTarget", &Self::rollTarget).Field("d6s", &Self::d6s);
  type.Field("billboards", &Self::billboards);
  type.Field("rollSpeed", &Self::rollSpeed);
  type.Required("spawnPoint", "rollTarget");
  // The board has no end: the player leaves through the frame.
  type.Operation("LeaveGame", &Self::LeaveGame);
}

void DiceManager::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (HasHost()) random.Seed(Host().Seed());
}

void DiceManager::Start() {
  for (const Weak<Die>& die : d6s) die->Object()->SetActive(false);
  ShowNumbers();
}

void DiceManager::ShowNumbers() {
  const bool resting = !rolling && !activeDie.empty();
  for (size_t i = 0; i < billboards.size(); ++i) {
    const Weak<SceneObject>& board = billboards[i];
    if (!board) continue;
    const bool shown = resting && i < activeDie.size() && activeDie[i]->Object()->IsActive();
    board->SetActive(shown);
    if (!shown) continue;
    board->SetPosition(activeDie[i]->Object()->Position() + Vector3{0, 0.8f, 0});
    if (const auto label = board->GetComponent<Label>()) label->SetText(activeDie[i]->ReadFace());
  }
}

void DiceManager::ClearDice() {
  for (const Weak<Die>& die : activeDie) {
    const auto body = die->Object()->GetComponent<RigidBody>();
    body->SetVelocity({});
    body->SetAngularVelocity({});
    die->Object()->SetActive(false);
    body->SetKinematic(false);
  }
  activeDie.clear();
  rollingDice.clear();
  rollQueue.clear();
  ShowNumbers();
}

void DiceManager::Roll(const std::string& notation) {
  rolling = true;
  const Dice::Throw request = Dice::ParseNotation(notation);
  if (!request.valid) return;
  for (int n = 0; n < request.count; ++n) {
    const auto free = std::find_if(d6s.begin(), d6s.end(), [&](const Weak<Die>& die) {
      return std::find(activeDie.begin(), activeDie.end(), die) == activeDie.end();
    });
    if (request.kind != "d6" || free == d6s.end()) {
      Log::Error("Dice {} not found!", request.kind);
      continue;
    }
    const Weak<Die> die = *free;
    activeDie.push_back(die);
    die->rolling = true;
    die->checkingRolling = false;
    die->Object()->SetPositionAndRotation(
        spawnPoint->Position(), Quaternion::Euler(360 * random.Value(), 360 * random.Value(), 360 * random.Value()));
    rollQueue.push_back(die);
  }
}

void DiceManager::Update() {
  for (const Weak<Die>& die : activeDie) {
    if (!die->Object()->IsActive() || !die->rolling) continue;
    const auto body = die->Object()->GetComponent<RigidBody>();
    // Settled when it has moved slower than the threshold for a moment.
    const bool slow = body->Velocity().SqrMagnitude() < 0.005f && body->AngularVelocity().SqrMagnitude() < 0.005f;
    if (!die->checkingRolling && slow) {
      die->checkingRolling = true;
      die->checkAt = 0.01f;
    } else if (die->checkingRolling && (die->checkAt -= Time::Delta()) <= 0) {
      die->rolling = !slow;
      die->checkingRolling = false;
    }
  }
  if (!rolling) return;
  rollTime += Time::Delta();
  if (!rollQueue.empty() && rollTime > rollSpeed) {
    const Weak<Die> die = rollQueue.front();
    rollQueue.erase(rollQueue.begin());
    die->Object()->SetActive(true);
    const auto body = die->Object()->GetComponent<RigidBody>();
    body->SetKinematic(false);
    const Vector3 toward = rollTarget->Position() - spawnPoint->Position();
    const Vector3 push =
        (toward.Magnitude() > 0.00001f ? toward.Normalized() : Vector3{}) * static_cast<float>(random.Range(2, 6));
    body->SetAngularVelocity(push);
    body->AddForce(push, ForceKind::Impulse);
    const float s = die->Object()->LocalScale().Magnitude();
    body->AddTorque({-1050 * random.Value() * s, -1050 * random.Value() * s, -1050 * random.Value() * s},
                    ForceKind::Impulse);
    rollingDice.push_back(die);
    rollTime = 0;
  } else if (rollQueue.empty() && !IsRolling()) {
    rolling = false;
    for (const Weak<Die>& die : activeDie) die->Object()->GetComponent<RigidBody>()->SetKinematic(true);
    ShowNumbers();
  }
}

bool DiceManager::IsRolling() {
  std::erase_if(rollingDice, [](const Weak<Die>& die) { return !die->rolling; });
  return !rollingDice.empty();
}

int DiceManager::Value() const {
  int sum = 0;
  for (const Weak<Die>& die : activeDie) sum += die->ReadFace();
  return sum;
}

void BoardManager::Describe(Type<BoardManager>& type) {
  using Self = BoardManager;
  type.Field("startingPath", &Self::startingPath).Field("players", &Self::players).Field("arrows", &Self::arrows);
  type.Field("diceManager", &Self::diceManager).Field("pointsText", &Self::pointsText);
  type.Field("turnText", &Self::turnText).Field("paths", &Self::pathObjects);
  type.Required("startingPath", "diceManager");
}

int BoardManager::SpaceIndex(const Weak<SceneObject>& object) const {
  const auto found = std::find(spaceObjects.begin(), spaceObjects.end(), object);
  return found == spaceObjects.end() ? -1 : static_cast<int>(found - spaceObjects.begin());
}

int BoardManager::PathIndex(const Weak<SceneObject>& object) const {
  const auto found = std::find(pathObjects.begin(), pathObjects.end(), object);
  return found == pathObjects.end() ? -1 : static_cast<int>(found - pathObjects.begin());
}

Vector3 BoardManager::SpacePosition(int space) const { return spaceObjects[space]->Position(); }

void BoardManager::Start() {
  // The board's model, from the paths of the scene and the spaces they list.
  for (const Weak<SceneObject>& path : pathObjects)
    for (const Weak<SceneObject>& space : path->GetComponent<PathBoardGame>()->locations)
      if (SpaceIndex(space) < 0) spaceObjects.push_back(space);
  for (const Weak<SceneObject>& object : spaceObjects) {
    Space space;
    space.position = object->Position();
    if (const auto bonus = object->GetComponent<BonusMovementSpace>()) {
      space.kind = SpaceKind::BonusMovement;
      space.bonus = bonus->bonus;
    } else if (const auto points = object->GetComponent<PointsBonusSpace>()) {
      space.kind = SpaceKind::PointsBonus;
      space.bonus = points->bonus;
    } else if (const auto teleport = object->GetComponent<TeleportMovementSpace>()) {
      space.kind = SpaceKind::TeleportMovement;
      space.teleportLocation = SpaceIndex(teleport->teleportLocation);
      space.teleportPath = PathIndex(teleport->teleportPath);
      for (size_t i = 0; i < teleport->newPreviousPaths.size() && i < 3; ++i)
        space.newPreviousPaths[i] = PathIndex(teleport->newPreviousPaths[i]);
      if (space.teleportLocation < 0 || space.teleportPath < 0) space.kind = SpaceKind::Plain;
    }
    board.spaces.push_back(space);
  }
  for (const Weak<SceneObject>& object : pathObjects) {
    const auto path = object->GetComponent<PathBoardGame>();
    Path model;
    for (const Weak<SceneObject>& space : path->locations) model.locations.push_back(SpaceIndex(space));
    for (const Weak<SceneObject>& next : path->nextPaths) model.nextPaths.push_back(PathIndex(next));
    board.paths.push_back(model);
  }
  board.Init(PathIndex(startingPath), static_cast<int>(players.size()));
  for (size_t i = 0; i < players.size(); ++i) {
    board.players[i].name = std::string(players[i]->Object()->Name());
    players[i]->Object()->SetPosition(board.RestingSpot(static_cast<int>(i), board.players[i].currentLocation));
    players[i]->Object()->SetRotation(Facing({0, 0, -1}));
  }
  for (const Weak<SceneObject>& arrow : arrows) arrow->SetActive(false);
  TurnPassed(0);
  PointsChanged(0, 0);
}

void BoardManager::Update() {
  if (Input::MousePressed()) {
    // A press on an arrowed space picks its path; any other press throws, when the board is idle.
    int picked = -1;
    if (board.waitingForInput)
      if (const Weak<Camera> camera = Camera::Main())
        for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(Input::MousePosition()), 100)) {
          const int space = SpaceIndex(hit.object);
          for (size_t i = 0; i < board.highlightedPaths.size() && space >= 0; ++i)
            if (board.paths[board.highlightedPaths[i]].locations.front() == space) picked = static_cast<int>(i);
          if (picked >= 0) break;
        }
    if (picked >= 0) {
      board.SelectPath(picked);
    } else if (board.Press()) {
      diceManager->ClearDice();
      diceManager->Roll("1d6");
      diceManager->Roll("1d6");
      return;
    }
  }
  if (board.rolling && !diceManager->Rolling()) board.DiceSettled(diceManager->Value());
}

void BoardManager::Step(int piece, int space, bool last) {
  const Vector3 target = last ? board.RestingSpot(piece, space) : SpacePosition(space);
  StartRoutine(MoveSpace(piece, target));
}

Routine BoardManager::MoveSpace(int piece, Vector3 target) {
  const Weak<SceneObject> object = players[piece]->Object();
  const Vector3 from = object->Position();
  const Quaternion look = Facing(target - from), start = object->Rotation();
  for (float t = 0; t < kMoveSeconds; t += Time::Delta()) {
    object->SetPositionAndRotation(Vector3::Lerp(from, target, t / kMoveSeconds),
                                   t < kTurnSeconds ? Quaternion::Lerp(start, look, t / kTurnSeconds) : look);
    // A little hop on each step.
    object->SetPosition(object->Position() + Vector3{0, 0.25f * std::sin(3.14159265f * t / kMoveSeconds), 0});
    co_await NextFrame();
  }
  object->SetPositionAndRotation(target, look);
  board.StepDone();
}

void BoardManager::Stopped(int piece) { StartRoutine(Land(piece)); }

Routine BoardManager::Land(int piece) {
  co_await Seconds(0.4f);
  const int turn = board.currentPlayerTurn;
  board.Landed();
  if (board.currentPlayerTurn != turn || !board.playerMoving) StartRoutine(FaceCamera(piece));
}

void BoardManager::Teleport(int piece, int space) { StartRoutine(Glide(piece, board.RestingSpot(piece, space))); }

Routine BoardManager::Glide(int piece, Vector3 target) {
  const Weak<SceneObject> object = players[piece]->Object();
  const Vector3 from = object->Position();
  for (float t = 0; t < 0.2f; t += Time::Delta()) {
    object->SetPosition(Vector3::Lerp(from, target, t / 0.2f));
    co_await NextFrame();
  }
  object->SetPosition(target);
}

Routine BoardManager::FaceCamera(int piece) {
  const Weak<SceneObject> object = players[piece]->Object();
  const Quaternion from = object->Rotation(), to = Facing({0, 0, -1});
  for (float t = 0; t < 0.25f; t += Time::Delta()) {
    object->SetRotation(Quaternion::Lerp(from, to, t / 0.25f));
    co_await NextFrame();
  }
  object->SetRotation(to);
}

void BoardManager::Offer(const std::vector<int>& paths) {
  for (const Weak<SceneObject>& arrow : arrows) arrow->SetActive(false);
  if (paths.empty()) return;
  const Vector3 from = SpacePosition(board.paths[board.players[board.currentPlayerTurn].currentPath].locations.back());
  for (size_t i = 0; i < paths.size() && i < arrows.size(); ++i) {
    const Vector3 first = SpacePosition(board.paths[paths[i]].locations.front());
    Vector3 d = first - from;
    d.y = 0;
    d = d.Magnitude() > 0.00001f ? d.Normalized() : Vector3{};
    float angle = Vector3::Angle(d, {0, 0, 1});
    if (d.x < 0) angle = 360 - angle;
    arrows[i]->SetPositionAndRotation(first + Vector3{0, 0.1f, 0}, Quaternion::Euler(0, angle, 0));
    arrows[i]->SetActive(true);
  }
}

void BoardManager::TurnPassed(int nextPiece) {
  if (turnText && nextPiece < static_cast<int>(players.size()))
    turnText->SetText(String(fmt::format("{}'s turn: tap to throw!", players[nextPiece]->Object()->Name())));
}

void BoardManager::PointsChanged(int, int) {
  if (pointsText && !board.players.empty())
    pointsText->SetText(String(fmt::format("Points: {}", board.players.front().points)));
}

void BoardManager::Error(const std::string& message) { Log::Error("{}", message); }

}  // namespace pelluna::Boardgame
