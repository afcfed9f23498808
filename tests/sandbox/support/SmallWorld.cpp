/*
 * Builds the settings of a test sandbox and looks up what players have, turning the names that
 * tests use into ids first.
 */
#include "tests/sandbox/support/SmallWorld.h"

#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {

Settings SmallWorld(const std::string& dataFolder) {
  return {.worldFolders = {"sandbox/world/reference", "tests/sandbox/world"},
          .dataFolder = dataFolder,
          .demoPassword = kTestPassword,
          .passwordIterations = 1};
}

PlxOID IdOf(Sandbox& sandbox, std::string_view section, std::string_view name) {
  // The section is dereferenced at once, so it must be one that Named knows.
  return sandbox.GetCatalogue().IdOf(*SectionBase::Named(section), name);
}

int Owned(Sandbox& sandbox, std::string_view userName, std::string_view item) {
  return sandbox.Saved().Of<Inventory>(FindPlayer(sandbox, userName)).Quantity(IdOf(sandbox, "items", item));
}

int Coins(Sandbox& sandbox, std::string_view userName) {
  // Coins are a stat here, so this reads a level and not the inventory.
  return StatLevel(sandbox, FindPlayer(sandbox, userName), IdOf(sandbox, "stats", "Coins"));
}

}  // namespace pelluna::sandbox
