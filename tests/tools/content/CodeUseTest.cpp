#include "tools/content/CodeUse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "tools/content/ContentBuilder.h"

namespace pelluna::Chimes {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Bell : Component {};
struct Clapper : Bell {};
struct Whistle : Component {};
struct Horn : Component {};
struct Drum : Component {};

PELLUNA_COMPONENT(Bell);
PELLUNA_COMPONENT(Clapper);
PELLUNA_COMPONENT(Whistle);
PELLUNA_COMPONENT(Horn);
PELLUNA_COMPONENT(Drum);

class CodeUseTest : public testing::Test {
 protected:
  CodeUseTest() {
    Write("content/palette.yaml", "berry: ff0000");
    Write("content/resources/Tower.yaml", "Chimes.Drum: ");
  }

  void Write(const std::string& path, std::string_view text) { Files::WriteText(folder.PathOf(path), text); }
  std::vector<std::string> Unused() {
    BuildReport report = BuildContent(folder.PathOf("content"), folder.PathOf("out"), folder.PathOf(""));
    EXPECT_THAT(report.errors, IsEmpty());
    return report.unusedClasses;
  }

  TemporaryFolder folder;
};

TEST_F(CodeUseTest, WhatCodeAddsWhereItRunsIsNotUnused) {
  // The start of the program adds a bell by its type; the drum, which content places, adds a whistle by name
  // in its source file, and its header a horn by its qualified name.
  Write("client/Start.cpp",
        "namespace pelluna::Chimes {\nvoid Start(SceneObject& o) { o.AddComponent<Clapper>(); }\n}");
  Write("client/Drum.h", "namespace pelluna::Chimes {\nstruct Drum;\n}");
  Write("client/Drum.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Drum);\n"
        "void Drum::Start() { Object()->AddComponent(\"Whistle\"); Object()->GetOrAddComponent<Chimes::Horn>(); }\n}");
  std::vector<std::string> unused = Unused();
  for (const char* reached : {"Chimes::Bell", "Chimes::Clapper", "Chimes::Whistle", "Chimes::Horn", "Chimes::Drum"}) {
    EXPECT_THAT(unused, Not(Contains(reached)));
  }
}

TEST_F(CodeUseTest, WhatOnlyUnreachedCodeOrTestsAddIsStillUnused) {
  // The whistle adds a horn, but nothing reaches the whistle; a test adds the bell, which the game never does.
  Write("content/resources/Tower.yaml", "position: [1, 2]");
  Write("client/Whistle.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Whistle);\nvoid Whistle::Awake() { AddComponent<Horn>(); }\n}");
  Write("client/BellTest.cpp", "void Try(SceneObject& o) { o.AddComponent<Chimes::Bell>(); }");
  Write("tests/Ring.cpp", "void Ring(SceneObject& o) { o.AddComponent<Chimes::Clapper>(); }");
  Write("build/Made.cpp", "void Made(SceneObject& o) { o.AddComponent<Chimes::Drum>(); }");
  std::vector<std::string> unused = Unused();
  for (const char* left : {"Chimes::Bell", "Chimes::Clapper", "Chimes::Whistle", "Chimes::Horn", "Chimes::Drum"}) {
    EXPECT_THAT(unused, Contains(left));
  }
}

TEST_F(CodeUseTest, AClassThatAddsItselfInAStaticMemberIsReachedByItsCallers) {
  // The start of the program calls the whistle's static member, which adds a whistle; the horn's member is only
  // defined, and its own file calls the drum's, so neither is reached.
  Write("content/resources/Tower.yaml", "position: [1, 2]");
  Write("client/Start.cpp",
        "namespace pelluna::Chimes {\nvoid Start(SceneObject& o) {\n  Whistle::Blow(o);  // Horn::Sound(o)\n}\n}");
  Write("client/Whistle.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Whistle);\n"
        "void Whistle::Blow(SceneObject& o) {\n  o.AddComponent<Whistle>();\n}\n}");
  Write("client/Horn.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Horn);\nvoid Horn::Sound(SceneObject& o) {\n"
        "  o.AddComponent<Horn>();\n  Drum::Beat(o);\n}\n}");
  Write("client/Drum.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Drum);\nvoid Drum::Beat(SceneObject& o) {\n"
        "  o.AddComponent<Drum>();\n}\n}");
  std::vector<std::string> unused = Unused();
  EXPECT_THAT(unused, Not(Contains("Chimes::Whistle")));
  for (const char* left : {"Chimes::Horn", "Chimes::Drum"}) EXPECT_THAT(unused, Contains(left));
}

TEST_F(CodeUseTest, AChainOfAddsIsFollowedToItsEnd) {
  Write("client/Start.cpp", "void Start(SceneObject& o) { o.AddComponent<Chimes::Whistle>(); }");
  Write("client/Whistle.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Whistle);\nvoid W() { AddComponent<Horn>(); }\n}");
  Write("client/Horn.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Horn);\nvoid H() { AddComponent<Bell>(); }\n}");
  std::vector<std::string> unused = Unused();
  for (const char* reached : {"Chimes::Whistle", "Chimes::Horn", "Chimes::Bell"}) {
    EXPECT_THAT(unused, Not(Contains(reached)));
  }
  EXPECT_THAT(unused, Contains("Chimes::Clapper")) << "a subclass is not reached through its base";
}

TEST_F(CodeUseTest, ClassesEnteredInATableThatMakesThemAreReached) {
  // A table makes a class from a name that the server sends, through a template that adds its argument; another
  // registers the type. Entries stand beside each class's own code, which nothing else reaches.
  Write("client/Kinds.h",
        "namespace pelluna {\ntemplate <class Controller> class BellKind;\n"
        "template <class Controller>\nclass BellKind : Kinds {\n public:\n"
        "  BellKind() : Kinds([](SceneObject& o) { return o.AddComponent<Controller>(); }) {}\n};\n"
        "template <typename T>\nstruct HornKind {\n  HornKind() { Horns::Register(TypeOf<T>()); }\n};\n"
        "///     const BellKind<Chimes::Drum> kExample;\n"
        "template <class T>\nstruct Holder {\n  T* held;\n};\n}");
  Write("content/resources/Tower.yaml", "position: [1, 2]");
  Write(
      "client/Clapper.cpp",
      "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Clapper);\nconst BellKind<Clapper> kClapperKind({\"Clap\"});\n}");
  Write("client/Horn.cpp", "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Horn);\nconst HornKind<Horn> kHorn;\n}");
  Write("client/Whistle.cpp", "namespace pelluna::Chimes {\nconst Holder<Whistle> kHeld{};\n}");
  Write("client/BellTest.cpp", "const BellKind<Chimes::Bell> kTried;");
  std::vector<std::string> unused = Unused();
  for (const char* reached : {"Chimes::Clapper", "Chimes::Bell", "Chimes::Horn"}) {
    EXPECT_THAT(unused, Not(Contains(reached)));
  }
  // Bell is reached as the clapper's base; the rest are named only in a comment or a holder that makes nothing.
  for (const char* left : {"Chimes::Drum", "Chimes::Whistle"}) EXPECT_THAT(unused, Contains(left));
}

TEST_F(CodeUseTest, WhatAConstantAddsAsTheProgramStartsIsReached) {
  // A step of the start-up, defined beside the class that it adds, which nothing else reaches. A constant inside a
  // function of a class that nothing reaches is made only when that runs.
  Write("content/resources/Tower.yaml", "position: [1, 2]");
  Write("client/Whistle.cpp",
        "namespace pelluna::Chimes {\n"
        "const StartStep kStep(Stage::Welcome, 10, \"Whistle\",\n"
        "                      [](Root& root) { root.Object()->AddComponent<Whistle>(); });\n"
        "PELLUNA_COMPONENT(Whistle);\nvoid Whistle::Blow() { AddComponent<Horn>(); }\n}");
  Write("client/Drum.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Drum);\n"
        "void Drum::Later() {\n  const Step kInner([](Root& r) { r.AddComponent<Bell>(); });\n}\n}");
  std::vector<std::string> unused = Unused();
  EXPECT_THAT(unused, Not(Contains("Chimes::Whistle")));
  EXPECT_THAT(unused, Not(Contains("Chimes::Horn"))) << "what the whistle adds, now that it is reached";
  EXPECT_THAT(unused, Contains("Chimes::Bell"));
  EXPECT_THAT(unused, Contains("Chimes::Drum"));
}

TEST_F(CodeUseTest, AClassThatAddsItselfIsReachedWhereReachedCodeCallsIt) {
  // The bell adds itself when the start of the program asks it to ring. The whistle adds itself too, but only code
  // that nothing reaches calls it; the horn is called from the start, but does not add itself.
  Write("content/resources/Tower.yaml", "position: [1, 2]");
  Write("client/Bell.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Bell);\n"
        "void Bell::Ring(SceneObject& o) { o.AddComponent<Bell>(); }\n}");
  Write("client/Start.cpp", "void Start(SceneObject& o) {\n  Chimes::Bell::Ring(o);\n  Chimes::Horn::Tune();\n}");
  Write("client/Whistle.cpp",
        "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Whistle);\n"
        "void Whistle::Blow(SceneObject& o) { o.AddComponent<Whistle>(); }\n}");
  Write("client/Drum.cpp", "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Drum);\nvoid D() { Whistle::Blow(o); }\n}");
  Write("client/Horn.cpp", "namespace pelluna::Chimes {\nPELLUNA_COMPONENT(Horn);\nvoid Horn::Tune() {}\n}");
  std::vector<std::string> unused = Unused();
  EXPECT_THAT(unused, Not(Contains("Chimes::Bell")));
  for (const char* left : {"Chimes::Whistle", "Chimes::Horn", "Chimes::Drum"}) EXPECT_THAT(unused, Contains(left));
}

}  // namespace
}  // namespace pelluna::Chimes
