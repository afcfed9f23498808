/*
 * Decides whether a path from quest settings may be loaded, first by its text and then by a lookup
 * among the resources.
 */
#include "world/quests/framework/ServerResourcePath.h"

#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {

bool ServerResourcePath::IsSafe(const String& path) {
  const std::string_view text = path.View();
  if (text.empty() || text.front() == '/' || text.find('\\') != std::string_view::npos ||
      text.find(':') != std::string_view::npos)
    return false;
  // Empty parts are refused too, so "a//b" and "a/" fail while "a/b" passes.
  for (const String& part : Text::Split(text, '/')) {
    if (part.IsEmpty() || part == "." || part == "..") return false;
  }
  return true;
}

String ServerResourcePath::OrDefault(const String& path, const String& fallback) {
  if (path.IsEmpty()) return fallback;
  // The text is checked first, so a refused path never reaches the loader.
  if (IsSafe(path) && Resources::Load<Template>(path.View())) return path;
  Log::Warning("The quest names a template that is not among the resources: {}", path);
  return fallback;
}

}  // namespace pelluna
