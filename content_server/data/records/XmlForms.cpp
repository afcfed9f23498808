/*
 * Converts records to XML elements and back. Each record type has one Fields function that passes
 * its element names and members to a Form, and the Form either writes the members or fills them,
 * depending on how it was built. ToXml and FromXml both go through Through, which handles the
 * common ID first and then calls Fields. Lists of records call ToXml or FromXml again for each
 * item, so nested records follow the same path. Adding a member to Fields therefore changes both
 * directions at once.
 */
#include "content_server/data/records/XmlForms.h"

#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/types/ObjectType.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

// The name of the element that ToXml creates. A record type needs its own specialization, since
// this general one is empty.
template <typename Record>
constexpr std::string_view kElementName = {};
template <>
constexpr std::string_view kElementName<MappedObjects> = "MappedObjects";
template <>
constexpr std::string_view kElementName<ObjectHistory> = "ObjectHistory";
template <>
constexpr std::string_view kElementName<ObjectInfo> = "ObjectInfo";
template <>
constexpr std::string_view kElementName<ObjectMapping> = "ObjectMapping";
template <>
constexpr std::string_view kElementName<ObjectProperty> = "ObjectProperty";
template <>
constexpr std::string_view kElementName<ObjectType> = "ObjectType";
template <>
constexpr std::string_view kElementName<ObjectTypeAsset> = "ObjectTypeAsset";
template <>
constexpr std::string_view kElementName<ScheduledObjects> = "ScheduledObjects";

/// Reads from an element or writes to one, so that one list of members serves both directions.
class Form {
 public:
  // The constness of the pointer chooses the direction: FromXml has a const element and reads,
  // ToXml has its own and writes. Exactly one of the two pointers is set.
  explicit Form(const XmlElement* from) : from(from) {}
  explicit Form(XmlElement* to) : to(to) {}

  bool IsWriting() const { return to != nullptr; }

  template <typename T>
  void operator()(std::string_view name, T& member) {
    if (to) return Write(name, DbValue(member));
    const XmlElement* element = from->Child(name);
    // A missing element and one marked as nil both leave the member as it is, which for FromXml is
    // the value of a new record. An empty element without the mark is converted like any other
    // text.
    if (element && element->Attribute("xsi:nil") != "true") member = Convert::ChangeType<T>(element->text);
  }

  // Chosen over the general overload for vectors, as it is the more specialized. Writing adds the
  // list element even when there are no records. Reading appends each child without looking at its
  // name, and a missing list adds nothing.
  template <typename Record>
  void operator()(std::string_view name, std::vector<Record>& records) {
    if (to) {
      XmlElement& list = to->Add(name);
      for (const Record& record : records) list.Add(ToXml(record));
    } else if (const XmlElement* list = from->Child(name)) {
      for (const XmlElement& item : list->children) records.push_back(FromXml<Record>(item));
    }
  }

  /// For a text that is written without surrounding white space, and as empty where it is none.
  void Trimmed(std::string_view name, String& member) {
    // Changes the member itself, which is harmless to the caller because Through works on a copy.
    // What is read is not trimmed.
    if (to) member = Text::Trim(member);
    (*this)(name, member);
  }

  /// For a flag that is written only when it is set.
  void Mark(std::string_view name, bool& member) {
    // Reading always looks for the element; if it is missing, the flag keeps its value.
    if (from || member) (*this)(name, member);
  }

 private:
  void Write(std::string_view name, const DbValue& value) {
    // XML Schema spells its booleans "true" and "false", in lower case.
    XmlElement& element = to->Add(name, value.If<bool>() ? Text::ToLower(value.ToText()) : value.ToText());
    // The mark lets the reader tell a null from an empty text, as both have an empty element.
    if (value.IsNull())
      element.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance").SetAttribute("xsi:nil", "true");
  }

  const XmlElement* from = nullptr;
  XmlElement* to = nullptr;
};

// The order of the calls is the order of the written elements. Reading finds them by name, so it
// does not depend on the order.
void Fields(Form& form, MappedObjects& link) {
  form("Name", link.name);
  form("ObjectId", link.objectId);
  form("IsSelected", link.isSelected);
  form("MaxVal", link.maxVal);
  form("MinVal", link.minVal);
  form("Ordinal", link.ordinal);
  form("BoolVal", link.boolVal);
  form("Duplicates", link.duplicates);
}

// The element names are part of the message format. Odd spellings such as "MappedObjecttypeId" and
// "mappedObjectList" must stay, or the other side no longer finds its elements.
void Fields(Form& form, ObjectMapping& mapping) {
  form("ObjectMappingId", mapping.objectMappingId);
  form("ObjectTypeId", mapping.objectTypeId);
  form("MappedObjecttypeId", mapping.mappedObjectTypeId);
  form("MappingTable", mapping.mappingTable);
  form("MappingTablePrimaryKey", mapping.mappingTablePrimaryKey);
  form("ObjectTypeColumn", mapping.objectTypeColumn);
  form("MappedObjectTypeColumn", mapping.mappedObjectTypeColumn);
  form("MinVal", mapping.minVal);
  form("MaxVal", mapping.maxVal);
  form("Ordinal", mapping.ordinal);
  form("DisplayName", mapping.displayName);
  form("Description", mapping.description);
  form("CreateDate", mapping.createDate);
  form("MinColumn", mapping.minColumn);
  form("MaxColumn", mapping.maxColumn);
  form("OrdinalColumn", mapping.ordinalColumn);
  form("MaxColumnName", mapping.maxColumnName);
  form("MinColumnName", mapping.minColumnName);
  form("OrdinalColumnName", mapping.ordinalColumnName);
  form("BoolColumn", mapping.boolColumn);
  form("BoolColumnName", mapping.boolColumnName);
  form("mappedObjectList", mapping.mappedObjectList);
}

void Fields(Form& form, ObjectProperty& property) {
  form("ToolTips", property.toolTips);
  form.Trimmed("Value", property.value);
  form.Trimmed("Name", property.name);
  form("ObjectPropertyId", property.objectPropertyId);
  form("ObjectTypeId", property.objectTypeId);
  form.Trimmed("SqlTable", property.sqlTable);
  form.Trimmed("SqlColumn", property.sqlColumn);
  form.Trimmed("SqlTable2", property.sqlTable2);
  form.Trimmed("SqlColumn2", property.sqlColumn2);
  form("DisplayType", property.displayType);
  form("ValidationExpression", property.validationExpression);
  form("Ordinal", property.ordinal);
  form("Minimum", property.minimum);
  form("Maximum", property.maximum);
  form("IsRequired", property.isRequired);
  form("IsParentSelected", property.isParentSelected);
  // The query would be run as it stands, so it is never taken from a message.
  if (form.IsWriting()) form.Trimmed("SqlSelection", property.sqlSelection);
  form("IsParent", property.isParent);
  form.Trimmed("DisplayName", property.displayName);
  form.Mark("IsUnread", property.isUnread);
}

void Fields(Form& form, ObjectType& type) {
  form("IsSharded", type.isSharded);
  form("IsSchedualable", type.isSchedualable);
  form("IsReplicated", type.isReplicated);
  form("WorkFlowName", type.workflowName);
  form("Workflowid", type.workflowId);
  form("ObjectTypeId", type.objectTypeId);
  form("IsCMSManaged", type.isCmsManaged);
  form("Name", type.name);
  form("Description", type.description);
  form("TypeNumber", type.typeNumber);
  form("SqlSchemaName", type.sqlSchemaName);
  form("SqlSequenceName", type.sqlSequenceName);
  form("SqlTableName", type.sqlTableName);
  form("SqlIdColumnName", type.sqlIdColumnName);
  // The properties are reached through an accessor that can give null, so a local list stands in
  // for them and is stored afterwards. With null, an empty list is written. When reading into a
  // new record, the items are appended to whatever the accessor gave.
  ObjectProperties properties = type.Properties() ? *type.Properties() : ObjectProperties();
  form("Properties", properties);
  type.SetProperties(std::move(properties));
  form("Mappings", type.mappings);
}

void Fields(Form& form, ScheduledObjects& link) {
  form("ScheduledObjectId", link.scheduledObjectId);
  form("ScheduleId", link.scheduleId);
  form("ObjectId", link.objectId);
  form("ObjectTypeNumber", link.objectTypeNumber);
}

void Fields(Form& form, ObjectTypeAsset& kind) {
  form("ObjectTypeAssetId", kind.objectTypeAssetId);
  form("AssetTypeId", kind.assetTypeId);
  form("IsRequired", kind.isRequired);
  form("Ordinal", kind.ordinal);
  form("MapName", kind.mapName);
}

void Fields(Form& form, ObjectInfo& object) {
  form("CreateDate", object.createDate);
  form("ObjectTypeId", object.objectTypeId);
  form("ObjectTypeNumber", object.objectTypeNumber);
  form("ObjectTypeName", object.objectTypeName);
  form("Properties", object.properties);
  form("ObjectId", object.objectId);
  form("Name", object.name);
  form("Description", object.description);
  form("IsActive", object.isActive);
  form("IsDeleted", object.isDeleted);
  form("IsApproved", object.isApproved);
  form("Tags", object.tags);
  form("Schedules", object.schedules);
  form("OrigModifiedBy", object.origModifiedBy);
  // A Form needs a variable to refer to, so the value passes through a local one. When the element
  // is missing, the setter gets back the value that the getter gave.
  int64_t stamp = object.OrigModifiedOn();
  form("OrigModifiedOn", stamp);
  object.SetOrigModifiedOn(stamp);
  form("eStoreSku", object.eStoreSku);
  form("ArtSerialNo", object.artSerialNo);
  form("ReleaseNumber", object.releaseNumber);
  // These two names start in lower case, unlike their neighbours, and are written exactly so.
  form("assetTypes", object.assetTypes);
  form("mappedObjects", object.mappedObjects);
  form("Oid", object.oid);
}

void Fields(Form& form, ObjectHistory& entry) {
  form("ObjectTypeId", entry.objectTypeId);
  form("ObjectHistoryId", entry.objectHistoryId);
  form("ObjectId", entry.objectId);
  form("ObjectTypeNumber", entry.objectTypeNumber);
  form("LoginId", entry.loginId);
  form("LoginName", entry.loginName);
  form("Comment", entry.comment);
  form("CreateDate", entry.createDate);
  form("ObjectName", entry.objectName);
  form("ObjectTypeName", entry.objectTypeName);
  form("AssetOperation", entry.assetOperation);
  form("AssetFileName", entry.assetFileName);
  form("CreatedByLoginName", entry.createdByLoginName);
}

// Takes the record by value, because Fields needs members it can change even when writing:
// trimming and SetProperties act on this copy, and the caller's record stays untouched. For
// reading, the filled copy is the result.
template <typename Record>
Record Through(Form form, Record record) {
  form("ID", record.id);
  Fields(form, record);
  return record;
}

}  // namespace

template <typename Record>
XmlElement ToXml(const Record& record) {
  XmlElement element(kElementName<Record>);
  // Only the element matters here; the returned copy of the record is dropped.
  Through(Form(&element), record);
  return element;
}

template <typename Record>
Record FromXml(const XmlElement& element) {
  return Through(Form(&element), Record());
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here. A further record type needs its lines here, besides an element name
// and a Fields function.
template XmlElement ToXml(const MappedObjects&);
template XmlElement ToXml(const ObjectHistory&);
template XmlElement ToXml(const ObjectInfo&);
template XmlElement ToXml(const ObjectMapping&);
template XmlElement ToXml(const ObjectProperty&);
template XmlElement ToXml(const ObjectType&);
template MappedObjects FromXml(const XmlElement&);
template ObjectHistory FromXml(const XmlElement&);
template ObjectInfo FromXml(const XmlElement&);
template ObjectMapping FromXml(const XmlElement&);
template ObjectProperty FromXml(const XmlElement&);
template ObjectType FromXml(const XmlElement&);

}  // namespace pelluna::cms
