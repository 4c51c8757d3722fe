#pragma once

#include "app/frame/singleton.h"

namespace hub {

// Exists so that its object, and the managers placed on it, outlive every scene load.
class YV_Managers : public Singleton<YV_Managers> {};

}  // namespace hub
