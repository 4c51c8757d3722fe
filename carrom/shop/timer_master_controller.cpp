/*
 * Keeps the two bonus clocks and the free card's cooldown running. Claim moments are read from the
 * preferences into the date fields, Update turns them into seconds since the claim, and the
 * availability checks judge those seconds against their windows. The spans and the cooldown are
 * shared through the LocalStorage singleton, so the checks see the value left by the last Update
 * or claim.
 */
#include "carrom/shop/timer_master_controller.h"

#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"

namespace carrom {
namespace {

const platform::WallClock& Clock() {
  return platform::Engine::Current().wallClock();
}

}  // namespace

void TimerMasterController::Start() {
  // The carrom splash loads the cooldown too, but a run that opens the menu without it (from
  // the hub, or a restart into the menu) must not lose it.
  LocalStorage::getInstance().inAppTimer =
      platform::PlayerPrefs::GetFloat(Constants::IN_APP_TIMER_KEY, 0);
  getBonusClaimedTimes();
}

std::optional<std::int64_t> TimerMasterController::ReadMoment(std::string_view key,
                                                              std::int64_t& claimed) {
  const std::string text = platform::PlayerPrefs::GetString(key, "0");
  const bonus::StoredMoment moment = bonus::DecodeText(text, Clock());
  // Cleared first, so a key that was never claimed or is damaged does not keep the value of an
  // earlier read.
  claimed = 0;
  switch (moment.kind) {
    case bonus::StoredMoment::Kind::Never:
      return std::nullopt;
    case bonus::StoredMoment::Kind::Damaged:
      platform::Log::Warning("Bonus claim moment " + std::string(key) + " is damaged (" +
                             platform::LogValue(text) + "): counted as never claimed");
      return std::nullopt;
    case bonus::StoredMoment::Kind::Moment:
      // Encoded again from the decoded moment, not copied from the stored text.
      claimed = bonus::EncodeLocal(moment.localMilliseconds);
      return moment.localMilliseconds;
  }
  return std::nullopt;
}

void TimerMasterController::getBonusClaimedTimes() {
  hourlyBonusDate = ReadMoment(Constants::HOURLY_BONUS_TIME, hourlyBonusClaimedTime);
  dailyBonusDate = ReadMoment(Constants::DAILY_BONUS_TIME, dailyBonusClaimedTime);
}

void TimerMasterController::Update() {
  // While this is off, the spans and the cooldown both stand still. Once it is on again the spans
  // catch up, as they are measured from the claim moment, but the cooldown resumes where it
  // stopped.
  if (!isTimeValid) return;
  LocalStorage& storage = LocalStorage::getInstance();
  currentDate = bonus::LocalNowMilliseconds(Clock());
  if (hourlyBonusDate) {
    // The subtraction is done in whole milliseconds and only the difference becomes a double:
    // 90500 ms gives 90.5 seconds. Without a claim date the span is left as it was.
    storage.hourlyTimeSpan = static_cast<double>(currentDate - *hourlyBonusDate) / 1000.0;
  }
  if (dailyBonusDate) {
    storage.dailyTimeSpan = static_cast<double>(currentDate - *dailyBonusDate) / 1000.0;
  }
  // Runs on past zero and stops at or below -1: from -0.99 a frame of 0.02 s gives -1.01, and
  // later frames leave it alone. Each step is stored, which is where Start picks the cooldown up.
  if (storage.inAppTimer > -1) {
    storage.inAppTimer -= platform::Time::deltaTime();
    platform::PlayerPrefs::SetFloat(Constants::IN_APP_TIMER_KEY, storage.inAppTimer);
  }
}

TIMESTAMP_STATUS TimerMasterController::checkHourlyBonusAvailable() const {
  return bonus::StatusOf(LocalStorage::getInstance().hourlyTimeSpan, bonus::kHourlyWindowSeconds);
}

TIMESTAMP_STATUS TimerMasterController::checkDailyBonusAvailable() const {
  return bonus::StatusOf(LocalStorage::getInstance().dailyTimeSpan, bonus::kDailyWindowSeconds);
}

void TimerMasterController::saveHourlyClaimedTime() {
  // Reset at once, so a check made before the next Update already sees a fresh claim.
  LocalStorage::getInstance().hourlyTimeSpan = 0;
  platform::PlayerPrefs::SetString(Constants::HOURLY_BONUS_TIME,
                                   bonus::EncodeLocalText(bonus::LocalNowMilliseconds(Clock())));
  // Reads the moment back so that hourlyBonusDate matches the store; with the old date, the next
  // Update would overwrite the zero span with the time since the previous claim.
  getBonusClaimedTimes();
}

void TimerMasterController::saveDailyClaimedTime() {
  LocalStorage::getInstance().dailyTimeSpan = 0;
  platform::PlayerPrefs::SetString(Constants::DAILY_BONUS_TIME,
                                   bonus::EncodeLocalText(bonus::LocalNowMilliseconds(Clock())));
  getBonusClaimedTimes();
}

std::string TimerMasterController::DisplayTime(double spanSeconds, TIME_TYPE type) {
  return bonus::DisplayTime(spanSeconds, type);
}

}  // namespace carrom
