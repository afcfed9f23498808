#pragma once

#include <string>
#include <string_view>

namespace pelluna {

/// A new private folder that is removed, with all that it holds, when this object ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path; }
  std::string PathOf(std::string_view name) const;

 private:
  std::string path;
};

}  // namespace pelluna
