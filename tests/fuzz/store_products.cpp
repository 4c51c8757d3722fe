// The test store's product table, a packaged asset that a damaged install can change, read by
// the store when it is made and answered from when the store front fetches. Whatever the bytes:
// a table that reads sells exactly its products, at its prices, each with a price text; one
// that does not sells nothing and every fetch fails.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/billing/price_text.h"
#include "platform/billing/product_table.h"
#include "platform/billing/test_store.h"
#include "tests/fuzz/support/fuzz_run.h"
#include "tests/support/temp_dir.h"

namespace {

// One asset folder for the process, holding the input as the product table.
const std::string& InputFile() {
  static const kvtest::TempDir folder;
  static const std::string input = folder.File(platform::product_table::kAssetPath);
  static const bool rooted = [] {
    kvfuzz::WriteFile(input, "{}");
    platform::Resources::SetSearchRoots({folder.path()});
    return true;
  }();
  (void)rooted;
  return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kvfuzz::Check;
  const std::string text(kvfuzz::AsText(data, size));
  kvfuzz::WriteFile(InputFile(), text);
  std::string error;
  const auto table = platform::product_table::Parse(text, error);
  Check(table.has_value() || !error.empty(), "a refused table says why");

  kvfuzz::FuzzRun run;
  auto owned = std::make_unique<platform::TestStore>(run.engine(),
                                                     platform::TestStoreSettings{run.dataDir()});
  platform::TestStore& store = *owned;
  run.engine().AddService<platform::StoreService>(std::move(owned));
  Check(store.productTableRead() == table.has_value(), "the store reads what the reader reads");
  std::vector<platform::Product> fetched;
  bool failed = false;
  store.OnProductsFetched.Subscribe(
      [&fetched](const std::vector<platform::Product>& products) { fetched = products; });
  store.OnProductsFetchFailed.Subscribe(
      [&failed](const platform::ProductsFetchFailure&) { failed = true; });
  const platform::StoreConnection connection = store.Connect();
  Check(run.StepUntil([&connection] { return connection.IsDone(); }, 5), "the connect answers");

  // No table can list the first id: it is not a usable one.
  std::vector<platform::ProductDefinition> asked{{"not in any table"}};
  if (table) {
    for (const platform::product_table::Entry& entry : *table)
      asked.push_back({entry.id, platform::ProductType::Consumable});
  }
  store.FetchProducts(asked);
  run.Step();
  run.Step();
  if (!table) {
    Check(failed && fetched.empty(), "a store without a table sells nothing");
    return 0;
  }
  Check(!failed, "a readable table answers the fetch");
  Check(fetched.size() == table->size(), "exactly the table's products");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < fetched.size(); ++i) {
    const platform::product_table::Entry& entry = (*table)[i];
    Check(platform::product_table::IsProductId(entry.id) && ids.insert(entry.id).second,
          "distinct, usable ids");
    Check(fetched[i].definition && fetched[i].definition->id == entry.id, "in the order asked");
    Check(fetched[i].metadata && fetched[i].metadata->localizedPriceMicros == entry.priceMicros &&
              fetched[i].metadata->isoCurrencyCode == entry.isoCurrencyCode,
          "at the table's price");
    Check(entry.priceMicros >= 0 && entry.priceMicros <= platform::kMaxPriceMicros,
          "prices inside the range");
    Check(platform::ParsePriceMicros(platform::PriceText(entry.priceMicros)).has_value(),
          "a price text that reads as a plain decimal");
  }
  return 0;
}
