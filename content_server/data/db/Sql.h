#pragma once

#include <string>
#include <string_view>

#include "content_server/data/db/DbCommand.h"

/// The ways in which text that the program did not write may come near a statement.
namespace pelluna::cms::Sql {

/// One identifier, spelt exactly like that.
std::string Quote(std::string_view identifier);

/// A table or column name from a definition, perhaps with its schema. It means what it would mean if written into SQL
/// as it is, but can never be anything other than a name.
std::string Name(std::string_view name);

/// Text that a LIKE pattern matches literally.
std::string EscapeLike(std::string_view text);

/// A stored query with a parameter in the place of each "{0}" marker, quoted or not.
DbCommand FillMarker(std::string_view query, std::string value);

/// Adds a parameter under a new name, and returns that name.
std::string Bind(Parameters& parameters, DbValue value);

}  // namespace pelluna::cms::Sql
