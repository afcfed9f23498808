/*
 * Checks a template path by its text alone before the resources are asked for it; refused and
 * unknown paths both give null and a warning.
 */
#include "world/quests/inworld/QuestTemplatePath.h"

#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {

bool QuestTemplatePath::IsAcceptable(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  if (path.find(':') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/b/" the last round starts
  // at 4, finds an empty part and refuses the path.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

Ref<Template> QuestTemplatePath::Load(std::string_view path) {
  if (!IsAcceptable(path)) {
    Log::Warning("A quest names the template '{}', which is refused", path);
    return nullptr;
  }
  const Ref<Template> found = Resources::Load<Template>(path);
  if (!found) Log::Warning("A quest names the template '{}', which does not exist", path);
  return found;
}

}  // namespace pelluna
