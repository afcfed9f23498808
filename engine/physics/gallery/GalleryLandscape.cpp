/*
 * Holds four components that work independently of one another. One builds a terrain from noise
 * and paints it by height, one merges child meshes into a single mesh that is both drawn and
 * solid, one tallies particle collisions by name, and one slides a texture over time. The two
 * builders do all their work once, in Start, while the other two act on every update. All but the
 * last report what they did as text through onSay.
 */
#include <map>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {
namespace {

/// A texture that repeats: a colour with a speckle of noise.
Ref<Texture> Speckled(Color base, float grain) {
  Picture picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Noise that repeats with the picture, every 8 of its cells.
      const float shade = Math::PerlinNoise(static_cast<float>(x) / 8, static_cast<float>(y) / 8) - 0.5f;
      // Noise of 0.9 with a grain of 0.5 makes the colour 1.2 times as bright. Alpha is set
      // afterwards, so the factor cannot make the texture see-through.
      picture.At(x, y) = (base * (1 + shade * grain)).WithAlpha(1).ToColor32();
    }
  }
  return New<Texture>(picture, TextureOptions{.wrap = TextureWrap::Repeat});
}

/// 0 below the edge, 1 above the other, smoothly between.
float Ramp(float from, float to, float value) {
  const float t = Math::InverseLerp(from, to, value);
  // The curve is level at both ends, so slopes run into flat ground without a crease. From 0.6 to
  // 0.8, a value of 0.65 gives t = 0.25 and a result of about 0.16.
  return t * t * (3 - 2 * t);
}

// Adds five layers of noise, each twice as fine and half as strong as the one before. Dividing by
// the sum of the weights, 1.9375, keeps the result in the range of a single layer.
float Fractal(float x, float y) {
  float sum = 0, weight = 1, total = 0;
  for (int octave = 0; octave < 5; ++octave) {
    const auto scale = static_cast<float>(1 << octave);
    // The offsets keep the corner at 0, 0 from falling on a lattice point in every layer, where
    // Perlin noise has the same value each time.
    sum += Math::PerlinNoise(x * scale + 17.3f, y * scale + 5.1f) * weight;
    total += weight;
    weight /= 2;
  }
  return sum / total;
}

}  // namespace

/// The terrain of the landscape gallery: hills of noise around a flat valley, painted by height.
class GalleryLandscape : public Component {
 public:
  static void Describe(Type<GalleryLandscape>& type) {
    type.Field("size", &GalleryLandscape::size).Field("onSay", &GalleryLandscape::onSay);
  }

  void Start() override {
    const Ref<TerrainData> data = New<TerrainData>();
    data->SetSize(size);
    const int side = data->HeightmapResolution();
    std::vector<std::vector<float>> heights(side, std::vector<float>(side));
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Dividing by side - 1 makes the last sample land exactly on 1, the far edge.
        const float u = static_cast<float>(x) / static_cast<float>(side - 1);
        const float v = static_cast<float>(y) / static_cast<float>(side - 1);
        // Hills to the sides and at the back; the near side stays open to the view.
        const float rim = Ramp(0.3f, 0.9f, std::max(std::abs(u - 0.5f), v - 0.5f) * 2);
        // The rim is 0 in the valley, which flattens the noise there, and the 0.25 raises the
        // hills even where the noise is low. At u = 0.8 and v = 0.5 the rim is 0.5, so noise of
        // 0.4 gives a height of 0.275.
        heights[y][x] = rim * (0.25f + 0.75f * Fractal(u * 3, v * 3));
      }
    }
    // The heights must be in place before the painting below, which reads them back from the data.
    data->SetHeights(0, 0, heights);
    // The order of the layers, from low ground to high, is the order of the weights in each
    // painted point.
    data->SetLayers({{.diffuseTexture = Speckled(Color::Hex(0x8bd96e), 0.5f), .tileSize = {4, 4}},
                     {.diffuseTexture = Speckled(Color::Hex(0xe8c98a), 0.4f), .tileSize = {3, 3}},
                     {.diffuseTexture = Speckled(Color::Hex(0xfaf7ff), 0.15f), .tileSize = {5, 5}}});

    const int points = data->AlphamapResolution();
    std::vector<std::vector<std::vector<float>>> weights(points, std::vector<std::vector<float>>(points));
    // Shares are taken from the highest point of this terrain, not from the size that was asked
    // for.
    const float top = data->GetBounds().Max().y;
    for (int y = 0; y < points; ++y) {
      for (int x = 0; x < points; ++x) {
        const float height = data->GetInterpolatedHeight(static_cast<float>(x) / static_cast<float>(points - 1),
                                                         static_cast<float>(y) / static_cast<float>(points - 1));
        const float share = top > 0 ? height / top : 0;
        const float high = Ramp(0.6f, 0.8f, share), middle = Ramp(0.08f, 0.3f, share);
        // The three weights add up to 1 at any height. A share of 0.7 gives 0, 0.5 and 0.5, an
        // even mix of the upper two layers.
        weights[y][x] = {1 - middle, middle * (1 - high), high};
      }
    }
    data->SetAlphamaps(0, 0, weights);
    Terrain::CreateTerrainObject(data, "Terrain", Object());
    onSay.Raise(String(fmt::format("Terrain: {0} × {0} heights, {1} layers", side, data->AlphamapLayers())));
  }

 private:
  Vector3 size{60, 8, 40};
  BoundEvent<String> onSay;
};

/// Joins the meshes of its children into one, welds their seams as a level's static geometry is, and collides with it.
class GalleryCombinedPath : public Component {
 public:
  static void Describe(Type<GalleryCombinedPath>& type) { type.Field("onSay", &GalleryCombinedPath::onSay); }

  void Start() override {
    std::vector<MeshPart> parts;
    std::vector<Weak<SceneObject>> pieces;
    Ref<Material> material;
    for (const Weak<MeshRenderer>& renderer : FindAllInChildren<MeshRenderer>()) {
      // The object's own renderer is passed over, since only the children are merged and later
      // destroyed.
      if (renderer->Object() == Object() || !renderer->GetMesh()) continue;
      // Each part points to its mesh's data instead of copying it, so the pieces must live until
      // Combine is done. The matrix takes a piece's vertices to the world and from there into this
      // object's space.
      parts.push_back(
          {&renderer->GetMesh()->Data(), Object()->InverseWorldMatrix() * renderer->Object()->WorldMatrix()});
      pieces.push_back(renderer->Object());
      // One mesh gets one material: the first that is found serves for all the pieces.
      if (!material) material = renderer->SharedMaterial();
    }
    MeshData combined = MeshData::Combine(parts);
    const size_t moved = combined.Weld(0.2f);
    // The weld moves vertices, so normals computed before it would not fit the joined surface.
    combined.ComputeNormals();
    const Ref<Mesh> mesh = New<Mesh>(std::move(combined));
    const Weak<MeshRenderer> renderer = Object()->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    Object()->AddComponent<MeshCollider>()->SetMesh(mesh);
    // The pieces go last, once their geometry and material have been taken over.
    for (const Weak<SceneObject>& piece : pieces) Destroy(piece);
    onSay.Raise(String(fmt::format("{} pieces in one mesh: {} of {} vertices moved by the weld", parts.size(), moved,
                                   mesh->Data().positions.size())));
  }

 private:
  BoundEvent<String> onSay;
};

/// Counts the drops of a fountain by what they met.
class GalleryDropCounter : public Component {
 public:
  static void Describe(Type<GalleryDropCounter>& type) {
    type.Field("onSay", &GalleryDropCounter::onSay);
    type.Operation("OnParticleCollision", &GalleryDropCounter::OnParticleCollision);
  }

  void OnParticleCollision(const Weak<SceneObject>& other) {
    // Objects of the same name share one count.
    if (other) ++met[std::string(other->Name())];
  }

  void Update() override {
    if (met.empty()) return;
    std::string text = "Drops met";
    for (const auto& [name, count] : met) text += fmt::format(" {} {} times,", name, count);
    // Removes the comma after the last entry. The early return on an empty map ensures that there
    // is one.
    text.pop_back();
    onSay.Raise(String(text));
  }

 private:
  std::map<std::string, int> met;
  BoundEvent<String> onSay;
};

/// Scrolls the texture of the lines on its object along them, as a beam of light does.
class GalleryBeam : public Component {
 public:
  static void Describe(Type<GalleryBeam>& type) { type.Field("speed", &GalleryBeam::speed); }

  void Update() override {
    // The offset follows from the time since the scene loaded instead of growing by each frame, so
    // the frame rate does not matter: at a speed of 0.5 it is -1.5 after 3 seconds.
    for (const Weak<Renderer>& renderer : GetComponents<Renderer>())
      renderer->GetMaterial()->SetTextureOffset("_MainTex", {-Time::SinceSceneLoad() * speed, 0});
  }

 private:
  float speed = 0.5f;
};

PELLUNA_COMPONENT(GalleryLandscape);
PELLUNA_COMPONENT(GalleryCombinedPath);
PELLUNA_COMPONENT(GalleryDropCounter);
PELLUNA_COMPONENT(GalleryBeam);

}  // namespace pelluna
