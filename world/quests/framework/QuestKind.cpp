/*
 * Keeps the factories that QuestKind constants enter by quest type.
 */
#include "world/quests/framework/QuestKind.h"

#include <map>

namespace pelluna {
namespace {

std::map<std::string_view, QuestKinds::Factory>& Table() {
  // Built on first use, since constants in other files may register before this file's statics
  // exist.
  static std::map<std::string_view, QuestKinds::Factory> table;
  return table;
}

}  // namespace

QuestKinds::QuestKinds(std::initializer_list<const char*> questTypes, Factory factory) {
  for (const char* questType : questTypes) Table()[questType] = factory;
}

QuestKinds::Factory QuestKinds::Find(std::string_view questType) {
  const auto found = Table().find(questType);
  return found == Table().end() ? nullptr : found->second;
}

}  // namespace pelluna
