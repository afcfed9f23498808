/*
 * Loads scenes from a source that builds one probe named after the scene, so the journal shows
 * when each scene comes and goes. Loads take effect in a later frame, in the order requested.
 */
#include "engine/scene/Scenes.h"

#include "tests/engine/scene/Probe.h"

namespace pelluna {
namespace {

class ScenesTest : public JournalTest {
 protected:
  ScenesTest() {
    Scenes::SetSource([](const String& name) -> Ref<Template> {
      if (name == "missing") return nullptr;
      auto content = New<Template>(name);
      Spawn<Probe>(name, content->Root());
      return content;
    });
  }
  // The source outlives the fixture unless it is cleared.
  ~ScenesTest() override { Scenes::SetSource(nullptr); }
};

TEST_F(ScenesTest, LoadsOfOneFrameApplyInOrderAndSpareKeptObjects) {
  Scenes::LoadNow("old");
  const auto kept = SceneObject::Create("kept");
  // Keeping a child keeps the root it hangs under.
  SceneObject::Create("child", kept)->KeepAcrossScenes();
  // Lets time pass, so that the zero expected later proves a reset.
  RunSeconds(1);

  const auto load = Scenes::Load("base");
  Scenes::Load("extra", LoadMode::Additive);
  load->Finished().Done(kNoOwner, [] { Journal::Note("loaded"); });
  RunFrames();
  EXPECT_GT(load->Progress(), 0);
  EXPECT_FALSE(load->IsDone());
  Journal::Take();
  RunFrames();

  // "loaded" falls between the two scenes: the first load reports itself done before the next one
  // is applied.
  EXPECT_EQ(Journal::Take(),
            "old.disable old.destroy base.create base.enable loaded extra.create extra.enable "
            "base.start extra.start base.update extra.update");
  EXPECT_TRUE(kept);
  EXPECT_EQ(Time::SinceSceneLoad(), 0);
  EXPECT_EQ(SceneObject::Create()->GetScene()->Name(), "base");

  Scenes::Unload(Scenes::Find("extra"));
  EXPECT_EQ(Journal::Take(), "extra.disable extra.destroy");
}

TEST_F(ScenesTest, AFailedLoadRejectsAndChangesNothing) {
  Scenes::LoadNow("old");
  const auto load = Scenes::Load("missing");
  RunFrames(2);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Finished().IsRejected());
  EXPECT_TRUE(SceneObject::Find("old"));
  EXPECT_FALSE(Scenes::IsLoading());
}

}  // namespace
}  // namespace pelluna
