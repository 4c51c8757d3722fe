#pragma once

namespace hub {

// Places the three standalone backend clients (RemoteConfig, TimeManager, PlovanAnalytics) in
// the scene being built, each on an object of its own name, with their designer defaults. They
// start themselves when the scene loads and keep themselves across scene loads.
void AddStandaloneClients();

}  // namespace hub
