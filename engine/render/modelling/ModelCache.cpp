/*
 * Keeps built meshes in one store for the whole process and hands out copies of them. A lookup
 * takes the entry out, repeats the loads that its build made and compares the results; if they
 * agree, the mesh is copied and the entry goes back in front, otherwise the entry is dropped and
 * the mesh is built again. While building, a recorder stands between the builder and the real
 * context to learn which assets were loaded. The store locks within each of its own calls, not
 * while assets load or meshes are built.
 */
#include "engine/render/modelling/ModelCache.h"

#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Palette.h"

namespace pelluna::modelling {
namespace {

/// An asset that a build loaded, asked for again before its entry serves.
struct Dependency {
  ContentValue request;
  std::type_index type;
  /// Of a mesh's data; the data of a used model goes into the one that uses it.
  uint64_t fingerprint = 0;
  /// An earlier dependency that gave the same asset, or -1: parts that share a material share a submesh.
  int sameAs = -1;
};

/// Where a material of the built mesh came from: none, a dependency that is a material, or a material of a
/// dependency that is a mesh.
struct MaterialSource {
  // With a dependency set and `index` still -1, the dependency itself is the material; {1, 0} is
  // the first material of the mesh that was loaded second.
  int dependency = -1;
  int index = -1;
};

// The key is held here as well as in the map, so that the store can find the map's node from the
// entry that it evicts. `bytes` is worked out once, so that what is added to the total is also
// what is taken off.
struct Entry {
  std::string key;
  std::vector<Dependency> dependencies;
  MeshData data;
  std::vector<MaterialSource> materials;
  size_t bytes = 0;
};

// The length goes in front, so that {1, 2}, {3} and {1}, {2, 3} give different bytes. Copies the
// elements raw, so T must not hold pointers or other owned memory.
template <class T>
void Mix(std::string& bytes, const std::vector<T>& values) {
  const size_t size = values.size();
  bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Covers the geometry, skin, bones and blend shapes but not the materials, which belong to the
// mesh and are matched separately in CopyOf. A new field of the data must be added here, or a
// change in it goes unnoticed.
uint64_t FingerprintOf(const MeshData& data) {
  std::string bytes;
  Mix(bytes, data.positions);
  Mix(bytes, data.normals);
  Mix(bytes, data.uvs);
  Mix(bytes, data.colors);
  Mix(bytes, data.skin);
  for (const std::vector<uint32_t>& submesh : data.submeshes) Mix(bytes, submesh);
  for (const MeshBone& bone : data.bones) {
    bytes += bone.name;
    // Ends the name, so that its last letters cannot be taken for the bytes that follow.
    bytes += '\0';
    bytes.append(reinterpret_cast<const char*>(&bone.parent), sizeof bone.parent);
    for (const Vector3 vector : {bone.position, bone.scale})
      bytes.append(reinterpret_cast<const char*>(&vector), sizeof vector);
    bytes.append(reinterpret_cast<const char*>(&bone.rotation), sizeof bone.rotation);
    bytes.append(reinterpret_cast<const char*>(&bone.bindPose), sizeof bone.bindPose);
  }
  for (const BlendShape& shape : data.blendShapes) {
    bytes += shape.name;
    bytes += '\0';
    Mix(bytes, shape.offsets);
  }
  return std::hash<std::string>()(bytes);
}

// Counts elements, not spare capacity or the text of names, so it is an estimate of the memory
// held.
size_t BytesOf(const MeshData& data) {
  size_t bytes = data.positions.size() * sizeof(Vector3) + data.normals.size() * sizeof(Vector3) +
                 data.uvs.size() * sizeof(Vector2) + data.colors.size() * sizeof(Color32) +
                 data.skin.size() * sizeof(BoneWeights) + data.bones.size() * sizeof(MeshBone);
  for (const std::vector<uint32_t>& submesh : data.submeshes) bytes += submesh.size() * sizeof(uint32_t);
  for (const BlendShape& shape : data.blendShapes) bytes += shape.offsets.size() * sizeof(BlendShape::Offset);
  return bytes;
}

void WriteValue(std::string& key, const ContentValue& value) {
  // With the size in front, key "ab" and text "c" cannot be mistaken for "a" and "bc".
  const auto text = [&](std::string_view part) {
    const size_t size = part.size();
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key += part;
  };
  key += static_cast<char>(value.shape);
  key += value.quoted ? 'q' : '-';
  text(value.key);
  text(value.text);
  // The number of items tells a nested list from items that follow it. The place is not written,
  // so moving a description within its file keeps its key.
  const size_t items = value.items.size();
  key.append(reinterpret_cast<const char*>(&items), sizeof items);
  for (const ContentValue& item : value.items) WriteValue(key, item);
}

/// Paths in a description are relative to its file, and colours are named by the palette.
std::string KeyOf(const ContentValue& value) {
  std::string key(value.place.File());
  key += '\0';
  // After a change of palette the old entries are no longer found, and they stay until the budget
  // pushes them out.
  const uint64_t palette = Palette::Fingerprint();
  key.append(reinterpret_cast<const char*>(&palette), sizeof palette);
  key.append(reinterpret_cast<const char*>(&value.scope), sizeof value.scope);
  WriteValue(key, value);
  return key;
}

/// Passes loads on, and notes them.
class Recorder final : public AssetContext {
 public:
  explicit Recorder(AssetContext& inner) : inner(inner) {}

  Ref<Asset> Load(const ContentValue& value, std::type_index type) override {
    Ref<Asset> asset = inner.Load(value, type);
    // Noted only once the load has succeeded; one that throws leaves no record.
    loads.push_back({value, type, asset});
    return asset;
  }
  void Attempt(const std::function<void()>& step) override { inner.Attempt(step); }

  struct Loaded {
    ContentValue request;
    std::type_index type;
    Ref<Asset> asset;
  };
  std::vector<Loaded> loads;

 private:
  AssetContext& inner;
};

// Compares which object it is, not what it contains: loads that give A, B, A yield -1, -1, 0.
int SameAs(const std::vector<Ref<Asset>>& assets, size_t index) {
  for (size_t earlier = 0; earlier < index; ++earlier) {
    if (assets[earlier] == assets[index]) return static_cast<int>(earlier);
  }
  return -1;
}

/// Null when a material of the mesh came from nowhere that a later load can find again.
std::unique_ptr<Entry> EntryFor(std::string key, const Recorder& recorder, const Mesh& mesh) {
  auto entry = std::make_unique<Entry>();
  entry->key = std::move(key);
  std::vector<Ref<Asset>> assets;
  for (const Recorder::Loaded& load : recorder.loads) {
    assets.push_back(load.asset);
    const Ref<Mesh> used = load.asset.As<Mesh>();
    entry->dependencies.push_back({.request = load.request,
                                   .type = load.type,
                                   .fingerprint = used ? FingerprintOf(used->Data()) : 0,
                                   .sameAs = SameAs(assets, assets.size() - 1)});
  }
  for (const Ref<Material>& material : mesh.materials) {
    MaterialSource& source = entry->materials.emplace_back();
    // Keeps the source at -1, from which CopyOf makes an empty slot again.
    if (!material) continue;
    // The first load that offers the material wins, and both loops stop there.
    for (size_t i = 0; i < assets.size() && source.dependency < 0; ++i) {
      if (assets[i] == material) source = {static_cast<int>(i), -1};
      const Ref<Mesh> used = assets[i].As<Mesh>();
      for (size_t m = 0; used && m < used->materials.size() && source.dependency < 0; ++m) {
        if (used->materials[m] == material) source = {static_cast<int>(i), static_cast<int>(m)};
      }
    }
    if (source.dependency < 0) return nullptr;
  }
  entry->data = mesh.Data();
  entry->bytes = BytesOf(entry->data) + entry->key.size();
  return entry;
}

class Store {
 public:
  /// The entry is taken out while it is checked, so that nobody else sees it half checked.
  std::unique_ptr<Entry> Take(const std::string& key) {
    std::lock_guard lock(mutex);
    const auto found = byKey.find(key);
    if (found == byKey.end()) return nullptr;
    std::unique_ptr<Entry> entry = std::move(*found->second);
    bytes -= entry->bytes;
    // The list's node goes first, because erasing from the map ends the life of `found`.
    order.erase(found->second);
    byKey.erase(found);
    return entry;
  }

  void Put(std::unique_ptr<Entry> entry) {
    std::lock_guard lock(mutex);
    // An entry that is too big on its own is turned away before it can push out the others.
    if (entry->bytes > budget) return;
    // Two threads can build the same description at once, since a taken entry is invisible to the
    // second; the later result replaces the earlier.
    if (const auto old = byKey.find(entry->key); old != byKey.end()) {
      bytes -= (*old->second)->bytes;
      order.erase(old->second);
      byKey.erase(old);
    }
    bytes += entry->bytes;
    order.push_front(std::move(entry));
    // Read through the list, as `entry` is empty after the move.
    byKey[order.front()->key] = order.begin();
    Trim();
  }

  void SetBudget(size_t bytes) {
    std::lock_guard lock(mutex);
    // The parameter hides the total of the same name here, while Trim sees the total. A smaller
    // budget evicts at once.
    budget = bytes;
    Trim();
  }

  /// Under the lock.
  void Trim() {
    // The total is the sum over the list, so while it exceeds the budget there is a last entry to
    // drop.
    while (bytes > budget) {
      bytes -= order.back()->bytes;
      // Must come before pop_back, which destroys the key that is used for the search.
      byKey.erase(order.back()->key);
      order.pop_back();
    }
  }

  // Leaves the budget and the counts as they are.
  void Clear() {
    std::lock_guard lock(mutex);
    byKey.clear();
    order.clear();
    bytes = 0;
  }

  size_t Bytes() {
    std::lock_guard lock(mutex);
    return bytes;
  }

  bool Keeps() {
    std::lock_guard lock(mutex);
    return budget > 0;
  }

  void Note(bool copied) {
    std::lock_guard lock(mutex);
    ++(copied ? counts.copied : counts.built);
  }

  ModelCache::Counts Count() {
    std::lock_guard lock(mutex);
    return counts;
  }

 private:
  // Not recursive, so Trim, which runs while it is held, must not lock it.
  std::mutex mutex;
  /// The most recently used first.
  std::list<std::unique_ptr<Entry>> order;
  // Iterators of a std::list stay valid while other nodes come and go, so they can be kept here.
  std::unordered_map<std::string, std::list<std::unique_ptr<Entry>>::iterator> byKey;
  size_t bytes = 0;
  size_t budget = 0;
  ModelCache::Counts counts;
};

Store& TheStore() {
  static Store store;
  return store;
}

/// A copy of the entry's mesh, when everything that it loaded is as it was.
Ref<Mesh> CopyOf(const Entry& entry, AssetContext& context) {
  std::vector<Ref<Asset>> assets;
  for (const Dependency& dependency : entry.dependencies) {
    assets.push_back(context.Load(dependency.request, dependency.type));
    const Ref<Mesh> used = assets.back().As<Mesh>();
    // Two parts that shared a material were merged into one submesh. If their requests now give
    // two materials, or two requests now give one, the stored submeshes no longer fit.
    if (SameAs(assets, assets.size() - 1) != dependency.sameAs) return nullptr;
    if ((used ? FingerprintOf(used->Data()) : 0) != dependency.fingerprint) return nullptr;
  }
  auto mesh = New<Mesh>(entry.data);
  for (const MaterialSource& source : entry.materials) {
    Ref<Material>& material = mesh->materials.emplace_back();
    if (source.dependency < 0) continue;
    const Ref<Asset>& asset = assets[source.dependency];
    if (source.index < 0) {
      material = asset.As<Material>();
      continue;
    }
    const Ref<Mesh> used = asset.As<Mesh>();
    // The fingerprint leaves materials out, so a used mesh may have fewer of them now.
    if (!used || static_cast<size_t>(source.index) >= used->materials.size()) return nullptr;
    material = used->materials[source.index];
  }
  return mesh;
}

}  // namespace

Ref<Mesh> ModelCache::Get(const ContentValue& value, AssetContext& context, const Build& build) {
  Store& store = TheStore();
  // Without a budget neither a key nor a record is made, and the build gets the caller's context
  // directly.
  if (!store.Keeps()) {
    store.Note(false);
    return build(context);
  }
  std::string key = KeyOf(value);
  // From here the entry belongs to this call. If the check fails or throws, it is not put back and
  // is freed at the end of this block.
  if (std::unique_ptr<Entry> entry = store.Take(key)) {
    Ref<Mesh> copy;
    try {
      copy = CopyOf(*entry, context);
    } catch (const std::exception&) {
      // Built again below, which says what is wrong where it is written now.
    }
    if (copy) {
      store.Put(std::move(entry));
      store.Note(true);
      return copy;
    }
  }
  Recorder recorder(context);
  // A throw passes straight through, before anything is counted or stored.
  Ref<Mesh> mesh = build(recorder);
  store.Note(false);
  if (std::unique_ptr<Entry> entry = EntryFor(std::move(key), recorder, *mesh)) store.Put(std::move(entry));
  return mesh;
}

void ModelCache::SetBudget(size_t bytes) { TheStore().SetBudget(bytes); }

void ModelCache::Clear() { TheStore().Clear(); }

size_t ModelCache::Bytes() { return TheStore().Bytes(); }

ModelCache::Counts ModelCache::Count() { return TheStore().Count(); }

}  // namespace pelluna::modelling
