#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"

namespace pelluna {

/// Checks content files by loading them, and learns what each one depends on.
class ContentChecker final : private LoadObserver {
 public:
  struct Findings {
    bool sound = true;
    /// The file itself and all that it looked for, directly or not, by folded path.
    std::set<std::string> files;
    std::set<const TypeInfo*> classes;
  };

  explicit ContentChecker(Bundle& sources) : sources(sources) {}

  Findings Check(Bundle::File& file);
  void AddError(std::string_view message);
  /// Each once, in the order found.
  const std::vector<std::string>& Errors() const { return errors; }

 private:
  void Load(Bundle::File& file);
  void Gather(const std::string& path, Findings& findings);

  void OnLookUp(const std::string& user, const std::string& path) override;
  void OnClassUsed(const std::string& user, const TypeInfo& type) override;
  void OnFailure(const std::string& user, std::string_view message) override;

  Bundle& sources;
  /// What each file showed directly, by folded path. A file is loaded once however many use it.
  std::map<std::string, Findings> direct;
  std::set<std::string, std::less<>> reported;
  std::vector<std::string> errors;
};

}  // namespace pelluna
