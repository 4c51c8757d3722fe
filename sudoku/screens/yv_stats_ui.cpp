/*
 * Runs the statistics screen: it fills the groups once, then switches which one is active and
 * hands that one to the scroll view. Start and Show share the filling through started_ and
 * filled_, so it happens at whichever of them first finds the screen both started and visible.
 * Paging goes through ShowGroup by index, which relies on currentIndex to know which group to
 * hide.
 */
#include "sudoku/screens/yv_stats_ui.h"

#include "app/navigation/yv_scene_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "sudoku/screens/yv_stats_group.h"
#include "sudoku/screens/yv_tab_bar.h"

namespace hub {

void YV_StatsUI::Start() {
  started_ = true;
  platform::GameObject* bg = _bg.Get();
  // A missing background counts as visible. Under an inactive one filling waits for Show, because
  // inactive rows would not be collected.
  if (bg == nullptr || bg->activeInHierarchy()) Fill();
}

void YV_StatsUI::Fill() {
  filled_ = true;
  for (const platform::Handle<YV_StatsGroup>& handle : _groups) {
    if (YV_StatsGroup* group = handle.Get()) {
      // Rows are collected before the group is hidden; the other way round the group would come
      // out empty.
      group->SetRows();
      SetGroupShown(group, false);
    }
  }
  ShowGroup(0);
}

void YV_StatsUI::ShowGroup(int index) {
  if (index < 0 || index >= static_cast<int>(_groups.size())) return;
  // Checked because currentIndex and _groups are public and may no longer fit each other. When
  // index is already current, the group is hidden and shown again.
  if (currentIndex >= 0 && currentIndex < static_cast<int>(_groups.size())) {
    SetGroupShown(_groups[static_cast<std::size_t>(currentIndex)].Get(), false);
  }
  currentIndex = index;
  YV_StatsGroup* group = _groups[static_cast<std::size_t>(index)].Get();
  SetGroupShown(group, true);
  ShowInScrollView(group);
  if (YV_TabBar* bar = TabBar.Get()) bar->SetSelected(0);
}

void YV_StatsUI::ShowGroup(YV_StatsGroup* group) {
  for (const platform::Handle<YV_StatsGroup>& handle : _groups)
    SetGroupShown(handle.Get(), false);
  SetGroupShown(group, true);
  ShowInScrollView(group);
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    // The null test keeps an empty handle from matching a null group. A group outside the list is
    // still shown but leaves currentIndex as it was.
    if (_groups[i].Get() == group && group != nullptr) currentIndex = static_cast<int>(i);
  }
}

void YV_StatsUI::Click_Next() {
  const int count = static_cast<int>(_groups.size());
  // Wraps at the end: with three groups, 2 goes to 0. With no groups, ShowGroup rejects the 0.
  ShowGroup(currentIndex + 1 < count ? currentIndex + 1 : 0);
}

void YV_StatsUI::Click_Previous() {
  const int count = static_cast<int>(_groups.size());
  // Wraps at the start: with three groups, 0 goes to 2. With no groups this passes -1, which
  // ShowGroup rejects.
  ShowGroup(currentIndex - 1 >= 0 ? currentIndex - 1 : count - 1);
}

void YV_StatsUI::Click_Close() {
  if (inTabScene) {
    YV_SceneManager::Instance()->CloseTab();
  } else {
    Hide();
  }
}

void YV_StatsUI::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
  // Runs after the background is activated so that rows can be found. Before Start has run,
  // filling is left to Start.
  if (started_ && !filled_) Fill();
}

void YV_StatsUI::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

void YV_StatsUI::SetGroupShown(YV_StatsGroup* group, bool shown) {
  if (group != nullptr) group->gameObject().SetActive(shown);
}

void YV_StatsUI::ShowInScrollView(YV_StatsGroup* group) {
  platform::ScrollRect* scroll = _scrollRect.Get();
  if (scroll == nullptr || group == nullptr) return;
  auto* rect = dynamic_cast<platform::RectTransform*>(&group->transform());
  if (rect == nullptr) return;
  scroll->SetContent(rect);
  scroll->StopMovement();  // a glide of the group before must not move this one
}

}  // namespace hub
