#pragma once

#include <string>
#include <string_view>

/// Salted, slow hashes for stored passwords, as "pbkdf2-sha256$iterations$salt$hash" (under 100 characters).
namespace pelluna::PasswordHash {

inline constexpr int kDefaultIterations = 600'000;

std::string Create(std::string_view password, int iterations = kDefaultIterations);
/// False also when `stored` is not a hash of this form.
bool Verify(std::string_view password, std::string_view stored);

}  // namespace pelluna::PasswordHash
