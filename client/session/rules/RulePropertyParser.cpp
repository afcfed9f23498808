/*
 * Turns a tree of rule nodes into flat lists, dates and numbers. A node has text properties and
 * named groups of children; the small helpers read these and accept a null node, so a missing part
 * passes down a chain of calls as an empty value. The public methods pick the maps under the root,
 * then go through rule sets to rules or through award sets to awards, and a helper builds the
 * result for each entry. The tree is only read, and nothing is kept between calls.
 */
#include "client/session/rules/RulePropertyParser.h"

#include "core/diagnostics/Log.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/templates/PlxRuleContainer.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {
namespace {

using Key = PlxRuleProperty;
using Tree = RulePropertyParser::Tree;

// Looked for as a substring of a rule's expression. This text and the next are equal up to
// "Evaluate:", so the ending alone tells a date rule from an hour rule.
constexpr const char* kDateExpression = "System.Second@Stateful:Session@Evaluate:DateTime.Second";
constexpr const char* kHourExpression = "System.Second@Stateful:Session@Evaluate:ModifiedTime.Timepart.Hour";
constexpr std::string_view kDelta = "Delta:";
// Cannot be mistaken for a computed window, which is a number of hours times 60: 1000 is not a
// multiple of 60.
constexpr int kNoHourRules = 1000;

// A null node gives an empty string, which the Try parsers below turn into 0 or false.
String Value(const Tree& node, const char* key) { return node ? node->properties.Get(key) : String(); }
int IntOf(const Tree& node, const char* key) { return Parse::TryInt(Value(node, key)).value_or(0); }
int64_t Int64Of(const Tree& node, const char* key) { return Parse::TryInt64(Value(node, key)).value_or(0); }
bool IsSatisfied(const Tree& rule) { return Parse::TryBool(Value(rule, Key::SATISFIED)).value_or(false); }
String HierarchyOf(const Tree& node) { return Text::Join(".", node->components); }
// Each character of `separators` splits on its own and empty parts are dropped, so with ",[]" the
// text "[12,,34]" gives 12 and 34.
List<String> Pieces(std::string_view text, std::string_view separators) {
  return Text::SplitAny(text, separators, Text::EmptyParts::Drop);
}
// Text without a dot comes back whole.
String AfterLastDot(const String& text) { return Text::Split(text, '.').Last(); }

/// None when the node has no such group.
List<Tree> Group(const Tree& node, const char* key) { return node ? node->childrenGroup.Get(key) : nullptr; }

/// The tree's maps, or the tree itself when it is a map that stands alone.
List<Tree> MapsOf(const Tree& root, const char* standAlone) {
  if (const auto maps = Group(root, Key::MAPS)) return maps;
  // A lone root is accepted only if its whole hierarchy equals `standAlone`. Otherwise the result
  // is null, which the callers take as a missing section.
  return root && HierarchyOf(root) == standAlone ? List<Tree>{root} : nullptr;
}

/// Depth first. `visit` returns whether to go below the node.
template <class Visit>
void Walk(const Tree& node, const Visit& visit) {
  // The null check also covers children, so a visitor never gets a null node.
  if (!node || !visit(node)) return;
  for (const auto& [key, children] : node->childrenGroup) {
    for (const Tree& child : children) Walk(child, visit);
  }
}

List<Tree> FindRules(const List<Tree>& roots, const char* expression) {
  List<Tree> rules;
  for (const Tree& root : roots) {
    Walk(root, [&](const Tree& node) {
      const bool matches = HierarchyOf(node) == "Rule" && Value(node, Key::EXPRESSION).Contains(expression);
      if (matches) rules.Add(node);
      // Stops the descent at a match: a rule nested below a matching rule is not listed, but the
      // walk goes on with its siblings.
      return !matches;
    });
  }
  return rules;
}

/// What the first rule with that operator compares with.
String Operand(const List<Tree>& rules, const char* comparison, const char* key) {
  // The operator only has to contain the text, so ">" also finds ">=" and "<" also finds "<=". The
  // first hit in tree order wins, and no hit leaves a null rule, whose value reads as empty.
  const Tree rule = rules.Find([&](const Tree& node) { return Value(node, Key::OPERATOR).Contains(comparison); });
  return AfterLastDot(Value(rule, key));
}

DateTime UnlockDate(const Tree& root, const char* comparison) {
  const auto rules = FindRules(Group(root, Key::UNLOCK_MAPS), kDateExpression);
  // Missing unlock maps, no rule with that comparison and a date that does not parse all end in
  // this same fallback.
  return DateTime::TryParse(Operand(rules, comparison, Key::COUNT_EXPRESSION)).value_or(DateTime(9999, 1, 1));
}

/// The factor on the amount of an award's template at that index.
int GetDelta(const String& expressions, int index) {
  // The pieces between semicolons belong to the templates by position. With
  // "Delta:3@Attribute:red;Delta:2", index 0 gives 3, index 1 gives 2, and index 2 has no piece
  // and gives 1.
  const auto pieces = Pieces(expressions, ";");
  if (!pieces.HasIndex(index)) return 1;
  int delta = 1;
  for (const String& component : Pieces(pieces[index], "@")) {
    if (component.View().rfind(kDelta) != 0) continue;
    const auto number = Parse::TryInt(component.View().substr(kDelta.size()));
    if (!number) Log::Warning("Bad award amount for: {}", pieces[index]);
    // A factor that cannot be read counts as 0, not as the default 1, so the award stays in the
    // list with an amount of 0. If a piece has several factors, the last one holds.
    delta = number.value_or(0);
  }
  return delta;
}

// Null for an empty expression, but an empty list for one without attributes. Splitting
// "Delta:3@Attribute:red" gives Delta, 3, Attribute, red, and the piece after "Attribute" is kept.
List<String> GetAttributes(const String& expression) {
  if (expression.IsEmpty()) return nullptr;
  const auto pieces = Pieces(expression, "@:");
  auto attributes = List<String>::Create();
  // Stops one short of the end because the body reads the next piece.
  for (int index = 0; index + 1 < pieces.Count(); ++index) {
    if (pieces[index] == "Attribute") attributes.Add(pieces[index + 1]);
  }
  return attributes;
}

/// None for a piece that is no id, or a fake one that is not wanted. `role` goes into the warning.
Ref<RuledAsset> ReadAsset(const String& piece, const char* role, PlxOID templateId, bool includeFakeIds = false) {
  const auto packed = Parse::TryInt64(piece);
  if (!packed) Log::Warning("Bad {} oid {} for: {}", role, piece, templateId);
  // Text that is no number has been logged by now; an id without a type is left out silently.
  if (!packed || (PlxOID(*packed).ObjectType() == 0 && !includeFakeIds)) return nullptr;
  const auto asset = New<RuledAsset>();
  asset->oid = PlxOID(*packed);
  return asset;
}

void AddAward(RuledAssetSet& set, const Tree& award, PlxOID templateId, bool includeFakeIds) {
  const auto count = Parse::TryInt(Value(award, Key::COUNT));
  // Without a count the whole award is skipped, with all its templates.
  if (!count) return Log::Warning("Bad award amount for: {}", templateId);

  const String expression = Value(award, Key::TEMPLATE_EXRESSION);
  const auto ids = Pieces(Value(award, Key::TEMPLATE_IDS), ",[]");
  for (int index = 0; index < ids.Count(); ++index) {
    // The product is formed in 64 bits, so the multiplication itself cannot overflow: a count of
    // 50 with "Delta:3" gives 150. The index also advances past ids that are skipped below, which
    // keeps the later factors with their own templates.
    const auto amount = static_cast<int>(int64_t{*count} * GetDelta(expression, index));
    const auto asset = ReadAsset(ids[index], "award", templateId, includeFakeIds);
    if (!asset) continue;
    asset->amount = amount;
    asset->ruleAttributes = GetAttributes(expression);
    asset->awardExpression = expression;
    set.ruledAssets.Add(asset);
  }
}

List<Ref<RuledAssetSet>> ReadAwardSets(const List<Tree>& maps, PlxOID templateId, bool includeFakeIds) {
  auto sets = List<Ref<RuledAssetSet>>::Create();
  for (const Tree& map : maps) {
    // The first rule of the map's first rule set serves as the condition for all award sets of
    // that map. If there is none, the sets get an empty expression, a quantity of 0 and are not
    // satisfied.
    const Tree condition = Group(Group(map, Key::RULE_SETS).FirstOrDefault(), Key::RULES).FirstOrDefault();
    for (const Tree& node : Group(map, Key::AWARD_SETS)) {
      const auto awards = Group(node, Key::AWARDS);
      if (!awards) {
        Log::Warning("Missing Awards group for: {}", templateId);
        continue;
      }
      const auto set = New<RuledAssetSet>();
      set->expression = Value(condition, Key::EXPRESSION);
      set->quantity = Int64Of(condition, Key::COUNT);
      set->isSatisfied = IsSatisfied(condition);
      set->ordinal = IntOf(map, Key::EVALUATION_ORDER);
      for (const Tree& award : awards) AddAward(*set, award, templateId, includeFakeIds);
      // The set is added even if none of its awards could be read.
      sets.Add(set);
    }
  }
  return sets;
}

void AddItems(List<Ref<RuledAsset>>& items, const Tree& rule, PlxOID templateId, bool collectedOnly) {
  const String ids = Value(rule, Key::TEMPLATE_IDS);
  // A rule without ids is passed over silently; only ids without their brackets are worth a
  // warning.
  if (ids.IsEmpty()) return;
  if (!ids.StartsWith("[") || !ids.EndsWith("]"))
    return Log::Warning("Missing item oid(s) for collection {}", templateId);
  for (const String& piece : Pieces(ids.View().substr(1, ids.View().size() - 2), " ,")) {
    // Read before the check for collected items, so a bad id is logged even when its rule is not
    // satisfied.
    const auto item = ReadAsset(piece, "item", templateId);
    if (item && (!collectedOnly || IsSatisfied(rule))) items.Add(item);
  }
}

Ref<RuledObject> ReadObjective(const Tree& rule, int ordinal) {
  const auto objective = New<RuledObject>();
  objective->oids = List<PlxOID>::Create();
  // A bad id is left out, but the objective is still returned, possibly with no ids at all.
  for (const String& piece : RulePropertyParser::GetListFromString(Value(rule, Key::IDS))) {
    if (const auto packed = Parse::TryInt64(piece)) {
      objective->oids.Add(PlxOID(*packed));
    } else {
      Log::Error("Bad item oid {}", piece);
    }
  }
  objective->expression = Value(rule, Key::EXPRESSION);
  objective->ordinal = ordinal;
  objective->totalAmount = Int64Of(rule, Key::COUNT);
  objective->currentAmount = Int64Of(rule, Key::CURRENT_COUNT);
  return objective;
}

// Expects a node that is not null. The template and the count are required, while an absent
// position or rank reads as 0.
Ref<RuleData> ParseRuleData(const Tree& node) {
  const auto& values = node->properties;
  const auto data = New<RuleData>();
  data->id = node->ID;
  data->parentId = node->parentID;
  data->hierarchy = HierarchyOf(node);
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

// Writes a node's ids, paths and properties, then each group with its children one tab deeper. A
// null child adds nothing.
std::string Dump(const Tree& node, int level) {
  if (!node) return "";
  const std::string indent = Text::Repeat("\t", level);
  std::string text =
      fmt::format("{0}Property.ID = {1}\n{0}Property.parentID = {2}\n", indent, node->ID, node->parentID);
  text += fmt::format("{0}Property.hierarchy = {1}\n{0}Property.parentHierarchy = {2}\n", indent, HierarchyOf(node),
                      Text::Join(".", node->parentComponents));
  for (const auto& [key, value] : node->properties)
    text += fmt::format("{}Property.properties[{}]={}\n", indent, Key::Lookup(key), value);
  for (const auto& [key, children] : node->childrenGroup) {
    text += fmt::format("{}Children group:{}\n", indent, Key::Lookup(key));
    for (const Tree& child : children) text += Dump(child, level + 1);
  }
  return text;
}

}  // namespace

String RulePropertyParser::GetHierarchy(const List<String>& components) { return Text::Join(".", components); }

String RulePropertyParser::GetHierarchy(const Ref<PlxRuleContainer>& ruleContainer) {
  // The container itself must not be null, but it may lack a tree.
  return ruleContainer->ruleProperty ? HierarchyOf(ruleContainer->ruleProperty) : "";
}

List<Ref<RuledAssetSet>> RulePropertyParser::GetAwards(const Tree& root, PlxOID templateId) {
  const auto maps = MapsOf(root, Key::AWARD_RULE_MAP);
  // Having no tree at all is not worth a warning; a tree without the section is.
  if (root && !maps) Log::Warning("Missing AWARD_RULE_MAP section{}", templateId);
  return ReadAwardSets(maps, templateId, false);
}

List<Ref<RuledAssetSet>> RulePropertyParser::GetUnlockAwards(const Tree& root, bool includeFakeIds) {
  // Shares its reading with GetAwards, but passes an empty id, so its warnings name no template.
  return ReadAwardSets(Group(root, Key::UNLOCK_MAPS), {}, includeFakeIds);
}

List<Ref<RuledAsset>> RulePropertyParser::GetRegisteredAwards(const Tree& root) {
  auto assets = List<Ref<RuledAsset>>::Create();
  for (const Tree& node : Group(root, Key::REGISTERED)) {
    // One count goes to every template of the node. Unlike in AddAward, a count that cannot be
    // read ends the whole call.
    const int count = Parse::Int(Value(node, Key::COUNT));
    for (const String& piece : Pieces(Value(node, Key::TEMPLATE_ID), ",[]")) {
      const auto asset = ReadAsset(piece, "award", {});
      if (!asset) continue;
      asset->amount = count;
      asset->instanceId = node->ID;
      assets.Add(asset);
    }
  }
  return assets;
}

List<List<Ref<RuledAsset>>> RulePropertyParser::GetItems(const Tree& root, PlxOID templateId, bool collectedOnly) {
  const auto maps = MapsOf(root, Key::AWARD_RULE_MAP);
  if (!maps) Log::Warning("Missing C section{}", templateId);
  auto lists = List<List<Ref<RuledAsset>>>::Create();
  for (const Tree& map : maps) {
    const auto ruleSets = Group(map, Key::RULE_SETS);
    if (!ruleSets) {
      Log::Warning("Missing RuleSets group: {}", templateId);
      // Such a map adds no list, so a position in the result need not be the position of the map.
      // A map that has rule sets adds a list even if it stays empty.
      continue;
    }
    auto items = List<Ref<RuledAsset>>::Create();
    for (const Tree& ruleSet : ruleSets) {
      const auto rules = Group(ruleSet, Key::RULES);
      if (!rules) Log::Warning("Missing Rules group for collection {}", templateId);
      for (const Tree& rule : rules) AddItems(items, rule, templateId, collectedOnly);
    }
    lists.Add(items);
  }
  return lists;
}

List<Ref<RuledObject>> RulePropertyParser::GetRuledObjects(const Tree& root, const String& filter,
                                                           bool completionOnly) {
  const auto maps = MapsOf(root, Key::MAPS);
  if (!maps) Log::Warning("Missing MAPS section");
  const auto isWanted = [&](const Tree& rule) {
    const String expression = Value(rule, Key::EXPRESSION);
    // A rule without ids is no objective, whatever its expression says.
    return !Value(rule, Key::IDS).IsEmpty() && (!expression || expression.Contains(filter));
  };

  auto objectives = List<Ref<RuledObject>>::Create();
  for (const Tree& map : maps) {
    const int ordinal = IntOf(map, Key::EVALUATION_ORDER);
    // An order that is missing or unreadable reads as 0, so such a map is left out here as well.
    if (completionOnly && ordinal != RuleType::CompletionRule) continue;
    const auto ruleSets = Group(map, Key::RULE_SETS);
    if (!ruleSets) Log::Warning("Missing RuleSets group: ");
    for (const Tree& ruleSet : ruleSets) {
      for (const Tree& rule : Group(ruleSet, Key::RULES).Where(isWanted)) objectives.Add(ReadObjective(rule, ordinal));
    }
  }
  return objectives;
}

List<Ref<RuleData>> RulePropertyParser::GetRuleData(const Tree& root, RuleDataSourceType sourceType) {
  return Group(root, sourceType == RuleDataSourceType::COMMITTED_OBJECTS ? Key::COMMITTED : Key::REGISTERED)
      .Select(ParseRuleData);
}

List<Ref<PlxOIDIntPair>> RulePropertyParser::GetRecipeIngredients(const Tree& root) {
  auto ingredients = List<Ref<PlxOIDIntPair>>::Create();
  for (const Tree& line : FindRuleProperties(root, "Award")) {
    // The search compares only the start of the joined path, so it would also find a first
    // component that merely begins with "Award". A found path is not empty, so there is a first
    // component.
    if (line->components.First() != "Award") continue;
    const int count = Parse::Int(Value(line, Key::COUNT));
    // Only a line with a negative count is an ingredient, and only then is its id parsed. The text
    // must hold a single id: "[123]" becomes 123, while a list would not parse.
    if (count < 0)
      ingredients.Add(
          New<PlxOIDIntPair>(PlxOID(Parse::Int64(Text::Trim(Value(line, Key::TEMPLATE_IDS), "[]"))), count));
  }
  return ingredients;
}

DateTime RulePropertyParser::GetStartDate(const Tree& root) { return UnlockDate(root, ">"); }

DateTime RulePropertyParser::GetEndDate(const Tree& root) { return UnlockDate(root, "<"); }

int RulePropertyParser::GetTimeInterval(const Tree& root) {
  const auto rules = FindRules(Group(root, Key::UNLOCK_MAPS), kHourExpression);
  if (rules.IsEmpty()) return kNoHourRules;
  // Keeps the rules that hold now. An absent flag reads as false, but other unreadable text
  // throws.
  const auto satisfied =
      rules.Where([](const Tree& rule) { return Parse::Bool(Value(rule, Key::SATISFIED).Or("false")); });
  const int64_t start = Parse::TryInt(Operand(satisfied, ">=", Key::COUNT)).value_or(0);
  const int64_t end = Parse::TryInt(Operand(satisfied, "<", Key::COUNT)).value_or(0);
  // A bound that was not found is 0 and makes the result 0. With ">=" 9 and "<" 17 the window is
  // (17 - 9) * 60 = 480 minutes.
  return start != 0 && end != 0 ? static_cast<int>((end - start) * 60) : 0;
}

List<Tree> RulePropertyParser::FindRuleProperties(const Tree& root, const String& prefix) {
  auto nodes = List<Tree>::Create();
  Walk(root, [&](const Tree& node) {
    if (HierarchyOf(node).StartsWith(prefix)) nodes.Add(node);
    // Goes on below a match, unlike FindRules, so nested matches are listed too.
    return true;
  });
  return nodes;
}

// Searches from the root itself, not just the unlock maps as the date methods do.
bool RulePropertyParser::HasPurchase(const Tree& root) { return !FindRules({root}, "Purchase").IsEmpty(); }

List<String> RulePropertyParser::GetListFromString(std::string_view listString) {
  // A space separates as well as a comma, so an entry that contains a space comes out as two.
  return Pieces(Text::Trim(listString, "[]"), ", ");
}

List<PlxOID> RulePropertyParser::GetOidListFromString(std::string_view listString) {
  // One piece that is no number fails the whole list. Brackets separate here, wherever they stand.
  return Pieces(listString, ", []").Select([](const String& piece) { return PlxOID(Parse::Int64(piece)); });
}

void RulePropertyParser::Verbose(const Tree& root) { Log::Info("{}", Dump(root, 0)); }

}  // namespace pelluna
