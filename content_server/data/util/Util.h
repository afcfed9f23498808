#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small helpers that the records share.
namespace pelluna::cms::Util {

/// The type number in an object id.
int16_t GetObjectTypeNumber(int64_t objectId);
/// An application setting; empty when it is absent.
std::string GetConfig(std::string_view key);

bool IsLong(std::string_view text);
/// "YMM" or "YYMM", with a year from 1 to 99 and a month from 1 to 12.
bool IsYYMMDate(std::string_view text);

/// Search text as a LIKE pattern that matches it literally: the whole value, or else any part of it.
std::string Fix(std::string_view text, bool exactMatch);
/// Search text as a full-text query for any of its words.
std::string FullTextString(std::string_view search);

/// A folder from a setting, which may be empty or use backslashes, and a name in it.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace pelluna::cms::Util
