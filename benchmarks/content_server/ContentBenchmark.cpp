#include <benchmark/benchmark.h>

#include <chrono>

#include "content_server/data/db/Sql.h"
#include "content_server/data/postgres/NumberedStatement.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/Config.h"
#include "tests/content_server/cluster/Cluster.h"

namespace pelluna::cms {
namespace {

constexpr int kObjects = 100'000;
constexpr int kItemType = 15;
constexpr int kPageSize = 50;

/// Items named after a thousand themes, a hundred to each.
struct FilledCluster : Cluster {
  FilledCluster() {
    CreateContentDatabase("content");
    Run("content",
        fmt::format(
            "insert into cms.item (price, istradable) select n, true from generate_series(1, {}) n; "
            "insert into cms.objectinfo (objectid, objecttype, name, description, tags) "
            "select itemid, 15, 'Item ' || price, 'Something for the home', 'theme-' || lpad((price % 1000)::text, 3, "
            "'0') from cms.item; "
            "insert into cms.scheduledobjects (scheduleid, objectid, objecttype) select 1, itemid, 15 from cms.item",
            kObjects));
    Run("content", "vacuum analyze");
    util::Config::Set("connection.default", ConnectionString("content"));
  }
};

const Cluster& Server() {
  static const FilledCluster cluster;
  return cluster;
}

template <typename Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Reports the data layer's time, and how many times longer that is than the same statements take through bare libpq.
/// The two take turns, so that they suffer alike from whatever else the machine does. Both return their row count.
template <typename Layer, typename Bare>
void Compare(benchmark::State& state, Layer layer, Bare bare) {
  BareConnection connection(Server(), "content");
  if (const int rows = layer(0); rows == 0 || rows != bare(connection, 0))
    return state.SkipWithError("The two read different rows");

  double layerTotal = 0;
  double bareTotal = 0;
  int64_t draw = 0;
  for (auto _ : state) {
    // Different draws, so that neither warms the caches for the other.
    const double seconds = SecondsFor([&] { layer(draw += 7919); });
    bareTotal += SecondsFor([&] { bare(connection, draw += 7919); });
    layerTotal += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["times_libpq"] = layerTotal / bareTotal;
}

void LoadObject(benchmark::State& state) {
  const auto idOf = [](int64_t draw) { return (draw % kObjects + 1) << 20 | kItemType; };
  Compare(
      state, [&](int64_t draw) { return static_cast<int>(ObjectInfo::Load(idOf(draw)).schedules.size()); },
      [&](BareConnection& connection, int64_t draw) {
        const std::vector<std::string> id = {std::to_string(idOf(draw))};
        connection.Query(
            "select o.*, t.objecttypeid, t.name as objecttypename from cms.objectinfo o "
            "join cms.objecttypes t on t.typenumber = o.objecttype where o.objectid = $1",
            id);
        connection.Query("select itemcategoryid, price, istradable from cms.item where itemid = $1", id);
        return connection.Query(
            "select l.*, s.name, s.description from cms.scheduledobjects l left join cms.schedules s "
            "using (scheduleid) where l.objectid = $1 order by upper(s.name), s.description",
            id);
      });
}

/// A text search with a hundred hits, then a page of a filtered and sorted grid.
void SearchPage(benchmark::State& state) {
  const auto themeOf = [](int64_t draw) { return fmt::format("{:03}", draw % 1000); };
  Compare(
      state,
      [&](int64_t draw) {
        const Objects hits = ObjectInfo::GetSearchedObjects({"e-" + themeOf(draw), {kItemType}});
        const std::string filter = fmt::format("tags like '%e-{}' and not isdeleted", themeOf(draw));
        return static_cast<int>(hits.size() +
                                ObjectInfo::GetAllObjects(1, kPageSize, false, false, filter, "name", nullptr).size());
      },
      [&](BareConnection& connection, int64_t draw) {
        return connection.Query("select * from cms.getcmssearch($1, $2, $3, $4, $5)",
                                {"%e-" + themeOf(draw) + "%", "15", "All", "False", "False"}) +
               connection.Query(
                   "select objectid from cms.objectinfo where tags like $1 and not isdeleted "
                   "order by name, objectid limit $2 offset $2",
                   {"%e-" + themeOf(draw), std::to_string(kPageSize)});
      });
}

/// An editor's filter of `bytes` as the filter parser binds it: each of its values a parameter of its own. Two sizes,
/// so that the time can be seen to grow with the filter's length and not with its square.
void NumberFilter(benchmark::State& state, size_t bytes) {
  DbCommand command{"name in ("};
  while (command.text.size() < bytes) {
    if (!command.parameters.empty()) command.text += ", ";
    command.text += Sql::Bind(command.parameters, fmt::format("Item {}", command.parameters.size()));
  }
  command.text += ")";
  for (auto _ : state) benchmark::DoNotOptimize(NumberedStatement(command).text.size());
  state.counters["parameters"] = static_cast<double>(command.parameters.size());
}

BENCHMARK_CAPTURE(NumberFilter, 20KB, 20'000)->Name("Content/NumberFilter20KB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NumberFilter, 200KB, 200'000)->Name("Content/NumberFilter200KB")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadObject)->Name("Content/LoadObject")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchPage)->Name("Content/SearchPage")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna::cms
