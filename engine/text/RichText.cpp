/*
 * Turns markup into characters and runs of style. MarkupReader takes the text piece by piece up to
 * each opening bracket, then either consumes a tag or shows the bracket as text. The current style
 * follows from the list of open tags, and Append starts a new run when text arrives after a change
 * of style.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "core/text/Utf8.h"

namespace pelluna {
namespace {

// Counts both brackets. It also bounds the search for a closing bracket, so stray opening ones
// stay cheap in a long text.
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// Sets factor and offset: 40 gives 0 and 40, 150% gives 1.5 and 0, +4 gives 1 and 4. The plus sign
// is removed because from_chars does not accept one; a minus it reads itself.
bool ApplySize(std::string_view text, TextStyle& style) {
  const bool relative = text.starts_with('+') || text.starts_with('-');
  const bool percent = text.ends_with('%');
  if (text.starts_with('+')) text.remove_prefix(1);
  if (percent) text.remove_suffix(1);
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the text, so 40px is refused.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  // Written as a negation so that a NaN, which from_chars can produce, is refused as well.
  if (!(value > -kLargestSize && value < kLargestSize)) return false;
  style.sizeFactor = percent ? value / 100 : (relative ? 1.0f : 0.0f);
  style.sizeOffset = percent ? 0 : value;
  return true;
}

/// Applies the tag to the style; false if it is no tag of ours.
bool ApplyTag(std::string_view name, std::string_view value, TextStyle& style) {
  if (name == "size") return ApplySize(value, style);
  if (name == "color") {
    style.color = Color::Parse(value);
    return style.color.has_value();
  }
  if (!value.empty()) return false;
  if (name == "b") return style.bold = true;
  if (name == "i") return style.italic = true;
  if (name == "u") return style.underline = true;
  if (name == "s") return style.strikeThrough = true;
  return false;
}

class MarkupReader {
 public:
  RichText Read(std::string_view markup) {
    while (!markup.empty()) {
      const size_t bracket = std::min(markup.find('<'), markup.size());
      Append(markup.substr(0, bracket));
      markup.remove_prefix(bracket);
      if (markup.empty()) break;
      const size_t close = markup.substr(0, kLongestTag).find('>');
      if (close != std::string_view::npos && TakeTag(Lowered(markup.substr(1, close - 1)))) {
        markup.remove_prefix(close + 1);
      } else {
        // Only the bracket is taken as text, and reading resumes right behind it. In "1 < 2 <b>x",
        // the first bracket is shown and the bold tag is still found.
        Append("<");
        markup.remove_prefix(1);
      }
    }
    return std::move(text);
  }

 private:
  struct OpenTag {
    std::string name;
    std::string value;
  };

  bool TakeTag(std::string tag) {
    if (verbatim) {
      // Until /noparse arrives, tags are refused here and so appear as text.
      verbatim = tag != "/noparse";
      return !verbatim;
    }
    if (tag == "noparse") return verbatim = true;
    if (tag == "br") {
      Append("\n");
      return true;
    }
    if (tag.starts_with('/')) return Close(std::string_view(tag).substr(1));
    std::erase(tag, '"');
    const size_t equals = tag.find('=');
    OpenTag opened{tag.substr(0, equals), equals == std::string::npos ? "" : tag.substr(equals + 1)};
    // Tried on a copy, because ApplyTag clears the colour even when it cannot read the value.
    TextStyle changed = style;
    if (!ApplyTag(opened.name, opened.value, changed)) return false;
    open.push_back(std::move(opened));
    style = changed;
    styleChanged = true;
    return true;
  }

  // Tags may close out of order: the innermost one of that name goes, and the style is rebuilt
  // from the rest. Closing b after opening b and i leaves italic alone.
  bool Close(std::string_view name) {
    const auto last = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& tag) { return tag.name == name; });
    if (last == open.rend()) return false;
    // The base of a reverse iterator lies one element further on, hence the step.
    open.erase(std::next(last).base());
    style = {};
    for (const OpenTag& tag : open) ApplyTag(tag.name, tag.value, style);
    styleChanged = true;
    return true;
  }

  void Append(std::string_view piece) {
    if (piece.empty()) return;
    text.characters += Utf8::Decode(piece);
    // Deferred until there is text, so adjacent tags leave no empty runs. The flag starts out
    // true, which ensures a run for the line below.
    if (styleChanged) text.runs.push_back({0, style});
    styleChanged = false;
    text.runs.back().end = static_cast<int>(text.characters.size());
  }

  RichText text;
  std::vector<OpenTag> open;
  TextStyle style;
  bool styleChanged = true;
  bool verbatim = false;
};

}  // namespace

RichText RichText::Plain(std::string_view text) {
  RichText plain{Utf8::Decode(text), {}};
  if (!text.empty()) plain.runs.push_back({static_cast<int>(plain.characters.size()), {}});
  return plain;
}

RichText RichText::Parse(std::string_view markup) { return MarkupReader().Read(markup); }

}  // namespace pelluna
