#include "tools/content/CodeUse.h"

#include <filesystem>
#include <map>
#include <regex>

#include "core/system/Files.h"
#include "engine/scene/TypeInfo.h"

namespace pelluna {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> kLeftOut = {"build", "tests", "benchmarks", "content"};

bool IsProgramSource(const fs::path& path) {
  std::string name = path.filename().native();
  if (name.ends_with("Test.cpp") || name.ends_with("Tests.cpp")) return false;
  return path.extension() == ".cpp" || path.extension() == ".h";
}

/// The project's namespace that a file writes its code in, such as "fruzzle"; empty for the project's own.
std::string NamespaceOf(const std::string& text) {
  static const std::regex opening(R"(namespace\s+pelluna((?:::\w+)*)\s*\{)");
  std::smatch match;
  if (!std::regex_search(text, match, opening) || match[1].length() == 0) return {};
  return match[1].str().substr(2);
}

const TypeInfo* Resolve(const std::string& written, const std::string& space) {
  std::string name = written.starts_with("pelluna::") ? written.substr(9) : written;
  if (!space.empty() && name.find("::") == name.npos && name.find('.') == name.npos) {
    if (const TypeInfo* type = TypeInfo::Find(space + "::" + name)) return type;
  }
  return TypeInfo::Find(name);
}

void Collect(const std::string& text, const std::regex& pattern, const std::string& space,
             std::set<const TypeInfo*>& into) {
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match) {
    if (const TypeInfo* type = Resolve((*match)[1].str(), space)) into.insert(type);
  }
}

/// The class templates in `text` that enter their argument in a table from which the program later makes it: one
/// that adds it as a component, or registers its type.
void CollectRegistries(const std::string& text, std::set<std::string>& into) {
  static const std::regex templated(R"(template\s*<\s*(?:class|typename)\s+(\w+)\s*>\s*(?:class|struct)\s+(\w+))");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), templated); match != std::sregex_iterator();
       ++match) {
    // Only the class's own body counts; a declaration alone has none.
    const size_t open = text.find_first_of("{;", match->position() + match->length());
    if (open == text.npos || text[open] == ';') continue;
    size_t close = open;
    for (int depth = 0; close < text.size(); ++close) {
      depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
      if (depth == 0) break;
    }
    const std::string parameter = (*match)[1].str();
    const std::regex makes("AddComponent<\\s*" + parameter + "\\s*>|Register\\(\\s*TypeOf<\\s*" + parameter + "\\s*>");
    if (std::regex_search(text.begin() + open, text.begin() + close, makes)) into.insert((*match)[2].str());
  }
}

/// What the constants at file scope add, such as a step of the session's start-up, which is made as the program
/// starts and runs the adds in its body whatever else in its file is reached:
/// `const SessionStep kStep(SessionStage::Welcome, 10, "Awards", [](...) { root.AddComponent<Awards>(); });`.
void CollectAddsOfConstants(const std::string& text, const std::string& space, std::set<const TypeInfo*>& into) {
  static const std::regex constant(R"((?:^|\n)const\s+\w+(?:<[^>\n]*>)?\s+k\w+\s*[({])");
  static const std::regex added(R"(AddComponent<\s*([\w:]+)\s*>)");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), constant); match != std::sregex_iterator();
       ++match) {
    const size_t open = match->position() + match->length() - 1;
    size_t close = open;
    for (int depth = 0; close < text.size(); ++close) {
      depth += text[close] == '(' || text[close] == '{' ? 1 : text[close] == ')' || text[close] == '}' ? -1 : 0;
      if (depth == 0) break;
    }
    Collect(text.substr(open, close - open), added, space, into);
  }
}

/// The classes whose static members the indented lines of `text` call.
void CollectCalls(const std::string& text, const std::string& space, std::set<const TypeInfo*>& into) {
  static const std::regex called(R"(\b([A-Z]\w*)::[A-Za-z_]\w*\s*\()");
  static const std::regex comment("//[^\n]*");
  const std::string code = std::regex_replace(text, comment, "");
  size_t start = 0;
  while (start < code.size()) {
    size_t end = code.find('\n', start);
    if (end == code.npos) end = code.size();
    if (code[start] == ' ' || code[start] == '\t') Collect(code.substr(start, end - start), called, space, into);
    start = end + 1;
  }
}

}  // namespace

std::vector<CodeFile> ReadCodeFiles(const std::string& root) {
  static const std::regex declared(R"(PELLUNA_COMPONENT\(\s*([\w:]+)\s*\))");
  static const std::regex addedAsType(R"(AddComponent<\s*([\w:]+)\s*>)");
  static const std::regex addedByName(R"re(AddComponent\(\s*"([\w:.]+)"\s*\))re");

  // A header and its source file are one unit: the class is declared in one and added in either.
  std::map<std::string, CodeFile> byStem;
  std::map<std::string, std::string> texts;
  std::set<std::string> registries;
  if (!fs::is_directory(root)) return {};
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    std::string name = entry->path().filename().native();
    if (entry->is_directory() && (name.starts_with('.') || (entry.depth() == 0 && kLeftOut.contains(name)))) {
      entry.disable_recursion_pending();
      continue;
    }
    if (!entry->is_regular_file() || !IsProgramSource(entry->path())) continue;
    std::string text = Files::ReadText(entry->path().native());
    std::string stem = fs::relative(entry->path(), root).replace_extension().native();
    CodeFile& file = byStem[stem];
    file.path = stem;
    std::string space = NamespaceOf(text);
    Collect(text, declared, space, file.declares);
    Collect(text, addedAsType, space, file.adds);
    Collect(text, addedByName, space, file.adds);
    CollectCalls(text, space, file.calls);
    CollectRegistries(text, registries);
    CollectAddsOfConstants(text, space, file.entered);
    texts[entry->path().native()] = std::move(text);
  }
  // An entry in such a table is made where it is defined, as the program starts, whether or not anything else in
  // its file is reached: `const QuestKind<SeasonQuestController> kSeasonKind({"Season"});`.
  if (!registries.empty()) {
    std::string names;
    for (const std::string& registry : registries) names += (names.empty() ? "" : "|") + registry;
    const std::regex entered("\\b(?:" + names + ")<\\s*([\\w:]+)\\s*>\\s+\\w+\\s*[({;]");
    static const std::regex comment("//[^\\n]*");
    for (const auto& [path, text] : texts) {
      std::string stem = fs::relative(path, root).replace_extension().native();
      Collect(std::regex_replace(text, comment, ""), entered, NamespaceOf(text), byStem[stem].entered);
    }
  }
  std::vector<CodeFile> files;
  for (auto& [stem, file] : byStem) files.push_back(std::move(file));
  return files;
}

void AddWhatCodeReaches(const std::vector<CodeFile>& files, std::set<const TypeInfo*>& used) {
  std::vector<bool> done(files.size(), false);
  std::set<const TypeInfo*> called;
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < files.size(); ++i) {
      const CodeFile& file = files[i];
      if (done[i]) continue;
      for (const TypeInfo* entered : file.entered) {
        for (const TypeInfo* type = entered; type; type = type->Base()) grew |= used.insert(type).second;
      }
      bool reached = file.declares.empty() || std::any_of(file.declares.begin(), file.declares.end(), [&](auto* type) {
                       return used.contains(type) || called.contains(type);
                     });
      if (!reached) continue;
      done[i] = grew = true;
      for (const TypeInfo* added : file.adds) {
        for (const TypeInfo* type = added; type; type = type->Base()) used.insert(type);
      }
      called.insert(file.calls.begin(), file.calls.end());
    }
  }
}

}  // namespace pelluna
