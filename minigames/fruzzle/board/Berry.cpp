/*
 * Makes a scene object follow a piece of the rules. Show compares the piece with what is already
 * on display and changes just what differs, so it can run several times in a frame at little cost.
 * The remembered values must therefore change together with the looks. A splash cuts the link to
 * the piece, after which the object plays out its animation and goes.
 */
#include "minigames/fruzzle/board/Berry.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "minigames/fruzzle/board/Bonus.h"

namespace pelluna::Fruzzle {

namespace {

// The local depth of a bonus berry; the board's other berries keep the depth they were created
// with.
constexpr float kBonusDepth = -4;
constexpr float kLineDepth = 3;

}  // namespace

PELLUNA_COMPONENT(Berry);

void Berry::Describe(Type<Berry>& type) {
  using Self = Berry;
  type.Field("bonus", &Self::bonus).Field("unactive", &Self::unactive).Field("active", &Self::active);
  type.Field("up", &Self::up).Field("down", &Self::down).Field("left", &Self::left).Field("right", &Self::right);
  type.Field("left_up", &Self::leftUp).Field("left_down", &Self::leftDown);
  type.Field("right_up", &Self::rightUp).Field("right_down", &Self::rightDown);
  type.Field("splashAnimation", &Self::splashAnimation).Field("splashAnimationBonus", &Self::splashAnimationBonus);
  type.Required("bonus", "unactive", "active", "up", "down", "left", "right", "left_up", "left_down", "right_up",
                "right_down", "splashAnimation", "splashAnimationBonus");
}

void Berry::OnCreate() {
  animator = GetComponent<Animator>();
  HideBonusMark();
}

void Berry::SetPiece(const Ref<Piece>& shown) {
  piece = shown;
  Show();
}

void Berry::Show() {
  if (!piece) return;
  const Vector3 at = Object()->LocalPosition();
  if (at.x != piece->position.x || at.y != piece->position.y) {
    // The piece knows x and y alone, so the object's own depth is kept.
    Object()->SetLocalPosition({piece->position.x, piece->position.y, at.z});
  }
  // The exchange makes the mark once per berry. The shift by -1 inside is then overruled by the
  // fixed depth below: a berry at 0 goes to -1 and ends at -4.
  if (piece->isBonus && !std::exchange(shownBonus, true)) MakeBerryBonus(piece->horizontalBonus);
  if (piece->isBonus && Object()->LocalPosition().z != kBonusDepth) {
    Object()->SetLocalPosition({piece->position.x, piece->position.y, kBonusDepth});
  }
  if (piece->selected != shownSelected) {
    shownSelected = piece->selected;
    shownSelected ? Activate() : Disactivate();
  }
  if (piece->line != shownLine) {
    // The old line goes before the new one is made, as there is room to remember a single line.
    DeleteLine();
    if (piece->line) CreateLine(*piece->line);
  }
}

void Berry::ShowLooks(bool selected, bool unselected) {
  active->SetActive(selected);
  unactive->SetActive(unselected);
}

const Ref<Template>& Berry::LineFor(Lines direction) const {
  // The order must match the enumerators of Lines, whose number is the index. A number past the
  // end throws.
  const std::array lines{&up, &down, &left, &right, &leftUp, &leftDown, &rightUp, &rightDown};
  return *lines.at(static_cast<size_t>(direction));
}

void Berry::CreateLine(Lines direction) {
  const Vector3 behind = Object()->Position() + Vector3(0, 0, kLineDepth);
  // The line is a child of the berry, so it moves along with it.
  createdLine = Instantiate(LineFor(direction), behind, Quaternion(), Object());
  shownLine = direction;
}

void Berry::DeleteLine() {
  DestroyNow(createdLine);
  shownLine.reset();
}

void Berry::MakeBerryBonus(bool horizontal) {
  Object()->Translate({0, 0, -1});
  bonus->Object()->SetActive(true);
  bonus->SetState(horizontal ? BonusStates::Horizontal : BonusStates::Vertical);
}

// Show does not bring a hidden mark back, since the berry still counts its bonus as shown.
void Berry::HideBonusMark() { bonus->Object()->SetActive(false); }

void Berry::SplahBerry(bool byBonus) {
  // Must come first in effect: without a piece, Show returns early and can't restore the looks and
  // the line taken away here.
  piece = nullptr;
  ShowLooks(false, false);
  DeleteLine();
  animator->SetInt("State", static_cast<int>(byBonus ? BerriesStates::BonusSplash : BerriesStates::Splash));
  Destroy(Object(), (byBonus ? splashAnimationBonus : splashAnimation)->Length());
}

Vector2 Berry::Position() const {
  const Vector3 position = Object()->LocalPosition();
  return {position.x, position.y};
}

}  // namespace pelluna::Fruzzle
