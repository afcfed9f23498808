#pragma once

#include "core/math/Vector4.h"
#include "engine/animation/AnimationClip.h"

/// Described fields as animation sees them: up to four numbers, or one of a track's choices.
namespace pelluna::FieldValue {

/// How many numbers of such a field can be blended. 0 for one that jumps from key to key.
int BlendedParts(ValueKind kind);
bool CanAnimate(ValueKind kind);

Vector4 Read(const FieldInfo& field, const Component& owner);
/// `parts` has a bit for each number to write.
void Write(const FieldInfo& field, Component& owner, Vector4 numbers, unsigned parts,
           const AnimationTrack::Choice* choice);

}  // namespace pelluna::FieldValue
