/*
 * Reads the text of an enum's declaration into a list of names and values, and converts between
 * numbers and names with it. DeclarationReader does the reading while an EnumTable is constructed,
 * by consuming `rest` from the front with Word and Take. Its expression methods call each other
 * from the loosest operator to the tightest: Union, Shift, Sum, Operand. Lookups go through the
 * entries in declaration order, so of two entries with one value NameOf gives the first.
 */
#include "core/text/Enum.h"

#include <algorithm>
#include <charconv>

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

using Entries = std::vector<EnumTable::Entry>;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsWordCharacter(char c) { return IsDigit(c) || c == '_' || (Lower(c) >= 'a' && Lower(c) <= 'z'); }

// Exact matches go first even when case is ignored, so with Red = 1 and red = 2, "red" finds 2 and
// "RED" finds 1.
std::optional<int64_t> ValueNamed(const Entries& entries, std::string_view name, bool ignoreCase) {
  for (const EnumTable::Entry& entry : entries) {
    if (entry.name == name) return entry.value;
  }
  if (!ignoreCase) return std::nullopt;
  const auto sameLetter = [](char a, char b) { return Lower(a) == Lower(b); };
  for (const EnumTable::Entry& entry : entries) {
    if (std::equal(name.begin(), name.end(), entry.name.begin(), entry.name.end(), sameLetter)) return entry.value;
  }
  return std::nullopt;
}

std::string_view WithoutSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// Works out an enum's values from its declaration at run time, which costs the compiler nothing.
class DeclarationReader {
 public:
  DeclarationReader(std::string_view typeName, std::string_view declaration) : typeName(typeName), rest(declaration) {}

  Entries Read() {
    for (std::string_view name = Word(); !name.empty(); name = Word()) {
      // A name without a value gets the one before it plus one: "A, B = 4, C" gives 0, 4 and 5.
      const int64_t value = Take("=") ? Union() : entries.empty() ? 0 : entries.back().value + 1;
      entries.push_back({name, value});
      // A comma after the last name is fine: the next Word is empty and ends the loop.
      if (!Take(",")) break;
    }
    if (!rest.empty()) Fail(rest);
    return entries;
  }

 private:
  int64_t Union() {
    int64_t value = Shift();
    while (Take("|")) value |= Shift();
    return value;
  }

  // Sums bind tighter than shifts, as in C++: "1 << 2 + 1" is 8. "1 << 31" is a case of its own,
  // since in 64 bits it would be 2147483648 and not match the negative value of an int.
  int64_t Shift() {
    int64_t value = Sum();
    while (Take("<<")) value = value == 1 && Take("31") ? INT32_MIN : value << Sum();  // as an int wraps
    return value;
  }

  int64_t Sum() {
    int64_t value = Operand();
    while (true) {
      if (Take("+")) {
        value += Operand();
      } else if (Take("-")) {
        value -= Operand();
      } else {
        return value;
      }
    }
  }

  int64_t Operand() {
    // The recursion covers just one operand, so "-1 + 2" is 1 and not -3.
    if (Take("-")) return -Operand();
    if (Take("~")) return ~Operand();
    if (Take("(")) {
      const int64_t value = Union();
      Take(")");
      return value;
    }
    // The Takes above have trimmed `rest` even though they failed, so a quote is at index 0. 'A'
    // gives 65; an escape such as '\n' does not fit and ends in Fail.
    if (rest.size() >= 3 && rest[0] == '\'' && rest[2] == '\'') {
      const char character = rest[1];
      rest.remove_prefix(3);
      return character;
    }
    const std::string_view word = Word();
    if (!word.empty() && IsDigit(word[0])) return Literal(word);
    // Finds names declared earlier in the same enum, as in "Both = Read | Write".
    if (const auto value = ValueNamed(entries, word, false)) return *value;
    Fail(word);
  }

  // "0x1F" gives 31, "0b101" gives 5 and "010" gives 8. Parsing stops at the first character that
  // is no digit of the base, so the suffix in "10u" is passed over.
  static int64_t Literal(std::string_view word) {
    int base = word[0] == '0' ? 8 : 10;
    if (word.size() > 2 && word[0] == '0' && (Lower(word[1]) == 'x' || Lower(word[1]) == 'b')) {
      base = Lower(word[1]) == 'x' ? 16 : 2;
      word.remove_prefix(2);
    }
    // Unsigned, so that a literal with all 64 bits set still fits; the cast then makes it -1.
    uint64_t value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value, base);
    return static_cast<int64_t>(value);
  }

  std::string_view Word() {
    rest = WithoutSpaces(rest);
    size_t length = 0;
    while (length < rest.size() && IsWordCharacter(rest[length])) ++length;
    const std::string_view word = rest.substr(0, length);
    rest.remove_prefix(length);
    return word;
  }

  bool Take(std::string_view token) {
    rest = WithoutSpaces(rest);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  [[noreturn]] void Fail(std::string_view where) const {
    throw FormatError("Enum {} has a value that PELLUNA_ENUM cannot work out, at \"{}\"", typeName, where);
  }

  std::string_view typeName;
  std::string_view rest;
  Entries entries;
};

/// Empty when some bit of the value has no name.
std::string FlagNames(const Entries& entries, int64_t value) {
  std::string names;
  // Goes backwards so that combinations declared after their parts win. With Read = 1, Write = 2,
  // ReadWrite = 3 and Run = 4, the value 7 loses 4, then 3, and gives "ReadWrite, Run". Putting
  // each name in front restores the declared order.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // A zero entry would match any value, so it is left out.
    if (entry->value == 0 || (value & entry->value) != entry->value) continue;
    value &= ~entry->value;
    names = std::string(entry->name) + (names.empty() ? "" : ", ") + names;
  }
  return value == 0 ? names : "";
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration, bool isFlags)
    : typeName(typeName), entries(DeclarationReader(typeName, declaration).Read()), isFlags(isFlags) {}

bool EnumTable::IsDefined(int64_t value) const {
  return std::any_of(entries.begin(), entries.end(), [value](const Entry& entry) { return entry.value == value; });
}

std::string EnumTable::NameOf(int64_t value) const {
  for (const Entry& entry : entries) {
    if (entry.value == value) return std::string(entry.name);
  }
  const std::string names = isFlags ? FlagNames(entries, value) : "";
  // The number stands in where no name fits, and Parse reads it back.
  return names.empty() ? std::to_string(value) : names;
}

std::optional<int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
  text = WithoutSpaces(text);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, and it need not belong to an entry.
  if (error == std::errc() && end == text.data() + text.size()) return value;

  // Text such as "1x" has left a 1 here, which would mix into the names' bits.
  value = 0;
  while (true) {
    // Without flags the text is one name, commas included. With them, an empty piece, as in "A,",
    // makes the whole parse fail.
    const size_t comma = isFlags ? text.find(',') : text.npos;
    const auto named = ValueNamed(entries, WithoutSpaces(text.substr(0, comma)), ignoreCase);
    if (!named) return std::nullopt;
    value |= *named;
    if (comma == text.npos) return value;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace pelluna
