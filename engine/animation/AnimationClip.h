#pragma once

#include <array>
#include <vector>

#include "engine/animation/Cue.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Curve.h"

namespace pelluna {

/// One value of one object over time.
struct AnimationTrack {
  enum class Target { Position, Rotation, Scale, Active, Field };

  /// What a text or asset field is switched to.
  struct Choice {
    String text;
    Ref<Asset> asset;
  };

  String path;
  Target target = Target::Position;
  /// A pose track that moves, turns or scales the pose underneath, instead of replacing it.
  bool relative = false;
  const TypeInfo* componentType = nullptr;
  const FieldInfo* field = nullptr;
  /// One for each part of the value; a part with an empty curve is left alone. Rotations are Euler angles.
  std::array<Curve, 4> curves;
  /// If there are any, the first curve gives an index into them.
  std::vector<Choice> choices;
};

/// A piece of animation. It names objects by path, so it fits any model that has them. See docs/animation.md.
class AnimationClip : public Asset {
 public:
  float Length() const { return length; }
  /// The place in the clip after it has played for `seconds`.
  float PlaceAt(double seconds) const;
  float LastKeyTime() const;

  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  /// In order of time.
  std::vector<Cue> events;
};

}  // namespace pelluna
