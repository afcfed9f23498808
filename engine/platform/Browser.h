#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"

namespace pelluna {

/// Hands web addresses to the user's browser. Outside the desktop profile they are only noted.
class Browser {
 public:
  /// Opens an http, https or mailto address. Anything else could start a program, and is refused. False, with a line in
  /// the log, when nothing was opened.
  static bool Open(const String& address);
  /// What has been opened in this run, oldest first.
  static List<String> OpenedAddresses();

  /// The game's page in the shop that it came from, where players can review it. There is none by default.
  static void SetStorePage(const String& address);
  static bool OpenStorePage();
  /// A desktop has no review dialog, so this opens the store page. Rejected when that cannot be done.
  static Promise<> RequestReview();
};

}  // namespace pelluna
