/*
 * Passes the text to fmt's own string formatter, which applies the parsed width and alignment.
 */
#include "core/text/TextFormatter.h"

#include <fmt/format.h>

namespace pelluna {

fmt::format_context::iterator TextFormatter::Write(std::string_view text, fmt::format_context& context) const {
  return format(fmt::string_view(text.data(), text.size()), context);
}

}  // namespace pelluna
