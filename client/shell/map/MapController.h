#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAsset;
class PlxPoi;
class PlxPortal;
class PlxZone;
class LocationServices;
class POI;
class RawPicture;
struct POISettings;

/// The world map: a zone's picture with a point for each of its portals. A click takes the pet to that spot.
class MapController final : public NodeController, public PointerClickHandler {
 public:
  static constexpr PlxOID kDefaultMapZone{4, 16, 0, 9223726};

  static void Describe(Type<MapController>& type);
  /// The zone itself if it has a map, else its parent; the default map outside a zone.
  Promise<Ref<PlxZone>> GetZoneWithMap(const Ref<PlxZone>& zone);
  /// The point's bundled picture of that name, if any.
  static Ref<PlxAsset> GetImageAsset(const PlxPoi& point, const String& name);

  /// Whether the map is still waiting for its picture or its places, as opposed to showing what it got.
  bool IsLoading() const { return loading; }

  void OnPointerClick(const Ref<PointerEvent>& event) override;
  void OnCreate() override;
  void OnEnable() override { Open(); }
  void OnDestroy() override;

 private:
  Promise<> Open();
  Promise<> ShowPicture();
  /// Resolves when every point is placed or has failed.
  Promise<> LoadPOIs();
  void PlacePoint(const Ref<PlxPortal>& portal, const POISettings& settings);
  void InstantiatePortalLabel(const Ref<PlxPortal>& portal, const POISettings& settings);
  static void WidenToName(const POI& label);
  /// An icon or an area, over the rectangle that the settings give.
  Weak<POI> InstantiateOver(const char* path, PlxOID id, const Ref<PlxPortal>& portal, const POISettings& settings);
  Weak<POI> InstantiatePoint(const char* path, PlxOID id, const Ref<PlxPortal>& portal);
  /// Units of the picture's rectangle in a unit of the world.
  float MappingRatio() const;
  Vector2 ToMap(Vector2 serverUnits) const;

  Weak<RawPicture> mapImage;
  Weak<LocationServices> locServices;
  Ref<PlxZone> myZone;
  String mapCdnId;
  bool dataLoaded = false;
  bool loading = false;
};

}  // namespace pelluna
