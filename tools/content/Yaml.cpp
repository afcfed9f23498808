/*
 * Parses YAML text into a ContentValue tree directly from yaml-cpp's events. Open lists and maps
 * wait on a stack; when one ends, Close hands it to its parent through Add, and a value with no
 * parent becomes the document. Each value carries its file and line for error messages.
 */
#include "tools/content/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace pelluna {
namespace {

using Shape = ContentValue::Shape;

/// Builds values straight from the parser's events, which is much faster than its node tree.
class ValueCollector : public YAML::EventHandler {
 public:
  // Gives the document a place from the start, so that empty text, which brings no values, still
  // yields one with its file.
  explicit ValueCollector(std::string_view file) : file(SourcePlace::Of(file)) { document.place = this->file; }

  ContentValue TakeDocument() { return std::move(document); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Shape::Nothing, mark), anchor); }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    auto found = anchors.find(anchor);
    // An anchor is recorded only once its value is complete, so in `&x [*x]` the alias finds
    // nothing.
    if (found == anchors.end()) Make(Shape::Nothing, mark).Fail("a value contains itself");
    Add(found->second, YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    ContentValue value = Make(Shape::Text, mark);
    value.text = text;
    // yaml-cpp gives quoted scalars the tag "!", which tells "5" in quotes from a plain 5.
    value.quoted = tag == "!";
    Add(std::move(value), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({Make(Shape::List, mark), anchor, std::nullopt});
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({Make(Shape::Map, mark), anchor, std::nullopt});
  }

  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Container {
    ContentValue value;
    YAML::anchor_t anchor;
    // Set between a key and its value; it stays empty for lists.
    std::optional<ContentValue> pendingKey;
  };

  ContentValue Make(Shape shape, const YAML::Mark& mark) const {
    ContentValue value;
    value.shape = shape;
    value.place = {file.file, mark.line + 1};
    return value;
  }

  void Close() {
    Container closed = std::move(open.back());
    // The container must leave the stack before Add runs, or it would be added to itself.
    open.pop_back();
    Add(std::move(closed.value), closed.anchor);
  }

  void Add(ContentValue value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = value;
    if (open.empty()) {
      document = std::move(value);
    } else if (open.back().value.IsList()) {
      open.back().value.items.push_back(std::move(value));
    } else {
      AddToMap(open.back(), std::move(value));
    }
  }

  // Keys and values arrive in turn. For `a: 1` the first call keeps "a" as the pending key, and
  // the second stores the value 1 under it.
  static void AddToMap(Container& map, ContentValue value) {
    if (!map.pendingKey) {
      for (const ContentValue& entry : map.value.items) {
        if (entry.key == value.AsText()) value.Fail(fmt::format("\"{}\" is given twice", entry.key));
      }
      map.pendingKey = std::move(value);
      return;
    }
    value.key = map.pendingKey->AsText();
    // Errors about the value then point to the line of its key, even when a nested value begins
    // further down.
    value.place = map.pendingKey->place;
    map.pendingKey.reset();
    map.value.items.push_back(std::move(value));
  }

  SourcePlace file;
  ContentValue document;
  std::vector<Container> open;
  std::map<YAML::anchor_t, ContentValue> anchors;
};

}  // namespace

ContentValue ParseYaml(const std::string& text, std::string_view file) {
  std::istringstream stream(text);
  ValueCollector collector(file);
  try {
    // Reads the first document only; later ones in the same text are ignored.
    YAML::Parser(stream).HandleNextDocument(collector);
  } catch (const YAML::Exception& error) {
    throw ContentError(SourcePlace::Of(file, error.mark.line + 1), error.msg);
  }
  return collector.TakeDocument();
}

}  // namespace pelluna
