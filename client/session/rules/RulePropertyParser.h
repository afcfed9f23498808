#pragma once

#include "client/session/rules/RuleData.h"
#include "client/session/rules/RuledAssetSet.h"
#include "client/session/rules/RuledObject.h"
#include "core/time/DateTime.h"

namespace pelluna {

struct PlxOIDIntPair;
class PlxRuleContainer;
class PlxRuleProperty;

/// The evaluation orders of the maps that have a role.
struct RuleType {
  static constexpr int CompletionRule = 999;
  static constexpr int FailureRule = 998;
  static constexpr int PurchaseRule = 997;
  static constexpr int AbortRule = 995;
  static constexpr int RegularRules = -2;
  static constexpr int UnlockRules = -1;
};

/// Reads what the screens need out of the server's rule trees. A malformed part is logged and skipped, but a required
/// value that cannot be read throws. No tree reads as an empty one. A `templateId` only goes into the log.
class RulePropertyParser {
 public:
  using Tree = Ref<PlxRuleProperty>;

  /// A template's name: the path of its tree, joined with dots.
  static String GetHierarchy(const List<String>& components);
  static String GetHierarchy(const Ref<PlxRuleContainer>& ruleContainer);

  static List<Ref<RuledAssetSet>> GetAwards(const Tree& root, PlxOID templateId = {});
  /// A fake id is one without a type.
  static List<Ref<RuledAssetSet>> GetUnlockAwards(const Tree& root, bool includeFakeIds);
  static List<Ref<RuledAsset>> GetRegisteredAwards(const Tree& root);
  /// The items to collect, in one list a map.
  static List<List<Ref<RuledAsset>>> GetItems(const Tree& root, PlxOID templateId, bool collectedOnly);
  /// The objectives whose expression, if they have one, contains `filter`.
  static List<Ref<RuledObject>> GetRuledObjects(const Tree& root, const String& filter, bool completionOnly);
  static List<Ref<RuleData>> GetRuleData(const Tree& root, RuleDataSourceType sourceType);
  /// The counts are negative.
  static List<Ref<PlxOIDIntPair>> GetRecipeIngredients(const Tree& root);

  // When the template is unlocked. A date that is not given is 9999-01-01.
  static DateTime GetStartDate(const Tree& root);
  static DateTime GetEndDate(const Tree& root);
  static List<DateTime> GetDateInterval(const Tree& root) { return {GetStartDate(root), GetEndDate(root)}; }
  /// The minutes of the daily window that is open now; 0 when none is, and 1000 without hour rules.
  static int GetTimeInterval(const Tree& root);

  /// Every node whose hierarchy begins with the prefix, depth first.
  static List<Tree> FindRuleProperties(const Tree& root, const String& prefix);
  static bool HasPurchase(const Tree& root);

  /// Reads "[a, b]".
  static List<String> GetListFromString(std::string_view listString);
  /// Reads a list of packed ids.
  static List<PlxOID> GetOidListFromString(std::string_view listString);

  /// Logs the whole tree.
  static void Verbose(const Tree& root);
};

}  // namespace pelluna
