/*
 * Builds level lists from two sources and steps through them. FromJson and ToString handle the
 * JSON form directly, while XML layouts are first parsed by FromXML into plain objects and then
 * turned into platforms by FromXMLData. Adventure moves through the result with Next, which has to
 * succeed before the current level can be read. RandomRange supplies the random waiting times that
 * the weather uses.
 */
#include "minigames/adventure/model/Levels.h"

#include <algorithm>
#include <cmath>

#include "core/data/Json.h"
#include "core/data/Xml.h"
#include "core/diagnostics/Log.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "minigames/adventure/model/Chance.h"

namespace pelluna::PinselAdventure {

// The sign of the draw is dropped, so both bounds can come up: a draw of -0.5 on 15 to 20 gives
// 17.5.
float RandomRange::GetRange(Chance& chance) const {
  const float r = chance.Signed();
  return min + (max - min) * std::min(std::abs(r), 1.0f);
}

// The index moves on even when the answer is false. After the last of 3 levels it stays at 3,
// which is the count of finished levels that Adventure reports. The bounds are tested before the
// platforms are read, so the order of the conditions matters.
bool LevelsData::Next() {
  m_curLevel += 1;
  return m_curLevel >= 0 && m_curLevel < static_cast<int>(levels.size()) && levels[m_curLevel].platforms.size() >= 2;
}

namespace {

Json RangeJson(const RandomRange& range) {
  Json json = Json::Object();
  json.Set("min", range.min);
  json.Set("max", range.max);
  return json;
}

RandomRange ReadRange(const Json& json) { return {json["min"].AsFloat(), json["max"].AsFloat()}; }

}  // namespace

// The index of the current level is not written, so a list read back starts before its first
// level.
std::string LevelsData::ToString() const {
  Json root = Json::Object();
  root.Set("lives", lives);
  Json list = Json::Array();
  for (const LevelData& level : levels) {
    Json entry = Json::Object();
    entry.Set("name", level.name);
    entry.Set("timeScoreBonus", level.timeScoreBonus);
    entry.Set("mushroomBreakTime", level.mushroomBreakTime);
    entry.Set("lilyBreakTime", level.lilyBreakTime);
    entry.Set("rainDuration", level.rainDuration);
    entry.Set("rainIntervalRange", RangeJson(level.rainIntervalRange));
    entry.Set("windChangeIntervalRange", RangeJson(level.windChangeIntervalRange));
    entry.Set("beeSpawnIntervalRange", RangeJson(level.beeSpawnIntervalRange));
    Json platforms = Json::Array();
    for (const PlatformData& platform : level.platforms) {
      Json item = Json::Object();
      item.Set("prefabName", platform.prefabName);
      item.Set("positionX", platform.positionX);
      item.Set("extraFloatParameter", platform.extraFloatParameter);
      platforms.Add(std::move(item));
    }
    entry.Set("platforms", std::move(platforms));
    list.Add(std::move(entry));
  }
  root.Set("levels", std::move(list));
  return root.ToString(Json::Layout::Indented);
}

// The try spans the whole function body, so a standard exception from the parser or from a field
// turns into an empty result.
std::optional<LevelsData> LevelsData::FromJson(const std::string& json) try {
  // The reader takes numbers with a decimal point whatever the locale, so nothing is switched here.
  const Json root = Json::Parse(json);
  if (!root.IsObject()) return std::nullopt;
  // A missing key passes; a key that is present but holds something other than an array is
  // refused.
  const auto isList = [](const Json& json, std::string_view key) { return !json.Has(key) || json[key].IsArray(); };
  if (!isList(root, "levels")) return std::nullopt;
  LevelsData data;
  // A count of lives that does not fit the byte it is kept in is taken as far as it fits.
  data.lives = std::clamp(root["lives"].AsInt(), 0, 255);
  for (const Json& entry : root["levels"].Items()) {
    // One malformed level refuses the whole list rather than being skipped, which would shift the
    // numbering of the levels after it.
    if (!entry.IsObject() || !isList(entry, "platforms")) return std::nullopt;
    LevelData level;
    level.name = entry["name"].AsString().Str();
    // These fields are assigned whether or not their key is present, so an absent key takes what
    // the reader gives for it and not the default in LevelData.
    level.timeScoreBonus = entry["timeScoreBonus"].AsInt();
    level.mushroomBreakTime = entry["mushroomBreakTime"].AsFloat();
    level.lilyBreakTime = entry["lilyBreakTime"].AsFloat();
    level.rainDuration = entry["rainDuration"].AsFloat();
    level.rainIntervalRange = ReadRange(entry["rainIntervalRange"]);
    level.windChangeIntervalRange = ReadRange(entry["windChangeIntervalRange"]);
    level.beeSpawnIntervalRange = ReadRange(entry["beeSpawnIntervalRange"]);
    for (const Json& item : entry["platforms"].Items()) {
      PlatformData platform;
      platform.prefabName = item["prefabName"].AsString().Str();
      platform.positionX = item["positionX"].AsFloat();
      // Here the key is tested first, so a platform without it keeps 0.
      if (item.Has("extraFloatParameter")) platform.extraFloatParameter = item["extraFloatParameter"].AsFloat();
      level.platforms.push_back(std::move(platform));
    }
    data.levels.push_back(std::move(level));
  }
  return data;
} catch (const std::exception&) {
  return std::nullopt;
}

namespace XML {

namespace {

// The plain format writes the shortest digits that read back as the same float, with a decimal
// point whatever the locale.
std::string Number(float value) { return fmt::format("{}", value); }

float ReadNumber(const XmlElement& element, std::string_view name) {
  const String text = element.Attribute(name);
  // An empty attribute counts as 0 and does not reach the number parser.
  return text.IsEmpty() ? 0 : Parse::Float(text.View());
}

}  // namespace

std::string LevelsDataXML::ToXML() const {
  XmlElement root("GAMEDATA");
  for (const Level& level : levels) {
    XmlElement& element = root.Add("LEVEL");
    element.SetAttribute("ID", level.id);
    for (const LevelObject& object : level.levelObjects) {
      element.Add("LEVELOBJECT")
          .SetAttribute("type", object.type)
          .SetAttribute("X", Number(object.x))
          .SetAttribute("Y", Number(object.y))
          .SetAttribute("moveDist", Number(object.moveDist))
          .SetAttribute("moveSpeed", Number(object.moveSpeed));
    }
  }
  return root.ToString();
}

LevelsDataXML LevelsDataXML::FromXML(const std::string& xml) {
  const XmlElement root = XmlElement::Parse(xml);
  LevelsDataXML data;
  for (const XmlElement* element : root.Children("LEVEL")) {
    Level level;
    level.id = element->Attribute("ID").Str();
    for (const XmlElement* item : element->Children("LEVELOBJECT")) {
      level.levelObjects.push_back({item->Attribute("type").Str(), ReadNumber(*item, "X"), ReadNumber(*item, "Y"),
                                    ReadNumber(*item, "moveDist"), ReadNumber(*item, "moveSpeed")});
    }
    data.levels.push_back(std::move(level));
  }
  return data;
}

}  // namespace XML

// Settings that the layouts do not hold, such as lives, break times and weather ranges, keep their
// defaults. The y of an object is dropped.
LevelsData FromXMLData(const XML::LevelsDataXML& xmlData, float posXScaling) {
  LevelsData data;
  for (const XML::Level& level : xmlData.levels) {
    LevelData entry;
    entry.name = "Level " + level.id;
    // A level without objects has no front element to read, hence the test.
    const float firstX = level.levelObjects.empty() ? 0 : level.levelObjects.front().x;
    for (const XML::LevelObject& object : level.levelObjects) {
      PlatformData platform;
      platform.prefabName = object.type;
      platform.positionX = (object.x - firstX) * posXScaling;
      // Only the comparison uses the trimmed lower-case form; prefabName keeps the spelling of the
      // layout.
      const std::string type = Text::ToLower(Text::Trim(object.type));
      if (type == "scorecheckpoint") {
        // These are points and not a distance, so they are not scaled.
        platform.extraFloatParameter = object.moveDist;
      } else if (type == "log") {
        // The far end is an absolute x in the scaled level. With the first object at 2, a log at
        // 12, a moveDist of 3 and a scaling of 2, the log stands at 20 and its far end is 26.
        platform.extraFloatParameter = platform.positionX + object.moveDist * posXScaling;
      } else if (type == "flower") {
        // The number picks one of two numbered templates by suffix: 0.5 and 1.9 both give 1, and 5
        // gives 2. At 0 or below the name stays without a suffix.
        if (object.moveDist > 0)
          platform.prefabName += std::to_string(static_cast<int>(std::clamp(object.moveDist, 1.0f, 2.0f)));
      } else if (type != "tree" && object.moveDist != 0) {
        // A tree's moveDist is passed over without this warning. The platform is added in either
        // case.
        Log::Warning("Unkown extra parameter in {}", object.type);
      }
      if (type != "log" && object.moveSpeed != 0) Log::Warning("Unkown extra parameter in {}", object.type);
      entry.platforms.push_back(std::move(platform));
    }
    data.levels.push_back(std::move(entry));
  }
  return data;
}

}  // namespace pelluna::PinselAdventure
