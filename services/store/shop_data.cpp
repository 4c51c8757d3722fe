/*
 * Loads the shop catalogue from its packaged JSON on the first Shared() call and hands the same
 * mutable object to later callers, and turns sale lengths into seconds.
 */
#include "services/store/shop_data.h"

#include "platform/assets/resources.h"
#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/json/record.h"

namespace hub {
namespace {

// For example, 2 days and 3 hours give 172800 + 10800 = 183600 seconds.
template <typename Entry>
float SaleDuration(const Entry& entry) {
  // In single precision, as shop screens count it down.
  return static_cast<float>(entry.saleDays) * 86400.0f +
         static_cast<float>(entry.saleHours) * 3600.0f;
}

struct SharedCatalogue {
  // Tells a failed read from one not yet tried; data is null in both cases.
  bool read = false;
  std::shared_ptr<ShopData> data;
};

platform::EngineLocal<SharedCatalogue> shared_catalogue;

}  // namespace

float ShopData_Item::SaleDurationSeconds() const {
  return SaleDuration(*this);
}

float ShopData_Bundles::SaleDurationSeconds() const {
  return SaleDuration(*this);
}

std::optional<ShopData> ShopData::Read(std::string_view text, std::string& error) {
  return platform::json::FromJson<ShopData>(text, error);
}

std::shared_ptr<ShopData> ShopData::Shared() {
  SharedCatalogue& shared = shared_catalogue.Get();
  if (shared.read) return shared.data;
  // Set before loading, so a failed read is not retried: later calls return null without another
  // error line.
  shared.read = true;
  const std::optional<std::string> text = platform::Resources::LoadText(kAssetPath);
  std::string error = "it is missing";
  std::optional<ShopData> data;
  if (text) data = Read(*text, error);
  if (!data) {
    platform::Log::Errorf("The shop catalogue {} cannot be read ({}); the store sells nothing",
                          kAssetPath, error);
    return nullptr;
  }
  shared.data = std::make_shared<ShopData>(std::move(*data));
  return shared.data;
}

}  // namespace hub
