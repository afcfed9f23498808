/*
 * Keeps the bounds of placed fixtures in two Bullet trees, one for solids and one for triggers,
 * next to a map by id. Place and Remove choose the tree by the fixture's trigger flag, and its
 * leaf tells whether it is in one. Searches compare bounds alone, so their results are candidates
 * that still need an exact test.
 */
#include "engine/physics/internal/FixtureIndex.h"

#include "engine/physics/internal/Convert.h"

namespace pelluna::physics {
namespace {

/// A fixture that moves gets this much room, so that the tree need not change with every step.
constexpr float kSlack = 0.2f;

struct Collector : btDbvt::ICollide {
  explicit Collector(std::vector<Fixture*>& found) : found(found) {}
  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }

  std::vector<Fixture*>& found;
};

}  // namespace

btDbvtVolume VolumeOf(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  return btDbvtVolume::FromMM(min, max);
}

void FixtureIndex::Place(Fixture& fixture) {
  btDbvt& tree = fixture.trigger ? triggers : solids;
  btDbvtVolume volume = VolumeOf(*fixture.shape->Get(), fixture.Pose());
  if (fixture.leaf) {
    // The leaf changes only when the new bounds leave the old ones, and then gets kSlack on top.
    // It may therefore be larger than its fixture.
    tree.update(fixture.leaf, volume, kSlack);
  } else {
    // The tree and the map keep this address, so the fixture must stay where it is in memory while
    // it is placed.
    fixture.leaf = tree.insert(volume, &fixture);
    byId[fixture.id] = &fixture;
  }
}

void FixtureIndex::Remove(Fixture& fixture) {
  // A fixture that was never placed, or is already out, is left alone.
  if (!fixture.leaf) return;
  (fixture.trigger ? triggers : solids).remove(std::exchange(fixture.leaf, nullptr));
  byId.erase(fixture.id);
}

Fixture* FixtureIndex::Find(uint64_t id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second;
}

void FixtureIndex::TriggersIn(const btDbvtVolume& volume, std::vector<Fixture*>& found) const {
  Collector collector(found);
  triggers.collideTV(triggers.m_root, volume, collector);
}

void FixtureIndex::AllIn(const btDbvtVolume& volume, std::vector<Fixture*>& found) const {
  Collector collector(found);
  for (const btDbvt* tree : {&solids, &triggers}) tree->collideTV(tree->m_root, volume, collector);
}

void FixtureIndex::AllAlong(const btVector3& from, const btVector3& to, std::vector<Fixture*>& found) const {
  Collector collector(found);
  for (const btDbvt* tree : {&solids, &triggers}) btDbvt::rayTest(tree->m_root, from, to, collector);
}

Bounds FixtureIndex::Extent() const {
  Bounds extent;
  for (const btDbvtNode* root : {solids.m_root, triggers.m_root}) {
    // A root's volume encloses the leaves of its tree; an empty tree has no root.
    if (root) extent.Encapsulate(Bounds::FromMinMax(FromBullet(root->volume.Mins()), FromBullet(root->volume.Maxs())));
  }
  return extent;
}

}  // namespace pelluna::physics
