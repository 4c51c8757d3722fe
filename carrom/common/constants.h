#pragma once

#include <array>
#include <string_view>

#include "app/profile/coin_defaults.h"

namespace carrom {

// The carrom game's shared table: preference keys, on/off values, default coins, animation
// times and the word lists of generated opponent names. Values no code reads are kept too, as
// named constants without behaviour.
struct Constants {
  static constexpr std::string_view TRUE_INT = "1";
  static constexpr std::string_view FALSE_INT = "0";

  // Text settings, "1" (the default) or "0".
  static constexpr std::string_view SETTING_MUSIC = "settings_music";
  static constexpr std::string_view SETTING_SFX = "settings_sfx";
  static constexpr std::string_view SETTING_VIBRATE = "settings_vibrate";

  // Equipped shop items (int, default 0) and an item's stored state.
  static constexpr std::string_view ITEM_STRIKER_EQUIPED_KEY = "strikerEquipped";
  static constexpr std::string_view ITEM_BOARD_EQUIPED_KEY = "boardEquipped";
  static constexpr std::string_view ITEM_PUCK_EQUIPED_KEY = "puckEquipped";
  static constexpr int ITEM_UNLOCKED = 200;
  static constexpr int ITEM_LOCKED = 404;

  static constexpr std::string_view TIER_1_STRIKER_TYPE = "STANDARD";
  static constexpr std::string_view TIER_2_STRIKER_TYPE = "MOON";
  static constexpr std::string_view TIER_3_STRIKER_TYPE = "EARTH";
  static constexpr std::string_view TIER_4_STRIKER_TYPE = "SUN";
  static constexpr std::string_view TIER_5_STRIKER_TYPE = "DRAGON";

  // The default of the shared coin balance: the hub's profile owns the value.
  static constexpr int DEFAULT_COINS = hub::DEFAULT_COINS;

  // Seconds: a pocketed piece's slide into the pocket (also the delay of the turn hand-over
  // after a pocketed striker), and a scored coin's flight to its tray.
  static constexpr float COIN_POCKET_TIME = 0.5f;
  static constexpr float COIN_TO_PLAYER_TIME = 1.5f;

  static constexpr std::string_view AUDIO_BUTTONCLICK = "sfx3_clickShort";

  static constexpr int BOUNCE_NORMAL = 1;
  static constexpr int BOUNCE_STARS = 2;
  static constexpr int BOUNCE_PROFILE = 3;

  static constexpr std::string_view USER_AGE_KEY = "USER_AGE";
  static constexpr std::string_view GDPR_AGE_SHOWN_KEY = "GDPR_AGE_SHOWN";

  static constexpr std::string_view REWARD_ITEM1_CLAIMED = "REWARD_ITEM1_CLAIMED";
  static constexpr std::string_view REWARD_ITEM2_CLAIMED = "REWARD_ITEM2_CLAIMED";
  static constexpr std::string_view REWARD_ITEM3_CLAIMED = "REWARD_ITEM3_CLAIMED";
  static constexpr std::string_view REWARD_ITEM4_CLAIMED = "REWARD_ITEM4_CLAIMED";
  static constexpr std::string_view REWARD_ITEM5_CLAIMED = "REWARD_ITEM5_CLAIMED";

  // The bonus cards' claim moments (text: a 64-bit date value, "0" for never).
  static constexpr std::string_view HOURLY_BONUS_TIME = "HOURLY_BONUS_TIME";
  static constexpr std::string_view DAILY_BONUS_TIME = "DAILY_BONUS_TIME";
  static constexpr std::string_view IN_APP_TIMER_KEY = "inapptimer";
  static constexpr int inAppTimerMax = 250;
  // The frame step the menu's tab animation reads; nothing sets it.
  static inline float deltaTimeCustom = 0;

  static constexpr std::array<std::string_view, 29> namesFirst = {
      "Plastic",  "Snowy",   "Dim",     "Brave",  "Greedy", "Gifted", "Awkward", "Grim",
      "Blissful", "Weeping", "Humming", "Silver", "High",   "Shiny",  "Complex", "Quick",
      "Dapper",   "Dessert", "Common",  "Vague",  "Early",  "Old",    "Boring",  "Gorgeous",
      "Ocean",    "Happy",   "Defiant", "Modest", "Alpine"};
  static constexpr std::array<std::string_view, 28> namesLast = {
      "Cameo",    "Volcano", "Roadrunner", "Tsunami",   "Bagpipe", "Sherpa",    "Cookie",
      "Guardian", "Baron",   "Lightfoot",  "Volunteer", "Eye",     "Angler",    "Giant",
      "King",     "Sunburn", "Templer",    "Giant",     "Falcon",  "Dragon",    "Mustang",
      "Thunder",  "Sun",     "Cayman",     "Hammer",    "Bandit",  "Swordfish", "Lizard"};

  // Declared values that no code reads.
  static constexpr std::string_view AD_MIN_STRIKE_WAIT = "3";
  static constexpr std::string_view AD_MAX_STRIKE_SHOW = "5";
  static constexpr std::string_view AD_ONLINE_MAX_STRIKE_SHOW = "7";
  static constexpr std::string_view AD_SKIP_FIRST_AD = "0";
  static constexpr float CAMERA_ROTATE_TIME = 0.5f;
  static inline float dtTimeAtLastFrame = 0;
  static inline float dtTimeAtCurrentFrame = 0;
  // The shared values the menu's scene-placed animators read (never changed after start).
  static inline bool bAnimateGui = true;
  static inline float btnAnimValue = 1;
  static inline float gameNamePos = 1;
  static constexpr std::string_view SETTING_TAP_AIM = "settings_tap_aim";
  static constexpr std::string_view SETTING_MUSIC_CLIP = "settings_music_clip";
  static constexpr int MUSIC_CLIP_1 = 1;
  static constexpr int MUSIC_CLIP_2 = 2;
  static constexpr int DEFAULT_TOKENS = 50;
  static constexpr std::string_view LOG_DAY_0 = "D_0";
  static constexpr std::string_view LOG_DAY_1 = "D_1";
  static constexpr std::string_view LOG_DAY_7 = "D_7";
  static constexpr std::string_view LOG_DAY_15 = "D_15";
  static constexpr std::string_view LOG_DAY_30 = "D_30";
  static constexpr std::string_view LOG_OPEN_COUNTER = "OC_";
  static constexpr std::string_view LOG_OPEN_COUNTER_EN = "OC";
  static constexpr std::string_view LOG_START_DATE = "START_DATE";
  static constexpr int LOGGED_TRUE = 1;
  static constexpr int LOGGED_FALSE = -1;
  static constexpr std::string_view PLAYER_STATS = "GM_PLAYER_STATS";
  static constexpr std::string_view FBAvatarIndex = "0";
};

}  // namespace carrom
