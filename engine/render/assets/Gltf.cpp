/*
 * Turns a parsed glTF scene into one merged mesh. Importer first walks the node tree, noting bones
 * and the nodes that carry meshes, and only then reads the triangles, because skins and rigid
 * parts refer to bones by the numbers that the walk hands out. Accessors are read through one path
 * that checks ranges and widens each number to float. Vertices stay in glTF's axes until a single
 * mirroring at the end, whereas bones are mirrored as they are made. Broken references and ranges
 * end in FormatError.
 */
#include "engine/render/assets/Gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/diagnostics/Error.h"
#include "engine/render/assets/StockMaterials.h"
#include "engine/render/modelling/Model.h"

namespace pelluna {
namespace {

// Visit calls itself for each level, so this bounds the stack that a file can use. Roots are at
// depth 0, so depth 128 still passes and 129 throws.
constexpr int kDeepestNode = 128;
// Checked before memory is set aside. An accessor without a buffer view is all zeros, so the size
// of the file alone would not limit its count.
constexpr size_t kMostElements = modelling::Model::kMaxVertices * 8;

/// glTF is right-handed. Mirroring in x keeps a model facing +z.
const Matrix4 kMirror = Matrix4::Scale({-1, 1, 1});

// Indices come straight from the file, where tinygltf uses -1 for a missing one; that throws here
// too. The result refers into the list and lasts only as long as the list stays unchanged.
template <class T>
const T& Item(const std::vector<T>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) throw FormatError("The model refers to something that it lacks");
  return list[index];
}

// Accepts the binary and the text form, telling them apart by the first four bytes rather than by
// a file name.
tinygltf::Model Parse(ByteView file) {
  tinygltf::TinyGLTF parser;
  // Each callback refuses, so a buffer or picture that names another file cannot be read from
  // disk.
  parser.SetFsCallbacks(
      {.FileExists = [](const std::string&, void*) { return false; },
       .ExpandFilePath = [](const std::string& path, void*) { return path; },
       .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }});
  // Pictures stay encoded until a material needs them. One in a buffer is fetched later, once its range is checked.
  parser.SetImageLoader(
      [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
         void*) {
        // A picture with a buffer view is left empty here, and MaterialOf reads it through
        // BytesOf. Embedded ones have no view to return to, so their encoded bytes must be kept
        // now.
        if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
        // Success is reported without decoding, or else the parser would reject the picture.
        return true;
      },
      nullptr);

  tinygltf::Model model;
  std::string error, warning;
  const auto size = static_cast<unsigned>(file.size());
  const bool parsed = AsText(file).starts_with("glTF")
                          ? parser.LoadBinaryFromMemory(&model, &error, &warning, file.data(), size)
                          : parser.LoadASCIIFromString(&model, &error, &warning, AsText(file).data(), size, "");
  if (!parsed) throw FormatError("The model is not self-contained glTF: {}", error);
  return model;
}

// Copies the bytes, since a number in a buffer need not be aligned for T. A normalized number is
// divided by the largest T: the unsigned byte 51 becomes 51 / 255 = 0.2.
template <class T>
float Number(const uint8_t* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max())
                    : static_cast<float>(value);
}

// Only the 8 and 16 bit types heed `normalized`; the 32 bit ones are converted as they are.
float ReadComponent(const uint8_t* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Number<int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Number<int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Number<float>(bytes, false);
    default: throw FormatError("The model has numbers of an unknown type");
  }
}

// Reads up to four numbers from `first` on, and keeps the fallback's component wherever the list
// is too short. With first = 4, a matrix gives its second column, entries 4 to 7. The clamp keeps
// a huge double from becoming infinite as a float.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback, size_t first = 0) {
  for (size_t i = 0; i < 4 && first + i < numbers.size(); ++i)
    fallback[static_cast<int>(i)] = static_cast<float>(Math::Clamp(numbers[first + i], -1e9, 1e9));
  return fallback;
}

/// glTF gives colours as linear light.
Color ToDisplay(Vector4 linear) {
  // Clamping comes first, as a negative channel would make pow return NaN. A linear 0.5 becomes
  // about 0.73; alpha is not light and passes unchanged.
  const auto encode = [](float channel) { return std::pow(Math::Clamp01(channel), 1 / 2.2f); };
  return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

// A full matrix wins over separate parts. Its 16 numbers are stored column by column. Parts that
// are left out fall back to no movement, no rotation and a scale of one.
Matrix4 PoseOf(const tinygltf::Node& node) {
  if (node.matrix.size() == 16)
    return {{ToVector(node.matrix, {}), ToVector(node.matrix, {}, 4), ToVector(node.matrix, {}, 8),
             ToVector(node.matrix, {}, 12)}};
  const auto [x, y, z, w] = ToVector(node.rotation, {0, 0, 0, 1});
  return Matrix4::Trs(ToVector(node.translation, {}).XYZ(), {x, y, z, w}, ToVector(node.scale, Vector4::One()).XYZ());
}

// Serves for one Import: the walk marks nodes as visited, and the bones and the merged data are
// moved out at the end.
class Importer {
 public:
  explicit Importer(ByteView file)
      : source(Parse(file)),
        visited(source.nodes.size()),
        boneOfNode(source.nodes.size(), -1),
        materials(source.materials.size()) {}

  // The walk over all roots must finish before a primitive is read, since a skin may name a joint
  // anywhere in the tree.
  Ref<Mesh> Import() {
    // Without a default scene the index is -1, and the first scene is taken. A file with no scenes
    // throws.
    for (int node : Item(source.scenes, std::max(source.defaultScene, 0)).nodes) Visit(node, {}, -1, {}, 0);
    for (const Placed& each : placed) {
      const tinygltf::Mesh& mesh = Item(source.meshes, each.node->mesh);
      for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // Points, lines, strips and fans are passed over.
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES)
          merged.Add({ReadPrimitive(primitive, mesh, each), {MaterialOf(primitive.material)}});
      }
    }
    // Handed over only after the loop, because ReadSkin still writes bind poses into `bones`.
    merged.data.bones = std::move(bones);
    merged.data.Transform(kMirror);
    const Ref<Mesh> mesh = New<Mesh>(std::move(merged.data));
    mesh->materials = std::move(merged.materials);
    return mesh;
  }

 private:
  // A node with a mesh, noted during the walk. The pointer stays valid because `source` is const.
  struct Placed {
    const tinygltf::Node* node;
    Matrix4 pose;
    /// The nearest bone above it, or -1.
    int bone;
  };

  // Carries two poses down the tree: `parentPose` from the scene's root, and `sinceBone` from the
  // nearest bone above. Plain nodes between two bones are thus folded into the lower bone. With a
  // bone at x = 1, a plain node at 2 below it and a bone at 3 below that, the lower bone lies 2 +
  // 3 = 5 from its parent, which mirroring makes -5.
  void Visit(int index, const Matrix4& parentPose, int bone, Matrix4 sinceBone, int depth) {
    const tinygltf::Node& node = Item(source.nodes, index);
    // Catches a node that is its own ancestor as well as one with two parents; the first would
    // otherwise recurse without end.
    if (visited[index] || depth > kDeepestNode) throw FormatError("The model's nodes do not form a tree");
    visited[index] = true;
    const Matrix4 pose = parentPose * PoseOf(node);
    sinceBone = sinceBone * PoseOf(node);
    // A node is a bone if any skin lists it as a joint.
    if (std::any_of(source.skins.begin(), source.skins.end(), [&](const tinygltf::Skin& skin) {
          return std::count(skin.joints.begin(), skin.joints.end(), index) > 0;
        })) {
      // Mirroring on both sides expresses the same movement in mirrored axes. The exchange lets
      // the children start again from this bone.
      const Matrix4 local = kMirror * std::exchange(sinceBone, {}) * kMirror;
      // A parent is pushed before its children, so its index is always the lower one. The bind
      // pose undoes the node's pose in the scene; ReadSkin replaces it where the skin brings its
      // own matrix.
      bones.push_back({node.name.empty() ? fmt::format("Bone{}", index) : node.name, bone, local.Position(),
                       local.Rotation(), local.LossyScale(), kMirror * pose.Inverse() * kMirror});
      bone = boneOfNode[index] = static_cast<int>(bones.size()) - 1;
    }
    // By now `bone` may be this very node, so a mesh on a joint follows that joint.
    if (node.mesh >= 0) placed.push_back({&node, pose, bone});
    for (int child : node.children) Visit(child, pose, bone, sinceBone, depth + 1);
  }

  // The result points into `source` and copies nothing.
  ByteView BytesOf(int viewIndex) const {
    const tinygltf::BufferView& view = Item(source.bufferViews, viewIndex);
    const ByteView buffer = Item(source.buffers, view.buffer).data;
    // Subtracting avoids a sum that could overflow. In a buffer of 100 bytes, offset 90 with
    // length 20 fails, as 20 > 100 - 90.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
      throw FormatError("The model's data is cut short");
    return buffer.subspan(view.byteOffset, view.byteLength);
  }

  // Returns count * width floats without gaps, whatever the spacing in the file. Without a view
  // they are all zero, which is the base that a sparse accessor changes.
  std::vector<float> ReadNumbers(int viewIndex, size_t offset, size_t count, size_t width, int type,
                                 bool normalized) const {
    std::vector<float> numbers(count * width);
    if (viewIndex < 0 || count == 0) return numbers;
    const ByteView bytes = BytesOf(viewIndex);
    // An unknown type has a negative size. Raising it to 1 keeps the sums below meaningful until
    // ReadComponent throws.
    const size_t size = std::max(tinygltf::GetComponentSizeInBytes(type), 1);
    // A stride of 0 means that elements lie back to back, so the element's own size takes over.
    const size_t stride = std::max(source.bufferViews[viewIndex].byteStride, size * width);
    // The last element needs its own bytes, not a whole stride. Three elements of three floats at
    // stride 16 need 2 * 16 + 12 = 44 bytes.
    if (offset > bytes.size() || (count - 1) * stride + size * width > bytes.size() - offset)
      throw FormatError("The model's data is cut short");
    // With width 3, stride 16 and size 4, number 4 is element 1, component 1, at byte 16 + 4 = 20.
    for (size_t i = 0; i < numbers.size(); ++i)
      numbers[i] = ReadComponent(&bytes[offset + i / width * stride + i % width * size], type, normalized);
    return numbers;
  }

  /// Elements of up to four numbers, with w = 1 where there are fewer. A matrix comes as four columns.
  std::vector<Vector4> ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = Item(source.accessors, index);
    const size_t width = std::max(tinygltf::GetNumComponentsInType(accessor.type), 1);
    const size_t changes = accessor.sparse.isSparse ? accessor.sparse.count : 0;
    if (accessor.count > kMostElements || changes > accessor.count) throw FormatError("The model is too large");
    std::vector<float> numbers = ReadNumbers(accessor.bufferView, accessor.byteOffset, accessor.count, width,
                                             accessor.componentType, accessor.normalized);
    // A sparse accessor lists places and their new values, which overwrite the numbers read so
    // far.
    if (changes > 0) {
      const auto& [count, isSparse, indices, values] = accessor.sparse;
      const std::vector<float> places =
          ReadNumbers(indices.bufferView, indices.byteOffset, changes, 1, indices.componentType, false);
      const std::vector<float> changed = ReadNumbers(values.bufferView, values.byteOffset, changes, width,
                                                     accessor.componentType, accessor.normalized);
      for (size_t i = 0; i < changes; ++i) {
        // A negative place turns into a huge size_t, so the one comparison below rejects it too.
        const size_t place = Math::TruncateToInt(places[i]);
        if (place >= accessor.count) throw FormatError("The model refers to something that it lacks");
        std::copy_n(&changed[i * width], width, &numbers[place * width]);
      }
    }
    // Two elements of three numbers give 6 / 3 = 2 vectors, each keeping w = 1; a 4 by 4 matrix
    // gives 16 / 4 = 4. The w of 1 also makes a colour without alpha opaque.
    const size_t used = std::min<size_t>(width, 4);
    std::vector<Vector4> elements(numbers.size() / used, {0, 0, 0, 1});
    for (size_t i = 0; i < elements.size() * used; ++i) elements[i / used][static_cast<int>(i % used)] = numbers[i];
    return elements;
  }

  // A missing attribute gives an empty list, not an error; the callers decide whether they can do
  // without it.
  std::vector<Vector4> ReadAttribute(const std::map<std::string, int>& attributes, const char* name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::vector<Vector4>() : ReadAccessor(found->second);
  }

  // Leaves vertices in the space that the bind poses expect: as stored for a skinned mesh, in the
  // scene's space for any other.
  MeshData ReadPrimitive(const tinygltf::Primitive& primitive, const tinygltf::Mesh& mesh, const Placed& place) {
    MeshData data;
    for (Vector4 position : ReadAttribute(primitive.attributes, "POSITION")) data.positions.push_back(position.XYZ());
    for (Vector4 normal : ReadAttribute(primitive.attributes, "NORMAL")) data.normals.push_back(normal.XYZ());
    // glTF counts v from the top of the picture, while textures here count from the bottom, so
    // 0.25 becomes 0.75.
    for (Vector4 uv : ReadAttribute(primitive.attributes, "TEXCOORD_0")) data.uvs.emplace_back(uv.x, 1 - uv.y);
    for (Vector4 color : ReadAttribute(primitive.attributes, "COLOR_0"))
      data.colors.push_back(ToDisplay(color).ToColor32());
    std::vector<uint32_t>& indices = data.submeshes.emplace_back();
    if (primitive.indices >= 0) {
      for (Vector4 index : ReadAccessor(primitive.indices)) indices.push_back(Math::TruncateToInt(index.x));
    } else {
      // Without indices, the vertices form triangles in the order in which they are stored.
      indices.resize(data.positions.size());
      std::iota(indices.begin(), indices.end(), 0);
    }
    ReadBlendShapes(primitive, mesh, data);
    data.Validate();
    if (data.normals.empty()) data.ComputeNormals();

    // glTF places a skinned mesh by its joints alone, so the pose of its node is left out.
    if (place.node->skin >= 0) {
      ReadSkin(primitive, Item(source.skins, place.node->skin), data);
    } else {
      data.Transform(place.pose);
      // A rigid mesh below a bone follows it with full weight. It needs the scene's pose first,
      // because the bone's bind pose starts from there.
      if (place.bone >= 0) data.skin.assign(data.positions.size(), {{static_cast<uint8_t>(place.bone)}, {1}});
    }
    return data;
  }

  void ReadBlendShapes(const tinygltf::Primitive& primitive, const tinygltf::Mesh& mesh, MeshData& data) const {
    // Names of blend shapes are not part of core glTF; by convention exporters put them in the
    // mesh's extras. A shape without one is numbered, as in "Shape0".
    const tinygltf::Value names = mesh.extras.IsObject() ? mesh.extras.Get("targetNames") : tinygltf::Value();
    for (size_t i = 0; i < primitive.targets.size(); ++i) {
      BlendShape shape{i < names.ArrayLen() ? names.Get(static_cast<int>(i)).Get<std::string>()
                                            : fmt::format("Shape{}", i)};
      const std::vector<Vector4> moves = ReadAttribute(primitive.targets[i], "POSITION"),
                                 turns = ReadAttribute(primitive.targets[i], "NORMAL");
      // Each moved vertex gets an entry, even if it moves by nothing. A missing normal counts as
      // no turn.
      for (uint32_t vertex = 0; vertex < moves.size(); ++vertex)
        shape.offsets.push_back({vertex, moves[vertex].XYZ(), vertex < turns.size() ? turns[vertex].XYZ() : Vector3()});
      data.blendShapes.push_back(std::move(shape));
    }
  }

  // Needs data.positions to be filled, and Visit to have numbered the bones.
  void ReadSkin(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin, MeshData& data) {
    // Goes from the skin's joint to its node and on to the bone; the distance from the start of
    // `bones` is the index. Each step is checked, so a node without a bone, marked -1, throws.
    const auto boneOf = [&](int joint) {
      return static_cast<uint8_t>(&Item(bones, Item(boneOfNode, Item(skin.joints, joint))) - bones.data());
    };
    const std::vector<Vector4> columns =
        skin.inverseBindMatrices < 0 ? std::vector<Vector4>() : ReadAccessor(skin.inverseBindMatrices);
    // Each matrix takes four columns, so joint 2 starts at column 8.
    for (size_t joint = 0; joint < columns.size() / 4; ++joint) {
      const Vector4* column = &columns[joint * 4];
      bones[boneOf(static_cast<int>(joint))].bindPose =
          kMirror * Matrix4{{column[0], column[1], column[2], column[3]}} * kMirror;
    }
    const std::vector<Vector4> joints = ReadAttribute(primitive.attributes, "JOINTS_0"),
                               weights = ReadAttribute(primitive.attributes, "WEIGHTS_0");
    data.skin.resize(data.positions.size());
    for (int vertex = 0; vertex < std::ssize(data.skin); ++vertex) {
      for (int i = 0; i < 4; ++i) {
        // Going through Item makes a list of joints or weights that is shorter than the positions
        // throw.
        data.skin[vertex].bones[i] = boneOf(Math::TruncateToInt(Item(joints, vertex)[i]));
        data.skin[vertex].weights[i] = Item(weights, vertex)[i];
      }
    }
  }

  // Makes each material on first use and shares it between primitives. An index below 0 means that
  // the primitive names none.
  Ref<Material> MaterialOf(int index) {
    if (index < 0) return nullptr;
    const tinygltf::Material& given = Item(source.materials, index);
    // A reference into the cache, so the assignment below also stores the material there. The list
    // never grows, which keeps the reference valid.
    Ref<Material>& material = materials[index];
    if (material) return material;
    material = New<Material>();
    material->SetName(String(given.name));
    material->SetColor(ToDisplay(ToVector(given.pbrMetallicRoughness.baseColorFactor, Vector4::One())));
    if (const int texture = given.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
      const tinygltf::Image& image = Item(source.images, Item(source.textures, texture).source);
      // Repeating is glTF's default wrap; the file's sampler is not consulted.
      material->SetTexture(Texture::Decode(image.bufferView < 0 ? ByteView(image.image) : BytesOf(image.bufferView),
                                           {.wrap = TextureWrap::Repeat}));
    }
    if (given.alphaMode != "OPAQUE")
      BlendPreset::Of(given.alphaMode == "MASK" ? Blending::Cutout : Blending::Alpha).ApplyTo(*material);
    if (given.doubleSided) material->State().cull = CullMode::Off;
    return material;
  }

  // Must stay the first member: members are initialised in order of declaration, and the lists
  // below take their sizes from it.
  const tinygltf::Model source;
  std::vector<bool> visited;
  // The index in `bones` for each node, or -1 for a node that is no joint.
  std::vector<int> boneOfNode;
  std::vector<Ref<Material>> materials;
  std::vector<MeshBone> bones;
  std::vector<Placed> placed;
  modelling::Model merged;
};

}  // namespace

Ref<Mesh> ReadGltf(ByteView file) { return Importer(file).Import(); }

}  // namespace pelluna
