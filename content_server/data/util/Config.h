#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The application's settings: a flat table of texts, which the host fills at start-up. Safe for any thread.
/// Each getter gives the fallback when the setting is missing, empty or does not parse.
namespace pelluna::cms::util::Config {

void Set(std::string_view key, std::string_view value);
void Clear();

std::string GetString(std::string_view key, std::string_view fallback = {});
int32_t GetInt(std::string_view key, int32_t fallback);
int64_t GetLong(std::string_view key, int64_t fallback);
double GetDouble(std::string_view key, double fallback);
bool GetBool(std::string_view key, bool fallback);

}  // namespace pelluna::cms::util::Config
