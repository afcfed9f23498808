#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/List.h"
#include "core/text/String.h"

namespace pelluna {

/// A compiled Perl-style regular expression over UTF-8 text. Threads may share one.
class Pattern {
 public:
  enum class Case { Sensitive, Ignore };

  struct Match {
    explicit operator bool() const { return !groups.IsEmpty(); }
    /// Group 0 is the whole match. A group that took no part, or does not exist, is none.
    String operator[](int group) const { return groups.HasIndex(group) ? groups[group] : String(); }

    List<String> groups;
    /// In bytes.
    size_t begin = 0;
    size_t end = 0;
  };

  /// Throws FormatError when the expression is malformed.
  explicit Pattern(std::string_view expression, Case letterCase = Case::Sensitive);

  /// An expression that matches exactly this text.
  static std::string Escape(std::string_view text);

  /// Whether it matches anywhere in the text.
  bool IsMatch(std::string_view text) const { return static_cast<bool>(Find(text)); }
  bool MatchesWhole(std::string_view text) const;
  Match Find(std::string_view text) const;
  std::vector<Match> FindAll(std::string_view text) const;
  /// The number of the group written (?<name>...), or -1.
  int GroupNumber(const std::string& name) const;

  /// Replaces every match. In the replacement $0 to $9 are groups and $$ is a dollar sign.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;
  List<String> Split(std::string_view text) const;

 private:
  struct Compiled;

  Match Search(std::string_view text, size_t start, unsigned options) const;

  std::shared_ptr<const Compiled> compiled;
};

}  // namespace pelluna
