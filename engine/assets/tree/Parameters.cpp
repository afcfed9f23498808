/*
 * Replaces `$name` and `${name}` in template content with the values bound to those names.
 * Substitute walks a value and its items: a text that is nothing but `$name` gives way to the
 * whole argument, and other text goes through Interpolate, which splices arguments in as text.
 * Both look names up with Find, which goes on to the enclosing Parameters when a name is not bound
 * here. The cost is taken from an ExpansionBudget before each copy, and nested Parameters share
 * the budget of the outer ones.
 */
#include "engine/assets/tree/Parameters.h"

#include <algorithm>
#include <utility>

namespace pelluna {
namespace {

constexpr size_t kCharactersPerCost = 32;
constexpr int kDeepestArgument = 64;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The parameter name that `text` begins with.
std::string_view LeadingName(std::string_view text) {
  if (text.empty() || !IsLetter(text[0])) return "";
  size_t size = 1;
  while (size < text.size() && (IsLetter(text[size]) || (text[size] >= '0' && text[size] <= '9'))) {
    ++size;
  }
  return text.substr(0, size);
}

// One unit a node, plus one for each full 32 characters of its text and key. A node with 70
// characters and two short, childless items costs 1 + 2 + 1 + 1 = 5.
size_t CostOf(const ContentValue& value, int depth = 0) {
  if (depth > kDeepestArgument) value.Fail("the value is nested too deeply");
  size_t cost = 1 + (value.text.size() + value.key.size()) / kCharactersPerCost;
  for (const ContentValue& item : value.items) cost += CostOf(item, depth + 1);
  return cost;
}

}  // namespace

// Zeroing what is left before failing makes the failure last: a later Spend of even one unit fails
// too, and IsSpent tells callers to stop.
void ExpansionBudget::Spend(size_t cost, const ContentValue& cause) {
  bool enough = cost <= left;
  left = enough ? left - cost : 0;
  if (!enough) cause.Fail("the template is too large");
}

void Parameters::Bind(ContentValue value) { bound.push_back(std::move(value)); }

ContentValue Parameters::Substitute(const ContentValue& value) const {
  std::string_view text = value.text;
  // `$size` brings in the argument with its shape and items. `$size px` does not qualify, because
  // the name ends before the text does, and neither does a quoted text.
  if (!value.quoted && text.size() > 1 && text[0] == '$' && LeadingName(text.substr(1)).size() == text.size() - 1) {
    const ContentValue& argument = Find(text.substr(1), value);
    budget->Spend(CostOf(argument), value);
    ContentValue copy = argument;
    // The argument's own key is the parameter's name, so the entry's key has to be put back.
    copy.key = value.key;
    return copy;
  }
  budget->Spend(1 + (text.size() + value.key.size()) / kCharactersPerCost, value);
  ContentValue copy{value.shape, value.quoted, value.key, Interpolate(text, value.quoted, value),
                    {},          value.place,  scope};
  copy.items.reserve(value.items.size());
  for (const ContentValue& item : value.items) copy.items.push_back(Substitute(item));
  return copy;
}

std::string Parameters::SubstituteInKey(const ContentValue& entry) const {
  budget->Spend(1 + entry.key.size() / kCharactersPerCost, entry);
  return Interpolate(entry.key, false, entry);
}

const ContentValue& Parameters::Find(std::string_view name, const ContentValue& user) const {
  auto found = std::find_if(bound.rbegin(), bound.rend(), [&](const ContentValue& value) { return value.key == name; });
  if (found != bound.rend()) return *found;
  if (!outer) user.Fail(fmt::format("there is no parameter ${}", name));
  return outer->Find(name, user);
}

// With n bound to 3, `a${n}b$` becomes `a3b$`: the last dollar has no name after it and stays.
// Replaced text goes straight to the result and is not searched for further dollars.
std::string Parameters::Interpolate(std::string_view text, bool bracesOnly, const ContentValue& user) const {
  std::string result;
  for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    bool braced = text.starts_with('{');
    std::string_view name = LeadingName(text.substr(braced ? 1 : 0));
    if (name.empty() || (braced ? !text.substr(1 + name.size()).starts_with('}') : bracesOnly)) {
      result += '$';
      continue;
    }
    const ContentValue& argument = Find(name, user);
    budget->Spend(CostOf(argument), user);
    if (!argument.IsNothing()) result += argument.AsText();
    text.remove_prefix(name.size() + (braced ? 2 : 0));
  }
  return result.append(text);
}

}  // namespace pelluna
