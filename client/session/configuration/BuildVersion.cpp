/*
 * Reads the build's label and number from attributes in XML text resources, where a missing
 * resource, element or attribute becomes an empty string.
 */
#include "client/session/configuration/BuildVersion.h"

#include "core/data/Xml.h"
#include "core/text/Parse.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace pelluna {
namespace {

// Searches depth first, the element itself before its children, so a match deep inside the first
// child beats the second child itself. The pointer leads into the given tree and lasts no longer
// than it.
const XmlElement* FirstNamed(const XmlElement& element, std::string_view name) {
  if (element.name == name) return &element;
  for (const XmlElement& child : element.children) {
    if (const XmlElement* found = FirstNamed(child, name)) return found;
  }
  return nullptr;
}

String ReadAttribute(const char* resource, const char* elementName, const char* attribute) {
  const auto asset = Resources::Load<TextAsset>(resource);
  if (!asset) return "";
  const XmlElement root = XmlElement::Parse(asset->Text());
  const XmlElement* element = FirstNamed(root, elementName);
  return element ? element->Attribute(attribute).Or("") : "";
}

}  // namespace

String BuildVersion::Label() { return ReadAttribute("verlabel", "entry", "label"); }

int BuildVersion::Number() { return Parse::TryInt(ReadAttribute("Version", "commit", "revision")).value_or(0); }

}  // namespace pelluna
