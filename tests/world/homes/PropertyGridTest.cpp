/*
 * Checks the grid of cells that a home is built on, when a yard can grow, how homes are ordered
 * along a street, and how settings report changes. Plan turns a grid into text, so that one
 * comparison covers the whole lot.
 */
#include "world/homes/property/PropertyGrid.h"

#include <gtest/gtest.h>

#include "protocol/model/homes/PlxPlayerMaze.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeSettings.h"

namespace pelluna {
namespace {

/// One digit a cell, a row a word, from the street to the back.
std::string Plan(const PropertyGrid& grid) {
  std::string plan;
  for (const Cell cell : Cell::All()) {
    // Stopping at the first cell past the last row relies on Cell::All going row by row.
    if (cell.row > grid.LastRow()) break;
    plan += (cell.column == 0 && cell.row > 0 ? " " : "") + std::to_string(static_cast<int>(grid.State(cell)));
  }
  return plan;
}

PropertyGrid GridFor(int pets, const std::vector<Cell>& rooms = {}, bool isOwner = true) {
  PropertyGrid grid;
  grid.Resize(pets);
  grid.BuildRoomIndex(rooms, isOwner);
  return grid;
}

TEST(PropertyGrid, OffersTheOwnerTheCellsBesideTheHouse) {
  EXPECT_EQ(Plan(GridFor(1)), "0111100 0123100 0122100 0111100");
  // Digit 4 is a bought room and 3 a cell on offer. Cell {1, 3} is offered to the owner of an
  // empty lot, while a visitor's grid has a 2 there.
  EXPECT_EQ(Plan(GridFor(1, {}, false)), "0111100 0121100 0122100 0111100");
  PropertyGrid grid = GridFor(3, {{1, 3}});
  EXPECT_EQ(Plan(grid), "1111111 1234321 1223221 1111111");
  grid.SetState({1, 4}, TileState::Purchased);
  // The update moves the offers along: with {1, 4} bought, {1, 5} and {2, 4} turn from 2 to 3.
  grid.UpdateRoomIndex();
  EXPECT_EQ(Plan(grid), "1111111 1234431 1223321 1111111");
}

TEST(PropertyGrid, IgnoresRoomsThatCannotExist) {
  EXPECT_EQ(Plan(GridFor(1, {Cell::OfRoomOrdinal(255), Cell::OfRoomOrdinal(49), {0, 3}, {2, 6}})), Plan(GridFor(1)));
}

TEST(PropertyGrid, FramesAndOrdersItsRooms) {
  // 27.75 is 3 times 9.25 and 18.5 is 2 times, the middle of the block of columns 1 to 4 and rows
  // 0 to 3 that Plan shows for one pet.
  EXPECT_EQ(GridFor(1).MapCameraLocation(), Vector3(27.75f, 80, 18.5f));
  EXPECT_EQ(GridFor(5).LotSize(), Vector3(55.5f, 0, 46.25f));
  EXPECT_EQ(GridFor(6).TileDepth({2, 3}, RoomView::SouthWest), 17);
}

TEST(HomeController, KnowsHowManyPetsAYardNeedsToGrow) {
  struct Case {
    int pets, acquired, required, rooms;
  };
  for (const Case c : {Case{0, 0, 3, 4},
                       {1, 0, 2, 4},
                       {2, 0, 3, 6},
                       {3, 0, 4, 10},
                       {5, 0, 6, 15},
                       {10, 0, 11, 20},
                       {11, 0, 0, 25},
                       {12, 1, 13, 6},
                       {4, 1, 13, 4}}) {
    // The rooms of a case fill its yard, so one fewer leaves room to grow. With 3 pets, 10 rooms
    // are full and a 4th pet is needed.
    const auto needs = HomeController::NeedsOf(c.pets, c.acquired, c.rooms);
    EXPECT_EQ(needs.requiredAvatars, c.required) << c.pets;
    EXPECT_FALSE(needs.roomToGrow) << c.pets;
    EXPECT_EQ(needs.cannotGrow, c.rooms == 25) << c.pets;
    EXPECT_TRUE(HomeController::NeedsOf(c.pets, c.acquired, c.rooms - 1).roomToGrow) << c.pets;
  }
}

TEST(HomeController, PutsTheOldestPropertyInTheMiddleOfTheStreet) {
  const auto properties = List<int>{30, 10, 20}.Select([](int age) {
    const auto property = New<PlxPlayerMaze>();
    property->createDate = DateTime() + TimeSpan::FromSeconds(age);
    return property;
  });
  // The clone shares the properties, so their ordinals can be read in the list's first order. The
  // oldest, with age 10, gets acquisition ordinal 0 and street ordinal 1, the middle of three.
  HomeController::AssignOrdinals(properties.Clone());
  EXPECT_EQ(properties.Select([](const auto& each) { return each->aquisitionOrdinal; }), (List<int>{2, 0, 1}));
  EXPECT_EQ(properties.Select([](const auto& each) { return each->streetOrdinal; }), (List<int>{0, 1, 2}));
}

TEST(HomeSettings, OnlyTheCameraModeKeepsQuietAboutAnUnchangedValue) {
  const auto camera = New<CameraModeEvent>();
  const auto rooms = New<RoomDisplayCountEvent>();
  int raised = 0;
  camera->Add(camera, [&](float) { ++raised; });
  rooms->Add(rooms, [&](float) { raised += 10; });
  camera->SetCurrentValue(0);
  rooms->SetCurrentValue(2);
  // A report from the camera mode would have made this 11.
  EXPECT_EQ(raised, 10);
  New<AdvancedEditingEvent>()->SetCurrentValue(0.7f);
  EXPECT_FALSE(AdvancedEditingEvent::IsOn());
}

}  // namespace
}  // namespace pelluna
