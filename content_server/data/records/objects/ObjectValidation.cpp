/*
 * Checks an object's name and property values and collects messages for the user; an empty list
 * means that nothing was found wrong. A Validator goes through the properties one by one and picks
 * the check by display type, carrying on after a failure so that several problems are reported
 * together. The name lookups at the end serve the check for duplicates.
 */
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/records/types/ValidationPattern.h"
#include "content_server/data/util/FindFirst.h"
#include "content_server/data/util/Util.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

// The limits by which a definition says that it is the lower or the upper bound of a pair.
constexpr int kMaximumOfLowerBound = 32767;
constexpr int kMinimumOfUpperBound = -32767;

// Joins all matches and compares the result with the input, so the matches must cover it without
// gaps. For the pattern [a-z]+, "ab-cd" gives "abcd" and fails. Several matches in a row are
// accepted: [0-9]{2} passes "1234" as "12" and "34".
bool IsMadeOfMatches(const std::string& value, const Pattern& pattern) {
  std::string matched;
  for (const Pattern::Match& match : pattern.FindAll(value)) matched += match[0].Str();
  return matched == value;
}

/// One validation of one object.
class Validator {
 public:
  explicit Validator(const ObjectInfo& object) : object(object) {}

  // The asset check is left out for an update, which would find the object's own association. The
  // messages are moved out at the end, so a Validator serves for one run.
  std::vector<std::string> Run(bool isUpdate) {
    CheckName();
    if (!isUpdate) CheckAssetKindIsNew();
    for (const ObjectProperty& property : object.properties) Check(property);
    return std::move(messages);
  }

 private:
  template <typename... Args>
  void Report(fmt::format_string<Args...> format, Args&&... args) {
    messages.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  void CheckName() {
    if (object.name.IsEmpty()) {
      Report("Name field is required.");
    } else if (object.NameExists(object.name, object.objectTypeNumber)) {
      Report("An object with name '{}' already exists, Please enter a different name.", object.name);
    }
  }

  // Applies to objects that are themselves associations of an object type with an asset type; for
  // others it returns early. The two ids are taken from the first property whose column name
  // contains the given text.
  void CheckAssetKindIsNew() {
    const ObjectType* assetKinds = ObjectType::GetByTableName("objecttypeassets");
    if (!assetKinds || assetKinds->objectTypeId != object.objectTypeId) return;
    const auto idIn = [&](std::string_view column) {
      const auto* property =
          FindFirst(object.properties, [&](const ObjectProperty& p) { return p.sqlColumn.Contains(column); });
      return Parse::Int64(property ? property->Value() : "");
    };
    if (ObjectTypeAsset::Exists(idIn("assettypeid"), idIn("objecttypeid"))) {
      Report(
          "Sorry, An Object-Asset association already exists for the Object Type and Asset Type that you have "
          "selected. Please select a different Asset Type or Object Type.");
    }
  }

  void Check(const ObjectProperty& property) {
    const std::string value = property.Value();
    const std::string label = property.DisplayName();
    // The checks below see non-empty values: an optional field left empty passes even if its
    // minimum length is above 0.
    if (value.empty()) {
      if (property.isRequired) Report("{0} field is required.", label);
      return;
    }

    switch (property.displayType) {
      case DisplayTypes::TextBox:
      case DisplayTypes::TextArea:
        if (const int length = Text::Length(value); length < property.minimum || length > property.maximum) {
          Report("The value of {0} field must be less than {1} characters and greater than {2} characters", label,
                 property.maximum, property.minimum);
        }
        break;
      case DisplayTypes::DropDownList:
        // The value "-1" counts as no choice. Unless isParentSelected is set, the object's own id
        // is refused as well, so object 42 cannot pick 42.
        if (value == "-1") {
          Report("Please select an option from {0} dropdown.", label);
        } else if (property.isParentSelected == false && value == std::to_string(object.objectId)) {
          Report("Please select a different item from {0} dropdown.", label);
        }
        break;
      case DisplayTypes::NumericBox: CheckPair(property); break;
      case DisplayTypes::YYMMTextBox:
        if (!Util::IsYYMMDate(value))
          Report("Please enter a valid date between range of  2001/01-2099/12 for {0}.", label);
        break;
      case DisplayTypes::TextWithRegexValidation:
        if (!IsMadeOfMatches(value, ValidationPatternOf(property, object.objectTypeId)))
          Report("Please enter a valid string {0}.", label);
        break;
      default: break;
    }
  }

  // A lower bound of 10 with an upper bound of 5 is reported when the first of them is visited;
  // the flag then keeps the other from repeating it. Equal values pass, and text that is not a
  // number counts as 0.
  void CheckPair(const ObjectProperty& bound) {
    const ObjectProperty* partner = object.FindProperty(bound.SqlColumn2());
    if (!partner || hasReportedPair) return;
    const int64_t own = Parse::TryInt64(bound.Value()).value_or(0);
    const int64_t other = Parse::TryInt64(partner->Value()).value_or(0);
    if (bound.maximum == kMaximumOfLowerBound && own > other) {
      Report("The value of {0} field must be less than or equal to value of {1}", bound.DisplayName(),
             partner->DisplayName());
      hasReportedPair = true;
    } else if (bound.minimum == kMinimumOfUpperBound && own < other) {
      Report("The value of {0} field must be greater than or equal to value of {1}", bound.DisplayName(),
             partner->DisplayName());
      hasReportedPair = true;
    }
  }

  const ObjectInfo& object;
  std::vector<std::string> messages;
  /// Two bounds that name each other are reported once.
  bool hasReportedPair = false;
};

}  // namespace

std::vector<std::string> ObjectInfo::ValidateProperties(bool isUpdate) const { return Validator(*this).Run(isUpdate); }

// The object's own id is excluded, so saving it under its present name is no conflict. GetByName
// returns an object even without a match, hence the test of the id.
bool ObjectInfo::NameExists(std::string_view objectName, int typeNumber) const {
  return GetByName(objectName, typeNumber, objectId).objectId >= 1;
}

// Ignores case, deleted objects and other types, and trims the name given: "News " finds "NEWS".
// The query selects the id alone, so the other columns are not filled in.
ObjectInfo ObjectInfo::GetByName(std::string_view objectName, int typeNumber, int64_t excludeObjectId) {
  ObjectInfo namesake;
  namesake.GetFirst(
      {"select objectid from cms.objectinfo "
       "where not isdeleted and objecttype = @type and objectid <> @excluded and upper(name) = upper(@name)",
       {{"@type", typeNumber}, {"@excluded", excludeObjectId}, {"@name", Text::Trim(objectName)}}});
  return namesake;
}

}  // namespace pelluna::cms
