#include "client/session/PibbTime.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/geometry/PlxPoint.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxScript.h"
#include "protocol/model/world/PlxScriptAction.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/characters/avatars/HeadLookController.h"
#include "world/characters/npcs/NPCAnimationControllerOrrin.h"
#include "world/characters/npcs/NpcController.h"
#include "world/characters/npcs/NpcsController.h"
#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {
namespace {

class Npcs : public WorldTest {
 protected:
  Weak<NpcsController> Town() {
    Do("start as ada");
    GoToTown();
    return FindInScene<NpcsController>();
  }

  /// A copy of one of the world's characters under an id of its own.
  Ref<PlxNPC> Twin(const char* name, int number) {
    const auto twin = New<PlxNPC>();
    twin->oid = PlxOID(4, 20, 0, number);
    twin->assetMap = Sandbox().Server().GetCatalogue().Find(Sandbox().IdOf("npcs", name)).As<PlxNPC>()->assetMap;
    return twin;
  }

  Weak<NpcsController> Beach() {
    Do("start as ada");
    ZoneLoader::LoadZone(Sandbox().IdOf("zones", "Beach"));
    driver.Advance(0.2f);
    Do("arrive");
    return FindInScene<NpcsController>();
  }

  /// A character of the beach walking its stops from now on, `seconds` after it came.
  Weak<SceneObject> Walking(const Weak<NpcsController>& beach, const Ref<PlxNPC>& npc,
                            std::vector<Ref<PlxScriptAction>> stops, float seconds) {
    const auto script = New<PlxScript>();
    script->startTime = PibbTime::Time();
    script->actions = std::move(stops);
    npc->SetCurrentScript(script);
    beach->AddNPC(npc, nullptr);
    driver.Advance(seconds);
    return beach->GetNPC(npc->oid);
  }

  /// A character of the beach walking its stops from now on, and the pet sent to it `seconds` after it came.
  struct Sent {
    Weak<SceneObject> figure;
    Weak<InteractiveObject> interactive;
    Vector3 tapped;  // where it stood when it was tapped
  };
  Sent SendPetTo(const Weak<NpcsController>& beach, const Ref<PlxNPC>& npc, std::vector<Ref<PlxScriptAction>> stops,
                 float seconds) {
    Sent sent;
    sent.figure = Walking(beach, npc, std::move(stops), seconds);
    if (!sent.figure) return sent;
    sent.interactive = sent.figure->FindInChildren<InteractiveObject>();
    sent.tapped = sent.figure->Position();
    sent.interactive->Click();
    return sent;
  }

  static Ref<PlxScriptAction> Stop(int group, int point, int dueSeconds) {
    const auto action = New<PlxScriptAction>();
    action->point = New<PlxPoint>();
    action->point->x = group;
    action->point->z = point;
    action->completionTime = dueSeconds * 1000;
    return action;
  }
};

TEST_F(Npcs, AMissingModelDoesNotHoldUpTheLoadingScreen) {
  for (int attempt = 0; attempt < 20; ++attempt) Do("sandbox withholds Olive");
  EXPECT_FALSE(Town()->HasNPC(Sandbox().IdOf("npcs", "Olive")));
}

TEST_F(Npcs, EachIdHasOneObjectAtMost) {
  const auto town = Town();
  const int before = town->Object()->ChildCount();
  const auto twice = Twin("Olive", 1), removed = Twin("Olive", 2), locked = Twin("Olive", 3), bare = New<PlxNPC>();
  locked->locked = true;
  const auto shown = town->Initialize({twice, twice, removed, locked, bare});
  town->RemoveNPC(removed);
  driver.Advance(1);
  EXPECT_TRUE(shown.IsResolved());
  EXPECT_EQ(town->Object()->ChildCount(), before + 1);

  twice->spawnPoint = "100,0,200";
  town->AddNPC(twice, nullptr);
  EXPECT_EQ(town->GetNPC(twice->oid)->Position(), Vector3(1, 0, 2));
}

TEST_F(Npcs, AnEventCharacterJoinsItsScriptLateWalksItAndLeaves) {
  const auto town = Town();
  const auto sunny = Twin("Sunny", 1);
  sunny->isMultiplayer = true;
  const auto script = New<PlxScript>();
  script->startTime = PibbTime::Time() - TimeSpan::FromSeconds(10);
  script->actions = {Stop(0, 0, 5), Stop(-1, 0, 11), Stop(3, -3, 12), Stop(0, 0, 20)};
  town->AddNPC(sunny, script);
  driver.Advance(1.5f);
  const auto figure = town->GetNPC(sunny->oid);
  EXPECT_LT(Vector3::Distance(figure->Position(), {36, 0, 16}), 0.3f);
  driver.WaitUntil([&] { return Vector3::Distance(figure->Position(), {28, 0, 18}) < 0.3f; }, "the walk");
  EXPECT_TRUE(figure->FindChild("Figure")->IsActive());

  sunny->Stop();
  driver.Advance(3);
  EXPECT_TRUE(figure->FindChild("Figure")->IsActive());
  driver.Advance(0.3f);
  EXPECT_FALSE(figure->FindChild("Figure")->IsActive());
}

TEST_F(Npcs, AScriptThatCameWhileTheModelDownloadedIsWalked) {
  const auto town = Town();
  const auto sunny = Twin("Sunny", 1);
  const auto script = New<PlxScript>();
  script->startTime = PibbTime::Time();
  script->actions = {Stop(0, 0, 1), Stop(0, 0, 30)};
  sunny->SetCurrentScript(script);
  town->AddNPC(sunny, nullptr);
  driver.Advance(2);
  const auto figure = town->GetNPC(sunny->oid);
  ASSERT_TRUE(figure);
  EXPECT_TRUE(figure->FindChild("Figure")->IsActive());
  EXPECT_LT(Vector3::Distance(figure->Position(), {28, 0, 18}), 0.3f);
}

// Boo carries a walker of its own: each stop of its script is a walk that it looks ahead along.
TEST_F(Npcs, ACharacterWithAWalkerLooksWhereItGoesAndTellsItsAnimatorItsPace) {
  const auto boo = Beach()->GetNPC(Sandbox().IdOf("npcs", "Boo"));
  ASSERT_TRUE(boo);
  const auto walker = boo->GetComponent<NPCAnimationControllerOrrin>();
  const auto head = boo->GetComponent<HeadLookController>();
  const auto animator = boo->FindChild("Figure")->GetComponent<Animator>();
  // A stop where it already is is no walk.
  const auto far = [&] { return Vector3::Distance(boo->Position().WithY(0), head->target.WithY(0)) > 0.5f; };
  driver.WaitUntil([&] { return walker->IsMoving() && far(); }, "a walk");
  const Vector3 goal = boo->GetComponent<NavAgent>()->Destination();
  EXPECT_EQ(head->target.WithY(0), goal.WithY(0));
  EXPECT_NEAR(head->target.y, boo->FindDescendant("Body")->Position().y, 0.25f);
  driver.Advance(0.3f);
  EXPECT_GT(animator->GetFloat("Speed"), 0.5f);
  driver.WaitUntil([&] { return !walker->IsMoving(); }, "the end of the walk");
  EXPECT_LT(Vector3::Distance(boo->Position(), goal), 1.1f);
}

// The pet was sent to where the character stood; once it has gone on, the player is free to send the pet again.
TEST_F(Npcs, ACharacterWhoWalksOnCallsOffThePetsWalkToIt) {
  const auto finn = Twin("Finn McGold", 1);
  const auto [figure, interactive, tapped] = SendPetTo(Beach(), finn, {Stop(0, 1, 1), Stop(0, 1, 60)}, 2);
  ASSERT_TRUE(figure);
  ASSERT_TRUE(interactive->IsTarget());
  Do("see no \"Map\"");

  const auto onward = New<PlxScript>();
  onward->startTime = PibbTime::Time();
  onward->actions = {Stop(0, 0, 30)};
  finn->SetCurrentScript(onward);
  driver.Advance(0.1f);
  EXPECT_FALSE(interactive->IsTarget());
  Do("see \"Map\"");
}

// A character that takes taps on its body only, as the town's keepers do, has an area there beside the box in which the
// pet arrives. Once it has stopped, neither takes a tap.
TEST_F(Npcs, AStoppedCharacterTakesNoTapOnItsBodyNorInItsBox) {
  const auto finn = Twin("Finn McGold", 1);
  const auto figure = Walking(Beach(), finn, {Stop(0, 1, 60)}, 1);
  ASSERT_TRUE(figure);
  const auto interactive = figure->FindInChildren<InteractiveObject>();
  const Weak<SceneObject> area = SceneObject::Create("TapArea");
  area->SetParent(interactive->Object());
  area->AddComponent<CapsuleCollider>();
  const auto colliders = interactive->FindAllInChildren<Collider>(Inactive::Include);
  ASSERT_EQ(colliders.size(), 2u);
  for (const auto& collider : colliders) ASSERT_TRUE(collider->IsEnabled());

  finn->Stop();
  driver.Advance(0.1f);
  for (const auto& collider : colliders) EXPECT_FALSE(collider->IsEnabled()) << collider->Object()->Name().Str();
}

// The release that ends a drag or a pinch over a character is no tap: the pet stays and so does the HUD. A tap sends
// it.
TEST_F(Npcs, OnlyAReleaseThatCountsAsAClickSendsThePetToACharacter) {
  const auto finn = Twin("Finn McGold", 1);
  const auto figure = Walking(Beach(), finn, {Stop(0, 1, 60)}, 1);
  ASSERT_TRUE(figure);
  const auto interactive = figure->FindInChildren<InteractiveObject>();
  const auto release = New<PointerEvent>();
  release->hit.object = interactive->Object();
  release->hit.worldPosition = interactive->Object()->Position();
  release->pressHit = release->hit;
  release->clickCount = 1;

  interactive->OnPointerUp(release);
  driver.Advance(0.1f);
  EXPECT_FALSE(interactive->IsTarget());
  Do("see \"Map\"");

  release->canClick = true;
  interactive->OnPointerUp(release);
  EXPECT_TRUE(interactive->IsTarget());
  driver.Advance(0.1f);
  Do("see no \"Map\"");
}

// A tap on a character sends the pet to where it stood; once the character is elsewhere the walk is called off, so
// that the pet does not wait at an empty spot with the HUD hidden.
TEST_F(Npcs, APetSentToAWalkingCharacterIsCalledOffOnceItHasMovedOn) {
  const auto [figure, interactive, tapped] =
      SendPetTo(Beach(), Twin("Finn McGold", 1), {Stop(0, 1, 1), Stop(0, 0, 60)}, 1.2f);
  ASSERT_TRUE(figure);
  driver.Advance(0.05f);
  ASSERT_TRUE(interactive->IsTarget());
  Do("see no \"Map\"");

  driver.WaitUntil([&] { return Vector3::Distance(figure->Position().WithY(0), tapped.WithY(0)) > 1; }, "the walk");
  EXPECT_FALSE(interactive->IsTarget());
  Do("see \"Map\"");
}

// A character comes to rest short of its point by its agent's stopping distance. Boo's next stop is barely further than
// that, so it drifts less than half a unit: a pet sent to it is not called off, and still finds it.
TEST_F(Npcs, ACharacterThatHardlyMovesOnKeepsThePetsWalkToIt) {
  const auto beach = Beach();
  // Alone, so that the beach's own does not stand in its way.
  const auto own = New<PlxNPC>();
  own->oid = Sandbox().IdOf("npcs", "Boo");
  beach->RemoveNPC(own);
  // From the first pool to the second, 1.46 apart.
  const auto [figure, interactive, tapped] =
      SendPetTo(beach, Twin("Boo", 1), {Stop(0, 0, 1), Stop(0, 1, 2), Stop(0, 1, 60)}, 0.5f);
  ASSERT_TRUE(figure);
  ASSERT_TRUE(interactive->IsTarget());

  driver.Advance(0.7f);
  ASSERT_TRUE(figure->GetComponent<NPCAnimationControllerOrrin>()->IsMoving());
  EXPECT_TRUE(interactive->IsTarget());
  driver.WaitUntil([&] { return !figure->GetComponent<NPCAnimationControllerOrrin>()->IsMoving(); }, "the drift");
  EXPECT_LT(Vector3::Distance(figure->Position().WithY(0), tapped.WithY(0)), 0.5f);
}

// The name over each character of the town reads left to right whichever way the character has turned.
TEST_F(Npcs, ANameFacesTheCameraWhicheverWayItsCharacterTurns) {
  Town();
  driver.Advance(1);
  const auto camera = Camera::Main()->Object();
  int names = 0;
  for (const Weak<NpcController>& npc : FindAllInScene<NpcController>()) {
    const Weak<SceneObject> figure = npc->Object();
    const Weak<SceneObject> name = figure->FindDescendant("Name");
    if (!name || !name->IsActive()) continue;
    ++names;
    for (float heading = 0; heading < 360; heading += 45) {
      figure->SetRotation(Quaternion::Euler(0, heading, 0));
      driver.Step();
      EXPECT_GT(Vector3::Dot(name->Right(), camera->Right()), 0.999f)
          << figure->Name().Str() << " turned to " << heading;
      EXPECT_GT(Vector3::Dot(name->Forward(), camera->Forward()), 0.999f)
          << figure->Name().Str() << " turned to " << heading;
    }
  }
  EXPECT_GE(names, 3);
}

TEST_F(Npcs, AKeyboardCharacterWalksUntilSomethingIsInItsWay) {
  Do("open Characters");
  Do("press Right for 3");
  const auto steered = SceneObject::Find("Steered");
  EXPECT_NEAR(steered->Position().x, 3 - 0.7f - 0.55f, 0.08f);
  EXPECT_NEAR(steered->EulerAngles().y, 90, 0.1f);
}

}  // namespace
}  // namespace pelluna
