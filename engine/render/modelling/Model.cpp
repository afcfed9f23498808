/*
 * Merges, tints, mirrors, binds and deforms geometry that is kept as one list of vertices with a
 * submesh for each material. The list of materials and the list of submeshes run in parallel, and
 * merging relies on that. Bones appear only as indices into a skeleton that the caller passes in,
 * so the same skeleton must serve for binding and for mirroring.
 */
#include "engine/render/modelling/Model.h"

#include <algorithm>

#include "core/diagnostics/Error.h"

namespace pelluna::modelling {
namespace {

// A name without either ending comes back unchanged: "Arm_L" gives "Arm_R", "Spine" stays "Spine".
std::string OtherSide(std::string name) {
  if (name.ends_with("_L") || name.ends_with("_R")) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

// The bind pose takes the position into the bone's own space, where its length is the distance to
// the bone. Needs at least one bone, which Bind ensures.
BoneWeights NearestTwo(Vector3 position, std::span<const int> bones, const MeshData& skeleton) {
  if (bones.size() == 1) return {{static_cast<uint8_t>(bones[0])}, {1}};
  std::vector<std::pair<float, uint8_t>> ranked;
  for (int bone : bones) {
    const float squared = skeleton.bones[bone].bindPose.MultiplyPoint(position).SqrMagnitude();
    // A NaN has no place in an order, and std::sort needs a strict one.
    ranked.emplace_back(std::isfinite(squared) ? squared : 0, bone);
  }
  std::sort(ranked.begin(), ranked.end());
  // Each bone is weighted by the other's squared distance: 1 and 3 give shares of 3/4 and 1/4. The
  // small terms make it 1/2 each when both distances are 0, instead of 0/0.
  const float share = (ranked[1].first + 1e-9f) / (ranked[0].first + ranked[1].first + 2e-9f);
  return {{ranked[0].second, ranked[1].second}, {share, 1 - share}};
}

}  // namespace

void Model::Add(const Model& other) {
  // Checked before anything changes, so a throw leaves this model as it was.
  if (data.positions.size() + other.data.positions.size() > kMaxVertices)
    throw FormatError("the model has more than {} vertices", kMaxVertices);
  const size_t first = data.submeshes.size();
  data.Append(other.data, first);
  // The new submeshes go to those that have their material already.
  std::vector<std::vector<uint32_t>> added(
      std::make_move_iterator(data.submeshes.begin() + static_cast<ptrdiff_t>(first)),
      std::make_move_iterator(data.submeshes.end()));
  data.submeshes.resize(first);
  for (size_t i = 0; i < added.size(); ++i) {
    // A submesh without an entry in the list counts as having no material, and null is looked up
    // like any other value, so such parts share one submesh.
    const Ref<Material> material = i < other.materials.size() ? other.materials[i] : nullptr;
    const size_t slot = std::find(materials.begin(), materials.end(), material) - materials.begin();
    // Both lists grow together, which keeps `slot` valid as an index into either.
    if (slot == materials.size()) {
      materials.push_back(material);
      data.submeshes.emplace_back();
    }
    data.submeshes[slot].insert(data.submeshes[slot].end(), added[i].begin(), added[i].end());
  }
}

Model Model::Mirrored(int axis, const MeshData& skeleton) const {
  Model mirrored = *this;
  Vector3 flip = Vector3::One();
  flip[axis] = -1;
  mirrored.data.Transform(Matrix4::Scale(flip));
  // The endings tell left from right, so only a flip in x swaps them.
  if (axis != 0) return mirrored;

  std::vector<uint8_t> counterparts;
  for (const MeshBone& bone : skeleton.bones) {
    const int other = skeleton.BoneIndex(OtherSide(bone.name));
    // A bone without a counterpart maps to itself, as the size before the push is its own index:
    // Spine, Arm_L, Arm_R give 0, 2, 1.
    counterparts.push_back(static_cast<uint8_t>(other < 0 ? counterparts.size() : other));
  }
  for (BoneWeights& vertex : mirrored.data.skin) {
    for (uint8_t& bone : vertex.bones) bone = counterparts[bone];
  }
  for (BlendShape& shape : mirrored.data.blendShapes) shape.name = OtherSide(shape.name);
  return mirrored;
}

void Model::Paint(std::span<const Color> colors) {
  if (colors.empty()) return;
  // Vertices without a colour start white, so that multiplying gives them the new colour itself.
  data.colors.resize(data.positions.size(), {255, 255, 255, 255});
  const Bounds bounds = colors.size() > 1 ? data.ComputeBounds() : Bounds();
  const float bottom = bounds.Min().y, top = bounds.Max().y;
  for (size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
    const float place =
        Math::InverseLerp(bottom, top, data.positions[vertex].y) * static_cast<float>(colors.size() - 1);
    // With three colours, a vertex at a quarter of the height gets place 0.5, halfway between the
    // first and second. At the top place is 2, and the upper index is held at 2.
    const int below = Math::FloorToInt(place);
    const Color color = Color::Lerp(colors[below], colors[std::min<size_t>(below + 1, colors.size() - 1)],
                                    place - static_cast<float>(below));
    data.colors[vertex] = (color * data.colors[vertex]).ToColor32();
  }
}

void Model::Bind(std::span<const int> bones, const MeshData& skeleton) {
  if (bones.empty()) return;
  data.skin.resize(data.positions.size());
  for (size_t vertex = 0; vertex < data.skin.size(); ++vertex) {
    // A first weight of 0 marks a free vertex. Vertices bound by an inner part therefore keep
    // their bones when the group around them is bound.
    if (data.skin[vertex].weights[0] == 0) data.skin[vertex] = NearestTwo(data.positions[vertex], bones, skeleton);
  }
}

void Model::AddBlendShape(const std::string& name, const Matrix4& change) {
  // The inverse transpose keeps normals perpendicular to the surface when the scale is uneven.
  const Matrix4 forNormals = change.Inverse().Transposed();
  BlendShape shape{name};
  for (uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
    const Vector3 position = data.positions[vertex], normal = data.normals[vertex];
    // A part that shrinks to nothing loses its normals too, and with them its outline.
    shape.offsets.push_back(
        {vertex, change.MultiplyPoint(position) - position, forNormals.MultiplyVector(normal).Normalized() - normal});
  }
  data.blendShapes.push_back(std::move(shape));
}

}  // namespace pelluna::modelling
