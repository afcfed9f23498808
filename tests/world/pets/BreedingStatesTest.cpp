/*
 * Checks DecideBreedingStep, which maps a state, an input and a role to the next state and, for an
 * owner, to the pet that has to be shared with the party. The first test walks a table of the
 * expected moves for all three roles. The second covers what lies outside the table: an input with
 * no move from the current state closes the screen, and Restart leads to Enabled from any state.
 * The function is called with its whole input each time, so no test depends on an earlier step.
 */
#include <gtest/gtest.h>

#include "world/pets/breeding/BreedingStates.h"

namespace pelluna {
namespace {

using State = BreedingState;
using Input = BreedingInput;
using Role = BreedingRole;

// One move and the step expected for each role. A step holds the next state, then the name of the
// attribute to share, if there is one; the `false` after the name goes with removing a parent, as
// in taking "parent1" away.
struct Row {
  State current;
  Input input;
  BreedingStep solo, owner, spectator;
};

// OnClose is also the upper bound of the loop over states below, so a state placed after it in the
// enum would not be tried there.
constexpr State kClose = State::OnClose;

// Every state that an input leads somewhere from, for each of the three who may look at the screen.
const Row kRows[] = {
    {State::NotReady, Input::OnEnable, {State::Enabled}, {State::Enabled}, {State::Enabled}},
    {State::NotReady,
     Input::AddFirstParent,
     {State::FirstParentSelected},
     {State::FirstParentSelected, "parent1"},
     {State::FirstParentSelected}},
    {State::Enabled,
     Input::AddFirstParent,
     {State::FirstParentSelected},
     {State::FirstParentSelected, "parent1"},
     {State::FirstParentSelected}},
    {State::Enabled,
     Input::AddSecondParent,
     {State::SecondParentSelected},
     {State::SecondParentSelected},
     {State::SecondParentSelected}},
    {State::FirstParentSelected,
     Input::AddSecondParent,
     {State::BothParentsSelected},
     {State::BothParentsSelected, "parent2"},
     {State::BothParentsSelected}},
    {State::FirstParentSelected,
     Input::RemoveFirstParent,
     {State::Enabled},
     {State::Enabled, "parent1", false},
     {State::Enabled}},
    {State::SecondParentSelected,
     Input::AddFirstParent,
     {State::BothParentsSelected},
     {State::BothParentsSelected, "parent1"},
     {State::BothParentsSelected}},
    {State::SecondParentSelected,
     Input::RemoveSecondParent,
     {State::Enabled},
     {State::Enabled, "parent2", false},
     {State::Enabled}},
    {State::BothParentsSelected,
     Input::RemoveFirstParent,
     {State::SecondParentSelected},
     {State::SecondParentSelected, "parent1", false},
     {State::SecondParentSelected}},
    {State::BothParentsSelected,
     Input::RemoveSecondParent,
     {State::FirstParentSelected},
     {State::FirstParentSelected, "parent2", false},
     {State::FirstParentSelected}},
    {State::BothParentsSelected,
     Input::StartBreeding,
     {State::BreedingInProgress},
     {State::BreedingInProgress},
     {kClose}},
    {State::BothParentsSelected, Input::EndBreeding, {kClose}, {kClose}, {State::BreedingDone}},
    {State::BreedingInProgress, Input::EndBreeding, {State::BreedingDone}, {State::BreedingDone, "baby"}, {kClose}},
    {State::BreedingDone, Input::StartRevealing, {State::Revealing}, {State::Revealing}, {State::Revealing}},
    {State::Revealing, Input::EndRevealing, {State::DisplayResult}, {State::DisplayResult}, {State::DisplayResult}},
    {State::DisplayResult, Input::StartNaming, {State::NamingBaby}, {State::NamingBaby}, {kClose}},
    {State::DisplayResult, Input::Closing, {kClose}, {kClose}, {kClose}},
    {State::NamingBaby, Input::BabyNamed, {State::BabyNamed}, {State::BabyNamed}, {kClose}},
    {State::BabyNamed, Input::Closing, {kClose}, {kClose}, {kClose}},
};

TEST(BreedingStatesTest, EachRoleTakesTheStepsOfTheTableAndOnlyTheOwnerSharesItsPets) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(EnumName(row.current)) + " + " + std::string(EnumName(row.input)));
    EXPECT_EQ(DecideBreedingStep(row.current, row.input, Role::Solo), row.solo);
    EXPECT_EQ(DecideBreedingStep(row.current, row.input, Role::Owner), row.owner);
    // A spectator does not start breeding: StartBreeding closes its screen, and EndBreeding takes
    // it from BothParentsSelected straight to BreedingDone. For the other two roles that same
    // EndBreeding closes, because they must pass through BreedingInProgress first.
    EXPECT_EQ(DecideBreedingStep(row.current, row.input, Role::Spectator), row.spectator);
  }
}

TEST(BreedingStatesTest, AnUnexpectedInputClosesAndOnlyRestartLeadsBackFromThere) {
  for (const Role role : {Role::Solo, Role::Owner, Role::Spectator}) {
    // The loop reaches every input only while Restart is the last one in the enum.
    for (int input = 0; input <= static_cast<int>(Input::Restart); ++input) {
      const BreedingStep step = DecideBreedingStep(kClose, static_cast<Input>(input), role);
      EXPECT_EQ(step.next, input == static_cast<int>(Input::Restart) ? State::Enabled : kClose);
      // Closing and restarting share nothing, even for the owner.
      EXPECT_TRUE(step.syncAttribute.IsEmpty());
    }
    // Every state restarts, those that only name layouts too.
    for (int state = 0; state <= static_cast<int>(kClose); ++state)
      EXPECT_EQ(DecideBreedingStep(static_cast<State>(state), Input::Restart, role).next, State::Enabled);
  }
  // A guest who hears of the baby before both parents, or of a second parent that was never placed, is closed.
  EXPECT_EQ(DecideBreedingStep(State::FirstParentSelected, Input::EndBreeding, Role::Spectator).next, kClose);
  // The order of steps matters as well: a named baby cannot be named again, and OnEnable is
  // accepted from NotReady but not once the state is Enabled.
  EXPECT_EQ(DecideBreedingStep(State::BabyNamed, Input::StartNaming, Role::Solo).next, kClose);
  EXPECT_EQ(DecideBreedingStep(State::Enabled, Input::OnEnable, Role::Solo).next, kClose);
}

}  // namespace
}  // namespace pelluna
