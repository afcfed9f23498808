/*
 * Checks which pairs of parts a filter lets touch, by layer and by collider. Ignoring is symmetric
 * in both, so the tests set a pair in one order and ask in the other. Allow brings both rules
 * together: a part pair fails on an ignored layer pair or an ignored collider pair.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"
#include "engine/scene/CollisionFilter.h"

namespace pelluna {
namespace {

struct Collidable : Counted {
  using Counted::MarkDestroyed;
};

struct Part {
  int layer = 0;
  const Collidable* collider = nullptr;
};

TEST(CollisionFilterTest, LayersIgnoreEachOtherBothWaysAndAreChecked) {
  CollisionFilter filter;
  filter.IgnoreLayers(3, 7, true);
  filter.IgnoreLayers(7, 3, true);  // once is enough; again changes nothing
  EXPECT_TRUE(filter.AreLayersIgnored(7, 3));
  EXPECT_FALSE(filter.AreLayersIgnored(3, 3));
  EXPECT_FALSE(filter.Allow(Part{7}, Part{3}));
  EXPECT_TRUE(filter.Allow(Part{7}, Part{7}));

  filter.IgnoreLayers(5, 5, true);
  EXPECT_FALSE(filter.Allow(Part{5}, Part{5}));
  filter.IgnoreLayers(3, 7, false);
  EXPECT_TRUE(filter.Allow(Part{3}, Part{7}));

  // One pair has its bad layer first and the other second, so both arguments are checked; kCount
  // itself is already out of range.
  for (const auto& [a, b] : {std::pair{-1, 0}, {0, Layer::kCount}}) {
    EXPECT_THROW(filter.AreLayersIgnored(a, b), OutOfRangeError);
    EXPECT_THROW(filter.IgnoreLayers(a, b, true), OutOfRangeError);
  }
}

TEST(CollisionFilterTest, APairIsIgnoredInEitherOrderUntilOneOfItEnds) {
  const Ref<Collidable> a = New<Collidable>(), b = New<Collidable>(), c = New<Collidable>();
  CollisionFilter filter;
  filter.IgnorePair(a, b, true);
  EXPECT_TRUE(filter.IsPairIgnored(b.Get(), a.Get()));
  EXPECT_FALSE(filter.IsPairIgnored(a.Get(), c.Get()));
  EXPECT_FALSE(filter.Allow(Part{0, a.Get()}, Part{0, b.Get()}));
  filter.IgnorePair(b, a, false);
  EXPECT_TRUE(filter.Allow(Part{0, a.Get()}, Part{0, b.Get()}));

  // A destroyed collider's address may come back as another one, which must not inherit the pair.
  filter.IgnorePair(a, c, true);
  // The Ref still holds c, so its address stays the same and the pair must lapse through the
  // destruction alone.
  c->MarkDestroyed();
  EXPECT_FALSE(filter.IsPairIgnored(a.Get(), c.Get()));
}

}  // namespace
}  // namespace pelluna
