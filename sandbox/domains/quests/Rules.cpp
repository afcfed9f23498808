/*
 * Answers the client's questions about rules: the rule tree of a quest or item, the objects and
 * flags of one instance, and single counts. The handlers pass each request to TreeOf, CountOf or
 * ObjectsOf, which read the player's journal, the catalogue and the shared matches, and build the
 * answer from PlxRuleProperty nodes. QuestTree joins the maps of events, completion, score levels,
 * seasons, purchase and exchange under one root, and adds date and gathering limits as unlock
 * maps. RuleNode and RuleNodeAbove make the nodes, here and for the season and date rules.
 * Requests carry expressions that narrow the answer, and IsAskedFor decides what passes.
 */
#include "sandbox/domains/quests/Rules.h"

#include <functional>

#include "core/text/Text.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/FamilyScores.h"
#include "sandbox/domains/quests/Games.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/quests/Seasons.h"
#include "sandbox/domains/quests/Windows.h"
#include "sandbox/domains/things/Harvests.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/domains/things/Stores.h"

namespace pelluna::sandbox {
namespace {

using Key = PlxRuleProperty;
using Tree = Ref<PlxRuleProperty>;

// Event maps are numbered upwards from 0, so these high orders place purchase and completion after
// them. Completion and score level maps share 999.
constexpr int kCompletionOrder = 999;
constexpr int kPurchaseOrder = 997;
constexpr const char* kPurchaseRule = "Purchase";

// The key "choices" sits among the event awards in the data but is no event. It is moved to its
// own field and removed, since EventMaps would otherwise show it to the client as an event rule.
const Section<ItemRules> kItemRules("itemRules", PlxZqObjectTypes::RULE_SET, [](const Entry& entry, ItemRules& rules) {
  rules.item = entry.GetCatalogue().IdOf(kItems, entry.Name());
  rules.eventAwards = ReadEventAwards(entry);
  if (const auto choices = rules.eventAwards.Get("choices")) {
    rules.choices = choices;
    rules.eventAwards.Remove("choices");
  }
});

// Ids travel as a bracketed list even when there is one: 42 becomes "[42]".
String ListOf(PlxOID id) { return fmt::format("[{}]", id.ToLong()); }

// A stat is named by its own expression, anything else by its catalogue name, and each attribute
// is appended as a qualifier. Five of an item named "Collectable.Petal" with the attribute "Red"
// give the count "5" and the expression "Collectable.Petal@Attribute:Red".
Tree AwardNode(Catalogue& catalogue, const Award& award) {
  const auto stat = catalogue.Find(kStats, award.what);
  std::string expression((stat ? stat->expression : catalogue.NameOf(award.what)).View());
  for (const String& attribute : award.attributes) expression += fmt::format("@Attribute:{}", attribute);
  return RuleNode("Award", {{Key::COUNT, std::to_string(award.count)},
                            {Key::TEMPLATE_IDS, ListOf(award.what)},
                            {Key::TEMPLATE_EXRESSION, expression}});
}

// The progress is written as it is, not capped at the goal: 7 towards a goal of 5 gives a current
// count of "7" and satisfied "true". Values are strings because node properties hold nothing else.
Tree GoalNode(const Goal& goal, int64_t progress) {
  const Tree rule = RuleNode("Rule", {{Key::EXPRESSION, goal.expression},
                                      {Key::IDS, ListOf(goal.object)},
                                      {Key::OPERATOR, ">="},
                                      {Key::COUNT, std::to_string(goal.count)},
                                      {Key::CURRENT_COUNT, std::to_string(progress)},
                                      {Key::SATISFIED, progress >= goal.count ? "true" : "false"}});
  // An item goal repeats its object id as a template id; goals of other kinds carry it under IDS
  // alone.
  if (goal.kind == Goal::Kind::Item) rule->properties[Key::TEMPLATE_IDS] = ListOf(goal.object);
  return rule;
}

Tree AwardSetNode(Catalogue& catalogue, const List<Award>& awards) {
  return RuleNodeAbove("AwardSet", Key::AWARDS,
                       awards.Select([&](const Award& award) { return AwardNode(catalogue, award); }));
}

/// Pairs conditions with what meeting them gives.
Tree MapNode(Catalogue& catalogue, int order, List<Tree> rules, const List<Award>& awards) {
  // The rules sit two levels down, in a single RuleSet: map, RULE_SETS, RuleSet, RULES.
  const Tree map = RuleNodeAbove(Key::AWARD_RULE_MAP, Key::RULE_SETS, {RuleNodeAbove("RuleSet", Key::RULES, rules)});
  map->properties[Key::EVALUATION_ORDER] = std::to_string(order);
  // Without awards the AWARD_SETS group is left out altogether, not left empty. The purchase map
  // relies on this, as it gives nothing.
  if (!awards.IsEmpty()) map->childrenGroup[Key::AWARD_SETS] = {AwardSetNode(catalogue, awards)};
  return map;
}

List<Tree> EventMaps(Catalogue& catalogue, const EventAwards& eventAwards) {
  auto maps = List<Tree>::Create();
  // The number of maps made so far serves as the order, so the first event gets 0 and the second
  // 1. Each event is a rule that asks for one occurrence.
  for (const auto& [event, awards] : eventAwards)
    maps.Add(
        MapNode(catalogue, maps.Count(), {RuleNode("Rule", {{Key::EXPRESSION, event}, {Key::COUNT, "1"}})}, awards));
  return maps;
}

/// A name also answers for the names above it in its hierarchy: "Collectable.Petal" for "Collectable". An expression
/// of qualifiers alone, such as "@Action:*", asks for those that carry them, "*" standing for any value.
bool IsAskedFor(const String& name, const List<String>& expressions) {
  // An empty list of expressions asks for everything. Otherwise one match is enough.
  return expressions.IsEmpty() || expressions.Any([&](const String& expression) {
    const String asked = NameIn(expression);
    if (asked.IsEmpty()) {
      // The text before "*" is looked for anywhere in the name, so "@Action:*" finds names that
      // contain "@Action:". Without a "*" the whole expression is looked for. Empty text has to be
      // refused, because a search for it would succeed in every name.
      const std::string_view qualifiers = expression.View().substr(0, expression.View().find('*'));
      return !qualifiers.empty() && name.View().find(qualifiers) != std::string_view::npos;
    }
    // The added dot keeps "Collect" from matching "Collectable". The match runs one way: asking
    // for "Collectable.Petal" does not bring "Collectable".
    return name == asked || name.StartsWith(asked + ".");
  });
}

/// What a group game tells those who wait for it: how many may play, how long it waits for them and how many it
/// needs. They are counts, not things, so their ids name no object.
List<Tree> GatheringMaps(const QuestType& quest, const List<String>& expressions) {
  // A quest that does not wait for a group has no such map, whatever its player limits are.
  if (quest.gatherTime <= 0) return {};
  auto limits = List<Tree>::Create();
  for (const auto& [expression, amount] :
       {std::pair{"Character.Player.Participant", quest.maxPlayers}, std::pair{"Timeout.GroupReady", quest.gatherTime},
        std::pair{"Min.Participant.Play", quest.minPlayers}}) {
    // The filter drops single limits, not the map: when none is asked for, the map still comes
    // back with an empty award set.
    if (!IsAskedFor(expression, expressions)) continue;
    limits.Add(RuleNode(
        "Award",
        {{Key::COUNT, std::to_string(amount)}, {Key::TEMPLATE_IDS, "[0]"}, {Key::TEMPLATE_EXRESSION, expression}}));
  }
  // The rule set is empty because the limits are information and no condition has to be met for
  // them.
  const Tree map = RuleNodeAbove(Key::AWARD_RULE_MAP, Key::RULE_SETS, {RuleNodeAbove("RuleSet", Key::RULES, {})});
  map->childrenGroup[Key::AWARD_SETS] = {RuleNodeAbove("AwardSet", Key::AWARDS, limits)};
  return {map};
}

using Progress = std::function<int64_t(const Goal&)>;

/// Without an attempt, nothing has been reached.
Tree QuestTree(Catalogue& catalogue, const QuestType& quest, const Journal& journal, const Ref<Attempt>& attempt,
               const List<String>& expressions, const Progress& progress) {
  auto rules = List<Tree>::Create();
  for (const Goal& goal : GoalsOf(catalogue, quest)) {
    // `progress` may be called only with an attempt. DescribeQuest passes an empty function, which
    // would throw, and TreeOf passes one that dereferences the attempt.
    if (IsAskedFor(goal.expression, expressions)) rules.Add(GoalNode(goal, attempt ? progress(goal) : 0));
  }
  // EventMaps must come first, since it numbers its maps by their position in its own list.
  List<Tree> maps = EventMaps(catalogue, quest.eventAwards);
  // In a quest without score levels this map is still the last one when the daily awards are set
  // below, and their sets then replace the one made from `quest.awards`. A map added in between
  // would receive them instead.
  maps.Add(MapNode(catalogue, kCompletionOrder, rules, quest.awards));
  // A score award has a set for each level, whose condition carries the level's score.
  for (const ScoreLevel& level : quest.scoreLevels) {
    // A level with a score of 300 becomes a "Level" rule with the count "300" and holds that
    // level's awards.
    maps.Add(MapNode(catalogue, kCompletionOrder,
                     {RuleNode("Rule", {{Key::EXPRESSION, "Level"}, {Key::COUNT, std::to_string(level.score)}})},
                     level.awards));
  }
  // A daily award has a set for each day of its row.
  if (!quest.days.IsEmpty())
    maps.Last()->childrenGroup[Key::AWARD_SETS] =
        quest.days.Select([&](const List<Award>& day) { return AwardSetNode(catalogue, day); });
  // Season maps count their order from 0 again, as event maps do, so an order does not identify a
  // map within the tree.
  maps.AddRange(SeasonMaps(catalogue, quest, journal, attempt));
  // A quest with a price may be finished by paying. The rule is told to those who ask for it by name.
  if (quest.epoints > 0 && !expressions.IsEmpty() && IsAskedFor(kPurchaseRule, expressions)) {
    // An empty list of expressions means everything to IsAskedFor, which is why it is ruled out
    // separately here. DescribeQuest asks with an empty list and so gets no purchase rule.
    const Tree purchase =
        RuleNode("Rule", {{Key::EXPRESSION, kPurchaseRule}, {Key::IDS, ListOf(quest.oid)}, {Key::COUNT, "0"}});
    maps.Add(MapNode(catalogue, kPurchaseOrder, {purchase}, {}));
  }
  maps.AddRange(ExchangeMaps(catalogue, quest));
  const Tree root = RuleNodeAbove(quest.hierarchy, Key::MAPS, maps);
  List<Tree> unlocks = DateWindow(quest);
  // DateWindow gives no list for a quest without dates, and the gathering maps need one to be
  // added to.
  if (!unlocks) unlocks = List<Tree>::Create();
  unlocks.AddRange(GatheringMaps(quest, expressions));
  // The group appears only when there is a limit to tell, so a quest without dates or gathering
  // has no unlock maps.
  if (!unlocks.IsEmpty()) root->childrenGroup[Key::UNLOCK_MAPS] = unlocks;
  root->ID = quest.oid;
  return root;
}

// An id is tried as a quest first and as an item after that. `attempt` is null when the question
// is about the template, and every goal then shows 0.
Tree TreeOf(Call& call, PlxOID templateId, const Ref<Attempt>& attempt, const List<String>& expressions) {
  Catalogue& catalogue = call.GetCatalogue();
  if (const auto quest = catalogue.Find(kQuests, templateId)) {
    // The goals of an instance that players share tell what they have done together, as they meet them together.
    const Tree tree = QuestTree(catalogue, *quest, call.My<Journal>(), attempt, expressions,
                                [&](const Goal& goal) { return GoalProgress(call.sandbox, *attempt, goal); });
    // This works on the finished tree, so it has to follow QuestTree, and it needs an attempt to
    // read from.
    if (attempt) AddScoreLevels(call, *quest, *attempt, expressions, tree);
    return tree;
  }
  const auto rules = RulesOfItem(catalogue, templateId);
  // An item without rules passes null, which RuleNodeAbove turns into an empty MAPS group, so the
  // client gets a node in either case.
  return RuleNodeAbove(catalogue.NameOf(templateId), Key::MAPS,
                       rules ? EventMaps(catalogue, rules->eventAwards) : nullptr);
}

/// The quest items of an instance, or the statistics of a game's parent.
List<Ref<PlxPlayerQuestObject>> ObjectsOf(Call& call, PlxOID instance) {
  const auto attempt = call.My<Journal>().Find(instance);
  return attempt ? attempt->objects : GameStats(call.sandbox, call.player, instance);
}

// The sources are tried in a fixed order: store purchases, the harvests of an owned item, the
// objects of the instance, the harvests left in a quest, and the events counted in an attempt.
// Names must be equal here; the hierarchy that IsAskedFor follows does not count.
int64_t CountOf(Call& call, PlxOID instance, const String& expression) {
  const String name = NameIn(expression);
  if (instance.ObjectType() == PlxZqObjectTypes::STORE && name == "Store.Purchases")
    return call.My<StorePurchases>().In(instance);
  if (name == "Harvest" && instance.ObjectType() == PlxZqObjectTypes::INVENTORY)
    return HarvestCount(call.sandbox, call.player, instance).value_or(0);
  // The first object with the name decides, even when its quantity is 0, and the later sources are
  // then not consulted.
  for (const auto& object : ObjectsOf(call, instance)) {
    if (call.GetCatalogue().NameOf(object->objectId) == name) return object->quantity;
  }
  const auto attempt = call.My<Journal>().Find(instance);
  if (name == "Harvest" && attempt) {
    const auto quest = call.GetCatalogue().Find(kQuests, attempt->record->questID);
    // What is left is counted, not what was done: 3 harvests with one "Do.Harvest" event give 2.
    // More events than harvests give 0, not a negative count.
    if (quest && quest->harvests > 0) return std::max<int64_t>(0, quest->harvests - attempt->events.Get("Do.Harvest"));
  }
  // An instance that is not in the player's journal counts as 0.
  return attempt ? attempt->events.Get(name) : 0;
}

const Handler<PlxGetRuleInfoSvc> kGetTemplateRules([](Call& call, auto& request, auto& answer) {
  answer.objectID = request.objectID;
  answer.property = TreeOf(call, request.objectID, nullptr, request.expressions);
});

// The tree follows the template id of the request, and the instance supplies the progress. An
// instance that the player's journal lacks gives the same tree as the template, with nothing
// reached.
const Handler<PlxGetRuleInstanceInfoSvc> kGetInstanceRules([](Call& call, auto& request, auto& answer) {
  answer.instanceID = request.instanceID;
  answer.property = TreeOf(call, request.templateID, call.My<Journal>().Find(request.instanceID), request.expressions);
});

/// The choices of a pick box that the player owns, each under its own id, or none for any other instance.
List<Tree> ChoicesOf(Call& call, PlxOID instance) {
  // Null, not an empty list, tells kGetData that the instance is no pick box and that it should go
  // on with its other answers.
  if (instance.ObjectType() != PlxZqObjectTypes::INVENTORY) return nullptr;
  // The search covers the caller's own inventory, so another player's box yields no choices.
  const auto box = call.My<Inventory>().items.Find([&](const auto& item) { return item->oid == instance; });
  const auto rules = box ? RulesOfItem(call.GetCatalogue(), box->itemID) : nullptr;
  if (!rules || rules->choices.IsEmpty()) return nullptr;
  List<Tree> choices = List<Tree>::Create();
  for (const Award& choice : rules->choices) {
    choices.Add(RuleNode(
        call.GetCatalogue().NameOf(choice.what),
        {{Key::TEMPLATE_ID, std::to_string(choice.what.ToLong())}, {Key::COUNT, std::to_string(choice.count)}}));
    choices.Last()->ID = choice.what;
    choices.Last()->parentID = instance;
  }
  return choices;
}

// A pick box is answered with its choices alone, under REGISTERED and without regard to the
// expressions. Any other instance gets its objects and flags under COMMITTED.
const Handler<PlxGetRuleInstanceDataSvc> kGetData([](Call& call, auto& request, auto& answer) {
  if (const auto choices = ChoicesOf(call, request.instanceID)) {
    answer.property = RuleNodeAbove("Instance", Key::REGISTERED, choices);
    return;
  }
  List<Tree> committed;
  for (const auto& object : ObjectsOf(call, request.instanceID)) {
    const String name = call.GetCatalogue().NameOf(object->objectId);
    if (!IsAskedFor(name, request.expressions)) continue;
    committed.Add(RuleNode(name, {{Key::TEMPLATE_ID, std::to_string(object->objectId.ToLong())},
                                  {Key::COUNT, std::to_string(object->quantity)}}));
    committed.Last()->ID = object->oid;
    committed.Last()->parentID = request.instanceID;
  }
  // The players of a shared game draw from one seed. Their starts reach them as events, and are not listed here. A
  // game for one player has a seed only when one has been fixed for its quest.
  const auto match = MatchOf(call.sandbox, request.instanceID);
  // A shared match takes precedence over the journal: when there is one, the quest and the seed
  // come from it.
  const auto attempt = match ? nullptr : call.My<Journal>().Find(request.instanceID);
  // Asked of a quest itself, it tells what the player may still do there before taking it.
  const auto asked = match || attempt ? nullptr : call.GetCatalogue().Find(kQuests, request.instanceID);
  // The id stays empty when the instance is neither a match, an attempt nor a quest, and the daily
  // plays below are then skipped.
  const PlxOID quest = match ? match->quest : attempt ? attempt->record->questID : asked ? asked->oid : PlxOID();
  const auto seed = match ? std::optional(match->seed) : attempt ? FixedSeedOf(call.sandbox, quest) : std::nullopt;
  if (seed && IsAskedFor("Game.Seed", request.expressions)) {
    committed.Add(RuleNode("Game.Seed",
                           {{Key::TEMPLATE_ID, std::to_string(quest.ToLong())}, {Key::COUNT, std::to_string(*seed)}}));
    // No object stands behind this node or the flags below, so the instance serves as both id and
    // parent.
    committed.Last()->ID = committed.Last()->parentID = request.instanceID;
  }
  // A shared game takes no more players once it has started: one who has left it cannot come back.
  if (match && !PartyOf(call.sandbox, request.instanceID) && request.expressions.Contains("TooLateToJoin")) {
    // In a game that A and B have started, C gets "1" and A gets "0". Before the start everyone
    // gets "0".
    const bool tooLate = match->started && !match->players.Contains(call.player);
    committed.Add(RuleNode("TooLateToJoin", {{Key::TEMPLATE_ID, std::to_string(match->quest.ToLong())},
                                             {Key::COUNT, tooLate ? "1" : "0"}}));
    committed.Last()->ID = committed.Last()->parentID = request.instanceID;
  }
  // A group game that allows only so many plays a day says whether the player has had them.
  const auto type = quest ? call.GetCatalogue().Find(kQuests, quest) : nullptr;
  if (type && type->playsPerDay > 0 && IsAskedFor("Game.Play", request.expressions)) {
    // The count is a flag, "1" for used up, and not the number of plays.
    const bool usedUp = GroupPlaysUsedUp(call.sandbox, call.player, *type);
    committed.Add(
        RuleNode("Game.Play", {{Key::TEMPLATE_ID, std::to_string(quest.ToLong())}, {Key::COUNT, usedUp ? "1" : "0"}}));
    committed.Last()->ID = committed.Last()->parentID = request.instanceID;
  }
  // A party names its owner, who plays while the others watch.
  const auto party = PartyOf(call.sandbox, request.instanceID);
  // A party without an owner adds nothing. The owner's id goes into a property of its own, because
  // the count is fixed at "1".
  if (party && party->owner && IsAskedFor("Character.Player.Owner", request.expressions)) {
    committed.Add(RuleNode("Character.Player.Owner", {{Key::TEMPLATE_ID, std::to_string(party->quest.ToLong())},
                                                      {Key::COUNT, "1"},
                                                      {"PlayerID", std::to_string(party->owner.ToLong())}}));
    committed.Last()->ID = committed.Last()->parentID = request.instanceID;
  }
  answer.property = RuleNodeAbove("Instance", Key::COMMITTED, committed);
});

const Handler<PlxGetRuleCountSvc> kGetCount([](Call& call, auto& request, auto& answer) {
  answer.instanceID = request.instanceID;
  answer.templateID = request.templateID;
  answer.count = CountOf(call, request.instanceID, request.expression);
});

const Handler<PlxGetRuleCountListSvc> kGetCounts([](Call& call, auto& request, auto& answer) {
  // The pairs keep the order of the request, and each instance is counted on its own with the one
  // shared expression.
  answer.itemPairs = request.items.Select(
      [&](PlxOID instance) { return New<PlxOIDLongPair>(instance, CountOf(call, instance, request.expression)); });
});

}  // namespace

// The player's view is written to a clone, so that one player's tree and lock do not end up in the
// catalogue's quest, which all players share.
Ref<PlxQuest> DescribeQuest(Catalogue& catalogue, const Ref<QuestType>& quest, const Journal& journal) {
  const Ref<PlxQuest> described = Clone<PlxQuest>(quest);
  // Without an attempt the goals stand at 0, so the progress function may be empty.
  described->ruleProperty = QuestTree(catalogue, *quest, journal, nullptr, {}, nullptr);
  described->childrenIds = ChildrenOf(catalogue, quest->oid).Select([](const auto& step) { return step->oid; });
  described->locked = journal.IsLocked(*quest);
  return described;
}

Ref<PlxRuleProperty> GoalRule(const Goal& goal, int progress) { return GoalNode(goal, progress); }

Ref<PlxRuleProperty> AwardRuleMap(Catalogue& catalogue, int order, List<Ref<PlxRuleProperty>> rules,
                                  const List<Award>& awards) {
  return MapNode(catalogue, order, rules, awards);
}

// Compares the item id that was resolved from the entry's name when the rules were read.
Ref<ItemRules> RulesOfItem(Catalogue& catalogue, PlxOID itemType) {
  return catalogue.All(kItemRules).Find([&](const auto& rules) { return rules->item == itemType; });
}

// "Character.Player.Owner" becomes three components. The map of child groups is created here so
// that callers can put a group into it at once. The default for `values` is evaluated on each
// call, so nodes made without values do not share a map, and MapNode can write its order into its
// own.
Ref<PlxRuleProperty> RuleNode(std::string_view hierarchy, Map<String, String> values) {
  const auto node = New<PlxRuleProperty>();
  node->components = Text::Split(hierarchy, '.');
  node->properties = values;
  node->childrenGroup = Map<String, List<Ref<PlxRuleProperty>>>::Create();
  return node;
}

// A null list becomes an empty one, so the group exists even when there is nothing to put in it.
Ref<PlxRuleProperty> RuleNodeAbove(std::string_view hierarchy, const char* group, List<Ref<PlxRuleProperty>> children) {
  const auto node = RuleNode(hierarchy);
  node->childrenGroup[group] = children ? children : List<Ref<PlxRuleProperty>>::Create();
  return node;
}

}  // namespace pelluna::sandbox
