#pragma once

#include <optional>
#include <vector>

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/data/Bytes.h"
#include "core/text/Enum.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxOID.h"
#include "protocol/session/PlxService.h"

namespace pelluna {

/// One field of every wire form, for trying a codec. No message type is assigned to it.
struct PlxTestSvc : PlxZqService {
  PELLUNA_ENUM(PlxFruit, APPLE, ORANGE, BANANA, TANGERINE);

  struct PlxCollectionElement : PlxTransportObject {
    int value = 0;

    void Fields(Wire& wire) override;
  };

  template <class Base>
  struct Values : Base {
    uint8_t int8 = 0;
    int16_t int16 = 0;
    int int32 = 0;
    int64_t int64 = 0;
    float float32 = 0;
    double float64 = 0;
    String str;
    std::optional<Bytes> int8Array;
    std::optional<std::vector<int>> int32Array;
    char16_t chr = 0;
    bool b = false;
    PlxOID oid;
    std::optional<DateTime> cts;
    Map<String, int> valueMap;
    Map<String, Ref<PlxCollectionElement>> objectMap;
    Map<String, List<String>> listMap;
    List<int> valueList;
    List<Ref<PlxCollectionElement>> objectList;
    std::optional<PlxFruit> fruitEnum;
    String bigString;

    /// Defined for the request and the answer beside the other field lists of this folder.
    void Fields(Wire& wire) override;
  };

  using PlxRequest = Values<PlxZqService::PlxRequest>;
  using PlxResponse = Values<PlxZqService::PlxResponse>;
};

}  // namespace pelluna
