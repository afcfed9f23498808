/*
 * Measures a world step for 35 animated figures, together with reading the bounds of their skins.
 * The skeleton and the clips are generated from the same bone count and the same `Bone` names,
 * which is how a track finds its bone. All figures share one mesh and one controller.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

constexpr int kBoneCount = 25;
constexpr int kLimbLength = 4;

Ref<Mesh> MakeSkeleton() {
  MeshData data;
  for (int bone = 0; bone < kBoneCount; ++bone) {
    // Bone 0 is the root, and six limbs of four bones hang from it. Bones 1, 5, 9 and so on have
    // the root as parent; the others follow the bone before, so 6 hangs from 5.
    const int parent = bone == 0 ? -1 : bone % kLimbLength == 1 ? 0 : bone - 1;
    data.bones.push_back({fmt::format("Bone{}", bone), parent, {0, 0.2f, 0}});
  }
  return New<Mesh>(std::move(data));
}

std::string ClipOfEveryBone(float length) {
  std::string tracks;
  for (int bone = 0; bone < kBoneCount; ++bone) {
    tracks +=
        fmt::format("Bone{}: {{turn: {{wave: [20, 10, 5], phase: {}}}, move.y: {{wave: 0.1}}}}, ", bone, bone * 0.1f);
  }
  return fmt::format("{{length: {}, loop: true, tracks: {{{}}}}}", length, tracks);
}

/// Every figure blends two clips that turn and move all its bones. The bounds need the matrices that skinning does.
void Pets(benchmark::State& state) {
  TestContent content("");
  // A Pace of 0.5 lies midway between the clips at 0 and 1, so neither can be left out.
  const auto controller = content.MakeAsset<AnimatorController>(
      fmt::format("{{parameters: {{Pace: 0.5}}, states: {{Move: {{blend: Pace, clips: {{0: {}, 1: {}}}}}}}}}",
                  ClipOfEveryBone(2), ClipOfEveryBone(0.6f)));
  const Ref<Mesh> mesh = MakeSkeleton();
  std::vector<Weak<SkinnedMeshRenderer>> skins;
  for (int count = 0; count < 35; ++count) {
    const Weak<SceneObject> pet = SceneObject::Create("Pet");
    skins.push_back(pet->AddComponent<SkinnedMeshRenderer>());
    skins.back()->SetMesh(mesh);
    skins.back()->BuildSkeleton(pet);
    pet->AddComponent<Animator>()->SetController(controller);
  }
  for (auto _ : state) {
    World::Step();
    for (const Weak<SkinnedMeshRenderer>& skin : skins) benchmark::DoNotOptimize(skin->WorldBounds());
  }
  // Guards against timing figures that stand still, for instance because no track matched a bone.
  if (skins.back()->bones.back()->LocalRotation() == Quaternion()) state.SkipWithError("The bones did not move");
  World::Reset();
}

BENCHMARK(Pets)->Name("Animation/Pets35")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
