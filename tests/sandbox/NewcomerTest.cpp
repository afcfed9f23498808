// Each new family's first pet has a name of its own, as its world has.

#include <gtest/gtest.h>

#include "sandbox/Sandbox.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Starters.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

String NewFamilysPet(Sandbox& sandbox, const char* userName) {
  String name;
  sandbox.Transact([&] {
    const PlxOID player = CreateAccount(sandbox, userName, "secret");
    EquipNewcomer(sandbox, player);
    name = sandbox.Saved().Of<Pets>(player).pets.First()->name;
  });
  return name;
}

TEST(NewcomerTest, EachNewFamilysPetTakesTheNextNameThatNoPetHas) {
  Sandbox sandbox(SmallWorld());
  // Cy's pet is Pip already.
  EXPECT_EQ(NewFamilysPet(sandbox, "first"), "Tansy");
  // Past the list the names come round again, numbered.
  EXPECT_EQ(NewFamilysPet(sandbox, "second"), "Pip 2");
  EXPECT_EQ(NewFamilysPet(sandbox, "third"), "Tansy 2");
}

}  // namespace
}  // namespace pelluna::sandbox
