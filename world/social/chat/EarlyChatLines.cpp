/*
 * Keeps the lines of all speakers in one vector in order of arrival, and purges the stale ones on
 * each Hold and Take instead of by a timer.
 */
#include "world/social/chat/EarlyChatLines.h"

#include <algorithm>

namespace pelluna {

void EarlyChatLines::Hold(PlxOID speaker, const String& line, float now) {
  DropStale(now);
  const auto count =
      std::count_if(lines.begin(), lines.end(), [&](const Line& held) { return held.speaker == speaker; });
  if (count >= kMostPerSpeaker) {
    // New lines go to the back, so the first match is the speaker's oldest: a ninth line pushes
    // out the first of eight.
    lines.erase(std::find_if(lines.begin(), lines.end(), [&](const Line& held) { return held.speaker == speaker; }));
  }
  lines.push_back({speaker, line, now});
}

List<String> EarlyChatLines::Take(PlxOID speaker, float now) {
  DropStale(now);
  List<String> taken;
  std::erase_if(lines, [&](const Line& held) {
    if (held.speaker != speaker) return false;
    taken.Add(held.text);
    return true;
  });
  return taken;
}

void EarlyChatLines::DropStale(float now) {
  std::erase_if(lines, [&](const Line& held) { return now - held.heldAt > kLifetime; });
}

}  // namespace pelluna
