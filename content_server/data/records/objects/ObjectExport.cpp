/*
 * Writes an object and what hangs on it to an XML file, and the blob records of the exported
 * assets to a JSON file beside it. Exporter walks depth first: Add writes one object's element,
 * then follows its drop-down values, asset groups and mapped children, each of which comes back to
 * Add. The set of visited ids is shared by the whole walk, so circular links end and an object is
 * written once. The elements of all objects stand side by side under the root, and ChildObjects
 * only refers to them by id.
 */
#include <map>
#include <unordered_set>

#include "content_server/data/records/assets/Asset.h"
#include "content_server/data/records/assets/BlobStore.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/Util.h"
#include "core/data/Json.h"
#include "core/data/Xml.h"
#include "core/system/Files.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "core/text/Utf8.h"
#include "core/time/Clock.h"

namespace pelluna::cms {
namespace {

constexpr std::string_view kCanadianDateForm = "yyyy-MM-dd h:mm:ss tt";

/// Of the letters beyond ASCII, a name may hold those from here on.
constexpr char32_t kFirstWideNameLetter = 0xC0;

// Letters such as U+00AA, between ASCII and U+00C0, are refused because XML names cannot hold
// them.
bool CanStartName(char32_t c) { return c == '_' || (Text::IsLetter(c) && (c < 0x80 || c >= kFirstWideNameLetter)); }

/// The label without the characters that an XML name cannot hold.
std::string ElementName(std::string_view label) {
  std::u32string name;
  for (const char32_t c : Utf8::Decode(label)) {
    if (CanStartName(c) || Text::IsDigit(c) || c == '-' || c == '.') name += c;
  }
  // An XML name cannot be empty or begin with a digit, hyphen or dot. "2nd Image" loses its space
  // above and becomes "_2ndImage", and a label with no usable character becomes "_".
  if (name.empty() || !CanStartName(name.front())) name.insert(0, U"_");
  return Utf8::Encode(name);
}

void Put(XmlElement& parent, std::string_view name, const DbValue& value) { parent.Add(name, value.ToText()); }

/// One export: the document, and what has gone into it so far.
class Exporter {
 public:
  Exporter() {
    XmlElement& info = root.Add("Info");
    Put(info, "SourceDB", Util::GetConfig("exportxml.sourceDB"));
    Put(info, "Date", Clock::Now().ToString());
    Put(info, "IsMultiple", false);
  }

  void Add(const ObjectInfo& object, const std::vector<Asset>& assets, int64_t parentTypeId) {
    // Worked out once, so that the children listed in the element are the same ones that are
    // followed afterwards.
    const std::vector<Child> children = ChildrenOf(object, parentTypeId);
    CreateObjectXML(object, assets, children);
    // Must come after CreateObjectXML, which marks the object as visited; otherwise a link back to
    // it would start it over.
    GetChildrenObjectForXML(object, assets, children);
  }

  std::string Document() const {
    return root.ToString(
        {.declaration = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)", .byteOrderMark = true});
  }

  std::string BlobTable() const {
    Json table = Json::Object();
    for (const auto& [id, blob] : blobs) {
      table.Set(std::to_string(id), Json()
                                        .Set("blobStoreId", blob.blobStoreId)
                                        .Set("fsPath", blob.fsPath)
                                        .Set("fileName", blob.fileName)
                                        .Set("fileSize", blob.fileSize)
                                        .Set("createDate", blob.createDate.ToIsoString()));
    }
    return table.ToString(Json::Layout::Indented);
  }

 private:
  struct Child {
    int64_t mappingId;
    MappedObjects link;
    String typeName;
  };

  /// The linked objects, but for those of the type that the walk came from.
  static std::vector<Child> ChildrenOf(const ObjectInfo& object, int64_t parentTypeId) {
    std::vector<Child> children;
    for (const ObjectMapping& mapping : ObjectMapping::GetByObjectTypeId(object.objectTypeId)) {
      for (const MappedObjects& link : mapping.GetSelectedCandidates(object.objectId)) {
        const ObjectInfo linked = ObjectInfo::Load(link.objectId);
        // If an object of type 1 led to one of type 2, links from the latter back to objects of
        // type 1 are skipped, not just the link to that one parent. As an object is written once,
        // its child list depends on the type it was first reached from.
        if (linked.objectId != 0 && linked.objectTypeId != parentTypeId)
          children.push_back({mapping.objectMappingId, link, linked.objectTypeName});
      }
    }
    return children;
  }

  void CreateObjectXML(const ObjectInfo& object, const std::vector<Asset>& assets, const std::vector<Child>& children) {
    visited.insert(object.objectId);
    XmlElement& element = root.Add(ElementName(object.objectTypeName));
    WriteInfo(element.Add("Info"), object);
    XmlElement& assetList = element.Add("Assets");
    for (const Asset& asset : assets) WriteAsset(assetList.Add("Asset"), asset);
    XmlElement& scheduleList = element.Add("Schedules");
    for (const ScheduledObjects& link : object.schedules) Put(scheduleList, "Schedule", link.scheduleId);

    // Types without mappings get no ChildObjects element; types with mappings get one even if it
    // stays empty.
    if (!ObjectMapping::HasObjectMapping(object.objectTypeId)) return;
    XmlElement& childList = element.Add("ChildObjects");
    for (const Child& child : children) WriteChild(childList.Add(ElementName(child.typeName)), child);
  }

  void GetChildrenObjectForXML(const ObjectInfo& object, const std::vector<Asset>& assets,
                               const std::vector<Child>& children) {
    for (const ObjectProperty& property : object.properties) {
      // The value is read as an object id. Blank or other text becomes 0, which Follow ignores.
      if (property.displayType == DisplayTypes::DropDownList)
        Follow(Parse::TryInt64(property.Value()).value_or(0), object);
    }
    for (const Asset& asset : assets) Follow(asset.assetGroupId.value_or(0), object);
    for (const Child& child : children) Follow(child.link.objectId, object);
  }

  void Follow(int64_t objectId, const ObjectInfo& from) {
    if (objectId < 1 || visited.contains(objectId)) return;
    const ObjectInfo object = ObjectInfo::Load(objectId);
    if (!object.name.IsNone()) Add(object, Asset::GetAllAssetsByObjectId(objectId, false), from.objectTypeId);
  }

  static void WriteInfo(XmlElement& info, const ObjectInfo& object) {
    Put(info, "SourceID", object.id);
    Put(info, "ObjectID", object.objectId);
    Put(info, "ObjectTypeID", object.objectTypeId);
    Put(info, "Name", object.name);
    Put(info, "Tags", object.tags);
    Put(info, "IsActive", object.isActive);
    Put(info, "IsApproved", object.isApproved);
    Put(info, "Description", object.description);
    XmlElement& properties = info.Add("Properties");
    for (const ObjectProperty& property : object.properties) {
      const std::string name =
          ElementName(property.DisplayName().empty() ? property.SqlColumn() : property.DisplayName());
      const bool isDate = property.Name() == "createdate" || name == "createdate";
      // Only the creation date is reformatted; other values, dates among them, go out as stored.
      Put(properties, name, isDate ? DateTime::Parse(property.Value()).ToString(kCanadianDateForm) : property.Value());
    }
  }

  void WriteAsset(XmlElement& element, const Asset& asset) {
    Put(element, "Type", asset.assetTypeId);
    Put(element, "Name", asset.resName);
    Put(element, "CreateDate", asset.createDate.ToString(kCanadianDateForm));
    Put(element, "FileName", asset.FileName());
    Put(element, "FsPath", asset.fsPath);
    Put(element, "Blob", asset.blobStoreId);
    Put(element, "GroupID", asset.assetGroupId);
    Put(element, "LangLocale", asset.langLocalePairId);
    Put(element, "IsLangLocale", asset.isLangLocale);
    Put(element, "AssetString", asset.assetString);
    element.Add("BlobMD5");

    const int64_t blobId = asset.blobStoreId.value_or(0);
    // Assets can share a blob, so it is read only the first time. If its row is missing, an empty
    // record is still kept under the id the asset names.
    if (blobId != 0 && !blobs.contains(blobId)) blobs.emplace(blobId, BlobStore::GetBlobByID(blobId));
  }

  static void WriteChild(XmlElement& element, const Child& child) {
    Put(element, "SourceID", child.link.objectId);
    Put(element, "Ordinal", child.link.ordinal);
    Put(element, "MinVal", child.link.minVal);
    Put(element, "MaxVal", child.link.maxVal);
    Put(element, "ObjectMappingID", child.mappingId);
  }

  XmlElement root{"NewObject"};
  std::unordered_set<int64_t> visited;
  // Filled by WriteAsset during the walk, so BlobTable is complete only after Add has returned.
  std::map<int64_t, BlobStore> blobs;
};

}  // namespace

std::string ObjectInfo::Export(const std::vector<Asset>& assets) const {
  // The time is taken once, so that both files get the same stem and can be matched.
  const std::string stem =
      Util::JoinPath(Util::GetConfig("exportxml.path"), "Export-" + Clock::Now().ToString("yyyy-MM-dd-HHmmssffff"));
  Exporter exporter;
  // There is no parent at the start, so the object's own type is passed, and its mapped objects of
  // the same type are not listed or followed as children.
  exporter.Add(*this, assets, objectTypeId);
  Files::WriteText(stem + ".xml", exporter.Document());
  Files::WriteText(stem + ".dat", exporter.BlobTable());
  return stem + ".xml";
}

}  // namespace pelluna::cms
