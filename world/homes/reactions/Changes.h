#pragma once

#include "core/math/Color.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Renderer;

/// A look that content switches to with Change and back from with Reset, over `duration` seconds.
class ReversibleChange : public Component {
 public:
  static void Describe(Type<ReversibleChange>& type);

  virtual void Change() = 0;
  virtual void Reset() = 0;

 protected:
  float duration = 0.42f;
};

/// Changes the colour of its material, which is transparent while the colour is.
class ChangeMaterialColor : public ReversibleChange {
 public:
  static void Describe(Type<ChangeMaterialColor>& type);

  void Change() override;
  void Reset() override;
  void Start() override;

 private:
  void AdjustRenderingMode(float alpha) const;

  Color changedValue;
  Color startingColor;
  Weak<Renderer> renderer;
};

/// Changes the scale of its own object. It goes back to the scale that `target`, or else the object, had at first.
class ChangeObjectScale : public ReversibleChange {
 public:
  static void Describe(Type<ChangeObjectScale>& type);

  void Change() override { ScaleTo(changedScale); }
  void Reset() override { ScaleTo(startingScale); }
  void OnCreate() override { startingScale = (target ? target : Object())->LocalScale(); }

 private:
  void ScaleTo(Vector3 scale) const;

  Weak<SceneObject> target;
  Vector3 changedScale;
  Vector3 startingScale;
};

/// Changes a number of its material.
class ChangeShaderFloat : public ReversibleChange {
 public:
  static void Describe(Type<ChangeShaderFloat>& type);

  void Change() override { BlendTo(changedValue); }
  void Reset() override { BlendTo(startingValue); }
  void Start() override;

 private:
  void BlendTo(float value);

  String propertyName;
  float changedValue = 0;
  float startingValue = 0;
  Weak<Renderer> renderer;
};

}  // namespace pelluna
