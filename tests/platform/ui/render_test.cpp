/*
 * Builds small screens with the UI builders, renders them to PNG files and reads the pixels back.
 * The tests share one path: make the harness, then the canvas and its widgets, render through
 * RenderSnapshotPng, offer the file to KeepCopy, and load it with LoadPng. Checks are coarse, such
 * as the number of colours, the share of dark pixels or one sampled point, so nothing is compared
 * with a stored picture. Sample points use the same screen coordinates that ScreenRect returns.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/headless/snapshot.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

// Reviewers can keep the pictures: KV_SNAPSHOT_DIR=/some/folder.
void KeepCopy(const std::string& path) {
  const char* folder = std::getenv("KV_SNAPSHOT_DIR");
  // Unset and empty both mean that no copies are wanted.
  if (folder == nullptr || *folder == '\0') return;
  // Passing an error_code makes the filesystem calls report failure through it instead of
  // throwing. The result is not looked at, so a folder that can't be written does not fail a test.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::filesystem::copy_file(path,
                             std::filesystem::path(folder) / std::filesystem::path(path).filename(),
                             std::filesystem::copy_options::overwrite_existing, error);
}

// Returns a default image when the file can't be read or converted, so callers should check the
// size before they sample it.
RgbaImage LoadPng(const std::string& path) {
  RgbaImage image;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return image;
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is the layout that
  // the code reading four bytes per pixel relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The conversion made its own surface, so the loaded one is released here, before the null
  // check, and does not leak when the conversion failed.
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return image;
  image = RgbaImage(rgba->w, rgba->h);
  for (int row = 0; row < rgba->h; ++row) {
    // Rows are copied one by one because a surface's pitch can be larger than width * 4.
    const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    std::copy(in, in + rgba->w * 4, image.Row(row));
  }
  SDL_FreeSurface(rgba);
  return image;
}

// Counts the different RGBA values by packing the four bytes of a pixel into one 32-bit key.
// Opaque red (255, 0, 0, 255) becomes 0xFF0000FF.
std::size_t DistinctColors(const RgbaImage& image) {
  std::set<std::uint32_t> colors;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* p = image.Row(y);
    for (int x = 0; x < image.width; ++x, p += 4) {
      // Alpha is widened to unsigned before the shift; as a plain int, 255 << 24 would not fit.
      colors.insert(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
    }
  }
  return colors.size();
}

TEST(SnapshotTest, SmallScreenIsWrittenAndLooksLikeAScreen) {
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
  MakePanel(canvas, "Background", Theme::kBackground);
  Image* card =
      MakePanel(canvas, "Card", Theme::kSurface, Sprite::RoundedRect(Theme::kRadiusLarge));
  // The margins run left, bottom, right, top, in canvas units.
  Stretch(&card->gameObject(), 60, 560, 60, 260);
  Text* title = MakeText(&card->gameObject(), "Title", "Daily <b>Challenge</b>", Theme::kHeadline,
                         Theme::kText, TextAnchor::UpperCenter);
  Stretch(&title->gameObject(), 40, 0, 40, 60);
  Text* body = MakeText(&card->gameObject(), "Body",
                        "Solve today\xe2\x80\x99s puzzle to earn a <color=#FFB020>trophy</color> "
                        "\xe2\x80\x94 mistakes cost a life. \xe2\x9c\x93 Notes \xe2\x80\xa2 Hints",
                        Theme::kBody, Theme::kTextMuted, TextAnchor::UpperLeft);
  Stretch(&body->gameObject(), 60, 300, 60, 200);
  Button* play = MakeButton(&card->gameObject(), "Play", "Play", [] {});
  Place(&play->gameObject(), {0.5f, 0}, {560, 128}, {0, 60});
  MakeButton(canvas, "Secondary", "Statistics", {}, ButtonStyle::Secondary);
  // The button is looked up by name instead of being kept from MakeButton, so this string must
  // match the name passed above.
  Place(&GameObject::Find("Secondary")->transformAs<RectTransform>().gameObject(), {0.5f, 0},
        {560, 128}, {0, 380});
  GameObject* bar = MakeRect(canvas, "Icons");
  DockBottom(bar, 180, 120);
  AddRow(bar, 16, {40, 40, 20, 20});
  const IconKind icons[] = {IconKind::Undo,  IconKind::Eraser, IconKind::Hint,     IconKind::Pencil,
                            IconKind::Pause, IconKind::Home,   IconKind::Settings, IconKind::Trophy,
                            IconKind::Lock,  IconKind::Star,   IconKind::Coin};
  for (IconKind icon : icons) {
    Image* image = MakeIcon(bar, EnumName(icon), icon, Theme::kPrimary, 80);
    image->SetPreserveAspect(true);
  }
  Toggle* toggle = MakeToggle(canvas, "Remember", "Remember me", true);
  Place(&toggle->gameObject(), {0.5f, 0}, {560, 88}, {0, 520});

  const std::string path = uitest::TempPng(harness, "small_screen");
  // An ASSERT, because the steps below read the file that this call writes.
  ASSERT_TRUE(RenderSnapshotPng(harness.engine(), path, 540, 960));
  KeepCopy(path);
  const RgbaImage image = LoadPng(path);
  // These stop the test if LoadPng fell back to its default image, before AtUi samples it.
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  // Flat fills alone would give a handful of colours. The blended edges of text, icons and rounded
  // shapes are what raise the count.
  EXPECT_GT(DistinctColors(image), 50u);
  // The card is white and the background is not.
  const Color card_pixel = image.AtUi(270, 600);
  EXPECT_NEAR(card_pixel.r, 1.0f, 0.01f);
  // At 540 pixels across, a canvas unit is half a pixel, so the card's side margin of 60 units is
  // 30 pixels wide and x = 5 falls in the background beside it.
  const Color background = image.AtUi(5, 480);
  EXPECT_NEAR(background.b, Theme::kBackground.b, 0.01f);
  EXPECT_LT(background.r, 0.97f);
}

}  // namespace

namespace {

TEST(SnapshotTest, EveryIconDrawsSomethingInsideItsBox) {
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
  MakePanel(canvas, "Background", Theme::kSurface);
  GameObject* grid_object = MakeRect(canvas, "Grid");
  auto* grid = grid_object->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({160, 160});
  grid->SetSpacing({20, 20});
  grid->SetPadding({40, 40, 40, 40});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(6);
  std::vector<Image*> icons;
  // The cast needs the icon values to run from 0 to kIconKindCount - 1 without gaps.
  for (int i = 0; i < kIconKindCount; ++i) {
    const auto kind = static_cast<IconKind>(i);
    // The icon goes into a cell object of its own, so the grid arranges the cell while the icon
    // keeps its size of 140 inside the 160 cell. The cell also carries the icon's name for the
    // failure messages below.
    GameObject* cell = MakeRect(grid_object, EnumName(kind));
    icons.push_back(MakeIcon(cell, "Icon", kind, Theme::kText, 140));
  }
  const std::string path = uitest::TempPng(harness, "icons");
  ASSERT_TRUE(RenderSnapshotPng(harness.engine(), path, 1080, 1080));
  KeepCopy(path);
  const RgbaImage image = LoadPng(path);
  for (Image* icon : icons) {
    // Read after the render, so the test relies on the layout still being the one that was drawn.
    const Rect box = RectTransformUtility::ScreenRect(icon->transformAs<RectTransform>());
    int inked = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
        // The icons are dark on a light panel, so a pixel whose red is below one half counts as
        // ink.
        if (image.AtUi(x, y).r < 0.5f) ++inked;
      }
    }
    // For a box of 140 by 140 pixels the two limits are 784 and 13720 inked pixels. The lower one
    // catches an icon that draws next to nothing, the upper one a box that is simply filled.
    const float share = inked / (box.width * box.height);
    EXPECT_GT(share, 0.04f) << icon->gameObject().parent()->name();
    EXPECT_LT(share, 0.7f) << icon->gameObject().parent()->name();
  }
}

}  // namespace

namespace {

TEST(SnapshotTest, ControlsAndABoardDrawInTheThemeAtAnotherScale) {
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
  MakePanel(canvas, "Background", Theme::kBackground);
  GameObject* top = MakeRect(canvas, "TopBar");
  DockTop(top, 160);
  MakePanel(top, "Bar", Theme::kSurface);
  Text* heading = MakeText(top, "Title", "Settings", Theme::kTitle, Theme::kText);
  heading->SetFontStyle(FontStyle::Bold);
  Button* back = MakeIconButton(top, "Back", IconKind::Back);
  Place(&back->gameObject(), {0, 0.5f}, {112, 112}, {24, 0});

  // A 3 x 3 corner of a board in the board colours.
  GameObject* board = MakeRect(canvas, "Board");
  Place(board, {0.5f, 1}, {480, 480}, {0, -220});
  // The board's own image has the line colour and shows through between the cells, which is what
  // draws the grid lines. Three cells of 152, two gaps of 6 and a padding of 3 at both sides take
  // up 474 of the 480 units.
  board->AddComponent<Image>()->SetColor(Theme::kBoardLineThick);
  auto* grid = board->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({152, 152});
  grid->SetSpacing({6, 6});
  grid->SetPadding({3, 3, 3, 3});
  // One character per cell, row by row, with a space for a blank. The loop below indexes nine of
  // them, so the length must stay nine.
  const char* digits = "5 3  7   ";
  const Color fills[9] = {Theme::kCell,
                          Theme::kRelatedHighlight,
                          Theme::kCell,
                          Theme::kRelatedHighlight,
                          Theme::kSelection,
                          Theme::kRelatedHighlight,
                          Theme::kConflict,
                          Theme::kRelatedHighlight,
                          Theme::kSameNumberHighlight};
  for (int i = 0; i < 9; ++i) {
    Image* cell = MakePanel(board, "Cell", fills[i]);
    const std::string digit(1, digits[i]);
    const Color ink =
        i == 6 ? Theme::kConflictDigit : (i % 2 == 0 ? Theme::kGivenDigit : Theme::kUserDigit);
    // A blank cell gets an empty text, except the middle one, which shows 8. Cells 0, 2, 4 and 5
    // therefore read 5, 3, 8 and 7, and the 7 has the user's colour because its index is odd.
    MakeText(&cell->gameObject(), "Digit", digit == " " ? (i == 4 ? "8" : "") : digit,
             Theme::kDisplay, ink);
  }

  GameObject* form = MakeRect(canvas, "Form");
  Stretch(form, 60, 300, 60, 740);
  VerticalLayoutGroup* column = AddColumn(form, 28);
  // The column sets the heights of its children but does not share out spare room, so the controls
  // keep the heights given through SetPreferredSize.
  column->SetChildForceExpandHeight(false);
  column->SetChildControlHeight(true);
  InputField* email =
      MakeInputField(form, "Email", "you@example.com", InputField::ContentType::EmailAddress);
  SetPreferredSize(&email->gameObject(), 0, 120);
  email->SetText("player@kivanta.app");
  // Activated so that the picture shows the field in its focused state.
  email->ActivateInputField();
  Slider* volume = MakeSlider(form, "Volume", 0, 1, 0.65f);
  SetPreferredSize(&volume->gameObject(), 0, 72);
  Toggle* timer = MakeToggle(form, "Timer", "Show the timer", true);
  SetPreferredSize(&timer->gameObject(), 0, 88);
  Text* status = MakeText(form, "Status",
                          "\xe2\x9c\x93 Signed in\n<size=90%>player@kivanta.app</size>\n"
                          "<size=85%><color=#6a8aa0>Progress backed up. Opens on any "
                          "device.</color></size>",
                          Theme::kBody, Theme::kSuccess, TextAnchor::UpperLeft);
  SetPreferredSize(&status->gameObject(), 0, 150);
  Button* save = MakeButton(form, "Save", "Save", {});
  SetPreferredSize(&save->gameObject(), 0, Theme::kButtonHeight);
  Button* quit = MakeButton(form, "Quit", "Sign out", {}, ButtonStyle::Danger);
  SetPreferredSize(&quit->gameObject(), 0, Theme::kButtonHeight);
  // Puts the disabled look of a button into the picture as well.
  quit->SetInteractable(false);

  // A toast over everything.
  GameObject* overlay = MakeCanvas("Overlay", 10);
  Image* toast = MakePanel(overlay, "Toast", Theme::kText, Sprite::RoundedRect(48));
  Place(&toast->gameObject(), {0.5f, 0}, {640, 96}, {0, 140});
  MakeText(&toast->gameObject(), "Message", "Select a cell first!", Theme::kBody,
           Theme::kTextOnPrimary);

  const std::string path = uitest::TempPng(harness, "controls");
  // 720 pixels across makes a canvas unit two thirds of a pixel, so sizes land on fractions that
  // the half scale of the first test does not produce.
  ASSERT_TRUE(RenderSnapshotPng(harness.engine(), path, 720, 1280));
  KeepCopy(path);
  const RgbaImage image = LoadPng(path);
  EXPECT_GT(DistinctColors(image), 200u);
  // The toast is drawn over the form.
  const Rect toast_rect = RectTransformUtility::ScreenRect(RectOf(&toast->gameObject()));
  // A radius of 48 on a height of 96 rounds the ends fully, so the sample is taken at mid-height,
  // where the shape reaches the edge of its rect. Thirty pixels in is meant to hit the fill and
  // not the message.
  const Color toast_pixel =
      image.AtUi(static_cast<int>(toast_rect.x + 30), static_cast<int>(toast_rect.center().y));
  EXPECT_NEAR(toast_pixel.r, Theme::kText.r, 0.02f);
}

}  // namespace
