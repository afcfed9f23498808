#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelluna {

/// Draws a mesh that is bent by bones and blend shapes. Bones are ordinary scene objects.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  /// Takes the objects at or below `root` that are named like the mesh's bones: how clothes are put on a pet.
  void BindBones(const Weak<SceneObject>& root);
  /// Like BindBones, but makes the objects that are missing and puts all in the mesh's pose of rest.
  void BuildSkeleton(const Weak<SceneObject>& root);

  int BlendShapeCount() const;
  /// -1 when the mesh has none of that name.
  int BlendShapeIndex(std::string_view name) const;
  /// Weights run from 0 to 100. An index that leads nowhere reads as 0 and is ignored when set.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  /// The mesh as it is bent now, in the object's space.
  MeshData Bake() const;
  /// The mesh with its blend shapes applied, before any bone.
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;

  /// In the order of the mesh's bones. Vertices of a missing one stay at rest.
  std::vector<Weak<SceneObject>> bones;
  Weak<SceneObject> rootBone;

 protected:
  void Submit(DrawQueue& queue) override;
  /// The mesh at rest where its object stands, which WorldBounds takes in before any bone.
  std::optional<Bounds> InnerWorldBounds() const override { return MeshRenderer::WorldBounds(); }

 private:
  /// `drawn`: where drawing puts the bones, which differs while something above them moves in physics steps.
  std::vector<Matrix4> BoneMatrices(bool drawn = false) const;
  /// Whether the mesh, its blend shapes, the object and every bone are as they were when the bounds were last worked
  /// out.
  bool BoundsStillHold() const;
  MeshData Blended() const;
  const Mesh& ShapeToDraw();

  std::vector<float> blendShapeWeights;
  std::vector<Matrix4> drawnBones;

  // The mesh with its blend shapes applied, and what that was made from.
  Ref<Mesh> blended;
  Weak<Mesh> blendedFrom;
  unsigned blendedRevision = 0;
  std::vector<float> blendedWeights;

  // The world bounds last worked out and what they came from: an animated model that nobody sees stands still, and
  // asking again whether it is seen should not walk its bones through their matrices every frame.
  mutable Bounds worldBounds;
  mutable Weak<Mesh> boundsMesh;
  mutable unsigned boundsRevision = 0;
  mutable uint32_t boundsPose = 0;
  mutable std::vector<std::pair<Weak<SceneObject>, uint32_t>> boundsBones;
  mutable std::vector<float> boundsWeights;

  // The box around the mesh with its blend shapes applied, and what that was made from.
  mutable Bounds shapedBounds;
  mutable Weak<Mesh> shapedFrom;
  mutable unsigned shapedRevision = 0;
  mutable std::vector<float> shapedWeights;
};

}  // namespace pelluna
