/*
 * Hides a badge through a stored flag: acknowledging writes 1, and each later Start reads it to
 * stay hidden.
 */
#include "services/store/tq_shop_new_tag.h"

#include "platform/prefs/player_prefs.h"

namespace hub {

void TQ_ShopNewTag::Start() {
  gameObject().SetActive(platform::PlayerPrefs::GetInt(tagKey) != 1);
}

void TQ_ShopNewTag::HasAcknowlegedTag() {
  if (platform::PlayerPrefs::GetInt(tagKey) == 1) return;
  platform::PlayerPrefs::SetInt(tagKey, 1);
  gameObject().SetActive(false);
}

}  // namespace hub
