/*
 * Wraps PCRE2. The constructor compiles the expression once, and matching goes through Search,
 * which makes its own match data per call, so the shared compiled code is only read. FindAll moves
 * along the text by calling Search from the end of the last match; Replace and Split copy what
 * lies between the matches it lists.
 */
#include "core/text/Pattern.h"

// Has to come before the include: pcre2.h maps its function names to the 8-bit library by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "core/diagnostics/Error.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

// An empty view may hold a null pointer, so PCRE2 gets the address of a literal instead.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string ErrorText(int code) {
  PCRE2_UCHAR message[256] = {};
  pcre2_get_error_message(code, message, sizeof message);
  return reinterpret_cast<const char*>(message);
}

std::string Expanded(std::string_view replacement, const Pattern::Match& match) {
  std::string text;
  for (size_t i = 0; i < replacement.size(); ++i) {
    const char next = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    // One digit is read, so "$10" is group 1 followed by "0". A group that is none adds nothing.
    if (Text::IsDigit(next)) {
      text += match[replacement[++i] - '0'];
    } else {
      text += replacement[next == '$' ? ++i : i];
    }
  }
  return text;
}

}  // namespace

struct Pattern::Compiled {
  ~Compiled() { pcre2_code_free(code); }
  pcre2_code* code = nullptr;
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
  const uint32_t options =
      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
  int error = 0;
  size_t offset = 0;
  const auto result = std::make_shared<Compiled>();
  result->code = pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr);
  if (!result->code) throw FormatError("Bad pattern \"{}\" at {}: {}", expression, offset, ErrorText(error));
  compiled = result;
}

std::string Pattern::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}-# ").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

Pattern::Match Pattern::Search(std::string_view text, size_t start, unsigned options) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(compiled->code, nullptr), pcre2_match_data_free);
  const int count = pcre2_match(compiled->code, Units(text), text.size(), start, options, data.get(), nullptr);
  if (count == PCRE2_ERROR_NOMATCH) return {};
  if (count < 0) throw Error("Matching a pattern failed: {}", ErrorText(count));

  const size_t* const offsets = pcre2_get_ovector_pointer(data.get());
  Match match{.begin = offsets[0], .end = offsets[1]};
  // `count` is one more than the highest group that matched. For "(a)|(b)", the text "b" gives
  // three groups with group 1 none, while "a" gives two and group 2 is absent from the list.
  for (const size_t* group = offsets; group < offsets + 2 * count; group += 2) {
    match.groups.Add(group[0] == PCRE2_UNSET ? String() : String(text.substr(group[0], group[1] - group[0])));
  }
  return match;
}

bool Pattern::MatchesWhole(std::string_view text) const {
  // Anchoring the end makes PCRE2 try on: "a|ab" on "ab" gives up "a" and takes "ab".
  const Match match = Search(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
  return match && match.begin == 0 && match.end == text.size();
}

Pattern::Match Pattern::Find(std::string_view text) const { return Search(text, 0, 0); }

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  for (Match match = Find(text); match;) {
    matches.push_back(match);
    // After an empty match the next may not be empty at the same place, or the loop would never
    // end. "a*" on "baa" gives "" at 0, "aa" at 1 and "" at 3.
    match = Search(text, match.end, match.begin == match.end ? PCRE2_NOTEMPTY_ATSTART : 0);
  }
  return matches;
}

int Pattern::GroupNumber(const std::string& name) const {
  return std::max(-1, pcre2_substring_number_from_name(compiled->code, Units(name)));
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [replacement](const Match& match) { return Expanded(replacement, match); });
}

std::string Pattern::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
  std::string result;
  size_t copied = 0;
  for (const Match& match : FindAll(text)) {
    result.append(text.substr(copied, match.begin - copied)).append(replacement(match));
    copied = match.end;
  }
  return result.append(text.substr(copied));
}

List<String> Pattern::Split(std::string_view text) const {
  List<String> parts;
  size_t start = 0;
  for (const Match& match : FindAll(text)) {
    parts.Add(text.substr(start, match.begin - start));
    start = match.end;
  }
  // Without a match this is the whole text; after a match at the very end it is "".
  parts.Add(text.substr(start));
  return parts;
}

}  // namespace pelluna
