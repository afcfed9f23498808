#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <tuple>

#include "core/math/Bounds.h"
#include "core/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

/// Two lawns, from x = -20 to -1 and from 1 to 20, with a gap between them.
class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    lawns = Make(
        "NavSurface: Marked, NavModifier: {}, /West: {position: [-10.5, -0.5, 0], BoxCollider: [19, 1, 20]}, "
        "/East: {position: [10.5, -0.5, 0], BoxCollider: [19, 1, 20]}");
    Build();
  }

  Weak<SceneObject> Make(const std::string& keys) { return content.Instantiate("{" + keys + "}"); }
  void Build() { lawns->GetComponent<NavSurface>()->Build(); }
  Weak<SceneObject> Bridge() {
    return Make("position: [0, 0, 5], rotation: [0, 90, 0], NavLink: {startPoint: [0, 0, -2], endPoint: [0, 0, 2]}");
  }
  Ref<NavAgent> Agent(Vector3 at) {
    const auto object = Make("NavAgent: {speed: 10, acceleration: 20, angularSpeed: 720}, CapsuleCollider: {}");
    object->SetPosition(at);
    return object->GetComponent<NavAgent>();
  }
  static bool Arrives(const Ref<NavAgent>& agent) {
    return RunUntil([&] { return agent->RemainingDistance() == 0; });
  }
  static float Gap(const Ref<NavAgent>& agent, Vector3 point) {
    return Vector3::Distance(agent->Object()->Position(), point);
  }

  TestContent content;
  Weak<SceneObject> lawns;
};

TEST_F(NavigationTest, PathsSnapTheirEndsAndSayHowFarTheyGet) {
  const NavPath straight = Navigation::FindPath({-18, 1, -8}, {-3, 0, 7});
  EXPECT_TRUE(straight.IsComplete());
  EXPECT_NEAR(straight.Length(), 15 * std::sqrt(2.0f), 0.01f);
  EXPECT_NEAR(straight.corners.front().y, 0, 1e-4f);

  const NavPath beside = Navigation::FindPath({-5, 0, 0}, {-5, 0, 15});
  EXPECT_TRUE(beside.IsComplete());
  EXPECT_NEAR(beside.corners.back().z, 10 - Navigation::kAgentRadius, 0.25f);

  const NavPath across = Navigation::FindPath({-5, 0, 3}, {5, 0, 3});
  EXPECT_EQ(across.status, PathStatus::Partial);
  EXPECT_NEAR(across.corners.back().x, -1 - Navigation::kAgentRadius, 0.25f);

  EXPECT_EQ(Navigation::FindPath({0, 0, 90}, {5, 0, 0}).status, PathStatus::Invalid);
  EXPECT_EQ(Navigation::FindPath({5, 0, 0}, {std::nanf(""), 0, 0}).status, PathStatus::Invalid);
  EXPECT_FALSE(Navigation::NearestPoint({5, 0, 15}, 3));
  EXPECT_TRUE(Navigation::NearestPoint({5, 0, 15}, Math::kInfinity));
}

// The lawns reach into fifteen tiles, whose ground is made on several threads at once: none may be left out.
TEST_F(NavigationTest, GroundNotedOverManyTilesAtOnceIsWalkableOnEachOfThem) {
  for (float x = -19; x <= 19; x += Navigation::kAgentRadius + 1) {
    if (std::abs(x) < 1 + Navigation::kAgentRadius) continue;
    for (float z = -9; z <= 9; z += 1.5f) {
      const std::optional<Vector3> found = Navigation::NearestPoint({x, 0, z}, 0.5f);
      ASSERT_TRUE(found) << x << ", " << z;
      EXPECT_NEAR(found->y, 0, 0.1f) << x << ", " << z;
    }
  }
}

TEST_F(NavigationTest, OnlyMarkedSolidSceneryIsBuilt) {
  const std::pair<const char*, bool> blocks[] = {
      {"NavModifier: false, BoxCollider: [2, 1, 2]", true},
      {"NavModifier: false, CapsuleCollider: {radius: 0.8, height: 4, axis: X}", true},
      {"NavModifier: false, /Part: {model: {box: [2, 1, 2]}, MeshCollider: {}}", true},
      {"BoxCollider: [2, 1, 2]", false},
      {"NavModifier: {ignore: true}, BoxCollider: [2, 1, 2]", false},
      {"NavModifier: false, BoxCollider: {trigger: true}", false},
      {"NavModifier: false, BoxCollider: {}, RigidBody: {}", false},
  };
  for (const auto& [keys, inTheWay] : blocks) {
    const auto object = Make(std::string("position: [10, 0.5, 0], ") + keys);
    Build();
    EXPECT_EQ(Navigation::FindPath({10, 0, -4}, {10, 0, 4}).Length() > 8.1f, inTheWay) << keys;
    DestroyNow(object);
  }
}

TEST_F(NavigationTest, RampsLeadUpAndOneWayLinksOnlyDown) {
  Make("NavModifier: {}, position: [15, 2.9, 0], BoxCollider: [8, 0.2, 8]");
  Make("NavLink: {startPoint: [15, 3, 3], endPoint: [15, 0, 6], twoWay: false}");
  Build();
  EXPECT_TRUE(Navigation::FindPath({15, 3, 0}, {15, 0, 0}).IsComplete());
  EXPECT_EQ(Navigation::FindPath({15, 0, 0}, {15, 3, 0}).status, PathStatus::Partial);

  Make(
      "NavModifier: {}, position: [8, 1.5, 0], rotation: [0, 0, 26.6], BoxCollider: {size: [6.7, 0.2, 3], center: [0, "
      "-0.1, 0]}");
  Build();
  const auto agent = Agent({2.5f, 0, 0});
  agent->SetDestination({15, 3, 0});
  ASSERT_TRUE(RunUntil([&] {
    const Vector3 at = agent->Object()->Position();
    EXPECT_NEAR(at.y, Math::Clamp((at.x - 5) / 2, 0, 3), 0.15f) << "at x " << at.x;
    return !agent->HasPath();
  }));
  EXPECT_LT(Gap(agent, {15, 3, 0}), 0.06f);
}

TEST_F(NavigationTest, ObstaclesCarveWhereTheyStandAtOnce) {
  const auto isFree = [](float x, float z) { return Navigation::NearestPoint({x, 0, z}, 0.01f).has_value(); };
  const auto sofa =
      Make("position: [9, 0, 0], rotation: [0, 45, 0], NavObstacle: {size: [6, 1, 1], center: [0, 0.5, 0]}");
  EXPECT_FALSE(isFree(11, -2));
  EXPECT_FALSE(isFree(9.45f, 0.45f));
  EXPECT_TRUE(isFree(9.8f, 0.8f));
  EXPECT_TRUE(isFree(11, 2));
  sofa->SetPosition({9, 2, 0});
  EXPECT_TRUE(isFree(11, -2));
  sofa->SetPosition({9, 0, 0});
  sofa->GetComponent<NavObstacle>()->SetShape(NavObstacleShape::Cylinder);
  EXPECT_FALSE(isFree(11, 2));
  sofa->SetActive(false);
  EXPECT_TRUE(isFree(9, 0));
}

/// Whether any point of the path, every 5 cm, lies in the upright box about `center`, turned by `turn` degrees.
bool Crosses(const NavPath& path, Vector3 center, Vector3 size, float turn = 0) {
  const Matrix4 into = Matrix4::Rotate(Quaternion::Euler(0, -turn, 0));
  for (size_t at = 1; at < path.corners.size(); ++at) {
    const Vector3 from = path.corners[at - 1], to = path.corners[at];
    for (float part = 0; part <= 1; part += 0.05f / std::max(Vector3::Distance(from, to), 0.05f)) {
      const Vector3 local = into.MultiplyPoint(Vector3::Lerp(from, to, part) - center).WithY(0);
      if (Bounds({}, size.WithY(1)).Contains(local)) return true;
    }
  }
  return false;
}

TEST_F(NavigationTest, PathsGoRoundDearGroundUnlessTheWayRoundCostsMoreOrTheyEndInIt) {
  const Vector3 from(4, 0, 0.3f), to(16, 0, 0.3f);
  const Vector3 center(10, 0, 0), size(4, 2, 4);
  const float straight = Vector3::Distance(from, to);
  const auto patch = Make("position: [10, 0, 0], NavArea: {size: [4, 2, 4], cost: 10}");
  const auto area = patch->GetComponent<NavArea>();
  // Short of the box by the cells that the mesh's outlines may stray by.
  const Vector3 inner = size - Vector3::One() * (4 * 0.1875f);

  const NavPath round = Navigation::FindPath(from, to);
  EXPECT_TRUE(round.IsComplete());
  EXPECT_FALSE(Crosses(round, center, inner));
  EXPECT_GT(round.Length(), straight + 0.5f);
  EXPECT_LT(round.Length(), straight + 2);

  const NavPath in = Navigation::FindPath(from, center);
  EXPECT_TRUE(in.IsComplete());
  EXPECT_LT(Vector3::Distance(in.corners.back(), center), 0.01f);
  EXPECT_NEAR(in.Length(), 6, 0.02f) << "straight in";
  EXPECT_NEAR(Navigation::FindPath(center, to).Length(), 6, 0.02f) << "straight out";
  // Round something in the way, as over plain ground, rather than in by another side where less of the way is dear.
  const auto post = Make("position: [8.5, 0, 0.3], NavObstacle: {size: [1, 1, 1.6], center: [0, 0.5, 0]}");
  const Vector3 inside(10.5f, 0, 0.3f);
  const float inLength = Navigation::FindPath(from, inside).Length();
  area->SetEnabled(false);
  EXPECT_NEAR(inLength, Navigation::FindPath(from, inside).Length(), 0.02f) << "round the post";
  area->SetEnabled(true);
  DestroyNow(post);

  // Turned, it stands in the way of a path that passes beside it square.
  const Vector3 beside(4, 0, 2.5f), farBeside(16, 0, 2.5f);
  EXPECT_NEAR(Navigation::FindPath(beside, farBeside).Length(), straight, 0.01f);
  patch->SetRotation(Quaternion::Euler(0, 45, 0));
  const NavPath turned = Navigation::FindPath(beside, farBeside);
  EXPECT_FALSE(Crosses(turned, center, inner, 45));
  EXPECT_GT(turned.Length(), straight + 0.01f);
  patch->SetRotation(Quaternion::Identity());

  area->SetCost(1.1f);
  EXPECT_NEAR(Navigation::FindPath(from, to).Length(), straight, 0.01f) << "the way round is the dearer";
  area->SetCost(10);
  patch->SetPosition({10, 0, 6});
  EXPECT_NEAR(Navigation::FindPath(from, to).Length(), straight, 0.01f) << "moved away";
  patch->SetPosition(center);
  EXPECT_GT(Navigation::FindPath(from, to).Length(), straight + 0.5f);
  area->SetEnabled(false);
  EXPECT_NEAR(Navigation::FindPath(from, to).Length(), straight, 0.01f) << "gone";
}

// On a field wide enough that the agent looks for short cuts on its way, as it does where nothing stands near. The
// area's edges lie on those of the mesh's cells, so that the way round runs exactly along them.
TEST_F(NavigationTest, AnAgentKeepsOffDearGroundOnItsWayAndWalksIntoItToEndThere) {
  Make("NavModifier: {}, position: [100, -0.5, 0], BoxCollider: [80, 1, 80]");
  Build();
  const Vector3 center(102.375f, 0, 4.875f), size(3.75f, 2, 3.75f);
  const Vector3 inner = size - Vector3::One() * (4 * 0.1875f);
  Make("position: [102.375, 0, 4.875], NavArea: {size: [3.75, 2, 3.75]}");
  const std::pair<Vector3, Vector3> walks[] = {
      {{98.5f, 0, 3.9f}, {106.25f, 0, 3.9f}}, {{106.25f, 0, 5.8f}, {98.5f, 0, 5.8f}}, {{90, 0, 6}, {114, 0, 4}}};
  for (const auto& [from, to] : walks) {
    const auto agent = Agent(from);
    agent->speed = 5;
    ASSERT_TRUE(agent->SetDestination(to));
    ASSERT_TRUE(RunUntil([&] {
      const Vector3 at = agent->Object()->Position() - center;
      EXPECT_FALSE(Bounds({}, inner.WithY(1)).Contains(at.WithY(0))) << "at " << at.x << ", " << at.z;
      return agent->RemainingDistance() == 0;
    }));
    EXPECT_LT(Gap(agent, to), 0.002f);
    agent->SetDestination(center);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Gap(agent, center), 0.002f);
    DestroyNow(agent->Object());
  }
}

/// An upright box as seen from above: how much of a way lies in it, and the shortest way round it.
struct Footprint {
  Vector3 center;
  float halfX, halfZ, turn;

  Vector3 Local(Vector3 point) const {
    return Matrix4::Rotate(Quaternion::Euler(0, -turn, 0)).MultiplyPoint((point - center).WithY(0));
  }
  /// Of the straight way from `a` to `b`, in the box grown by `grow` on every side.
  float LengthIn(Vector3 a, Vector3 b, float grow) const {
    const Vector3 start = Local(a), step = Local(b) - start;
    float enters = 0, leaves = 1;
    for (const auto& [at, by, half] :
         {std::tuple(start.x, step.x, halfX + grow), std::tuple(start.z, step.z, halfZ + grow)}) {
      if (std::abs(by) < 1e-6f) {
        if (std::abs(at) >= half) return 0;
        continue;
      }
      const float first = (-half - at) / by, second = (half - at) / by;
      enters = std::max(enters, std::min(first, second));
      leaves = std::min(leaves, std::max(first, second));
    }
    return leaves > enters ? (leaves - enters) * (b - a).WithY(0).Magnitude() : 0;
  }
  /// Its length, with each stretch in the box grown by `grow` counted `cost` times.
  float CostOf(std::span<const Vector3> way, float cost, float grow) const {
    float total = 0;
    for (size_t at = 1; at < way.size(); ++at) {
      total += (way[at] - way[at - 1]).WithY(0).Magnitude() + (cost - 1) * LengthIn(way[at - 1], way[at], grow);
    }
    return total;
  }
  /// The shortest way from `a` to `b` that keeps out of the box grown by `grow`, by its corners.
  float WayRound(Vector3 a, Vector3 b, float grow) const {
    std::vector<Vector3> points{a, b};
    const Matrix4 out = Matrix4::Rotate(Quaternion::Euler(0, turn, 0));
    for (const float x : {-1.0f, 1.0f}) {
      for (const float z : {-1.0f, 1.0f}) {
        points.push_back(center + out.MultiplyPoint(Vector3(x * (halfX + grow), 0, z * (halfZ + grow))));
      }
    }
    std::vector<float> far(points.size(), Math::kInfinity);
    far[0] = 0;
    for (size_t pass = 0; pass < points.size(); ++pass) {
      for (size_t from = 0; from < points.size(); ++from) {
        for (size_t to = 0; to < points.size(); ++to) {
          if (LengthIn(points[from], points[to], grow - 0.01f) > 0) continue;
          far[to] = std::min(far[to], far[from] + (points[to] - points[from]).WithY(0).Magnitude());
        }
      }
    }
    return far[1];
  }
};

// Over many boxes, turned every way, and ways that pass at their corners and edges. The mesh marks the cells whose
// middles lie in the box and its outlines may stray by a cell, so the box is taken as up to two cells larger or
// smaller where that can only weaken what is asked. The search measures its way between the middles of edges and may
// pick a way round that is a little longer than the shortest.
TEST_F(NavigationTest, PathsAreNoDearerThanNeededAndGoRoundAreasWhereThatCostsLess) {
  constexpr float kStray = 2 * 0.1875f;
  const auto withSlack = [](float cost) { return cost * 1.15f + 0.1f; };
  Random random(11);
  const auto patch = Make("NavArea: {}");
  const auto area = patch->GetComponent<NavArea>();
  int rounds = 0, crossings = 0;
  for (int count = 0; count < 120; ++count) {
    const Footprint box{Vector3(random.Range(7.0f, 14.0f), 0, random.Range(-3.0f, 3.0f)), random.Range(0.5f, 2.0f),
                        random.Range(0.5f, 2.0f), random.Range(0.0f, 90.0f)};
    const float cost = std::array{2.0f, 10.0f, 50.0f}[count % 3];
    patch->SetPositionAndRotation(box.center, Quaternion::Euler(0, box.turn, 0));
    area->SetSize(Vector3(2 * box.halfX, 2, 2 * box.halfZ));
    area->SetCost(cost);
    const auto outside = [&] {
      for (;;) {
        const Vector3 point(random.Range(2.5f, 18.5f), 0, random.Range(-8.5f, 8.5f));
        if (box.LengthIn(point, point + Vector3(0.001f, 0, 0), 2 * kStray) == 0) return point;
      }
    };
    for (int walk = 0; walk < 6; ++walk) {
      const Vector3 from = outside();
      // Every other way aims past one of the box's corners, closely.
      Vector3 to = outside();
      if (walk % 2) {
        const Vector3 corner =
            box.center +
            Matrix4::Rotate(Quaternion::Euler(0, box.turn, 0)).MultiplyPoint(Vector3(box.halfX, 0, -box.halfZ) * 1.05f);
        to = from + (corner - from) * 2.5f;
        if (to.x < 2.5f || to.x > 18.5f || std::abs(to.z) > 8.5f ||
            box.LengthIn(to, to + Vector3(0.001f, 0, 0), 2 * kStray) > 0) {
          to = outside();
        }
      }
      const NavPath path = Navigation::FindPath(from, to);
      ASSERT_TRUE(path.IsComplete());
      std::ostringstream described;
      described << "box " << box.center.x << " " << box.center.z << " " << 2 * box.halfX << "x" << 2 * box.halfZ
                << " turned " << box.turn << ", cost " << cost << ", from " << from.x << " " << from.z << " to " << to.x
                << " " << to.z;
      const std::string where = described.str();
      const Vector3 line[] = {from, to};
      const float round = box.WayRound(from, to, kStray), across = box.CostOf(line, cost, kStray / 2);
      EXPECT_LE(box.CostOf(path.corners, cost, -kStray), withSlack(std::min(round, across))) << where;
      if (withSlack(round) < box.CostOf(line, cost, -kStray)) {
        ++rounds;
        for (size_t at = 1; at < path.corners.size(); ++at) {
          EXPECT_EQ(box.LengthIn(path.corners[at - 1], path.corners[at], -kStray), 0) << where;
        }
      } else if (round > across) {
        ++crossings;
      }
      // A way to a point inside goes in as over plain ground, which is straight here.
      const Vector3 inside = box.center + (to - box.center) * 0.01f;
      EXPECT_NEAR(Navigation::FindPath(from, inside).Length(), Vector3::Distance(from, inside), 0.02f) << where;
      // And a way from inside comes out as it would over plain ground, rather than by the nearest edge and round.
      EXPECT_NEAR(Navigation::FindPath(inside, from).Length(), Vector3::Distance(from, inside), 0.02f) << where;
    }
  }
  // Both kinds of way were tried.
  EXPECT_GT(rounds, 30);
  EXPECT_GT(crossings, 8);
}

TEST_F(NavigationTest, AnAgentGoesRoundANewObstacleOverANewLinkAndThroughARebuild) {
  const auto agent = Agent({-18, 0, 5});
  agent->baseOffset = 0.25f;
  ASSERT_TRUE(agent->SetDestination({15, 0, -5}));
  EXPECT_EQ(agent->GetPathStatus(), PathStatus::Partial);
  Bridge();
  EXPECT_EQ(agent->GetPathStatus(), PathStatus::Complete);
  RunFrames(10);
  Make("position: [-10, 0, 5], NavObstacle: [2, 2, 4]");
  bool crossed = false;
  for (int frame = 0; frame < 900 && agent->RemainingDistance() > 0; ++frame) {
    const Vector3 before = agent->Object()->Position();
    if (frame % 25 == 0) {
      Destroy(lawns->GetComponent<NavSurface>());
      lawns->Child(frame % 2)->Translate({0, 0, 0.01f});
      const auto surface = lawns->AddComponent<NavSurface>();
      surface->Build();
    }
    RunFrames();
    crossed |= agent->IsOnLink();
    ASSERT_LT(Gap(agent, before), 0.17f);
    ASSERT_FALSE(Bounds({-10, 0, 5}, {2.2f, 2, 4.2f}).Contains(agent->Object()->Position()));
  }
  EXPECT_TRUE(crossed);
  EXPECT_EQ(agent->RemainingDistance(), 0);
  EXPECT_LT(Gap(agent, {15, 0.25f, -5}), 0.002f);
  EXPECT_GT(agent->Object()->Forward().x, 0.7f);
  RunFrames();
  EXPECT_EQ(agent->Velocity(), Vector3());
}

TEST_F(NavigationTest, AnAgentWaitsAtALinkUntilTheGameHasTakenItOver) {
  const auto bridge = Bridge();
  const auto agent = Agent({5, 0, 0});
  agent->autoCrossLinks = false;
  agent->SetDestination({-5, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return agent->IsOnLink(); }));
  EXPECT_LT(Vector3::Distance(agent->CurrentLink().end, {-2, 0, 5}), 0.01f);
  agent->Object()->SetPosition({0, 0, 5});
  DestroyNow(bridge);
  RunSeconds(1);
  EXPECT_EQ(Gap(agent, {0, 0, 5}), 0);
  EXPECT_GT(agent->RemainingDistance(), 7);
  agent->CompleteLink();
  ASSERT_TRUE(Arrives(agent));
  EXPECT_LT(Gap(agent, {-5, 0, 0}), 0.002f);
  EXPECT_EQ(Navigation::FindPath({-5, 0, 0}, {5, 0, 0}).status, PathStatus::Partial);
}

// A door's link begins a little off the walkable ground, where the east lawn's edge is worn back by the agent's
// radius, and the agent is sent through while standing just where it begins: on the tile beside the one that the link
// starts from, as a pet stopped in a doorway where the room's floor meets the yard (the tiles meet along z = 0), or on
// that tile itself. From there the straight path begins past the link; the agent must take it all the same, and not
// stand or step to and fro before it.
TEST_F(NavigationTest, AnAgentSentThroughFromJustWhereALinkBeginsTakesIt) {
  const std::pair<Vector3, Vector3> cases[] = {{{1.3f, 0, 0}, {1.3f, 0, -1e-3f}}, {{1.3f, 0, 3}, {1.3f, 0, 3}}};
  for (const auto& [start, at] : cases) {
    const Vector3 to(-5, 0, start.z);
    const auto door = Make("NavLink: {startPoint: [" + std::to_string(start.x) + ", 0, " + std::to_string(start.z) +
                           "], endPoint: [-2, 0, " + std::to_string(start.z) + "]}");
    const auto agent = Agent(at);
    ASSERT_TRUE(agent->SetDestination(to));
    bool crossed = false;
    EXPECT_TRUE(RunUntil(
        [&] {
          crossed |= agent->IsOnLink();
          return agent->RemainingDistance() == 0;
        },
        4))
        << "from " << at.z;
    EXPECT_TRUE(crossed) << "from " << at.z;
    EXPECT_LT(Gap(agent, to), 0.002f) << "from " << at.z;
    DestroyNow(agent->Object());
    DestroyNow(door);
  }
}

TEST_F(NavigationTest, AnAgentIsHarmlessOffTheMeshAndCarriesOnWhenItIsBack) {
  const auto agent = Agent({50, 7, 0});
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  agent->CompleteLink();
  RunFrames(2);
  EXPECT_EQ(Gap(agent, {50, 7, 0}), 0);

  agent->Object()->SetPosition({5, 0, 0});
  EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
  EXPECT_EQ(agent->RemainingDistance(), 0);
  agent->stoppingDistance = 2;
  agent->SetDestination({15, 0, 0});
  lawns->SetActive(false);
  RunFrames(5);
  EXPECT_FALSE(agent->IsOnMesh());
  lawns->SetActive(true);
  RunSeconds(3);
  EXPECT_LE(agent->RemainingDistance(), 2);
  EXPECT_LT(Gap(agent, {13, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, AgentsDodgeAndPushOnlyWithAvoidance) {
  for (const AvoidanceQuality quality : {AvoidanceQuality::None, AvoidanceQuality::High}) {
    const auto a = Agent({3, 0, 0}), b = Agent({17, 0, 0});
    a->avoidance = b->avoidance = quality;
    a->speed = b->speed = 3;
    a->SetDestination({17, 0, 0});
    b->SetDestination({3, 0, 0});
    float closest = Math::kInfinity;
    ASSERT_TRUE(RunUntil([&] {
      closest = std::min(closest, Gap(a, b->Object()->Position()));
      return !a->HasPath() && !b->HasPath();
    }));
    EXPECT_EQ(closest > 0.6f, quality == AvoidanceQuality::High) << closest;

    a->avoidancePriority = 1;
    a->SetDestination({3, 0, 0.1f});
    ASSERT_TRUE(Arrives(a));
    RunSeconds(1);
    EXPECT_EQ(Gap(b, b->Destination()) > 0.5f, quality == AvoidanceQuality::High);
    DestroyNow(a->Object());
    DestroyNow(b->Object());
  }
}

// An obstacle that stands just beyond the border of a tile carves a hole whose rim runs along that border, and an agent
// there, as one that walked as near the obstacle as it could, has its way on run along the rim. It walks off all the
// same, rather than stand there for good.
TEST_F(NavigationTest, AnAgentOnTheRimOfAnObstaclesGroundWalksOff) {
  Make("NavSurface: Marked, NavModifier: {}, /Ground: {position: [33, -0.5, 21.5], BoxCollider: [60, 1, 35]}")
      ->GetComponent<NavSurface>()
      ->Build();
  Make("position: [43.3, 0, 19], NavObstacle: {size: [1.2, 2, 1.2], center: [0, 1, 0], carving: true}");
  const auto agent = Agent({43.5f, 0, 18});
  RunFrames();
  ASSERT_TRUE(agent->SetDestination({40, 0, 19}));
  // Nor does it step into the obstacle's ground on its way off.
  float nearest = Math::kInfinity;
  EXPECT_TRUE(RunUntil([&] {
    const Vector3 at = agent->Object()->Position();
    nearest = std::min(nearest, std::max(std::abs(at.x - 43.3f), std::abs(at.z - 19)));
    return agent->RemainingDistance() == 0;
  }));
  EXPECT_LT(Gap(agent, {40, 0, 19}), 0.002f);
  EXPECT_GE(nearest, 0.6f + Navigation::kAgentRadius - 0.02f);
}

TEST_F(NavigationTest, EveryWalkThroughAClutteredPlaceArrives) {
  Random random(7);
  const auto anywhere = [&] { return Vector3(random.Range(-19.0f, 19.0f), 0, random.Range(-9.0f, 9.0f)); };
  Bridge();
  for (int count = 0; count < 40; ++count) {
    Make("NavObstacle: [2, 1, 0.6]")->SetPositionAndRotation(anywhere(), Quaternion::Euler(0, count * 25.0f, 0));
  }
  std::vector<Ref<NavAgent>> agents;
  for (int count = 0; count < 8; ++count) agents.push_back(Agent(anywhere()));
  for (int round = 0; round < 12; ++round) {
    std::vector<Vector3> ends;
    for (const Ref<NavAgent>& agent : agents) {
      const Vector3 goal = anywhere();
      agent->avoidance = round % 2 ? AvoidanceQuality::Medium : AvoidanceQuality::None;
      ends.push_back(Navigation::FindPath(agent->Object()->Position(), goal).corners.back());
      ASSERT_TRUE(agent->SetDestination(goal));
    }
    for (size_t index = 0; index < agents.size(); ++index) {
      ASSERT_TRUE(Arrives(agents[index])) << "round " << round << ", agent " << index;
      if (round % 2 == 0) EXPECT_LT(Gap(agents[index], ends[index]), 0.002f) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace pelluna
