/*
 * Draws a mesh bent by bones and shaped by blend shapes. `bones` runs parallel to the bone list of
 * the mesh, and `BoneMatrices` turns it into one matrix for each of the mesh's bones, for drawing,
 * baking and bounds alike. Blend shapes are applied before the bones. The shaped mesh and both
 * boxes are cached with the mesh, revision and weights they came from, and the world box also with
 * the poses, so a change to any of these makes them be worked out anew.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/StepSmoothing.h"

namespace pelluna {
namespace {

// A descendant wins over the root itself when both have the name. The result is null when neither
// has.
Weak<SceneObject> FindBone(const Weak<SceneObject>& root, const std::string& name) {
  const Weak<SceneObject> below = root->FindDescendant(name);
  return !below && root->Name().View() == name ? root : below;
}

}  // namespace

PELLUNA_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  using Self = SkinnedMeshRenderer;
  type.Field("bones", &Self::bones)
      .Field("rootBone", &Self::rootBone)
      .Field("blendShapeWeights", &Self::blendShapeWeights);
}

void SkinnedMeshRenderer::BindBones(const Weak<SceneObject>& root) {
  bones.clear();
  // A bone that is not found is stored as null, so that the later ones keep their index. The mesh
  // must be set before this is called.
  for (const MeshBone& bone : mesh->Data().bones) bones.push_back(FindBone(root, bone.name));
  rootBone = bones.empty() ? nullptr : bones.front();
}

void SkinnedMeshRenderer::BuildSkeleton(const Weak<SceneObject>& root) {
  bones.clear();
  for (const MeshBone& bone : mesh->Data().bones) {
    // The parent is looked up among the bones made so far, so the mesh has to list each parent
    // before its children.
    const Weak<SceneObject> parent = bone.parent < 0 ? root : bones[bone.parent];
    Weak<SceneObject> object = parent->FindChild(bone.name);
    if (!object) {
      object = SceneObject::Create(String(bone.name), parent);
      object->SetLayer(parent->GetLayer());
    }
    // Objects that were already there are put into the mesh's pose as well.
    object->SetLocalPose(bone.position, bone.rotation, bone.scale);
    bones.push_back(object);
  }
  rootBone = bones.empty() ? nullptr : bones.front();
}

int SkinnedMeshRenderer::BlendShapeCount() const {
  return mesh ? static_cast<int>(mesh->Data().blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  return mesh ? mesh->Data().BlendShapeIndex(name) : -1;
}

// The list may be shorter than the number of shapes; what it lacks weighs 0.
float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) return;
  blendShapeWeights.resize(BlendShapeCount());
  blendShapeWeights[index] = weight;
}

// Needs a mesh. The result is in the object's space and carries no skin, bones or blend shapes,
// since their effect is already in the vertices.
MeshData SkinnedMeshRenderer::Bake() const {
  MeshData data = Blended();
  const std::vector<Matrix4> matrices = BoneMatrices();
  const Matrix4 toLocal = Object()->InverseWorldMatrix();
  for (size_t vertex = 0; vertex < data.skin.size() && !matrices.empty(); ++vertex) {
    // Kept aside because the loop changes the stored values, while each bone has to start from the
    // unbent ones.
    const Vector3 position = data.positions[vertex], normal = data.normals[vertex];
    for (int i = 0; i < 4; ++i) {
      const Matrix4& bone = matrices[data.skin[vertex].bones[i]];
      const float weight = data.skin[vertex].weights[i];
      // Adds each bone's weighted move: a vertex at x = 1 that two bones would take to 3 and 5,
      // with weights 0.75 and 0.25, ends at 1 + 1.5 + 1 = 3.5. Weights of 0 leave it in place.
      data.positions[vertex] += (toLocal.MultiplyPoint(bone.MultiplyPoint(position)) - position) * weight;
      data.normals[vertex] += (toLocal.MultiplyVector(bone.MultiplyVector(normal)) - normal) * weight;
    }
  }
  data.skin.clear();
  data.bones.clear();
  return data;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
  if (!mesh) return {};
  // A shape may move a part far from where it rests, as one that brings a grown pet's ears up, or shrink it away.
  if (std::none_of(blendShapeWeights.begin(), blendShapeWeights.end(), [](float weight) { return weight > 0; }))
    return mesh->GetBounds();
  if (shapedFrom != mesh || shapedRevision != mesh->Revision() || shapedWeights != blendShapeWeights) {
    MeshData shaped;
    shaped.positions = mesh->Data().positions;
    for (int index = 0; index < BlendShapeCount(); ++index) {
      // Weights are percentages: 50 applies half of each offset, and 150 no more than 100 does.
      const float amount = Math::Clamp01(BlendShapeWeight(index) / 100);
      if (!(amount > 0)) continue;
      for (const BlendShape::Offset& offset : mesh->Data().blendShapes[index].offsets)
        shaped.positions[offset.vertex] += offset.position * amount;
    }
    // Only the positions were copied and shaped, which is all that a box needs.
    shapedBounds = shaped.ComputeBounds();
    shapedFrom = mesh;
    shapedRevision = mesh->Revision();
    shapedWeights = blendShapeWeights;
  }
  return shapedBounds;
}

// The box spans the unbent mesh at the object and the mesh as each bone alone would place it, so
// it can be larger than what is drawn.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (BoundsStillHold()) return worldBounds;
  // Each vertex is a mix of what its bones would make of it, so it lies within the box around all of those.
  Bounds bounds = MeshRenderer::WorldBounds();
  for (const Matrix4& bone : BoneMatrices()) bounds.Encapsulate(LocalBounds().Transformed(bone));

  boundsMesh = mesh;
  boundsRevision = mesh ? mesh->Revision() : 0;
  boundsWeights = blendShapeWeights;
  // The poses are noted along with the box, so that `BoundsStillHold` can compare versions instead
  // of multiplying matrices.
  boundsPose = Object()->PoseVersion();
  boundsBones.clear();
  for (const Weak<SceneObject>& bone : bones) {
    const SceneObject* object = bone.Get();
    boundsBones.emplace_back(bone, object ? object->PoseVersion() : 0);
  }
  worldBounds = bounds;
  return bounds;
}

bool SkinnedMeshRenderer::BoundsStillHold() const {
  // A pose version of 0 is never read, so the first call always works the bounds out. Without a mesh there is
  // little to work out.
  if (boundsPose == 0 || !mesh || boundsMesh.Get() != mesh.Get() || boundsRevision != mesh->Revision()) return false;
  if (boundsPose != Object()->PoseVersion() || boundsBones.size() != bones.size()) return false;
  if (boundsWeights != blendShapeWeights) return false;
  for (size_t i = 0; i < bones.size(); ++i) {
    const SceneObject* object = bones[i].Get();
    // Both are compared, since another object put in the bone's place could have the same version.
    if (boundsBones[i].first.Get() != object || (object && boundsBones[i].second != object->PoseVersion()))
      return false;
  }
  return true;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
  if (!mesh) return;
  // `SubmitMesh` takes a view of the matrices, not a copy, so they are held in a member that
  // outlasts this call. They follow the smoothed pose between physics steps, unlike those used for
  // baking and bounds.
  drawnBones = BoneMatrices(true);
  SubmitMesh(queue, ShapeToDraw(), drawnBones);
}

std::vector<Matrix4> SkinnedMeshRenderer::BoneMatrices(bool drawn) const {
  std::vector<Matrix4> matrices;
  if (!mesh) return matrices;
  const std::vector<MeshBone>& skeleton = mesh->Data().bones;
  matrices.reserve(skeleton.size());
  for (size_t i = 0; i < skeleton.size(); ++i) {
    const SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
    const SceneObject& at = bone ? *bone : *Object();
    const Matrix4 world = drawn ? StepSmoothing::DrawnMatrix(at) : at.WorldMatrix();
    // The bind pose takes a vertex from the mesh's space into the bone's. Where a bone is missing,
    // the object's own matrix stands in without it, which leaves the vertex unbent.
    matrices.push_back(bone ? world * skeleton[i].bindPose : world);
  }
  return matrices;
}

// Works on a copy, so the mesh, which other renderers may share, keeps its shape. Normals are
// shifted but not brought back to length 1.
MeshData SkinnedMeshRenderer::Blended() const {
  MeshData data = mesh->Data();
  for (int index = 0; index < BlendShapeCount(); ++index) {
    const float amount = Math::Clamp01(BlendShapeWeight(index) / 100);
    if (!(amount > 0)) continue;
    for (const BlendShape::Offset& offset : data.blendShapes[index].offsets) {
      data.positions[offset.vertex] += offset.position * amount;
      data.normals[offset.vertex] += offset.normal * amount;
    }
  }
  data.blendShapes.clear();
  return data;
}

// With all weights at 0 the mesh itself is drawn and nothing is copied. Otherwise one private mesh
// is reused, and refilled only when the source or the weights have changed.
const Mesh& SkinnedMeshRenderer::ShapeToDraw() {
  if (std::all_of(blendShapeWeights.begin(), blendShapeWeights.end(), [](float weight) { return weight == 0; }))
    return *mesh;
  if (!blended) blended = New<Mesh>();
  if (blendedFrom != mesh || blendedRevision != mesh->Revision() || blendedWeights != blendShapeWeights) {
    blended->SetData(Blended());
    blendedFrom = mesh;
    blendedRevision = mesh->Revision();
    blendedWeights = blendShapeWeights;
  }
  return *blended;
}

}  // namespace pelluna
