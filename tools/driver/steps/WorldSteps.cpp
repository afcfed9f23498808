/*
 * Defines the journey steps that act on the scene, the clock and the window, and those that print
 * what is there. Each constant pairs a step's name and the form of its words with a lambda, which
 * reads its words from left to right and hands them to the driver or the engine. Steps that look
 * for a state wait for it through the driver, while an object or template that is missing throws
 * at once.
 */
#include "engine/assets/Resources.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SceneTree.h"
#include "tools/driver/Target.h"

namespace pelluna {
namespace {

// Where several objects fit the path, the first is taken. Throwing on none keeps a mistyped path
// from passing as the null that `add` and `tree` use when no object is named.
Weak<SceneObject> RequireObject(const std::string& path) {
  std::vector<Weak<SceneObject>> objects = Target::Path(path).Objects();
  if (objects.empty()) throw JourneyError("there is no object {}", path);
  return objects.front();
}

/// Whether a particle system on the objects or inside them is giving off particles.
bool Emits(const Target& target) {
  // The objects are asked for on each call, since the waiting steps below call this as their
  // condition. No match gives false.
  for (const auto& object : target.Objects()) {
    for (const auto& system : object->FindAllInChildren<ParticleSystem>()) {
      if (system->IsEmitting()) return true;
    }
  }
  return false;
}

const JourneyStep kOpen("open", "SCENE", [](Driver& driver, StepWords& words) { driver.Open(words.Text()); });

const JourneyStep kAdd("add", "TEMPLATE [in OBJECT]", [](Driver& driver, StepWords& words) {
  std::string path = words.Text();
  Ref<Template> original = Resources::Load<Template>(path);
  if (!original) throw JourneyError("there is no template {}", path);
  Instantiate(original, words.Accept("in") ? RequireObject(words.Text()) : nullptr);
  driver.Step();
});

const JourneyStep kSeeScene("see scene", "SCENE", [](Driver& driver, StepWords& words) {
  std::string name = words.Text();
  driver.WaitUntil([&] { return Scenes::Find(name) != nullptr; }, "the scene " + name + " is loaded");
});

const JourneyStep kParticles("particles from", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitUntil([&] { return Emits(target); }, "particles come from " + target.ToString());
});

const JourneyStep kNoParticles("no particles from", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  // This also holds when nothing matches the target, or before its particles have begun.
  driver.WaitUntil([&] { return !Emits(target); }, "no particles come from " + target.ToString());
});

const JourneyStep kAdvance("advance", "SECONDS",
                           [](Driver& driver, StepWords& words) { driver.Advance(words.Number()); });

const JourneyStep kPatience("patience", "SECONDS",
                            [](Driver& driver, StepWords& words) { driver.SetPatience(words.Number()); });

const JourneyStep kResize("resize", "WIDTH HEIGHT", [](Driver& driver, StepWords& words) {
  // Read in a statement of its own, because C++ leaves the order of evaluating arguments open:
  // `resize 800 600` must give width 800.
  int width = words.Int();
  driver.Resize(width, words.Int());
});

// A picture shows the HUD as the player sees it, not half way through a slide.
const JourneyStep kScreenshot("screenshot", "NAME", [](Driver& driver, StepWords& words) {
  driver.AwaitHudAtRest();
  fmt::print("{}\n", driver.Screenshot(words.Text()));
});

const JourneyStep kTree("tree", "[OBJECT]", [](Driver&, StepWords& words) {
  fmt::print("{}", DescribeScene(words.AtEnd() ? nullptr : RequireObject(words.Text())));
});

const JourneyStep kTexts("texts", "", [](Driver&, StepWords&) { fmt::print("{}\n", DescribeVisibleTexts()); });

const JourneyStep kExpectFailure("expect failure", "\"PART OF ITS REPORT\"",
                                 [](Driver& driver, StepWords& words) { driver.ExpectFailure(words.Text()); });

}  // namespace
}  // namespace pelluna
