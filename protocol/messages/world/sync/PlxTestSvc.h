#pragma once

#include "protocol/session/PlxService.h"

namespace pelluna {

/// One field of every wire form, for trying a codec. No message type is assigned to it.
struct PlxTestSvc : PlxZqService {
  PELLUNA_ENUM(PlxFruit, APPLE, ORANGE, BANANA, TANGERINE);

  struct PlxCollectionElement : PlxTransportObject {
    int value = 0;

    void Fields(Wire& wire) override { wire(value); }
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

    void Fields(Wire& wire) override {
      wire(int8, int16, int32, int64, float32, float64, str, int8Array, int32Array, chr, b, oid, cts, valueMap,
           objectMap, listMap, valueList, objectList, fruitEnum, bigString);
    }
  };

  using PlxRequest = Values<PlxZqService::PlxRequest>;
  using PlxResponse = Values<PlxZqService::PlxResponse>;
};

}  // namespace pelluna
