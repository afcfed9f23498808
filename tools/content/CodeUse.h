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
  /// Entered in a table that makes them by a name from elsewhere, such as a quest's kind, or added by a constant that
  /// is made as the program starts, such as a step of the session's start-up: made whatever is reached.
  std::set<const TypeInfo*> entered;
  /// Whose static members the file's functions call, such as `PetGrowth::Grow(...)`: that runs the code of the
  /// class's own files.
  std::set<const TypeInfo*> calls;
};

/// Reads the program's sources under `root`, leaving out tests, benchmarks, content and builds. A class is added
/// where the code names it in `AddComponent<Class>`, `GetOrAddComponent<Class>` or `AddComponent("Class")`, and
/// wherever a table entry is defined for it through a class template that adds or registers its argument. A call of
/// `Class::Member(` on an indented line, inside a function, is a call; a definition starts its line.
std::vector<CodeFile> ReadCodeFiles(const std::string& root);

/// Grows `used` by what code adds: a file that declares no component is reached when the program runs, and one that
/// declares components is reached once one of them is, or once a reached file calls a static member of one.
void AddWhatCodeReaches(const std::vector<CodeFile>& files, std::set<const TypeInfo*>& used);

}  // namespace pelluna
