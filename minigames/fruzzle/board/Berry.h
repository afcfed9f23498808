#pragma once

#include "engine/scene/Component.h"
#include "minigames/fruzzle/model/Piece.h"

namespace pelluna {
class AnimationClip;
class Animator;
class Template;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class Bonus;

enum class BerriesStates { Idle, Splash, BonusSplash };

/// Shows a berry or a cup of the board: where it stands, whether it is in the chain, its line and its bonus mark.
/// Its colour is the layer of its object.
class Berry : public Component {
 public:
  static void Describe(Type<Berry>& type);
  void OnCreate() override;
  void OnEnable() override { Disactivate(); }
  void Update() override { Show(); }

  /// From now on it shows this piece.
  void SetPiece(const Ref<Piece>& shown);
  /// Catches up with the piece.
  void Show();

  /// The selected look.
  void Activate() { ShowLooks(true, false); }
  void Disactivate() { ShowLooks(false, true); }
  void CreateLine(Lines direction);
  void DeleteLine();
  void MakeBerryBonus(bool horizontal);
  void HideBonusMark();
  /// It stops following its piece, and its object is destroyed when the splash is over.
  void SplahBerry(bool byBonus);

  const Ref<Piece>& GetPiece() const { return piece; }
  /// In the board's space.
  Vector2 Position() const;

 private:
  void ShowLooks(bool selected, bool unselected);
  const Ref<Template>& LineFor(Lines direction) const;

  Weak<Bonus> bonus;
  Weak<SceneObject> unactive;
  Weak<SceneObject> active;
  Ref<Template> up, down, left, right, leftUp, leftDown, rightUp, rightDown;
  Ref<AnimationClip> splashAnimation;
  Ref<AnimationClip> splashAnimationBonus;

  Ref<Piece> piece;
  Weak<Animator> animator;
  Weak<SceneObject> createdLine;
  std::optional<Lines> shownLine;
  bool shownSelected = false;
  bool shownBonus = false;
};

}  // namespace pelluna::Fruzzle
