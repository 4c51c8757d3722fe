/*
 * Builds the mode chooser as a tree of UI objects: a scrim over the frame, a sheet at the bottom
 * edge, a header and one row per entry of the ladder asset. The rows are stacked by a column
 * layout, and the sheet takes its height from them. Building only fills in each row's component.
 * That component later sets its own locked, unlocked or hidden look and handles its taps, while
 * the popup component shows and hides the whole tree.
 */
#include "app/hub/hub_art.h"
#include "app/hub/hub_views.h"
#include "app/hub/mode_ladder.h"
#include "app/hub/yv_mode_button.h"
#include "app/navigation/yv_scene_manager.h"
#include "platform/core/enum_name.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_views.h"

namespace hub::hub_views {
namespace {

constexpr float kRowHeight = 150;
constexpr float kSheetHeader = 190;

YV_ModeButton* BuildModeRow(platform::GameObject* sheet, const ModeLadderEntry& entry) {
  // The enumerator's name is both the object's name suffix and the label the player reads, so
  // renaming an enumerator changes the visible text.
  const std::string mode = platform::EnumName(entry.task.thisMode);
  platform::GameObject* row = platform::MakeRect(sheet, "Mode_" + mode);
  platform::SetPreferredSize(row, -1, kRowHeight);
  platform::Button* button = MakeTapTarget(row);

  platform::Text* name = platform::MakeText(row, "Name", mode, 48, platform::Theme::kText,
                                            platform::TextAnchor::MiddleLeft);
  name->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&name->gameObject(), 72, 0, 600, 0);

  // Left empty here because the text depends on progress; SetUI supplies it when the button
  // starts.
  platform::Text* desc =
      platform::MakeText(row, "Desc", "", platform::Theme::kCaption, platform::Theme::kTextMuted,
                         platform::TextAnchor::MiddleRight);
  platform::Stretch(&desc->gameObject(), 400, 0, 156, 0);
  platform::Image* lock =
      platform::MakeIcon(row, "Lock", platform::IconKind::Lock, platform::Theme::kTextMuted, 60);
  // The lock spans 72 to 132 units from the right edge. The description's right inset of 156
  // therefore leaves a 24-unit gap beside it.
  platform::RectOf(&lock->gameObject()).SetFixed({1, 0.5f}, {60, 60}, {-72, 0}, {1, 0.5f});

  auto* mode_button = row->AddComponent<YV_ModeButton>();
  mode_button->_task = entry.task;
  mode_button->hasLine = entry.hasLine;
  mode_button->_textName = name;
  mode_button->_textDesc = desc;
  mode_button->_lock = &lock->gameObject();
  // The separator runs under the row.
  platform::GameObject* line = MakeTopLine(row, 72);
  // Anchors and pivot at y 0 pin the line to the row's bottom edge.
  platform::RectTransform& rect = platform::RectOf(line);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetPivot({0.5f, 0});
  mode_button->_line = line;
  mode_button->_activeColor = platform::Theme::kText;
  mode_button->_lockedColor = platform::Theme::kTextMuted.WithAlpha(0.7f);
  // Wired whether or not the mode is locked: Click_Action makes that check itself, so a locked row
  // still answers a tap.
  OnTap(button, platform::WeakCall(mode_button, &YV_ModeButton::Click_Action));

  if (entry.task.thisMode == Difficulty::Expert) {
    platform::Button* info = platform::MakeIconButton(
        row, "ExpertInfoButton", platform::IconKind::Hint,
        [] { YV_SceneManager::Instance()->OpenTab(TabScene::ExpertInfo); }, 88);
    // Covers 300 to 388 units from the left, 12 short of where the description's area begins at
    // 400.
    platform::RectOf(&info->gameObject()).SetFixed({0, 0.5f}, {88, 88}, {300, 0}, {0, 0.5f});
    if (auto* disc = info->GetComponent<platform::Image>()) {
      disc->SetColor(platform::Theme::kSurfaceAlt);
    }
    // The glyph is looked up by its child name, "Icon"; if no child has that name, the hint icon
    // stays.
    if (platform::Transform* mark = info->transform().Find("Icon")) {
      if (auto* image = mark->gameObject().GetComponent<platform::Image>()) {
        image->SetSprite(InfoSprite());
        image->SetColor(platform::Theme::kPrimary);
      }
    }
  }
  return mode_button;
}

}  // namespace

// The scrim is created before the sheet so that the sheet lies over it, and a tap outside the
// sheet reaches the scrim and closes the popup.
YV_Popup_Modes* BuildModesPopup(platform::GameObject* frame) {
  platform::GameObject* root = platform::MakeRect(frame, "ModesPopup");
  auto* popup = root->AddComponent<YV_Popup_Modes>();

  platform::Image* scrim = platform::MakePanel(root, "ModesScrim", platform::Theme::kScrim);
  auto* scrim_button = scrim->gameObject().AddComponent<platform::Button>();
  scrim_button->SetTransition(platform::Selectable::Transition::None);
  OnTap(scrim_button, platform::WeakCall(popup, &YV_Popup_Modes::Hide));

  platform::Image* sheet =
      platform::MakePanel(root, "ModesSheet", platform::Theme::kSurface,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  // A sheet rising from the bottom edge, its lower corners out of sight; it is as tall as the
  // rows it shows, since a mode without levels hides its row.
  platform::RectTransform& sheet_rect = platform::RectOf(&sheet->gameObject());
  sheet_rect.SetAnchorMin({0, 0});
  sheet_rect.SetAnchorMax({1, 0});
  sheet_rect.SetPivot({0.5f, 0});
  sheet_rect.SetSizeDelta({0, 0});
  sheet_rect.SetAnchoredPosition({0, -platform::Theme::kRadiusLarge});
  // The sheet sits kRadiusLarge below the edge, so that much of the bottom padding is out of sight
  // and 64 units remain visible under the last row.
  auto* column =
      platform::AddColumn(&sheet->gameObject(), 0, {0, 0, 0, platform::Theme::kRadiusLarge + 64});
  column->SetChildForceExpandHeight(false);
  sheet->gameObject().AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
      platform::ContentSizeFitter::FitMode::PreferredSize);
  // Taps on the sheet stay on it.
  sheet->gameObject().AddComponent<platform::Button>()->SetTransition(
      platform::Selectable::Transition::None);

  platform::GameObject* header = platform::MakeRect(&sheet->gameObject(), "ModesHeader");
  platform::SetPreferredSize(header, -1, kSheetHeader);
  platform::Image* grip = platform::MakePanel(header, "Grip", platform::Theme::kLines,
                                              platform::Sprite::RoundedRect(6));
  // Centres the 120-wide grip: a frame 1080 wide would put its left side at 480.
  screen_views::PlaceFromTop(&grip->gameObject(), (kFrameWidth - 120) / 2, 24, 120, 12);
  platform::Text* title =
      platform::MakeText(header, "Title", "Choose a mode", 60, platform::Theme::kText,
                         platform::TextAnchor::MiddleLeft);
  title->SetFontStyle(platform::FontStyle::Bold);
  screen_views::PlaceFromTop(&title->gameObject(), 72, 66, 700, 90);
  platform::Button* close =
      platform::MakeIconButton(header, "ModesCloseButton", platform::IconKind::Close,
                               platform::WeakCall(popup, &YV_Popup_Modes::Hide), 104);
  platform::RectOf(&close->gameObject()).SetFixed({1, 1}, {104, 104}, {-56, -58}, {1, 1});
  platform::AddBackButton(*close);
  if (auto* disc = close->GetComponent<platform::Image>()) {
    disc->SetColor(platform::Theme::kSurfaceAlt);
  }

  // Rows follow the asset's order, and an empty ladder leaves just the header. The loop's
  // reference to the modes member keeps the temporary ladder alive; before C++23, an accessor
  // returning a reference would not.
  for (const ModeLadderEntry& entry : ModeLadder::Load().modes) {
    popup->_modeButtons.emplace_back(BuildModeRow(&sheet->gameObject(), entry));
  }
  // Starts hidden; Show and Hide toggle this root, so the rows are built once and reused.
  root->SetActive(false);
  return popup;
}

}  // namespace hub::hub_views
