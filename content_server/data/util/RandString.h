#pragma once

#include <cstdint>
#include <string>

/// Random texts that can be pronounced, drawn from the cryptographic random source.
namespace pelluna::cms::RandString {

std::string GeneratePronounceableString(int minLength, int maxLength, bool withDigits);
/// Both ends are included, each with about half the chance of a value between them.
int GetRandRange(int min, int max);
uint8_t GetRandomByte();

}  // namespace pelluna::cms::RandString
