#pragma once

#include "app/frame/singleton.h"

namespace hub {

// The hub music loop. It plays while the profile's music flag is on.
class KV_GameMusic : public Singleton<KV_GameMusic> {
 public:
  void Start() override { CheckPlay(); }
  void CheckPlay();
};

}  // namespace hub
