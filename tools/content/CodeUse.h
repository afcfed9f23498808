#pragma once

#include <set>
#include <string>
#include <vector>

namespace pelluna {

class TypeInfo;

/// The components that one source file, with its header, declares and adds to objects itself.
struct CodeFile {
  std::string path;
  std::set<const TypeInfo*> declares;
  std::set<const TypeInfo*> adds;
};

/// Reads the program's sources under `root`, leaving out tests, benchmarks, content and builds. A class is added
/// where the code names it in `AddComponent<Class>`, `GetOrAddComponent<Class>` or `AddComponent("Class")`.
std::vector<CodeFile> ReadCodeFiles(const std::string& root);

/// Grows `used` by what code adds: a file that declares no component is reached when the program runs, and one that
/// declares components is reached once one of them is.
void AddWhatCodeReaches(const std::vector<CodeFile>& files, std::set<const TypeInfo*>& used);

}  // namespace pelluna
