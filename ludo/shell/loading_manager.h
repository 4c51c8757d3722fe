#pragma once

namespace ludo {

// The Ludo loading overlay. For now there is none: the calls to it do nothing.
class LoadingManager {
 public:
  static LoadingManager& Instance();
  void Loading(bool show, bool isFull);
};

}  // namespace ludo
