#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/ContentValue.h"

namespace pelluna {

/// Bounds the work that one template can cause, since a few bytes can describe a huge tree.
class ExpansionBudget {
 public:
  void Spend(size_t cost, const ContentValue& cause);
  bool IsSpent() const { return left == 0; }

 private:
  size_t left = 500'000;
};

/// The `$names` known at one place of a template, and the scope of what is written there.
class Parameters {
 public:
  Parameters(int scope, ExpansionBudget& budget) : scope(scope), budget(&budget) {}
  /// Knows what `outer` knows, which has to outlive it.
  explicit Parameters(const Parameters* outer) : scope(outer->scope), budget(outer->budget), outer(outer) {}

  /// Adds `value` under its key, hiding an earlier one of that name.
  void Bind(ContentValue value);
  /// A copy with every `$name` replaced. What a parameter brings in keeps its own place and scope.
  ContentValue Substitute(const ContentValue& value) const;
  std::string SubstituteInKey(const ContentValue& entry) const;

 private:
  const ContentValue& Find(std::string_view name, const ContentValue& user) const;
  std::string Interpolate(std::string_view text, bool bracesOnly, const ContentValue& user) const;

  int scope;
  ExpansionBudget* budget;
  const Parameters* outer = nullptr;
  std::vector<ContentValue> bound;
};

}  // namespace pelluna
