/*
 * Keeps a list of types, each held once by address, and finds the first registered one that
 * answers to a name, or null.
 */
#include "world/quests/framework/IQuestEventNotifier.h"

#include <vector>

#include "engine/scene/TypeInfo.h"

namespace pelluna {
namespace {

// Created on first use, so registering during static initialisation works in any order.
std::vector<const TypeInfo*>& Registered() {
  static std::vector<const TypeInfo*> types;
  return types;
}

}  // namespace

void QuestEventNotifiers::Register(const TypeInfo& type) {
  for (const TypeInfo* known : Registered()) {
    if (known == &type) return;
  }
  Registered().push_back(&type);
}

const TypeInfo* QuestEventNotifiers::Find(std::string_view name) {
  for (const TypeInfo* known : Registered()) {
    if (known->IsNamed(name)) return known;
  }
  return nullptr;
}

}  // namespace pelluna
