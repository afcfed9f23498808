/*
 * Converts between XML text and a tree of XmlElement values, with pugixml doing the parsing and
 * writing. Parse loads a document and FromNode copies it node by node; ToString builds a new
 * document with AppendTo and saves it through TextWriter. No pugixml node outlives a call. The
 * lookups return pointers and references into the element itself, so these last no longer than it
 * does.
 */
#include "core/data/Xml.h"

#include <pugixml.hpp>

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

/// Deeper documents are refused: copying or destroying them could exhaust the stack.
constexpr int kMaxDepth = 200;

// The root has depth 0, so 201 levels of elements are accepted and the next one throws.
XmlElement FromNode(pugi::xml_node node, int depth) {
  if (depth > kMaxDepth) throw FormatError("The XML is nested too deeply");
  XmlElement element(node.name());
  for (const pugi::xml_attribute attribute : node.attributes())
    element.SetAttribute(attribute.name(), attribute.value());
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.Add(FromNode(child, depth + 1));
    } else {
      // Takes text and CDATA alike: <a>x<b/>y</a> gives "xy". It relies on the parse flags leaving
      // out comments and processing instructions, whose content would otherwise end up in the
      // text.
      element.text += child.value();
    }
  }
  return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()).set_value(value.c_str());
  // The text goes in front of all children, so <a><b/>y</a> is written back as <a>y<b/></a>.
  if (!element.text.empty()) node.text().set(element.text.c_str());
  for (const XmlElement& child : element.children) AppendTo(node, child);
}

// Gathers the pieces that pugixml hands over, which may be many for one document. They are already
// escaped, so the "&" added here is not escaped again.
struct TextWriter : pugi::xml_writer {
  void write(const void* data, size_t size) override {
    for (const char c : std::string_view(static_cast<const char*>(data), size)) {
      // A reader would turn a bare carriage return into a line feed.
      text += c == '\r' ? std::string_view("&#13;") : std::string_view(&c, 1);
    }
  }

  std::string text;
};

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
  pugi::xml_document parsed;
  // The second flag keeps text of only white space when it is all that an element holds: <a> </a>
  // keeps its space, while the indentation between children is dropped.
  const pugi::xml_parse_result result =
      parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  // A document without a root element fails here too, so there is a real element to copy below.
  if (!result) throw FormatError("Malformed XML at byte {}: {}", result.offset, result.description());
  return FromNode(parsed.document_element(), 0);
}

std::string XmlElement::ToString(const XmlFormat& format) const {
  pugi::xml_document document;
  AppendTo(document, *this);
  const bool oneLine = format.indent.empty();
  TextWriter writer;
  if (format.byteOrderMark) writer.text = "\xEF\xBB\xBF";
  if (!format.declaration.empty()) writer.text += format.declaration + (oneLine ? "" : "\n");
  // pugixml's own declaration is turned off because the caller's was already written above,
  // exactly as given.
  document.save(writer, format.indent.c_str(),
                pugi::format_no_declaration | (oneLine ? pugi::format_raw : pugi::format_indent), pugi::encoding_utf8);
  return writer.text;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  for (const XmlElement& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

const XmlElement& XmlElement::RequiredChild(std::string_view childName) const {
  const XmlElement* child = Child(childName);
  if (!child) throw FormatError("<{}> has no <{}>", name, childName);
  return *child;
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
  std::vector<const XmlElement*> named;
  for (const XmlElement& child : children) {
    if (child.name == childName) named.push_back(&child);
  }
  return named;
}

String XmlElement::ChildText(std::string_view childName) const {
  const XmlElement* child = Child(childName);
  return child ? String(child->text) : String();
}

String XmlElement::Attribute(std::string_view attributeName) const {
  const std::string* value = attributes.Find(std::string(attributeName));
  return value ? String(*value) : String();
}

// The reference stays good because children is a std::list; a vector would move its elements as it
// grows.
XmlElement& XmlElement::Add(std::string_view childName, std::string_view childText) {
  return children.emplace_back(childName, childText);
}

XmlElement& XmlElement::Add(XmlElement child) { return children.emplace_back(std::move(child)); }

XmlElement& XmlElement::SetAttribute(std::string_view attributeName, std::string_view value) {
  attributes.Set(std::string(attributeName), std::string(value));
  return *this;
}

}  // namespace pelluna
