#pragma once

#include "core/data/Xml.h"

/// The records as they travel in service messages: an element for each member, in a fixed order.
/// Both functions exist for ObjectInfo, ObjectHistory, ObjectType, ObjectProperty, ObjectMapping and MappedObjects.
namespace pelluna::cms {

template <typename Record>
XmlElement ToXml(const Record& record);

/// A member without an element keeps its empty value. Throws FormatError where a text is not of its member's type.
template <typename Record>
Record FromXml(const XmlElement& element);

}  // namespace pelluna::cms
