/*
 * Shows the board game: builds the dice, throws them with physics and walks the pieces.
 * BoardManager::Start turns the scene's paths and spaces into the index-based model in `board`.
 * From then on a press goes to the model, DiceManager throws, the settled total is handed to the
 * model, and the piece's steps run as routines that report back when they end. Scene objects and
 * model entries share their indices, so the lists must keep the same order.
 */
#include "minigames/dice/view/BoardGame.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Gui.h"

namespace pelluna::Boardgame {
namespace {

// The turn has to be shorter than the move, as it is played inside the same loop.
constexpr float kTurnSeconds = 0.2f, kMoveSeconds = 0.5f;

// Turns about the vertical axis alone. A direction with no horizontal part, such as a step onto
// the same spot, gives the identity, as it has no heading to look along.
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

void PlayerBoardGame::SetWalking(bool walking) {
  // A piece without an Animator still moves; it just slides.
  if (anim) anim->SetFloat("SpeedMultiplier", walking ? 4.0f : 0.0f);
}

void Die::Describe(Type<Die>& type) { type.Field("size", &Die::size); }

namespace {

/// Where the dots of each number lie on a face, in steps of a quarter of the die's size from its middle.
struct PipLayout {
  int count;
  Vector2 at[6];
};
// Row k belongs to face k + 1, in the order of the d6 face vectors, since Die::OnCreate pairs the
// two by index.
constexpr PipLayout kPipLayouts[] = {
    {1, {{0, 0}}},
    {2, {{-1, -1}, {1, 1}}},
    {3, {{-1, -1}, {0, 0}, {1, 1}}},
    {4, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
    {5, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
    {6, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
};
constexpr int kPipSegments = 12;
// DotsShownUp recognises dots by this exact colour, so the body colour must stay different from
// it.
const Color kDieColor = Color::Hex(0xfff8ec), kPipColor = Color::Hex(0x3a2f4a);

/// A flat round dot lying just above a face, turned the same way as the face's own triangles.
void AddPip(MeshData& data, Vector3 centre, Vector3 normal, Vector3 u, Vector3 v, float radius, float winding) {
  // The dot is a fan: one middle vertex and 12 on the rim, all new to the mesh, so that no dot
  // shares a vertex with another.
  const auto first = static_cast<uint32_t>(data.positions.size());
  data.positions.push_back(centre);
  for (int i = 0; i < kPipSegments; ++i) {
    const float angle = 6.2831853f * float(i) / float(kPipSegments);
    data.positions.push_back(centre + (u * std::cos(angle) + v * std::sin(angle)) * radius);
  }
  // Runs once more than the rim needs, for the middle vertex: 13 normals and 13 colours.
  for (int i = 0; i <= kPipSegments; ++i) {
    data.normals.push_back(normal);
    data.colors.push_back(kPipColor.ToColor32());
  }
  // Texture coordinates, when the mesh has them, must stay as many as the positions.
  if (!data.uvs.empty()) data.uvs.resize(data.positions.size());
  auto& triangles = data.submeshes.front();
  for (int i = 0; i < kPipSegments; ++i) {
    // The last segment wraps round: for i = 11 the remainder is 0 and b is the first rim vertex
    // again.
    const uint32_t a = first + 1 + uint32_t(i), b = first + 1 + uint32_t((i + 1) % kPipSegments);
    const Vector3 turn = Vector3::Cross(data.positions[a] - centre, data.positions[b] - centre);
    // The rim order is swapped when this triangle would turn the other way than the solid's own.
    const bool along = Vector3::Dot(turn, normal) * winding > 0;
    triangles.insert(triangles.end(), {first, along ? a : b, along ? b : a});
  }
}

}  // namespace

void Die::OnCreate() {
  // A die of one colour whose faces bear their numbers as dots, face 1 where the reading finds 1.
  const auto faces = Dice::FaceVectors(Dice::Kind::D6);
  // Kept apart from `data`, which gains the dots, because the collider needs the shape without
  // them.
  MeshData solid = MeshData::FromFacePlanes(faces, size / 2);
  MeshData data = solid;
  // Colours are filled in before the dots are added, so that those AddPip appends line up with its
  // vertices.
  data.colors.assign(data.positions.size(), kDieColor.ToColor32());
  // Which way round the solid's triangles turn, seen along their normals, so that the dots face out alike.
  const auto& first = data.submeshes.front();
  const Vector3 p0 = data.positions[first[0]], p1 = data.positions[first[1]], p2 = data.positions[first[2]];
  // One triangle speaks for the whole solid: the sign tells whether its corners turn with or
  // against its normal.
  const float winding = Vector3::Dot(Vector3::Cross(p1 - p0, p2 - p0), data.normals[first[0]]) > 0 ? 1.f : -1.f;
  for (size_t k = 0; k < faces.size() && k < std::size(kPipLayouts); ++k) {
    const Vector3 normal = faces[k].Normalized();
    // The helper axis must not be parallel to the normal, or the cross product would be zero;
    // faces 2 and 5 lie along y and take x instead.
    const Vector3 side = std::abs(normal.y) > 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    const Vector3 u = Vector3::Cross(normal, side).Normalized(), v = Vector3::Cross(normal, u);
    const PipLayout& layout = kPipLayouts[k];
    for (int i = 0; i < layout.count; ++i) {
      // The dots lie at 0.51 of the size from the die's middle, just outside the face at 0.5. An
      // outer dot reaches 0.25 + 0.09 = 0.34 along u or v and so stays on the face.
      const Vector3 centre = normal * (size * 0.51f) + (u * layout.at[i].x + v * layout.at[i].y) * (size * 0.25f);
      AddPip(data, centre, normal, u, v, size * 0.09f, winding);
    }
  }
  auto renderer = Object()->GetComponent<MeshRenderer>();
  if (!renderer) renderer = Object()->AddComponent<MeshRenderer>();
  renderer->SetMesh(New<Mesh>(std::move(data)));
  // The dots stand a little proud of the faces: the die rolls on its plain solid.
  auto collider = Object()->GetComponent<MeshCollider>();
  if (!collider) collider = Object()->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetMesh(New<Mesh>(std::move(solid)));
}

// Counts from the drawn mesh, independently of ReadFace, so that the two can be compared. It
// gathers the upward dot triangles into connected patches with a union-find over the vertices and
// counts the patches.
int Die::DotsShownUp() const {
  const auto renderer = Object()->GetComponent<MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return 0;
  const MeshData& data = renderer->GetMesh()->Data();
  // Colours and normals are looked up by vertex index below, so a mesh without one of each per
  // vertex counts as having no dots.
  if (data.colors.size() != data.positions.size() || data.normals.size() != data.positions.size()) return 0;
  // The world's up in the die's own frame, where the mesh normals are given.
  const Vector3 up = Object()->Rotation().Inverse() * Vector3::Up();
  const Color32 ink = kPipColor.ToColor32();
  const auto isDot = [&](uint32_t i) {
    const Color32 c = data.colors[i];
    return c.r == ink.r && c.g == ink.g && c.b == ink.b && Vector3::Dot(data.normals[i], up) > 0.98f;
  };
  // Dots are the separate patches of dot-coloured triangles on the face that looks up.
  std::vector<uint32_t> parent(data.positions.size());
  std::iota(parent.begin(), parent.end(), 0u);
  const auto root = [&](uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::vector<bool> used(data.positions.size());
  for (const auto& triangles : data.submeshes)
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
      if (!isDot(a) || !isDot(b) || !isDot(c)) continue;
      used[a] = used[b] = used[c] = true;
      // Corners of one triangle belong to one patch. The triangles of a dot share its middle
      // vertex, so they all end up under one root.
      parent[root(b)] = root(a);
      parent[root(c)] = root(a);
    }
  int dots = 0;
  // Counts one root per patch: with the five up, 65 vertices are used but 5 of them are roots.
  for (uint32_t i = 0; i < used.size(); ++i) dots += used[i] && root(i) == i;
  return dots;
}

// Gives 0 when the die leans so far between faces that none lies within the default margin.
int Die::ReadFace() const {
  return Dice::ReadClosestFace(Dice::Kind::D6, Object()->Rotation().Inverse() * Vector3::Up());
}

void DiceManager::Describe(Type<DiceManager>& type) {
  using Self = DiceManager;
  type.Field("spawnPoint", &Self::spawnPoint).Field("rollTarget", &Self::rollTarget).Field("d6s", &Self::d6s);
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
  // The pool waits switched off; Update switches a die on when its turn to be thrown comes.
  for (const Weak<Die>& die : d6s) die->Object()->SetActive(false);
}

void DiceManager::ClearDice() {
  for (const Weak<Die>& die : activeDie) {
    const auto body = die->Object()->GetComponent<RigidBody>();
    // The motion is wiped so that a die used again does not start with the speed of its last
    // throw.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    die->Object()->SetActive(false);
    // Undoes the freeze that Update puts on the dice when a roll has settled.
    body->SetKinematic(false);
  }
  activeDie.clear();
  rollingDice.clear();
  rollQueue.clear();
}

// Adds to the dice already in play, so two calls with "1d6" throw two dice; ClearDice has to come
// first to start afresh. Nothing moves here: the dice are placed and queued, and Update lets them
// go.
void DiceManager::Roll(const std::string& notation) {
  // Set even when the text throws nothing; the next Update then finds no die queued or rolling and
  // clears it.
  rolling = true;
  const Dice::Throw request = Dice::ParseNotation(notation);
  if (!request.valid) return;
  for (int n = 0; n < request.count; ++n) {
    const auto free = std::find_if(d6s.begin(), d6s.end(), [&](const Weak<Die>& die) {
      return std::find(activeDie.begin(), activeDie.end(), die) == activeDie.end();
    });
    // Skips one die, not the request: "3d6" with two dice left in the pool throws two and logs one
    // error.
    if (request.kind != "d6" || free == d6s.end()) {
      Log::Error("Dice {} not found!", request.kind);
      continue;
    }
    const Weak<Die> die = *free;
    activeDie.push_back(die);
    // Counts as rolling from the moment it is queued, before it is switched on.
    die->rolling = true;
    die->checkingRolling = false;
    // A random start attitude, so that throws from the same point differ.
    die->Object()->SetPositionAndRotation(
        spawnPoint->Position(), Quaternion::Euler(360 * random.Value(), 360 * random.Value(), 360 * random.Value()));
    rollQueue.push_back(die);
  }
}

void DiceManager::Update() {
  for (const Weak<Die>& die : activeDie) {
    // A queued die is still switched off and motionless, and would otherwise be taken for settled
    // before its throw.
    if (!die->Object()->IsActive() || !die->rolling) continue;
    const auto body = die->Object()->GetComponent<RigidBody>();
    // Settled when it has moved slower than the threshold for a moment.
    const bool slow = body->Velocity().SqrMagnitude() < 0.005f && body->AngularVelocity().SqrMagnitude() < 0.005f;
    if (!die->checkingRolling && slow) {
      // The first slow frame starts a short wait, and the speed is looked at again after it. A die
      // that is slow for an instant, as when balancing on an edge, thus gets a second look.
      die->checkingRolling = true;
      die->checkAt = 0.01f;
    } else if (die->checkingRolling && (die->checkAt -= Time::Delta()) <= 0) {
      // If it has picked up speed again it goes on rolling, and the next slow frame starts a new
      // wait.
      die->rolling = !slow;
      die->checkingRolling = false;
    }
  }
  if (!rolling) return;
  rollTime += Time::Delta();
  // At most one die leaves per frame, and after each the clock restarts, which spaces the throws
  // by more than rollSpeed.
  if (!rollQueue.empty() && rollTime > rollSpeed) {
    const Weak<Die> die = rollQueue.front();
    rollQueue.erase(rollQueue.begin());
    die->Object()->SetActive(true);
    const auto body = die->Object()->GetComponent<RigidBody>();
    body->SetKinematic(false);
    const Vector3 toward = rollTarget->Position() - spawnPoint->Position();
    // With the target on the spawn point there is no direction to normalise, so the push is zero.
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
    // Frozen so that physics cannot tip a die after its face has been read.
    for (const Weak<Die>& die : activeDie) die->Object()->GetComponent<RigidBody>()->SetKinematic(true);
  }
}

bool DiceManager::IsRolling() {
  // Knows just the dice already thrown, which is why Update checks the queue before asking.
  std::erase_if(rollingDice, [](const Weak<Die>& die) { return !die->rolling; });
  return !rollingDice.empty();
}

int DiceManager::Value() const {
  int sum = 0;
  // A die that reads no face adds 0; dice on 3 and 5 give 8.
  for (const Weak<Die>& die : activeDie) sum += die->ReadFace();
  return sum;
}

void BoardManager::Describe(Type<BoardManager>& type) {
  using Self = BoardManager;
  type.Field("startingPath", &Self::startingPath).Field("players", &Self::players).Field("arrows", &Self::arrows);
  // The field named "paths" is bound to pathObjects, the scene's side; board.paths is the model
  // made from it in Start.
  type.Field("diceManager", &Self::diceManager).Field("paths", &Self::pathObjects);
  type.Required("startingPath", "diceManager");
}

// The index is valid for spaceObjects and board.spaces alike, because Start fills the second by
// walking the first. An object in no path gives -1.
int BoardManager::SpaceIndex(const Weak<SceneObject>& object) const {
  const auto found = std::find(spaceObjects.begin(), spaceObjects.end(), object);
  return found == spaceObjects.end() ? -1 : static_cast<int>(found - spaceObjects.begin());
}

// Positions in pathObjects match those in board.paths in the same way; -1 for an object that is
// not listed.
int BoardManager::PathIndex(const Weak<SceneObject>& object) const {
  const auto found = std::find(pathObjects.begin(), pathObjects.end(), object);
  return found == pathObjects.end() ? -1 : static_cast<int>(found - pathObjects.begin());
}

// Takes the index unchecked, so a -1 from SpaceIndex must not get here.
Vector3 BoardManager::SpacePosition(int space) const { return spaceObjects[space]->Position(); }

// Builds in a fixed order: all spaces are listed first, since a teleport may lead to any of them,
// then the paths refer to them by index, and the pieces are placed last. A space shared by several
// paths is listed once, so that they all mean the same one.
void BoardManager::Start() {
  // The board's model, from the paths of the scene and the spaces they list.
  for (const Weak<SceneObject>& path : pathObjects)
    for (const Weak<SceneObject>& space : path->GetComponent<PathBoardGame>()->locations)
      if (SpaceIndex(space) < 0) spaceObjects.push_back(space);
  for (const Weak<SceneObject>& object : spaceObjects) {
    Space space;
    space.position = object->Position();
    // A space has one kind: with several of these components on it, the first one tested here
    // wins.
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
      // A teleport whose space or path is not on the board becomes a plain space, so no -1 is
      // followed later.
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
  // Needs the spaces and paths in place, and comes before the loop that uses board.players.
  board.Init(PathIndex(startingPath), static_cast<int>(players.size()));
  for (size_t i = 0; i < players.size(); ++i) {
    board.players[i].name = std::string(players[i]->Object()->Name());
    players[i]->anim = players[i]->Object()->FindInChildren<Animator>();
    players[i]->Object()->SetPosition(board.RestingSpot(static_cast<int>(i), board.players[i].currentLocation));
    players[i]->Object()->SetRotation(Facing({0, 0, -1}));
  }
  // Arrows stay hidden until Offer has paths to point at.
  for (const Weak<SceneObject>& arrow : arrows) arrow->SetActive(false);
}

void BoardManager::Update() {
  if (Input::MousePressed()) {
    // A press on an arrowed space picks its path; any other press throws, when the board is idle.
    int picked = -1;
    if (board.waitingForInput)
      if (const Weak<Camera> camera = Camera::Main())
        for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(Input::MousePosition()), 100)) {
          // A hit on something that is no space gives -1, which the loop condition turns away.
          const int space = SpaceIndex(hit.object);
          for (size_t i = 0; i < board.highlightedPaths.size() && space >= 0; ++i)
            if (board.paths[board.highlightedPaths[i]].locations.front() == space) picked = static_cast<int>(i);
          // Stops at the first hit that lies on an arrowed space; other things struck by the ray
          // are passed over.
          if (picked >= 0) break;
        }
    if (picked >= 0) {
      // Hands over the place within highlightedPaths, not the index of the path itself.
      board.SelectPath(picked);
    } else if (board.Press()) {
      // The dice of the last throw stay on view until now, and must go back to the pool for the
      // new throw to use them.
      diceManager->ClearDice();
      diceManager->Roll("1d6");
      diceManager->Roll("1d6");
      return;
    }
  }
  // DiceManager sends no signal when the dice rest, so the manager looks each frame while the
  // model waits for a total.
  if (board.rolling && !diceManager->Rolling()) board.DiceSettled(diceManager->Value());
}

void BoardManager::Step(int piece, int space, bool last) {
  // Spaces on the way are crossed at their own position; the last one uses the spot the model
  // gives this piece.
  const Vector3 target = last ? board.RestingSpot(piece, space) : SpacePosition(space);
  StartRoutine(MoveSpace(piece, target));
}

// Moves a piece in a straight line over half a second, then tells the model, which must not hear
// of it before the piece has arrived.
Routine BoardManager::MoveSpace(int piece, Vector3 target) {
  const Weak<SceneObject> object = players[piece]->Object();
  const Vector3 from = object->Position();
  const Quaternion look = Facing(target - from);
  for (float t = 0; t < kMoveSeconds; t += Time::Delta()) {
    // The turn closes on the way to go from wherever the piece faces now, so it is mostly done well before 0.2 s.
    object->SetPositionAndRotation(
        Vector3::Lerp(from, target, t / kMoveSeconds),
        t < kTurnSeconds ? Quaternion::Lerp(object->Rotation(), look, t / kTurnSeconds) : look);
    // Set on each frame, so a piece that Offer had made stand at a fork walks again with its next
    // step.
    players[piece]->SetWalking(true);
    co_await NextFrame();
  }
  // The loop ends before the fraction reaches 1, so the exact place is set here; the next step
  // starts from wherever the piece stands.
  object->SetPositionAndRotation(target, look);
  board.StepDone();
}

void BoardManager::Stopped(int piece) {
  players[piece]->SetWalking(false);
  StartRoutine(Land(piece));
}

// Whose turn it is does not matter here: all pieces are made to stand.
void BoardManager::TurnPassed(int) {
  for (const Weak<PlayerBoardGame>& player : players) player->SetWalking(false);
}

// Waits a moment, then lets the model carry out what the space does. The piece turns to the front
// unless the same turn goes on with a move, as MoveSpace would then be setting its rotation too.
Routine BoardManager::Land(int piece) {
  co_await Seconds(0.4f);
  // Remembered first, because Landed may pass the turn.
  const int turn = board.currentPlayerTurn;
  board.Landed();
  if (board.currentPlayerTurn != turn || !board.playerMoving) StartRoutine(FaceCamera(piece));
}

void BoardManager::Teleport(int piece, int space) { StartRoutine(Glide(piece, board.RestingSpot(piece, space))); }

// Changes the position alone and FaceCamera the rotation alone, so both can run on a piece at the
// same time.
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
  const Quaternion to = Facing({0, 0, -1});
  for (float t = 0; t < 0.25f; t += Time::Delta()) {
    // Blends from the current rotation on each frame, not from the first one, so most of the turn
    // is done early.
    object->SetRotation(Quaternion::Lerp(object->Rotation(), to, t / 0.25f));
    co_await NextFrame();
  }
  object->SetRotation(to);
}

void BoardManager::Offer(const std::vector<int>& paths) {
  // Clears the last offer first; an empty list therefore just hides the arrows.
  for (const Weak<SceneObject>& arrow : arrows) arrow->SetActive(false);
  if (paths.empty()) return;
  // The piece waits at the fork, standing.
  players[board.currentPlayerTurn]->SetWalking(false);
  // The fork is the end of the path that the piece on turn is walking.
  const Vector3 from = SpacePosition(board.paths[board.players[board.currentPlayerTurn].currentPath].locations.back());
  // Arrow i belongs to paths[i]; when there are fewer arrows than paths, the rest get none.
  for (size_t i = 0; i < paths.size() && i < arrows.size(); ++i) {
    const Vector3 first = SpacePosition(board.paths[paths[i]].locations.front());
    Vector3 d = first - from;
    d.y = 0;
    d = d.Magnitude() > 0.00001f ? d.Normalized() : Vector3{};
    float angle = Vector3::Angle(d, {0, 0, 1});
    // Angle gives 0 to 180 without a side, so directions to the left are mirrored: (-1, 0, 0)
    // measures 90 and becomes 270.
    if (d.x < 0) angle = 360 - angle;
    // The arrow lies slightly above the first space of its path, the space that Update looks for
    // under a press.
    arrows[i]->SetPositionAndRotation(first + Vector3{0, 0.1f, 0}, Quaternion::Euler(0, angle, 0));
    arrows[i]->SetActive(true);
  }
}

// The points of the first piece, in a strip along the bottom of the screen, drawn anew every frame.
void BoardManager::LateUpdate() {
  const Vector2 screen = Screen::Size();
  // The strip begins 35 above the lower edge and is 60 high, so its last 25 run off the screen.
  Gui::Box({10, screen.y - 35, screen.x - 20, 60});
  Gui::Label({20, screen.y - 30, screen.x, 150},
             String(fmt::format("Points: {}", board.players.empty() ? 0 : board.players.front().points)));
}

// The message goes in as an argument, so braces in it are not taken for format fields.
void BoardManager::Error(const std::string& message) { Log::Error("{}", message); }

}  // namespace pelluna::Boardgame
