/*
 * Builds the purchase card from UI objects each time it is shown and destroys it when it is
 * hidden. ShowPanel puts a scrim on the overlay's canvas, a card on the scrim, and the texts and
 * buttons on the card. The scrim's object is the root that panel_ tracks, so destroying that one
 * object takes the whole card with it. The callbacks move into the buttons, and no tap closes the
 * panel by itself: whoever handles it calls HidePanel.
 */
#include "platform/billing/test_store_views.h"

#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using namespace Theme;

constexpr float kCardWidth = 920;
constexpr float kCardHeight = 1000;

Text* MakeLine(GameObject* parent, const std::string& name, const std::string& text, float size,
               Color color, float top, float height, bool bold = false) {
  Text* line = MakeText(parent, name, text, size, color);
  if (bold) line->SetFontStyle(FontStyle::Bold);
  // top is a distance down from the card's upper edge, negated because y grows upwards.
  Place(&line->gameObject(), {0.5f, 1}, {kCardWidth - 2 * kPadding, height}, {0, -top});
  return line;
}

}  // namespace

TestStoreViews::TestStoreViews() : overlay_("TestStoreCanvas", kSortingOrder) {}

void TestStoreViews::ShowPanel(const std::string& title, const std::string& price,
                               std::function<void()> onBuy, std::function<void()> onCancel) {
  // A second call replaces the first card. Without this, panel_ would be overwritten and the older
  // card would stay on the overlay with nothing left to remove it.
  HidePanel();
  // The scrim takes every tap that misses the card.
  Image* scrim = MakePanel(&overlay_.Canvas(), kPanelName, kScrim);
  GameObject* panel = &scrim->gameObject();
  panel_ = panel;

  Image* card = MakePanel(panel, "Card", kSurface, Sprite::RoundedRect(kRadiusLarge));
  Place(&card->gameObject(), {0.5f, 0.5f}, {kCardWidth, kCardHeight});
  GameObject* body = &card->gameObject();

  Image* mark = MakePanel(body, "StoreMark", kAccent, Sprite::RoundedRect(kRadiusSmall));
  mark->SetRaycastTarget(false);
  Place(&mark->gameObject(), {0.5f, 1}, {230, 64}, {0, -56});
  Text* mark_text = MakeText(&mark->gameObject(), "Label", "Test Store", kCaption, kText);
  mark_text->SetFontStyle(FontStyle::Bold);

  Image* badge = MakePanel(body, "Badge", kPrimary.WithAlpha(0.12f), Sprite::Circle());
  badge->SetType(Image::Type::Simple);
  badge->SetRaycastTarget(false);
  Place(&badge->gameObject(), {0.5f, 1}, {150, 150}, {0, -150});
  MakeIcon(&badge->gameObject(), "Icon", IconKind::Star, kPrimary, 80);

  MakeLine(body, "Title", title, kTitle, kText, 330, 80, true);
  MakeLine(body, "Price", price, kHeadline, kPrimary, 420, 100, true);
  MakeLine(body, "Note", "A test purchase: nothing is charged.", kBody, kTextMuted, 530, 60);

  Button* buy = MakeButton(body, kBuyButton, "Buy", std::move(onBuy));
  Place(&buy->gameObject(), {0.5f, 0}, {760, kButtonHeight}, {0, 200});
  Button* cancel =
      MakeButton(body, kCancelButton, "Cancel", std::move(onCancel), ButtonStyle::Secondary);
  Place(&cancel->gameObject(), {0.5f, 0}, {760, kButtonHeight}, {0, 52});
  AddBackButton(*cancel);
}

void TestStoreViews::HidePanel() {
  // A panel that is already gone gives null here, so hiding twice does nothing.
  if (GameObject* panel = panel_.Get()) Destroy(panel);
  panel_.Reset();
}

}  // namespace platform
