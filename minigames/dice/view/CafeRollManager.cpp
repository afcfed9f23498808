/*
 * Plays a dice game about dishes with ten-sided physics dice: `diner` holds the dice states and
 * the score sheet, while the code here throws the dice, reads their faces and shows the results.
 * Each frame a press on a die goes to `diner` as a tap, the faces of the loose dice are reported
 * to it, it advances, and the sheet's texts are redrawn. A die's index in `d10s` is also its index
 * in `diner.dice`, so the two lists must keep the same order. Kept dice glide in routines that
 * share the `moving` flag, which also serves to cancel a glide.
 */
#include "minigames/dice/view/CafeRollManager.h"

#include <fmt/core.h>
#include <algorithm>
#include <cstring>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/math/Math.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/LevelHud.h"
#include "minigames/dice/model/Faces.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::Dice {
namespace {

struct DishLook {
  const char* name;
  const char* icon;
  Color color;
};
// The names are compared letter for letter with what GetDinerTheme returns, so a dish renamed in
// one place must be renamed in the other.
constexpr DishLook kLooks[] = {{"Coffee", "☕", Color::Hex(0x9a6238)},
                               {"Burger", "🍔", Color::Hex(0xf08a2c)},
                               {"Salad", "🥗", Color::Hex(0x63b84a)},
                               {"Spaghetti", "🍝", Color::Hex(0xf4cf45)},
                               {"Dessert", "🍰", Color::Hex(0xf27eb0)}};

// Faces count from 1. A face whose dish matches no name in the table gets the last entry, Dessert,
// so the result is always a valid reference.
const DishLook& LookOf(int face) {
  const char* dish = GetDinerTheme(face);
  for (const DishLook& look : kLooks)
    if (!std::strcmp(look.name, dish)) return look;
  return kLooks[4];
}

constexpr float kMoveSeconds = 0.4f;

}  // namespace

PELLUNA_COMPONENT(CafeRoll);
PELLUNA_COMPONENT(CafeRollManager);

void CafeRoll::Describe(Type<CafeRoll>& type) { type.Field("size", &CafeRoll::size).Field("sides", &CafeRoll::sides); }

// Builds the die's mesh from the ten-sided face vectors, and gives the same mesh to the renderer
// and the collider so that what is seen is what lands. Components already on the object are
// reused, and missing ones are added.
void CafeRoll::OnCreate() {
  // The faces lie half the die's size from its middle; each is painted with the dish it shows.
  const auto faces = FaceVectors(Kind::D10);
  MeshData data = MeshData::FromFacePlanes(faces, size / 2);
  data.colors.resize(data.positions.size());
  // The middle of each face, among its corners.
  std::vector<Vector3> middles(faces.size());
  std::vector<int> corners(faces.size());
  for (size_t v = 0; v < data.positions.size(); ++v) {
    // A corner belongs to the face whose vector points most nearly along the corner's normal.
    // Index k stands for value k + 1, so a corner matched to index 2 is painted with the dish of
    // face 3.
    int best = 0;
    for (size_t k = 1; k < faces.size(); ++k)
      if (Vector3::Dot(faces[k], data.normals[v]) > Vector3::Dot(faces[best], data.normals[v])) best = int(k);
    data.colors[v] = LookOf(best + 1).color.ToColor32();
    // Sums the corners per face; divided by their count further down, the sum gives the middle
    // where the picture goes.
    middles[best] += data.positions[v];
    ++corners[best];
  }
  const Ref<Mesh> mesh = New<Mesh>(std::move(data));
  auto renderer = Object()->GetComponent<MeshRenderer>();
  if (!renderer) renderer = Object()->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh);
  auto collider = Object()->GetComponent<MeshCollider>();
  if (!collider) collider = Object()->AddComponent<MeshCollider>();
  // A moving rigid body needs a convex mesh collider.
  collider->SetConvex(true);
  collider->SetMesh(mesh);
  // Each face's picture lies just above its middle. Its top is the world's up when the die rests on the tray, so that a
  // kept die's dish stands upright to the player.
  for (size_t k = 0; k < sides.size() && k < faces.size(); ++k) {
    if (!sides[k]) continue;
    const Vector3 normal = faces[k].Normalized();
    // GetRotation gives the pose that shows this value, and its inverse turns the world's up into
    // the die's own space. Below, the part of it along the normal is taken away, which leaves a
    // direction lying in the face for the top of the picture.
    const Vector3 up = GetRotation(static_cast<int>(k) + 1).Inverse() * Vector3::Up();
    const Vector3 middle = corners[k] ? middles[k] * (1.0f / static_cast<float>(corners[k])) : normal * (size / 2);
    // The 0.01 lifts the picture off the surface, so that the two don't flicker through each
    // other.
    sides[k]->SetLocalPosition(middle + normal * 0.01f);
    sides[k]->SetLocalRotation(Quaternion::LookRotation(-normal, up - normal * Vector3::Dot(up, normal)));
    if (const auto label = sides[k]->GetComponent<Label>())
      label->SetText(String(LookOf(static_cast<int>(k) + 1).icon));
    sides[k]->SetActive(false);
  }
}

// Shows the picture of one face and hides the others. A value of 0 matches no index, since it
// looks for -1, and so puts all of them out.
void CafeRoll::LightSide(int value) {
  for (size_t k = 0; k < sides.size(); ++k)
    if (sides[k]) sides[k]->SetActive(static_cast<int>(k) == value - 1);
}

// Gives the value of the face that looks up, or 0 when none is near enough, which ReadDice takes
// as a die leaning on something.
int CafeRoll::ReadFace() const {
  // The world's up seen from the die.
  return ReadNearFace(Kind::D10, Object()->Rotation().Inverse() * Vector3::Up());
}

// `game` is set in CafeRollManager::Start, and contacts before that are ignored. The basket is
// known by its object's name, so renaming it in the scene silences its sound.
void CafeRoll::OnContactEnter(const Contact& contact) {
  if (game && contact.object && contact.object->Name() == "basket") game->HitBasket();
}

void CafeRollManager::Describe(Type<CafeRollManager>& type) {
  using Self = CafeRollManager;
  type.Field("spawnPoint", &Self::spawnPoint).Field("rollTarget", &Self::rollTarget);
  type.Field("rollCam", &Self::rollCam).Field("rollCam4by3", &Self::rollCam4by3).Field("sounds", &Self::sounds);
  type.Field("d10s", &Self::d10s).Field("rollSpeed", &Self::rollSpeed).Field("rollButton", &Self::rollButton);
  type.Field("dropSpots", &Self::dropSpots).Field("hud", &Self::hud);
  type.Field("bonusText", &Self::bonusText).Field("totalText", &Self::totalText);
  type.Field("keepDiceText", &Self::keepDiceText).Field("dishTexts", &Self::dishTexts);
  type.Field("slotTexts", &Self::slotTexts).Field("slotButtons", &Self::slotButtons).Field("stars", &Self::stars);
  type.Field("confetti", &Self::confetti).Field("shines", &Self::shines);
  type.Field("totalPointsField", &Self::totalPointsField).Field("billboards", &Self::billboards);
  type.Field("diceMask", &Self::diceMask);
  // The members named here are used without a null test. Optional ones such as `bonusText`,
  // `confetti` and `totalPointsField` are tested before each use, and a new optional member needs
  // the same.
  type.Required("spawnPoint", "rollTarget", "rollCam", "rollCam4by3", "sounds", "rollButton", "hud", "totalText",
                "keepDiceText");
  type.Operation("RollDice", &Self::RollDice).Operation("OnExitGame", &Self::OnExitGame);
  type.Operation("PickCoffee", &Self::PickCoffee).Operation("PickBurger", &Self::PickBurger);
  type.Operation("PickSpaghetti", &Self::PickSpaghetti).Operation("PickSalad", &Self::PickSalad);
  type.Operation("PickDessert", &Self::PickDessert).Operation("PickThree", &Self::PickThree);
  type.Operation("PickFour", &Self::PickFour).Operation("PickFullService", &Self::PickFullService);
  type.Operation("PickSmorgasbord", &Self::PickSmorgasbord).Operation("PickWild", &Self::PickWild);
  type.Operation("PickSpecial", &Self::PickSpecial);
  // Markers on the dice left on the table, for a scene that wants them; what they show is the scene's.
  type.Operation("SetBillboards", &Self::SetBillboards).Operation("ClearAllBillboards", &Self::ClearAllBillboards);
}

void CafeRollManager::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  // Throws and shakes draw from this same generator, so the host's seed must be set before the
  // first die is thrown.
  if (HasHost()) diner.random.Seed(Host().Seed());
}

// Hands the scene's settings to `diner` and hides dice and stars before `diner.Start()`, so that
// whatever the start shows is not hidden again afterwards. The calls that follow it put the first
// roll count, a score of 0 and the sheet on screen.
void CafeRollManager::Start() {
  diner.rollSpeed = rollSpeed;
  for (const Weak<CafeRoll>& die : d10s) {
    die->game = this;
    die->Object()->SetActive(false);
  }
  for (const Weak<SceneObject>& star : stars) star->SetActive(false);
  keepDiceText->SetActive(false);
  // The jukebox's jingle first, then the diner's tune for as long as the game lasts. The jingle is over in a few
  // seconds, so it waits until the loading screen has given way to the diner.
  if (LoadingScreenManager::Current()) {
    NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished,
                                           {this, &CafeRollManager::LoadDone});
  } else {
    sounds->StartGame();
  }
  diner.Start();
  RollsChanged(diner.rollCount);
  PointsChanged(0);
  ShowSheet();
}

// Takes its listener off first, so the music starts once only. A game that ended behind the
// loading screen stays silent.
void CafeRollManager::LoadDone(bool) {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  if (!diner.Ended()) sounds->StartGame();
}

// The listener holds a pointer to this object, so it must be gone before the object is, also when
// loading never finished.
void CafeRollManager::OnDestroy() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  GameView::OnDestroy();
}

// The order matters: taps are handled on the state the player saw, then the faces are read, then
// `diner` advances on those readings, and the sheet is drawn last so that it shows this frame's
// result.
void CafeRollManager::Update() {
  CheckScreenResize(false);
  if (Input::MousePressed()) {
    if (const Weak<Camera> camera = Camera::Main()) {
      const auto hit =
          Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), 100, {diceMask, Triggers::Ignore});
      if (hit && hit->object)
        if (const auto die = hit->object->GetComponent<CafeRoll>()) {
          const auto found = std::find(d10s.begin(), d10s.end(), die);
          // The position in `d10s` is the number by which `diner` knows the die. A die that isn't
          // in the list is ignored.
          if (found != d10s.end()) diner.Tap(static_cast<int>(found - d10s.begin()), die->InPickAnimation());
        }
    }
  }
  const bool wasFirst = diner.firstRoll;
  ReadDice();
  diner.Update(Time::Delta());
  // Until the first roll is over, CheckScreenResize stores the screen's ratio but leaves the
  // cameras alone. The ratio hasn't changed when the roll ends, so the check must be forced to
  // switch the camera.
  if (wasFirst && !diner.firstRoll) CheckScreenResize(true);
  diner.sheet.Update(sounds->IsSoundPlaying("put_score_in_slot") || sounds->IsSoundPlaying("put_score_in_slot_bonus"));
  ShowSheet();
}

// Hands the markers out in order to the active dice that aren't kept, and hides those left over.
// With five active dice of which the second and fourth are kept, the first three markers go to the
// first, third and fifth die.
void CafeRollManager::SetBillboards() {
  size_t next = 0;
  for (const int index : diner.ActiveDice()) {
    const DinerDie& die = diner.dice[index];
    if (die.kept || next >= billboards.size() || !billboards[next]) continue;
    const Weak<SceneObject>& board = billboards[next++];
    board->SetActive(true);
    board->SetPosition(d10s[index]->Object()->Position());
  }
  for (; next < billboards.size(); ++next)
    if (billboards[next]) billboards[next]->SetActive(false);
}

void CafeRollManager::ClearAllBillboards() {
  for (const Weak<SceneObject>& board : billboards)
    if (board) board->SetActive(false);
}

// Follows each die that is in play, still rolling and not kept, and reports its face to `diner`.
// Dice that are hidden, kept or already settled are passed over, so nothing here disturbs them.
void CafeRollManager::ReadDice() {
  for (size_t i = 0; i < d10s.size(); ++i) {
    const Weak<CafeRoll>& die = d10s[i];
    const DinerDie& state = diner.dice[i];
    if (!die || !die->Object()->IsActive() || state.kept || !state.rolling) continue;
    const auto body = die->Object()->GetComponent<RigidBody>();
    die->out += Time::Delta();
    // A die that left the table is thrown again.
    if (die->Object()->Position().y < -3) {
      Throw(static_cast<int>(i));
      continue;
    }
    const int value = die->ReadFace();
    die->LightSide(value);
    // A die counts as resting only after 0.3 seconds out. One whose body is found asleep 0.2
    // seconds after its throw is left alone until that time has passed.
    const bool resting = die->out > 0.3f && body->IsSleeping();
    if (value == 0 && resting) {
      // On an edge, a corner or another die: shaken until a face comes up.
      const Vector2 a = diner.random.InsideUnitCircle(), c = diner.random.InsideUnitCircle();
      body->WakeUp();
      body->AddTorque({100 * a.x, 100 * a.y, 0}, ForceKind::Force);
      body->AddForce({50 * c.x, 50 * c.y, 0}, ForceKind::Impulse);
    }
    // Freezing the body keeps other dice from knocking over a die that has been read. It comes
    // before the report because the last argument of Read is that frozen state, so the die is
    // reported as settled in the same frame.
    if (!body->IsKinematic() && value != 0 && resting) body->SetKinematic(true);
    diner.Read(static_cast<int>(i), value, body->IsKinematic());
  }
}

// `moving` is set only while Move glides a die to or from its spot. A die tumbling on the table
// doesn't count.
bool CafeRollManager::AnyDieMoving() const {
  return std::any_of(d10s.begin(), d10s.end(), [](const Weak<CafeRoll>& die) { return die && die->moving; });
}

// The exchange returns the old flag, so five dice striking the basket in one roll make one sound.
// PlaySound clears the flag again when "roll_dice" is played.
void CafeRollManager::HitBasket() {
  if (std::exchange(hitBasket, true)) return;
  sounds->PlaySound("die_land_in_basket");
}

void CafeRollManager::PlaySound(const std::string& name) {
  if (name == "roll_dice") hitBasket = false;
  sounds->PlaySound(String(name));
}

// Puts a die at the spawn point with a random turn and spin. It serves the first throw as well as
// a die that fell off the table, so whatever an earlier throw left behind is reset here.
void CafeRollManager::Throw(int index) {
  const Weak<CafeRoll>& die = d10s[index];
  const Weak<SceneObject> object = die->Object();
  Random& random = diner.random;
  die->LightSide(0);
  object->SetActive(true);
  const Vector3 from = spawnPoint->Position();
  object->SetPositionAndRotation(from,
                                 Quaternion::Euler(360 * random.Value(), 360 * random.Value(), 360 * random.Value()));
  const auto body = object->GetComponent<RigidBody>();
  // ReadDice may have frozen the body, and a kinematic body doesn't respond to forces, so this
  // must come before the push and the spin. The velocities are cleared so that an earlier fall
  // isn't carried into the new throw.
  body->SetKinematic(false);
  body->SetVelocity({});
  body->SetAngularVelocity({});
  // The diner's dice leave with no push toward the target, only their spin.
  const Vector3 toward = rollTarget->Position() - from;
  // When spawn point and target coincide there is no direction to normalise, and a zero vector is
  // used instead.
  const Vector3 push = (toward.Magnitude() > 0.00001f ? toward.Normalized() : Vector3{}) * float(random.Range(0, 1));
  body->AddForce(push, ForceKind::Impulse);
  // The spin grows with the length of the scale vector, not with one side of it: a scale of (1, 1,
  // 1) gives about 1.73.
  const float s = object->LocalScale().Magnitude();
  body->AddTorque({-1050 * random.Value() * s, -1050 * random.Value() * s, -1050 * random.Value() * s},
                  ForceKind::Impulse);
  // Restarts the time that ReadDice waits before it accepts the die as resting.
  die->out = 0;
}

void CafeRollManager::Hide(int index) {
  const Weak<SceneObject> object = d10s[index]->Object();
  const auto body = object->GetComponent<RigidBody>();
  body->SetVelocity({});
  body->SetAngularVelocity({});
  object->SetActive(false);
}

// Remembers where the die lay, for PutBack and Unkeep to return it there, then glides it to its
// spot, turned so that its value shows.
void CafeRollManager::Keep(int index, int spot) {
  const Weak<CafeRoll>& die = d10s[index];
  const Weak<SceneObject> object = die->Object();
  die->preDropSpot = object->Position();
  die->preDropRotation = object->Rotation();
  StartRoutine(Move(index, die->preDropSpot, die->preDropRotation, dropSpots[spot]->Position(),
                    GetRotation(diner.dice[index].value), false));
}

// Starts from where the die is now, which may be halfway to its spot, and ends at the pose that
// Keep saved. Only this direction reports back to `diner`, through PutBackDone.
void CafeRollManager::PutBack(int index) {
  const Weak<CafeRoll>& die = d10s[index];
  const Weak<SceneObject> object = die->Object();
  StartRoutine(Move(index, object->Position(), object->Rotation(), die->preDropSpot, die->preDropRotation, true));
}

// Returns the die at once, without a glide. Clearing `moving` ends a Move under way at its next
// frame, before it could write its own pose over this one.
void CafeRollManager::Unkeep(int index) {
  const Weak<CafeRoll>& die = d10s[index];
  die->moving = false;
  die->Object()->SetPositionAndRotation(die->preDropSpot, die->preDropRotation);
}

// Glides a die between two poses in kMoveSeconds: 0.1 seconds in, f is 0.25. A glide that is
// cancelled by clearing `moving`, or whose die is gone, stops without placing the die and without
// calling PutBackDone.
Routine CafeRollManager::Move(int index, Vector3 from, Quaternion fromRotation, Vector3 to, Quaternion toRotation,
                              bool back) {
  const Weak<CafeRoll> die = d10s[index];
  die->moving = true;
  for (float t = 0; t < kMoveSeconds; t += Time::Delta()) {
    const float f = t / kMoveSeconds;
    die->Object()->SetPositionAndRotation(Vector3::Slerp(from, to, f), Quaternion::Slerp(fromRotation, toRotation, f));
    co_await NextFrame();
    if (!die || !die->moving) co_return;
  }
  // Inside the loop f stays below 1, so the exact end pose has to be set here.
  die->Object()->SetPositionAndRotation(to, toRotation);
  die->moving = false;
  if (back) diner.PutBackDone(index);
}

// A star shows once it is a current bonus, locked or used. One that is locked but not yet used is
// drawn dim, and the others in full colour. Indices without a star in the scene are ignored.
void CafeRollManager::StarChanged(int index) {
  if (index >= static_cast<int>(stars.size()) || !stars[index]) return;
  const BonusPoints& star = diner.sheet.stars[index];
  const Weak<SceneObject>& object = stars[index];
  object->SetActive(star.currentBonus || star.locked || star.used);
  if (const auto label = object->GetComponent<Label>()) {
    label->SetText(star.used ? "🌟" : "⭐");
    label->SetColor(star.used || !star.locked ? Color::White() : Color(0.3f, 0.3f, 0.3f, 0.6f));
  }
}

void CafeRollManager::SpecialLocked() {
  if (slotButtons.size() > 10 && slotButtons[10]) slotButtons[10]->SetInteractable(false);
}

void CafeRollManager::RollsChanged(int rollCount) { hud->SetMoves(rollCount); }

// Permission alone isn't enough: with no rolls left, or after the end, the button stays off. The
// hint about keeping dice also needs the game to have started.
void CafeRollManager::RollAllowed(bool allowed) {
  const bool can = allowed && diner.rollCount > 0 && !diner.Ended();
  rollButton->SetInteractable(can);
  keepDiceText->SetActive(can && diner.gameHasStarted);
}

// Moves the shines onto the active dice before MakeDiceSparkle plays them, and sets the button in
// slot 10 pulsing if the scene has one.
void CafeRollManager::FiveOfAKind() {
  if (confetti) confetti->Play();
  const std::vector<int>& active = diner.ActiveDice();
  for (size_t i = 0; i < shines.size() && i < active.size(); ++i)
    if (shines[i]) shines[i]->Object()->SetPosition(d10s[active[i]]->Object()->Position());
  StartRoutine(MakeDiceSparkle());
  if (slotButtons.size() > 10 && slotButtons[10]) StartRoutine(PulseSpecial(slotButtons[10]->Object()));
}

Routine CafeRollManager::PulseSpecial(Weak<SceneObject> button) {
  // Out and back, half a second each way, until the dice are read again.
  const Vector3 rest = button->LocalScale();
  // Even changes grow and odd ones shrink, so halfway through either the scale is 1.06 times the
  // resting one. Both loops test the end condition, so that a new roll stops the pulse mid-change,
  // and the resting scale is then put back.
  for (int change = 0; !diner.rolling && !diner.Ended(); ++change) {
    for (float t = 0; t < 0.5f && !diner.rolling && !diner.Ended(); t += Time::Delta()) {
      const float f = change % 2 ? 1 - t / 0.5f : t / 0.5f;
      button->SetLocalScale(rest * Math::Lerp(1, 1.12f, f));
      co_await NextFrame();
    }
  }
  button->SetLocalScale(rest);
}

Routine CafeRollManager::MakeDiceSparkle() {
  size_t next = 0;
  for (float t = 0; t < 1.4f; t += Time::Delta()) {
    // Shine n starts at 1.3 * n / 5 seconds, so the first five start at 0, 0.26, 0.52, 0.78 and
    // 1.04. At most one starts per frame.
    if (next < shines.size() && t >= 1.3f * static_cast<float>(next) / 5) {
      if (shines[next]) shines[next]->Play();
      ++next;
    }
    co_await NextFrame();
  }
}

// Buttons are only switched off here, never on again. The last slot is left out of the loop.
void CafeRollManager::PointsChanged(int points) {
  hud->SetScores(points);
  for (int slot = 0; slot < kSlots - 1 && slot < static_cast<int>(slotButtons.size()); ++slot)
    if (slotButtons[slot] && diner.sheet.IsLocked(Slot(slot))) slotButtons[slot]->SetInteractable(false);
}

// Copies the sheet and the dice into the texts. Update calls it every frame, so it only reads
// values and can be called at any time after `diner` has started. A text missing from the scene is
// skipped.
void CafeRollManager::ShowSheet() {
  PointManager& sheet = diner.sheet;
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(slotTexts.size()); ++slot) {
    const Weak<Label>& label = slotTexts[slot];
    if (!label) continue;
    const int shown = sheet.Shown(Slot(slot));
    label->SetText(shown);
    // A served slot keeps its score as it showed it, a faint 0 too.
    label->SetAlpha(shown != 0 ? 1 : 0.5f);
  }
  totalText->SetText(sheet.TotalShown());
  if (bonusText) bonusText->SetText(sheet.GetBonus());
  const std::vector<int>& active = diner.ActiveDice();
  for (size_t i = 0; i < dishTexts.size(); ++i) {
    if (!dishTexts[i]) continue;
    // Texts without a die, and all of them before the game has started, are emptied so that no old
    // dish stays on screen.
    if (i >= active.size() || !diner.gameHasStarted) {
      dishTexts[i]->SetText("");
      continue;
    }
    const DinerDie& die = diner.dice[active[i]];
    const DishLook& look = LookOf(die.value);
    dishTexts[i]->SetText(die.rolling ? String("🎲") : String(fmt::format("{} {}", look.icon, look.name)));
  }
}

// Tells `diner` whether a die is still gliding. The first roll may end inside this call, and
// Update compares only across its own steps, so the camera switch has to be made here too.
void CafeRollManager::RollDice() {
  const bool wasFirst = diner.firstRoll;
  diner.RollDice(false, AnyDieMoving());
  if (wasFirst && !diner.firstRoll) CheckScreenResize(true);
}

// Picks the camera for the screen's shape. The ratio is held between 1.34 and 2.14, and exactly
// the lower bound means narrow: 1024 by 768 gives 1.33, is raised to 1.34 and uses `rollCam4by3`,
// while 1920 by 1080 gives 1.78 and uses `rollCam`.
void CafeRollManager::CheckScreenResize(bool force) {
  // A height of 0 is taken as 1, to avoid dividing by zero.
  const float r = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
  if (r == screenRatio && !force) return;
  screenRatio = Math::Clamp(r, 1.34f, 2.14f);
  if (diner.firstRoll) return;
  const bool narrow = screenRatio == 1.34f;
  rollCam4by3->SetEnabled(narrow);
  rollCam->SetEnabled(!narrow);
}

// Quitting brings up the end screen at once, while a finished game first lets the total pulse.
// Either way the roll button and the hint go off first.
void CafeRollManager::GameOver(bool quit) {
  rollButton->SetInteractable(false);
  keepDiceText->SetActive(false);
  // A quit during the last slot's pulse finds the music fading already.
  if (!finishing) sounds->EndGame();
  if (quit) {
    ShowGameOverScreen(this);
    return;
  }
  finishing = true;
  StartRoutine(WaitToFinishGame());
}

Routine CafeRollManager::WaitToFinishGame() {
  // The sheet's total pulses twice before the end screen.
  if (totalPointsField) {
    const float scales[] = {1, 1.3f, 1, 1.3f, 1};
    for (int change = 0; change < 4; ++change) {
      // Each of the four changes takes 0.6 seconds, about 2.4 in all. The scale is set before the
      // exit test, so every change reaches its end value exactly and the last one leaves the total
      // at its normal size.
      for (float t = 0;; t += Time::Delta()) {
        const float f = Math::Clamp01(t / 0.6f);
        totalPointsField->SetLocalScale(Vector3::One() * Math::Lerp(scales[change], scales[change + 1], f));
        if (f >= 1) break;
        co_await NextFrame();
      }
    }
  }
  ShowGameOverScreen(this);
  // This comes last because it stops every routine of this object, this one included.
  StopAllRoutines();
}

// The id isn't looked at: whoever is asked about, the answer is the one score that `diner` keeps.
int CafeRollManager::GetScore(PlxOID) const { return const_cast<Diner&>(diner).Points(); }

}  // namespace pelluna::Dice
