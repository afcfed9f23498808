/*
 * Turns a description into a mesh by reading parts recursively and merging the results. Bones are
 * read first, because parts refer to them by name and store their indices. Each part is then made
 * from its subject, placed, coloured, rigged and finally multiplied, and groups pass through the
 * same steps as single shapes. The skeleton and the table of named materials are shared by all
 * parts of one reading. The whole reading runs as the build step of the model cache, through
 * whichever context the cache supplies.
 */
#include "engine/render/modelling/ModelReader.h"

#include <algorithm>
#include <map>

#include "engine/render/modelling/Model.h"
#include "engine/render/modelling/ModelCache.h"
#include "engine/render/modelling/ShapeReader.h"

namespace pelluna::modelling {
namespace {

// Holds for one count; nested counts multiply, and the limit on vertices in Model::Add bounds the
// whole.
constexpr int kMaxCopies = 500;
// The keys that go with any subject. ReadPart refuses a key that is neither here nor a setting of
// the shape.
constexpr std::string_view kPartKeys[] = {"at",     "on",     "turn", "scale", "color", "colors", "material",
                                          "mirror", "repeat", "ring", "uv",    "bone",  "shapes"};

/// The items of a list, or a lone value.
std::span<const ContentValue> Several(const ContentValue& value) {
  // The span of a lone value points at the caller's own object, which must outlive it.
  return value.IsList() ? std::span(value.items) : std::span(&value, 1);
}

Quaternion TurnOf(const ContentValue& value) { return Quaternion::Euler(value.Get("turn", Vector3())); }

Vector3 ScaleOf(const ContentValue& value) {
  return value.Find("scale") ? value["scale"].AsVector3(1) : Vector3::One();
}

/// The entry that says what a part is made of.
const ContentValue& SubjectOf(const ContentValue& part) {
  const std::vector<ContentValue>& entries = part.AsMap();
  // The first match wins; ReadPart then refuses a second subject, unless it is a setting of the
  // first. The result refers into `part`, and ReadPart relies on its address.
  const auto subject = std::find_if(entries.begin(), entries.end(), [](const ContentValue& entry) {
    return IsShapeName(entry.key) || entry.key == "parts" || entry.key == "use";
  });
  if (subject == entries.end()) part.Fail("a part needs a shape (box, sphere, cylinder, ...), \"parts\" or \"use\"");
  return *subject;
}

// The step builds up from copy to copy: 3 copies with a step of 2 in x stand at 0, 2 and 4. A turn
// or scale in the step compounds in the same way.
Model Repeated(const Model& model, const ContentValue& count, const Matrix4& step) {
  if (count.AsInt() < 1 || count.AsInt() > kMaxCopies) count.Fail(fmt::format("expected 1 to {} copies", kMaxCopies));
  Model all, copy = model;
  for (int i = 0; i < count.AsInt(); ++i) {
    if (i > 0) copy.data.Transform(step);
    all.Add(copy);
  }
  return all;
}

class Reader {
 public:
  explicit Reader(AssetContext& context) : context(context) {}

  Ref<Mesh> Read(const ContentValue& value) {
    if (const ContentValue* bones = value.IsMap() ? value.Find("bones") : nullptr) ReadBones(*bones);
    Model model;
    // Parts that name no material come first, because a renderer's first material is the one that code changes.
    model.materials.emplace_back();
    model.data.submeshes.emplace_back();
    // Parts without a material land in the empty first slot, because Add looks for null like any
    // other material.
    model.Add(value.IsList() ? ReadGroup(value) : ReadPart(value, true));
    // Drops the reserved slot when no part used it, unless it is the only one.
    if (model.data.submeshes.front().empty() && model.materials.size() > 1) {
      model.data.submeshes.erase(model.data.submeshes.begin());
      model.materials.erase(model.materials.begin());
    }
    // Moved out last, since binding and mirroring read the skeleton while the parts are made.
    model.data.bones = std::move(skeleton.bones);
    const Ref<Mesh> mesh = New<Mesh>(std::move(model.data));
    mesh->materials = std::move(model.materials);
    return mesh;
  }

 private:
  void ReadBones(const ContentValue& bones) {
    // Another model's skeleton, as clothes need it.
    if (bones.IsText()) {
      // The bones keep their order, so indices mean the same in both models.
      skeleton.bones = context.Load<Mesh>(bones)->Data().bones;
      return;
    }
    for (const ContentValue& bone : bones.AsMap()) {
      bone.AllowKeys({"parent", "at", "mirror"});
      const Vector3 place = bone.Get("at", Vector3());
      // Finds only bones added so far, so a parent must be listed before its children.
      const int parent = bone.Find("parent") ? BoneNamed(bone["parent"]) : -1;
      AddBone(bone.key, parent, place);
      if (!bone.Find("mirror")) continue;
      if (!bone.key.ends_with("_L") || bone["mirror"].AsText() != "x")
        bone.Fail("only a bone named ..._L can be mirrored, and only in x");
      const auto right = [](std::string name) {
        return name.ends_with("_L") ? name.substr(0, name.size() - 1) + "R" : name;
      };
      // The parent is mirrored too: a child of Shoulder_L gets a twin under Shoulder_R, and a
      // child of Spine one under Spine, whose name does not change.
      AddBone(right(bone.key), parent < 0 ? -1 : skeleton.BoneIndex(right(skeleton.bones[parent].name)),
              place.WithX(-place.x));
    }
    skeleton.Validate();
  }

  void AddBone(std::string name, int parent, Vector3 place) {
    // Places are given in the model's space, but a bone stores its offset from its parent: a
    // parent at height 1 and a child at 1.5 give 0.5. Bones have no turn at rest, so the bind pose
    // is a plain shift.
    const Vector3 local = parent < 0 ? place : skeleton.bones[parent].bindPose.MultiplyPoint(place);
    skeleton.bones.push_back(
        {.name = std::move(name), .parent = parent, .position = local, .bindPose = Matrix4::Translate(-place)});
  }

  int BoneNamed(const ContentValue& name) const {
    const int index = skeleton.BoneIndex(name.AsText());
    if (index < 0) name.Fail(fmt::format("there is no bone \"{}\"", name.text));
    return index;
  }

  Model ReadGroup(const ContentValue& parts) {
    Model group;
    for (const ContentValue& part : Several(parts)) group.Add(ReadPart(part));
    return group;
  }

  Model ReadPart(const ContentValue& part, bool isWholeModel = false) {
    const ContentValue& subject = SubjectOf(part);
    for (const ContentValue& entry : part.items) {
      // The subject is recognised by its address, not its key, so a second entry with another
      // subject's key is still checked. Only the outermost part may have "bones".
      const bool known = &entry == &subject || std::count(std::begin(kPartKeys), std::end(kPartKeys), entry.key) ||
                         IsSettingOf(subject.key, entry.key) || (isWholeModel && entry.key == "bones");
      if (!known) entry.Fail(fmt::format("\"{}\" does not go with \"{}\"", entry.key, subject.key));
    }
    Model model = ReadSubject(subject, part);
    // Comes first because gradients, distances to bones and the centre of blend shapes are all
    // measured on the placed vertices. Multiplying comes last so that the copies carry all of it.
    Place(model, part);
    Dress(model, part);
    Rig(model, part);
    return Multiplied(std::move(model), part);
  }

  Model ReadSubject(const ContentValue& subject, const ContentValue& part) {
    if (subject.key == "parts") return ReadGroup(subject);
    if (subject.key != "use") return {ReadShape(subject, part), {nullptr}};
    const Ref<Mesh> used = context.Load<Mesh>(subject);
    Model model{used->Data(), used->materials};
    // Gives each submesh exactly one slot, as Model::Add needs; missing ones become null.
    model.materials.resize(model.data.submeshes.size());
    // The indices refer to the used model's skeleton, not to this one. The part is free again and
    // can be bound with "bone".
    model.data.skin.clear();
    model.data.bones.clear();
    return model;
  }

  static void Place(Model& model, const ContentValue& part) {
    if (part.Find("at") && part.Find("on")) part.Fail("give either \"at\" or \"on\"");
    const Matrix4 pose = Matrix4::Trs(part.Get("at", part.Get("on", Vector3())), TurnOf(part), ScaleOf(part));
    // Lifts the lowest point to the origin before scaling and turning. A shape from -0.5 to 0.5 is
    // lifted by 0.5, so with "on" at height 1 it stands on 1, whatever its scale.
    const float lift = part.Find("on") ? -model.data.ComputeBounds().Min().y : 0;
    const Matrix4 placement = pose * Matrix4::Translate({0, lift, 0});
    if (placement != Matrix4::Identity()) model.data.Transform(placement);
  }

  void Dress(Model& model, const ContentValue& part) {
    std::vector<Color> colors;
    // Both keys fill one list, so with both given the single colour becomes the bottom of the
    // gradient.
    if (const ContentValue* color = part.Find("color")) colors.push_back(color->AsColor());
    if (const ContentValue* gradient = part.Find("colors")) {
      for (const ContentValue& color : gradient->AsList()) colors.push_back(color.AsColor());
    }
    model.Paint(colors);
    if (const ContentValue* region = part.Find("uv")) {
      const auto [x, y, width, height] = region->AsVector4();
      // Squeezes the coordinates into the region: with x 0.5 and width 0.5, a u of 0.5 becomes
      // 0.75.
      for (Vector2& uv : model.data.uvs) uv = {x + uv.x * width, y + uv.y * height};
    }

    const bool seeThrough = std::any_of(colors.begin(), colors.end(), [](Color color) { return color.a < 1; });
    const ContentValue* named = part.Find("material");
    if (!named && !seeThrough) return;
    // Fills only the empty slots, so materials chosen further inside stay. This can leave the same
    // material in two slots; the next Add merges them, since it takes the first slot that matches.
    std::replace(model.materials.begin(), model.materials.end(), Ref<Material>(),
                 MaterialFor(named ? *named : part.WithText("glass")));
  }

  /// Parts that name the same material share it, and so a draw call.
  Ref<Material> MaterialFor(const ContentValue& value) {
    if (!value.IsText()) return context.Load<Material>(value);
    // Creates an empty entry for a new name. If the load throws, it stays empty and the next
    // request tries again.
    Ref<Material>& material = namedMaterials[value.text];
    if (!material) material = context.Load<Material>(value);
    return material;
  }

  void Rig(Model& model, const ContentValue& part) const {
    if (const ContentValue* names = part.Find("bone")) {
      std::vector<int> bones;
      for (const ContentValue& name : Several(*names)) bones.push_back(BoneNamed(name));
      model.Bind(bones, skeleton);
    }
    const ContentValue* shapes = part.Find("shapes");
    if (!shapes) return;
    // Turns and scales work about the middle of the part, not the origin: at scale 0 the vertices
    // all meet at the centre, plus the move.
    const Vector3 center = model.data.ComputeBounds().center;
    for (const ContentValue& shape : shapes->AsMap()) {
      shape.AllowKeys({"move", "turn", "scale"});
      model.AddBlendShape(shape.key,
                          Matrix4::Trs(center + shape.Get("move", Vector3()), TurnOf(shape), ScaleOf(shape)) *
                              Matrix4::Translate(-center));
    }
  }

  // Each step multiplies the result of the one before: 3 repeats, a ring of 4 and a mirror in x
  // make 24 copies.
  Model Multiplied(Model model, const ContentValue& part) const {
    if (const ContentValue* repeats = part.Find("repeat")) {
      // Several repeats make a grid: counts of 3 and 2 give 6 copies.
      for (const ContentValue& repeat : Several(*repeats)) {
        repeat.AllowKeys({"count", "step", "turn", "scale"});
        model = Repeated(model, repeat["count"],
                         Matrix4::Trs(repeat.Get("step", Vector3()), TurnOf(repeat), ScaleOf(repeat)));
      }
    }
    // A ring of 6 turns by 60 degrees around y for each copy. The angle is worked out before
    // Repeated checks the count, so the divisor is kept at 1 or more.
    if (const ContentValue* ring = part.Find("ring"))
      model = Repeated(model, *ring, Matrix4::Rotate(Quaternion::Euler(0, 360 / std::max(ring->AsFloat(), 1.0f), 0)));
    if (const ContentValue* axes = part.Find("mirror")) {
      for (char axis : axes->AsText()) {
        if (axis < 'x' || axis > 'z') axes->Fail("expected axes, such as x or xz");
        // Each axis doubles what is there, so "xz" gives four copies.
        model.Add(model.Mirrored(axis - 'x', skeleton));
      }
    }
    return model;
  }

  AssetContext& context;
  /// Only its bones are used.
  MeshData skeleton;
  std::map<std::string, Ref<Material>> namedMaterials;
};

}  // namespace

Ref<Mesh> ReadModel(const ContentValue& value, AssetContext& context) {
  // The reader must use `reading` and not `context`, or the cache would not learn what was loaded.
  return ModelCache::Get(value, context, [&](AssetContext& reading) { return Reader(reading).Read(value); });
}

Ref<Mesh> UnitShape(const ContentValue& name) {
  if (!IsShapeName(name.text)) return nullptr;
  // Poses as the entry "name: 1" of a part that has no other keys, so ReadShape needs no special
  // case.
  ContentValue size = name.WithText("1");
  size.key = name.text;
  size.quoted = false;
  return New<Mesh>(ReadShape(size, {.shape = ContentValue::Shape::Map, .place = name.place}));
}

}  // namespace pelluna::modelling
