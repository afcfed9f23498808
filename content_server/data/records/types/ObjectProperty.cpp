#include "content_server/data/records/types/ObjectProperty.h"

#include "content_server/data/db/Sql.h"
#include "content_server/data/util/FindFirst.h"
#include "content_server/data/util/Log.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

ObjectProperties Selecting(std::string_view table, std::string_view column) {
  const std::string from = fmt::format("from {}", table);
  return ObjectProperty::GetObjectPropertiesTable([&](const ObjectProperty& definition) {
    const String selection = Text::ToLower(definition.sqlSelection);
    return selection.Contains(from) && selection.Contains(column);
  });
}

}  // namespace

const MemberList& ObjectProperty::Members() const {
  static const MemberList members = WithId({
      Column<&ObjectProperty::objectPropertyId>("objectpropertyid"),
      Column<&ObjectProperty::objectTypeId>("objecttypeid"),
      Column<&ObjectProperty::name>("name"),
      Column<&ObjectProperty::displayName>("displayname"),
      Column<&ObjectProperty::toolTips>("tooltips"),
      Column<&ObjectProperty::displayType>("displaytype"),
      Column<&ObjectProperty::ordinal>("ordinal"),
      Column<&ObjectProperty::sqlTable>("sqltable"),
      Column<&ObjectProperty::sqlColumn>("sqlcolumn"),
      Column<&ObjectProperty::sqlTable2>("sqltable2"),
      Column<&ObjectProperty::sqlColumn2>("sqlcolumn2"),
      Column<&ObjectProperty::sqlSelection>("sqlselection"),
      Column<&ObjectProperty::minimum>("minimum"),
      Column<&ObjectProperty::maximum>("maximum"),
      Column<&ObjectProperty::isRequired>("isrequired"),
      Column<&ObjectProperty::isParentSelected>("isparentselected"),
      Column<&ObjectProperty::isParent>("isparent"),
      Column<&ObjectProperty::validationExpression>("validationexpression"),
  });
  return members;
}

ObjectProperties ObjectProperty::GetObjectPropertiesTable(const std::function<bool(const ObjectProperty&)>& test) {
  static const ObjectProperties cache =
      GetMany<ObjectProperty>({"SELECT  * FROM cms.objectproperties ORDER BY ordinal"});
  ObjectProperties copies;
  for (const ObjectProperty& definition : cache) {
    if (test(definition)) copies.push_back(definition.Clone());
  }
  return copies;
}

ObjectProperties ObjectProperty::GetByObjectTypeId(int64_t objectTypeId) {
  return GetObjectPropertiesTable(
      [&](const ObjectProperty& definition) { return definition.objectTypeId == objectTypeId; });
}

ObjectProperties ObjectProperty::GetByForeignKeyAndObjectInfo(std::string_view foreignTable,
                                                              std::string_view foreignColumn) {
  ObjectProperties pointers = Selecting(foreignTable, foreignColumn);
  for (ObjectProperty& pointer : Selecting("cms.objectinfo", "objectid")) pointers.push_back(std::move(pointer));
  return pointers;
}

ObjectProperty ObjectProperty::Clone() const {
  ObjectProperty copy = *this;
  copy.id = 0;
  copy.value = nullptr;
  copy.isUnread = false;
  copy.optionList.reset();
  return copy;
}

std::string ObjectProperty::Name() const { return Text::Trim(name); }
std::string ObjectProperty::Value() const { return Text::Trim(value); }
std::string ObjectProperty::DisplayName() const { return Text::Trim(displayName); }
std::string ObjectProperty::SqlTable() const { return Text::Trim(sqlTable); }
std::string ObjectProperty::SqlColumn() const { return Text::Trim(sqlColumn); }
std::string ObjectProperty::SqlTable2() const { return Text::Trim(sqlTable2); }
std::string ObjectProperty::SqlColumn2() const { return Text::Trim(sqlColumn2); }
std::string ObjectProperty::SqlSelection() const { return Text::Trim(sqlSelection); }

std::string ObjectProperty::GetForeignKey() const {
  const List<String> pieces = Text::SplitAny(SqlSelection(), ", \t", Text::EmptyParts::Drop);
  if (pieces.Count() < 2) return {};
  const std::string_view column = pieces[1];
  const size_t firstDot = column.find('.');
  const bool hasPrefix = firstDot != std::string_view::npos && firstDot > 0;
  return std::string(hasPrefix ? column.substr(column.rfind('.') + 1) : column);
}

std::string ObjectProperty::GetForeignTable() const {
  const List<String> pieces = Text::SplitAny(sqlSelection, ", \t\r\n", Text::EmptyParts::Drop);
  for (int i = 0; i + 1 < pieces.Count(); ++i) {
    if (Text::EqualsIgnoreCase(pieces[i], "from")) return pieces[i + 1].Str();
  }
  return {};
}

bool ObjectProperty::IsTreeRelationship(std::string_view key) const {
  return Text::EqualsIgnoreCase(key, GetForeignTable() + '.' + GetForeignKey());
}

bool ObjectProperty::IsForeignKey(std::string_view key) const {
  return !GetForeignKey().empty() && !GetForeignTable().empty() && !IsTreeRelationship(key);
}

void ObjectProperty::PopulateOptions() {
  if (!SqlSelection().empty()) ReadOptions({SqlSelection()});
}

const ObjectProperty::Options& ObjectProperty::PopulateOptions(std::string_view controllingValue) {
  optionList.emplace();
  if (!SqlSelection().empty() && !controllingValue.empty())
    ReadOptions(Sql::FillMarker(SqlSelection(), std::string(controllingValue)));
  return *optionList;
}

void ObjectProperty::ReadOptions(const DbCommand& query) {
  try {
    const auto rows = GetDb()->Fetch(query);
    optionList.emplace();
    while (rows->FieldCount() >= 2 && rows->Read()) optionList->Add(rows->GetText(0), rows->GetText(1));
  } catch (const std::exception& error) {
    Log::G().Write(error);
  }
}

void ObjectProperty::PopulateOptionsAmong(const ObjectProperties& siblings) {
  if (displayType == DisplayTypes::DropDownList || displayType == DisplayTypes::AutoPostBackDropDownList) {
    PopulateOptions();
  } else if (displayType == DisplayTypes::DependentDropDownList) {
    const ObjectProperty* controlling = FindFirst(siblings, [&](const ObjectProperty& sibling) {
      return sibling.displayType == DisplayTypes::AutoPostBackDropDownList && sqlColumn2.Contains(sibling.SqlColumn());
    });
    PopulateOptions(controlling ? controlling->Value() : "");
  }
}

std::optional<ObjectProperty::Options> ObjectProperty::GetPropertyOptionByObjectTypeId(const String& objectTypeId,
                                                                                       const String& propertyId) {
  if (objectTypeId.IsNone() || propertyId.IsNone()) return Options();
  ObjectProperties definitions = GetByObjectTypeId(Parse::Int64(objectTypeId));
  const int64_t wanted = Parse::Int64(propertyId);
  ObjectProperty* property =
      FindFirst(definitions, [&](const ObjectProperty& p) { return p.objectPropertyId == wanted; });
  if (!property) return Options();
  property->PopulateOptionsAmong(definitions);
  return property->optionList;
}

std::vector<DictionaryAltstrstr> ObjectProperty::OptionListReplacement() {
  if (!optionList) optionList.emplace();
  std::vector<DictionaryAltstrstr> pairs;
  for (const auto& [key, label] : *optionList) pairs.push_back({key, label});
  return pairs;
}

void ObjectProperty::SetOptionListReplacement(const std::vector<DictionaryAltstrstr>& pairs) {
  optionList.emplace();
  for (const DictionaryAltstrstr& pair : pairs) optionList->Add(pair.dictionaryKey, pair.dictionaryValue);
}

}  // namespace pelluna::cms
