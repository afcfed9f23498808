#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/text/String.h"

namespace pelluna {

struct XmlFormat {
  /// The document's first line; empty for none.
  std::string declaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
  /// Empty puts the whole document on one line.
  std::string indent = "  ";
  bool byteOrderMark = false;
};

/// An XML element with all that is below it, as a value. Names keep their prefixes. Comments are dropped, and the text
/// between children is joined.
struct XmlElement {
  XmlElement() = default;
  explicit XmlElement(std::string_view name, std::string_view text = {}) : name(name), text(text) {}

  /// Gives the root of a UTF-8 or UTF-16 document, or throws FormatError. Entities of a document type are never
  /// expanded and nothing is fetched.
  static XmlElement Parse(std::string_view document);
  /// Writes a UTF-8 document with this element as its root.
  std::string ToString(const XmlFormat& format = {}) const;

  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
  /// Throws FormatError when there is no such child.
  const XmlElement& RequiredChild(std::string_view childName) const;
  std::vector<const XmlElement*> Children(std::string_view childName) const;
  /// None when absent.
  String ChildText(std::string_view childName) const;
  String Attribute(std::string_view attributeName) const;

  /// Returns the new child, which stays in place while more are added.
  XmlElement& Add(std::string_view childName, std::string_view childText = {});
  XmlElement& Add(XmlElement child);
  /// Returns this element.
  XmlElement& SetAttribute(std::string_view attributeName, std::string_view value);

  bool operator==(const XmlElement&) const = default;

  std::string name;
  std::string text;
  OrderedMap<std::string, std::string> attributes;
  std::list<XmlElement> children;
};

}  // namespace pelluna
