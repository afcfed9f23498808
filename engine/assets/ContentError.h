#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/diagnostics/Error.h"

namespace pelluna {

/// Where something was written. `file` is relative to the content folder; line 0 is the whole file.
struct SourcePlace {
  std::shared_ptr<const std::string> file;
  int line = 0;

  static SourcePlace Of(std::string_view file, int line = 0);
  std::string_view File() const;
  /// "file:line"
  std::string ToString() const;
};

/// A fault in content. Its message begins with the place.
class ContentError : public FormatError {
 public:
  ContentError(const SourcePlace& place, std::string_view problem);

  /// Runs `step`, and gives this place to a failure that has none.
  template <class Step>
  static auto At(const SourcePlace& place, const Step& step) {
    try {
      return step();
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      throw ContentError(place, error.what());
    }
  }
};

}  // namespace pelluna
