#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class ScrollRect;
}

namespace hub {

class YV_StatsGroup;
class YV_TabBar;

// The statistics screen: pages ("groups") of statistics rows, one on show at a time in a
// scroll view, with next and previous paging and a tab strip. The same screen is a tab scene
// of its own and a panel of the hub that the me-menu shows.
class YV_StatsUI : public InstanceOF<YV_StatsUI> {
 public:
  platform::Handle<platform::GameObject> _bg;
  std::vector<platform::Handle<YV_StatsGroup>> _groups;
  int currentIndex = 0;
  platform::Handle<platform::ScrollRect> _scrollRect;
  platform::Handle<YV_TabBar> TabBar;
  // Close closes the tab scene when the screen is one, and hides the panel otherwise.
  bool inTabScene = true;

  // Fills every group and shows the first. A panel that starts hidden is filled when it is
  // first shown, since only the rows of a shown group can be collected.
  void Start() override;

  // Shows the group at index (ignored outside the list) and selects the first tab.
  void ShowGroup(int index);
  // Shows group alone and makes it the current one.
  void ShowGroup(YV_StatsGroup* group);
  void Click_Next();
  void Click_Previous();
  void Click_Close();
  void Show();
  void Hide();

  bool IsFilled() const { return filled_; }

 private:
  void Fill();
  void SetGroupShown(YV_StatsGroup* group, bool shown);
  void ShowInScrollView(YV_StatsGroup* group);

  bool started_ = false;
  bool filled_ = false;
};

}  // namespace hub
