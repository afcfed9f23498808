/*
 * Declares a base that counts on a timer and three signs built on it. Start has Step repeat at the
 * pace of blinkspeed, and Step calls the virtual Show with an index that starts again from 0 at
 * CycleLength. The base alone keeps the count, so a subclass holds just its targets and pictures.
 */
#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Mesh;
class MeshRenderer;
class Sprite;
class SpriteRenderer;

/// The base of signs that step through their pictures.
class Blinker : public Component {
 public:
  static void Describe(Type<Blinker>& type);

  void Start() override { CallRepeating(blinkspeed, blinkspeed, &Blinker::Step); }

 protected:
  virtual void Show(int index) = 0;
  virtual float CycleLength() const { return max_cycle; }

 private:
  void Step();

  /// Seconds between steps.
  float blinkspeed = 0.5f;
  // Steps in a cycle, unless a subclass overrides CycleLength, as the letters do to follow their
  // own number.
  float max_cycle = 4;
  // The index that the next step shows, not the one on show.
  int bid = 0;
};

/// Lights the letters of a sign in turn.
class demoLetterCycle : public Blinker {
 public:
  static void Describe(Type<demoLetterCycle>& type);

 private:
  void Show(int index) override;
  float CycleLength() const override { return static_cast<float>(text_sprite.Count()); }

  List<Weak<SpriteRenderer>> sprite_mesh;
  List<Ref<Sprite>> text_sprite;
  List<Ref<Sprite>> text_sprite_highlight;
};

class demoSpriteBlink : public Blinker {
 public:
  static void Describe(Type<demoSpriteBlink>& type);

 private:
  void Show(int index) override;

  Weak<SpriteRenderer> sprite_mesh;
  List<Ref<Sprite>> text_sprite;
};

class demoTargetBlink : public Blinker {
 public:
  static void Describe(Type<demoTargetBlink>& type);

 private:
  void Show(int index) override;

  Weak<MeshRenderer> target_mesh;
  List<Ref<Mesh>> target_mesh_states;
};

}  // namespace pelluna
