/*
 * Builds the settings panel and the about box that opens over it. BuildSettingsPanel adds the
 * Ludo_Settings component first, since each row binds its taps to that component's methods and
 * stores its switch image or ticks in its fields. Rows are placed by their distance from the top
 * of the card, and the buttons at the foot by their distance from its bottom. The widgets hold no
 * settings of their own: a tap goes to the component, and both panel and box are handed over
 * hidden.
 */
#include <string>

#include "ludo/scenes/ludo_art.h"
#include "ludo/scenes/shell_views.h"
#include "ludo/shell/ludo_open_url.h"
#include "ludo/shell/ludo_settings.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo::shell_views {
namespace {

using platform::GameObject;
using namespace platform::Theme;

constexpr float kCardWidth = 940;
constexpr float kCardHeight = 1200;
constexpr float kInset = 60;
// 940 - 2 * 60 = 820.
constexpr float kRowWidth = kCardWidth - 2 * kInset;

using Action = void (Ludo_Settings::*)();

platform::Text* Caption(GameObject* card, const std::string& name, const std::string& text,
                        float top, float height, platform::Color color = kTextMuted) {
  platform::Text* label =
      platform::MakeText(card, name, text, kBody, color, platform::TextAnchor::MiddleLeft);
  // Anchor and pivot are the top left corner and y grows upwards, hence the minus: top 160 with
  // height 110 covers 160 to 270 below the card's top edge.
  platform::RectOf(&label->gameObject())
      .SetFixed({0, 1}, {kRowWidth, height}, {kInset, -top}, {0, 1});
  return label;
}

// A row with its label at the left and an on/off switch at the right; the switch's image is
// returned.
platform::Image* SwitchRow(GameObject* card, const std::string& name, const std::string& label,
                           float top, Ludo_Settings* settings, Action toggle) {
  platform::Text* caption = Caption(card, name + "Label", label, top, 110, kText);
  caption->SetFontStyle(platform::FontStyle::Bold);
  GameObject* object = platform::MakeRect(card, name + "Button");
  // The switch is 100 high in a row of 110, so 5 more on top centres it against its label.
  platform::RectOf(object).SetFixed({1, 1}, {200, 100}, {-kInset, -top - 5}, {1, 1});
  auto* image = object->AddComponent<platform::Image>();
  // Only a starting picture; the component holds the on and off sprites and the returned image.
  image->SetSprite(art::SwitchOn());
  image->SetPreserveAspect(true);
  auto* button = object->AddComponent<platform::Button>();
  button->SetTargetGraphic(image);
  button->onClick.Subscribe(platform::WeakCall(settings, toggle));
  return image;
}

// A caption over a row of options, each with its action and its tick.
struct Option {
  const char* name;
  const char* label;
  Action action;
  // Points at the field of Ludo_Settings that receives this option's tick. OptionRow writes
  // through it while building the row, so it must not be null.
  platform::Handle<GameObject>* tick;
};
void OptionRow(GameObject* card, const std::string& name, const std::string& caption, float top,
               Ludo_Settings* settings, std::initializer_list<Option> options) {
  Caption(card, name + "Caption", caption, top, 60);
  GameObject* row = platform::MakeRect(card, name);
  // The caption takes 60, a gap 10 and the row 110, so a block is 180 high. With blocks at 420,
  // 620 and 820, 20 stays free between them.
  platform::RectOf(row).SetFixed({0.5f, 1}, {kRowWidth, 110}, {0, -top - 70}, {0.5f, 1});
  platform::AddRow(row, 30)->SetChildAlignment(platform::TextAnchor::MiddleCenter);
  // The gaps are taken off before the width is shared: two options get (820 - 30) / 2 = 395 each,
  // three get (820 - 60) / 3, about 253. At least one option is needed, as the count is the
  // divisor.
  const float width = (kRowWidth - 30 * static_cast<float>(options.size() - 1)) /
                      static_cast<float>(options.size());
  for (const Option& option : options) {
    GameObject* tick = nullptr;
    platform::Button* button = MakeOption(row, option.name, option.label, &tick);
    platform::SetPreferredSize(&button->gameObject(), width, 110);
    button->onClick.Subscribe(platform::WeakCall(settings, option.action));
    *option.tick = tick;
  }
}

void BuildAboutBox(GameObject* panel, Ludo_Settings* settings) {
  GameObject* box = platform::MakeRect(panel, "AboutUSMenu");
  GameObject* card = MakePanelCard(box, "About Ludo", 840, 700);
  platform::Text* text = platform::MakeText(
      card, "AboutText",
      "Ludo for two to four players on one device, each seat a person or the computer. "
      "Roll a six to leave the house and race your four pegs home.",
      kBody, kTextMuted);
  // The bottom inset of 300 keeps the text above the link button, which covers 170 to 280 from the
  // card's bottom; the top inset of 150 leaves room for the title. On the 840 x 700 card that
  // gives the text 720 x 250.
  platform::Stretch(&text->gameObject(), kInset, 300, kInset, 150);

  platform::Button* link =
      platform::MakeButton(card, "LinkButton", "Visit our page", {}, platform::ButtonStyle::Flat);
  platform::RectOf(&link->gameObject()).SetFixed({0.5f, 0}, {560, 110}, {0, 170}, {0.5f, 0});
  auto* opener = link->gameObject().AddComponent<Ludo_OpenUrl>();
  // One tap runs both handlers, the one on the settings and the one on the opener.
  link->onClick.Subscribe(platform::WeakCall(settings, &Ludo_Settings::openUrl));
  link->onClick.Subscribe(platform::WeakCall(opener, &Ludo_OpenUrl::openUrl));

  platform::Button* close = platform::MakeButton(card, "AboutCloseButton", "Close");
  // Covers 50 to 170 from the bottom, so it ends exactly where the link button begins; a taller
  // button would overlap it.
  platform::RectOf(&close->gameObject()).SetFixed({0.5f, 0}, {480, 120}, {0, 50}, {0.5f, 0});
  close->onClick.Subscribe(platform::WeakCall(settings, &Ludo_Settings::CloseAboutUs));
  platform::AddBackButton(*close);
  settings->AboutUSMenu = box;
  // The box has its own switch because it is a child of the panel: left active, it would appear
  // each time the settings are shown.
  box->SetActive(false);
}

}  // namespace

Ludo_Settings* BuildSettingsPanel(GameObject* frame) {
  GameObject* panel = platform::MakeRect(frame, "SettingsPanel");
  auto* settings = panel->AddComponent<Ludo_Settings>();
  settings->onImage = art::SwitchOn();
  settings->offImage = art::SwitchOff();
  GameObject* card = MakePanelCard(panel, "Settings", kCardWidth, kCardHeight);

  platform::Button* close =
      platform::MakeIconButton(card, "SettingsCloseButton", platform::IconKind::Close, {}, 100);
  platform::Place(&close->gameObject(), {1, 1}, {100, 100}, {-30, -30});
  close->onClick.Subscribe(platform::WeakCall(settings, &Ludo_Settings::Hide));
  platform::AddBackButton(*close);

  settings->buttonSfx =
      SwitchRow(card, "Sound", "Sound effects", 160, settings, &Ludo_Settings::toggleSfx);
  settings->buttonMusic =
      SwitchRow(card, "Music", "Music", 280, settings, &Ludo_Settings::toggleMusic);
  OptionRow(card, "Seating", "Seating", 420, settings,
            {{"SeatingSameButton", "Same side", &Ludo_Settings::seatingSameAction,
              &settings->seatingSameTick},
             {"SeatingOppositeButton", "Facing", &Ludo_Settings::seatingOppositeAction,
              &settings->seatingOppositeTick}});
  OptionRow(card, "Dice", "Dice", 620, settings,
            {{"DiceSingleButton", "One for all", &Ludo_Settings::diceSingleAction,
              &settings->diceSameTick},
             {"DiceSeparateButton", "One each", &Ludo_Settings::diceSeperateAction,
              &settings->diceSeperateTick}});
  OptionRow(
      card, "Speed", "Speed", 820, settings,
      {{"SpeedSlowButton", "Slow", &Ludo_Settings::speedSlowAction, &settings->speedNormalTick},
       {"SpeedNormalButton", "Normal", &Ludo_Settings::speedNormalAction, &settings->speedFastTick},
       {"SpeedFastButton", "Fast", &Ludo_Settings::speedFastAction, &settings->speedFastestTick}});

  platform::Button* about =
      platform::MakeButton(card, "AboutButton", "About", {}, platform::ButtonStyle::Flat);
  // The button covers 1040 to 1150 from the top of the 1200-high card, and the speed row ends at
  // 820 + 180 = 1000, so 40 is left between them.
  platform::RectOf(&about->gameObject()).SetFixed({0.5f, 0}, {400, 110}, {0, 50}, {0.5f, 0});
  about->onClick.Subscribe(platform::WeakCall(settings, &Ludo_Settings::AboutUs));

  // Built after the settings card so that the box and its dim layer lie over it.
  BuildAboutBox(panel, settings);
  panel->SetActive(false);
  return settings;
}

}  // namespace ludo::shell_views
