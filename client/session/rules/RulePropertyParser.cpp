#include "client/session/rules/RulePropertyParser.h"

#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

using Key = PlxRuleProperty;

Ref<RuleData> ParseRuleData(const Ref<PlxRuleProperty>& node) {
  const auto& values = node->properties;
  const auto data = New<RuleData>();
  data->id = node->ID;
  data->parentId = node->parentID;
  data->hierarchy = Text::Join(".", node->components);
  data->parentHierarchy = Text::Join(".", node->parentComponents);
  data->templateId = PlxOID(Parse::Int64(values.At(Key::TEMPLATE_ID)));
  data->count = Parse::Int(values.At(Key::COUNT));
  data->x = Parse::Int(values.Get(Key::X, "0"));
  data->y = Parse::Int(values.Get(Key::Y, "0"));
  data->z = Parse::Int(values.Get(Key::Z, "0"));
  data->rank = Parse::Int(values.Get(Key::RANK, "0"));
  data->attributes = RulePropertyParser::GetListFromString(values.Get(Key::ATTRIBUTES));
  data->groupPlayers = RulePropertyParser::GetOidListFromString(values.Get("PlayerID"));
  return data;
}

}  // namespace

List<Ref<RuleData>> RulePropertyParser::GetRuleData(const Ref<PlxRuleProperty>& root, RuleDataSourceType sourceType) {
  const char* group = sourceType == RuleDataSourceType::COMMITTED_OBJECTS ? Key::COMMITTED : Key::REGISTERED;
  return root->childrenGroup.Get(group).Select(ParseRuleData);
}

List<String> RulePropertyParser::GetListFromString(std::string_view listString) {
  const size_t first = listString.find_first_not_of("[]");
  if (first == listString.npos) return List<String>::Create();
  return Text::SplitAny(listString.substr(first, listString.find_last_not_of("[]") + 1 - first), ", ",
                        Text::EmptyParts::Drop);
}

List<PlxOID> RulePropertyParser::GetOidListFromString(std::string_view listString) {
  return Text::SplitAny(listString, ", []", Text::EmptyParts::Drop).Select([](const String& piece) {
    return PlxOID(Parse::Int64(piece));
  });
}

}  // namespace pelluna
