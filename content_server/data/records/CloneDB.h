#pragma once

#include <string>
#include <string_view>

/// The databases of the named environments.
namespace pelluna::cms::CloneDB {

/// The application setting "connection." followed by the name. Throws when it is missing.
std::string ConnectionString(std::string_view environment);

}  // namespace pelluna::cms::CloneDB
