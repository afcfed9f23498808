#pragma once

#include "core/collections/List.h"
#include "core/math/Color.h"
#include "engine/scene/Routine.h"
#include "world/quests/inworld/BaseInWorldQuestItem.h"

namespace pelluna {

class Animator;
class Material;
class ParticleSystem;

/// A rock of the mine. In the light of the pet's mining gear it glows and glitters; a press then swings the pick-axe,
/// breaks it and, when a quest placed it, adds its find to that quest.
class MineableRock : public ClickItem, public PointerEnterHandler, public PointerExitHandler {
 public:
  enum MineableColor { White = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4 };
  /// A full rise or fall of the glow.
  static constexpr float kGlowTime = 0.6f;
  static constexpr float kBreakSoundWait = 0.2f;
  static constexpr float kRemovalWait = 0.4f;
  static constexpr const char* kBreakSound = "UI/Sounds/break_rock";

  static void Describe(Type<MineableRock>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetData(int color);
  void InRange(bool inRange) override;
  void UnSpawn(bool wait) override;
  void SetRockNotMineable() { isRockMinable = false; }
  void SetColor(int color);

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;

  Color RockColor() const { return rockColor; }
  MineableColor GivenColor() const { return mColor; }
  bool WasMined() const { return wasMined; }
  bool WasClicked() const { return wasClicked; }
  bool InLightRange() const { return inLightRange; }
  const List<Ref<Material>>& Emissions() const { return emissions; }

 private:
  void PickAxeDirection();
  Routine WaitAndBreak();
  Routine ChangeEmissions(bool raise);
  void ShowGlitter(bool shown) const;
  void SetGlitterColor(Color color) const;
  void ShowPickAxe(bool shown) const;

  Weak<ParticleSystem> particles;
  Color rockColor{0, 1, 1, 1};
  Color emissionColor{1, 1, 1, 1};
  MineableColor mColor = White;
  Weak<SceneObject> unmined;
  Weak<SceneObject> mined;
  Weak<SceneObject> rockAnim;
  Weak<SceneObject> pickAxeGameObject;
  Weak<Animator> pickAxeAnim;
  List<Ref<Material>> emissions = List<Ref<Material>>::Create();
  float lowEmissionValue = 0.1f;
  float raisedEmissionValue = 1;
  float waitBeforeBreakTime = 0.3f;
  bool isRockMinable = true;
  bool inLightRange = false;
  bool wasMined = false;
  bool wasClicked = false;

  bool pointerOver = false;
  RoutineHandle glowing;
  RoutineHandle breaking;
};

}  // namespace pelluna
