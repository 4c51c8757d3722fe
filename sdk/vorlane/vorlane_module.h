#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"

namespace PlovanSDK {

// The maker's cross-game premium currency, Vorlane: its balance and the exchange into the
// game's coins. It works only in a web build inside the maker's host page; everywhere else it
// stays inactive and every request answers "not_webgl".
class VorlaneModule {
 public:
  struct BalanceResponse {
    bool ok = false;
    int balance = 0;
    std::string error;
    KV_FIELDS(ok, balance, error)
  };
  struct ExchangeResponse {
    bool ok = false;
    int coins_earned = 0;
    int gems_balance = 0;
    std::int64_t coins_balance = 0;
    int rate = 0;
    std::string error;
    KV_FIELDS(ok, coins_earned, gems_balance, coins_balance, rate, error)
  };

  static VorlaneModule& Instance();
  static std::string ApiUrl();

  // The last known balance.
  int GemsBalance = 0;
  // The game runs as a web build inside a host page (never on the desktop; tests stand a page
  // in, platform::Device::SetHostPage).
  static bool IsWebGL();
  bool IsInitialized() const { return initialized_; }

  platform::Event<int> OnGemsUpdated;
  platform::Event<std::int64_t> OnCoinsUpdated;

  void Init();
  platform::Routine GetBalance(std::function<void(int, const std::string&)> onResult);
  platform::Routine Exchange(int gemsAmount,
                             std::function<void(bool, int, int, const std::string&)> onResult);
  // Updates from the host page.
  void OnArcadeCoinsUpdate(std::string_view coinsStr);
  void OnArcadeGemsUpdate(std::string_view gemsStr);
  // The host page's address parameter of that name; the empty text outside a web build.
  // The identity read from the page ("pv_pid", "pv_tok", "pv_email") serves this module's own
  // requests only.
  static std::string GetHashParam(std::string_view key);

 private:
  bool initialized_ = false;
  std::string player_id_;
  std::string session_token_;
  std::string email_;
};

}  // namespace PlovanSDK
