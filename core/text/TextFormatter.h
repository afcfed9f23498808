#pragma once

#include <fmt/core.h>

#include <string_view>

namespace pelluna {

/// Base for the fmt formatter of a type that prints as text. It gives the type width and alignment without making its
/// header include all of fmt.
struct TextFormatter : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator Write(std::string_view text, fmt::format_context& context) const;
};

}  // namespace pelluna
