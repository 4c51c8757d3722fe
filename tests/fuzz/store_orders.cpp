// The test store's file of paid orders awaiting confirmation, as the next start finds it in the
// data folder: the store connects, refunds the orders three days old and delivers the others
// again. Whatever the bytes: an order that reads is delivered again exactly when it is younger
// than three days, and confirming it takes it out of the file for good; a file that does not
// read is moved aside whole, never deleted, and nothing is delivered.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/billing/order_file.h"
#include "platform/billing/test_store.h"
#include "platform/device/system_facts.h"
#include "tests/fuzz/support/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kvfuzz::Check;
  namespace order_file = platform::order_file;
  const std::string text(kvfuzz::AsText(data, size));
  kvfuzz::FuzzRun run;
  const std::string path = run.dataDir() + "/" + platform::TestStore::kOrdersFile;
  kvfuzz::WriteFile(path, text);

  auto owned = std::make_unique<platform::TestStore>(run.engine(),
                                                     platform::TestStoreSettings{run.dataDir()});
  platform::TestStore& store = *owned;
  run.engine().AddService<platform::StoreService>(std::move(owned));
  std::vector<platform::Order> delivered;
  store.OnPurchasePending.Subscribe(
      [&delivered](const platform::Order& order) { delivered.push_back(order); });
  const platform::StoreConnection connection = store.Connect();
  Check(run.StepUntil([&connection] { return connection.IsDone(); }, 5), "the connect answers");
  run.Step();
  run.Step();

  std::string error;
  const auto orders = order_file::Parse(text, error);
  if (!orders) {
    Check(!error.empty(), "a refused file says why");
    Check(delivered.empty(), "nothing of an unreadable file is delivered");
    Check(!std::filesystem::exists(path), "an unreadable file is moved out of the way");
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(run.dataDir())) {
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
        kept = platform::system_facts::ReadTextFile(entry.path(), size + 1) == text;
      }
    }
    Check(kept, "an unreadable file is kept aside whole");
    return 0;
  }
  const order_file::ByAge split =
      order_file::SplitByAge(*orders, run.engine().wallClock().UnixMilliseconds());
  Check(split.due.size() + split.refunded.size() == orders->size(), "each order once");
  Check(delivered.size() == split.due.size(), "every young order, and only those, comes again");
  for (std::size_t i = 0; i < delivered.size(); ++i) {
    Check(delivered[i].transactionId == split.due[i].transactionId, "in the file's order");
    Check(platform::FirstProductId(delivered[i]) == split.due[i].productId, "for its product");
  }
  std::string reread_error;
  Check(order_file::Parse(platform::system_facts::ReadTextFile(path), reread_error) == split.due,
        "the refunded orders leave the file, the others stay");
  for (const platform::Order& order : delivered)
    store.ConfirmPurchase(order);
  Check(store.unconfirmedOrders().empty(), "confirmed orders are done");
  Check(order_file::Parse(platform::system_facts::ReadTextFile(path), reread_error) ==
            std::vector<order_file::PaidOrder>{},
        "and gone from the file");
  return 0;
}
