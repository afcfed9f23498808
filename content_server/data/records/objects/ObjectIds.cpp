// An object has two ids, from the highest bit down:
//   in the content database   0 (4)      number (40)     shard (8)    type number (12)
//   in the game               class (8)  class type (8)  server (8)   number (40)

#include <algorithm>
#include <array>

#include "content_server/data/records/objects/ClassTypes.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/types/ObjectType.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

// The masks cut a field out after its shift, so bits of the neighbouring fields never leak into
// the result. They are 8, 40 and 12 bits wide, as in the layout above.
constexpr int64_t kByteMask = 255;
constexpr int64_t kNumberMask = 0xFF'FFFF'FFFF;
constexpr int64_t kDbTypeMask = 4095;
constexpr int kDbShardShift = 12, kDbObjectShift = 20;
constexpr int kServerShift = 40, kTypeShift = 48, kClassShift = 56;
constexpr int64_t kContentClass = 4;

/// The type number of each class type.
constexpr std::array<int, 256> kDbTypes = [] {
  // The list fills class types 0 to 36. The loop numbers the rest upwards from 1100 and leaves out
  // the skipped numbers, so 1110 belongs to class type 47 and 1112 to 48.
  std::array<int, 256> numbers = {0,  1,  2,  12, 13, 14, 15, 16, 22, 32, 52,  53,  55,  58,  59,  61,  63,  64, 65,
                                  68, 70, 81, 82, 83, 86, 92, 94, 98, 99, 101, 102, 105, 106, 111, 128, 129, 139};
  constexpr std::array skipped = {1111, 1124, 1134, 1145, 1178, 1195, 1262, 1263, 1278};
  for (int classType = 37, number = 1100; classType < 256; ++number) {
    const bool isSkipped = std::count(skipped.begin(), skipped.end(), number) > 0 || (number >= 1291 && number <= 1299);
    if (!isSkipped) numbers[classType++] = number;
  }
  return numbers;
}();
// Pins both ends of the table. One skipped number more or less would shift every later class type,
// and GetIDFromOid would then return ids of other types.
static_assert(kDbTypes[37] == 1100 && kDbTypes[255] == 1336);

const ObjectType* TypeOf(int64_t objectId) { return ObjectType::GetByNumber(static_cast<int>(objectId & kDbTypeMask)); }

// Goes by the type's name, not by kDbTypes, so renaming a type changes its class type. 0 means
// that the type is unknown or no entry bears its upper-case name.
int64_t ClassTypeOf(int64_t objectId) {
  const ObjectType* type = TypeOf(objectId);
  if (!type) return 0;
  const std::string name = Text::ToUpper(type->name);
  for (const EnumTable::Entry& entry : EnumTableOf<ClassTypes>().Entries()) {
    if (entry.name == name) return entry.value;
  }
  return 0;
}

}  // namespace

std::string ObjectInfo::GetOID(int64_t objectId) {
  if (objectId == 0) return {};
  const int64_t classType = ClassTypeOf(objectId);
  const int64_t shard = objectId >> kDbShardShift & kByteMask;
  const int64_t number = objectId >> kDbObjectShift & kNumberMask;
  const int64_t gameId =
      kContentClass << kClassShift | (classType & kByteMask) << kTypeShift | shard << kServerShift | number;
  // Without a class type only the bare number is shown. Otherwise class type 3, shard 1 and number
  // 5 give "289075900593471493 (4-3-1-5)".
  if (classType == 0) return std::to_string(gameId);
  return fmt::format("{4} ({0}-{1}-{2}-{3})", kContentClass, classType, shard, number, gameId);
}

int64_t ObjectInfo::GetIDFromOid(int64_t oid) {
  // Class type 3, shard 1 and number 5 give 5 * 1048576 + 4096 + 12 = 5246988. The class byte is
  // ignored.
  return (oid & kNumberMask) << kDbObjectShift | (oid >> kServerShift & kByteMask) << kDbShardShift |
         kDbTypes[oid >> kTypeShift & kByteMask];
}

int64_t ObjectInfo::GetObjectTypeIdByObjectId(int64_t objectId) {
  // Looks only at the low 12 bits, so a result other than 0 does not prove that the object exists.
  const ObjectType* type = objectId > 0 ? TypeOf(objectId) : nullptr;
  return type ? type->objectTypeId : 0;
}

int ObjectInfo::GetObjectTypeNumber(int64_t objectId) {
  return GetScalar({"select objecttype from cms.objectinfo where objectid = @objectid", {{"@objectid", objectId}}})
      .ToInt32();
}

}  // namespace pelluna::cms
