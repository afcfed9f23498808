/*
 * Picks the servers for a build label. FormsOf turns the label into names from exact to broad, and
 * FindEntry takes the first that an entry bears, else the entry named default. Match then makes
 * sure that the caller gets an entry with at least one server.
 */
#include "client/session/configuration/VersionConfiguration.h"

#include "core/diagnostics/Log.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

/// From the most exact form to the least.
List<String> FormsOf(const String& label) {
  const auto piece = [](const List<String>& pieces, int index) {
    return pieces.HasIndex(index) ? pieces[index] : String("");
  };
  const List<String> numbers = Text::SplitAny(label, ".-");
  const String major = piece(numbers, 0);
  const String minor = major + "." + piece(numbers, 1);
  const String patch = minor + "." + piece(numbers, 2);
  // The label 2.5.1-beta gives 2.5.1-beta, 2.5.1, 2.5 and 2. A missing piece is empty but keeps
  // its separator, so 2.5.1 gives "2.5.1-" first.
  return {patch + "-" + piece(Text::Split(label, '-'), 1), patch, minor, major};
}

Ref<RevisionWrapper> FindEntry(const List<Ref<RevisionWrapper>>& entries, const String& label) {
  const auto named = [&](const String& name) {
    return entries.Find([&](const auto& entry) { return entry && entry->revision == name; });
  };
  if (!label.IsEmpty()) {
    Log::Info("Game version: {}", label);
    // Each form is tried against the whole list, so 2.5 beats 2 wherever the two stand.
    for (const String& form : FormsOf(label)) {
      if (const auto entry = named(form)) return entry;
    }
    Log::Info("Version string doesn't match anything, using default");
  }
  return named("default");
}

}  // namespace

Ref<RevisionWrapper> VersionConfiguration::Match(const String& label) const {
  auto entry = FindEntry(revisions, label);
  if (!entry) entry = New<RevisionWrapper>();
  // Null servers go first, so that the test for an empty list counts real ones and First yields
  // one.
  entry->servers.RemoveAll([](const auto& server) { return !server; });
  if (entry->servers.IsEmpty()) {
    Log::Info("Couldn't find any servers from config, using hardcoded values");
    entry->servers = {New<Server>()};
  } else if (!label.IsEmpty()) {
    const auto first = entry->servers.First();
    Log::Info("Using server: {} on URL {}:{}", first->name, first->url, first->port);
  }
  return entry;
}

}  // namespace pelluna
