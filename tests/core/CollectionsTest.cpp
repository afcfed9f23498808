/*
 * Pins down the behaviour of List, Map and OrderedMap where it differs from the standard
 * containers. List and Map are handles: copies share one storage, Clone makes a separate one, and
 * a handle without storage reads as empty yet is not equal to an empty one. OrderedMap is copied
 * by value and keeps insertion order. Several tests change a container during a loop, a sort or
 * the destruction of an item, which must stay well defined.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/diagnostics/Error.h"
#include "core/text/String.h"

namespace pelluna {
namespace {

TEST(List, NoneReadsAsEmptyButDiffersFromEmpty) {
  List<int> list;
  // Neither clearing nor sorting creates storage; Add is the first call here that does.
  list.Clear();
  list.Sort();
  EXPECT_FALSE(list.Remove(1));
  EXPECT_EQ(list.RemoveAll([](int) { return true; }), 0);
  EXPECT_TRUE(list == nullptr);
  EXPECT_TRUE(list.Clone().IsNone());
  EXPECT_EQ(list.begin(), list.end());
  EXPECT_NE(list, List<int>::Create());
  list.Add(4);
  EXPECT_EQ(list, List<int>{4});
}

TEST(List, CopiesShareAndClonesDoNot) {
  List<bool> list = {true};
  List<bool> copy = list;
  const List<bool> clone = list.Clone();
  copy[0] = false;
  // Index 1 equals the count, so this appends, and list sees {false, true} through the shared
  // storage.
  copy.Insert(1, true);
  EXPECT_EQ(list, (List<bool>{false, true}));
  copy.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(clone, List<bool>{true});
}

TEST(List, CountsChangesMadeThroughAnyCopyButNotReads) {
  List<int> list = {3, 1, 2};
  const List<int> copy = list;
  uint64_t seen = list.Changes();
  // Reads the counter through the copy and remembers it, so each call tells whether anything
  // changed since the one before.
  const auto changed = [&] {
    const bool moved = copy.Changes() != seen;
    seen = copy.Changes();
    return moved;
  };
  // The list goes from {3, 1, 2} to {3, 1, 2, 4}, {1, 2, 4}, {1, 2} and then empty. The sort meets
  // items already in order and still counts as a change.
  for (const auto& change : std::initializer_list<void (*)(List<int>&)>{
           [](List<int>& l) { l.Add(4); }, [](List<int>& l) { l.RemoveAt(0); }, [](List<int>& l) { l.Sort(); },
           [](List<int>& l) { l.RemoveAll([](int item) { return item > 3; }); }, [](List<int>& l) { l.Clear(); }}) {
    change(list);
    EXPECT_TRUE(changed());
  }
  list.Add(5);
  changed();
  // 5 found, a count of 1 and index 0 add up to 6.
  EXPECT_EQ(list.Find([](int item) { return item == 5; }) + list.Count() + list.IndexOf(5), 6);
  for (const int item : list) EXPECT_EQ(item, 5);
  EXPECT_FALSE(changed());
}

TEST(List, ChecksEveryIndex) {
  List<int> list = {1, 2};
  EXPECT_THROW(list[2], OutOfRangeError);
  EXPECT_THROW(list[-1], OutOfRangeError);
  EXPECT_THROW(list.Insert(3, 0), OutOfRangeError);
  EXPECT_THROW(list.RemoveAt(2), OutOfRangeError);
  // 1 + INT32_MAX overflows an int, so the check must not simply add start and count.
  EXPECT_THROW(list.RemoveRange(1, INT32_MAX), OutOfRangeError);
  EXPECT_THROW(List<int>().Last(), OutOfRangeError);
}

TEST(List, ALoopMayChangeTheListAndKeepUsingItsItem) {
  const std::string a(40, 'a'), b(40, 'b');
  List<String> list = {a, b};
  std::string seen;
  for (const String& item : list) {
    // In the first round the storage becomes {b}, then {b, b}, and then the list lets go of it.
    // The item must still read as a, and the loop must still go on to b.
    list.Remove(item);
    list.AddRange(list);
    list = nullptr;
    seen += item;
  }
  EXPECT_EQ(seen, a + b);
}

TEST(List, AnItemsDestructorMayUseTheList) {
  List<std::shared_ptr<int>> list;
  const auto addMeddler = [&] {
    // A shared_ptr made from null with a deleter still calls it, so dropping the item resizes the
    // list in the middle of its own removal.
    list.Add(std::shared_ptr<int>(nullptr, [&](int*) { list.Resize(list.Count() + 50); }));
  };
  addMeddler();
  list.RemoveAt(0);
  addMeddler();
  list.Clear();
  // Clear has to empty the list before it destroys the items: the deleter then sees a count of 0
  // and resizes to 50. The items it adds are null and have no deleter.
  EXPECT_EQ(list.Count(), 50);
}

TEST(List, SortIsStableAndSurvivesAnyComparison) {
  List<int> list = {31, 12, 33, 14, 25, 11};
  // 12, 14 and 11 share the key 1 and keep their order.
  list.SortBy([](int value) { return value / 10; });
  EXPECT_EQ(list, (List<int>{12, 14, 11, 25, 31, 33}));
  list.Sort([](int a, int b) { return b - a; });
  EXPECT_EQ(list, (List<int>{33, 31, 25, 14, 12, 11}));

  List<int> many;
  for (int i = 0; i < 100; ++i) many.Add(i);
  const List<int> original = many.Clone();
  // This comparison contradicts itself, which would be undefined behaviour for std::sort. The
  // order may be anything, but no item may be lost, as the next sort shows.
  many.Sort([](int, int) { return true; });
  many.Sort();
  EXPECT_EQ(many, original);
}

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
  OrderedMap<String, int> map = {{"z", 1}, {"a", 2}, {"m", 3}};
  const auto copy = map;
  // Setting an existing key keeps its place, while a removed key that is added again goes to the
  // end.
  map.Set("z", 9);
  map.Remove("a");
  map["a"] = map["m"];
  EXPECT_EQ(map.Keys(), (List<String>{"z", "m", "a"}));
  EXPECT_EQ(map.Values(), (List<int>{9, 3, 3}));
  EXPECT_EQ(copy.Values(), (List<int>{1, 2, 3}));
  EXPECT_THROW(map.Add("z", 0), ArgumentError);
  EXPECT_THROW(map.At("q"), OutOfRangeError);

  int sum = 0;
  for (auto& [key, value] : map) {
    // Removing the current entry must neither skip the next one nor spoil value: 9 + 3 + 3 = 15.
    map.Remove(key);
    sum += value;
  }
  EXPECT_EQ(sum, 15);
  EXPECT_TRUE(map.IsEmpty());
}

TEST(Map, IsSharedAndNullable) {
  // Node holds containers of itself, so both must accept a type that is still incomplete.
  struct Node {
    Map<int, Node> children;
    List<Node> others;
  };
  Node root;
  EXPECT_EQ(root.children.Find(1), nullptr);
  EXPECT_FALSE(root.children.Remove(1));
  EXPECT_TRUE(root.children.IsNone());
  // Looking up and removing left the map without storage; the index operator creates it. The copy
  // below is made after that and so shares it.
  root.children[1].others.Add({});
  Node copy = root;
  copy.children.Add(2, {});
  EXPECT_EQ(root.children.Keys(), (List<int>{1, 2}));
  EXPECT_NE((Map<int, int>()), (Map<int, int>::Create()));
}

}  // namespace
}  // namespace pelluna
