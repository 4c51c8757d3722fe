/*
 * Builds the Me page: a profile card, a menu card and a referral card stacked in one column.
 * BuildMeMenu creates the YV_MeMenu component first, because the rows bind their taps to it, then
 * fills the panel and leaves it hidden. The helpers lay out each card and connect its buttons to
 * the component that handles them. The home panel and the login popup come from the caller, since
 * the invite row and the account buttons act on them.
 */
#include "app/hub/account_buttons.h"
#include "app/hub/hub_art.h"
#include "app/hub/hub_views.h"
#include "app/hub/yv_drop_button.h"
#include "app/hub/yv_home.h"
#include "app/hub/yv_me_menu.h"
#include "app/hub/yv_referral_button.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"
#include "services/login/tq_popup_login.h"
#include "services/store/shop_data.h"
#include "services/store/tq_shop_new_tag.h"
#include "sudoku/screens/screen_views.h"

namespace hub::hub_views {
namespace {

constexpr float kRowHeight = 132;
// 1080 - 2 * 40 = 1000, the width that the horizontal sums for the cards below start from.
constexpr float kCardWidth = kFrameWidth - 2 * kMargin;

// The shop's "New" pill on a row, left of its chevron; the row's tap acknowledges it.
TQ_ShopNewTag* MakeNewTag(platform::GameObject* row) {
  platform::Image* pill = platform::MakePanel(row, "NewTag", platform::Theme::kDanger,
                                              platform::Sprite::RoundedRect(28));
  // The pill lies over the row's tap area, so it lets raycasts through; otherwise a tap on it
  // would miss the row's button.
  pill->SetRaycastTarget(false);
  // Measured from the row's right edge, the chevron covers 36 to 92 and the pill 108 to 224, which
  // leaves a gap of 16.
  platform::RectOf(&pill->gameObject()).SetFixed({1, 0.5f}, {116, 56}, {-108, 0}, {1, 0.5f});
  platform::Text* text =
      platform::MakeText(&pill->gameObject(), "Label", "New", platform::Theme::kCaption,
                         platform::Theme::kTextOnPrimary);
  text->SetFontStyle(platform::FontStyle::Bold);
  return pill->gameObject().AddComponent<TQ_ShopNewTag>();
}

platform::GameObject* MakeColumnCard(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* card = screen_views::MakeCard(parent, name);
  auto* column = platform::AddColumn(card, 0, {0, 0, 8, 8});
  // Rows keep their preferred heights; with forced expansion, spare height in the card would be
  // shared out among them.
  column->SetChildForceExpandHeight(false);
  return card;
}

// Builds one tappable row and returns its YV_MeButton. An empty onTap is allowed: OnTap skips it,
// and the caller can subscribe to the row's button afterwards, as the Remove Ads row does.
YV_MeButton* BuildMenuRow(platform::GameObject* card, const std::string& name,
                          const std::string& label, platform::IconKind icon, bool hasLine,
                          std::function<void()> onTap) {
  platform::GameObject* row = platform::MakeRect(card, name);
  // The -1 states no preferred width, so just the height is fixed here and the column decides the
  // width.
  platform::SetPreferredSize(row, -1, kRowHeight);
  platform::Button* button = MakeTapTarget(row);
  platform::Image* badge =
      MakeBadge(row, "Badge", platform::Theme::kSurfaceAlt, platform::Sprite::Icon(icon),
                platform::Theme::kPrimary, 88, 52);
  platform::RectOf(&badge->gameObject()).SetFixed({0, 0.5f}, {88, 88}, {36, 0}, {0, 0.5f});
  platform::Text* text = platform::MakeText(row, "Label", label, 40, platform::Theme::kText,
                                            platform::TextAnchor::MiddleLeft);
  // The badge ends at 36 + 88 = 124, so the label starts 32 after it. On the right the chevron
  // begins 92 from the edge, 28 clear of the label.
  platform::Stretch(&text->gameObject(), 156, 0, 120, 0);
  platform::Image* chevron =
      platform::MakePanel(row, "Chevron", platform::Theme::kTextMuted, ChevronRightSprite());
  chevron->SetType(platform::Image::Type::Simple);
  chevron->SetRaycastTarget(false);
  platform::RectOf(&chevron->gameObject()).SetFixed({1, 0.5f}, {56, 56}, {-36, 0}, {1, 0.5f});

  auto* item = row->AddComponent<YV_MeButton>();
  item->_icon = badge;
  item->_text = text;
  // The line is made for every row, and hasLine tells the item whether it counts. The first row of
  // the card passes false, having no row above to be separated from.
  item->_line = MakeTopLine(row, 36);
  item->hasLine = hasLine;
  OnTap(button, std::move(onTap));
  return item;
}

void BuildProfileCard(platform::GameObject* body, TQ_Popup_Login* login) {
  platform::GameObject* card = screen_views::MakeCard(body, "ProfileCard");
  platform::SetPreferredSize(card, -1, 236);
  platform::Image* avatar = MakeBadge(card, "Avatar", platform::Theme::kPrimary.WithAlpha(0.12f),
                                      platform::Sprite::Icon(platform::IconKind::User),
                                      platform::Theme::kPrimary, 140, 84);
  platform::RectOf(&avatar->gameObject()).SetFixed({0, 0.5f}, {140, 140}, {44, 0}, {0, 0.5f});
  // An empty name falls back to "Player". The name is read once, while the page is built, unlike
  // the e-mail line below, which follows sign-in and sign-out.
  const std::string player =
      TQ_StatsData::PlayerName().empty() ? "Player" : TQ_StatsData::PlayerName();
  platform::Text* name = platform::MakeText(card, "PlayerName", player, 46, platform::Theme::kText,
                                            platform::TextAnchor::MiddleLeft);
  name->SetFontStyle(platform::FontStyle::Bold);
  // The avatar ends at 44 + 140 = 184, so the text starts 32 after it. It ends at 216 + 460 = 676,
  // and the sign-in button begins at 1000 - 44 - 240 = 716, so a wider text box soon runs into the
  // button.
  screen_views::PlaceFromTop(&name->gameObject(), 216, 50, 460, 70);

  // The e-mail line is a button: unverified, it opens the sign-in popup.
  platform::GameObject* email_row = platform::MakeRect(card, "EmailButton");
  screen_views::PlaceFromTop(email_row, 216, 122, 460, 64);
  platform::Button* email_button = MakeTapTarget(email_row);
  platform::Text* email =
      platform::MakeText(email_row, "Email", "", platform::Theme::kBody,
                         platform::Theme::kTextMuted, platform::TextAnchor::MiddleLeft);
  // Its Start and the account events write the text, so the label needs no content at creation.
  auto* verified = email_row->AddComponent<YV_VerifedEmail_Btn>();
  verified->_txt_email = email;
  verified->_popup = login;
  OnTap(email_button, platform::WeakCall(verified, &YV_VerifedEmail_Btn::OnClick));

  platform::Button* sign_in = platform::MakeButton(card, "SignInButton", "Sign in");
  platform::RectOf(&sign_in->gameObject()).SetFixed({1, 0.5f}, {240, 104}, {-44, 0}, {1, 0.5f});
  // TQ_LoginBtn has to sit on the button's own object: its Set switches that object on and off,
  // and on the card it would hide the whole profile.
  auto* login_button = sign_in->gameObject().AddComponent<TQ_LoginBtn>();
  login_button->_popup = login;
  OnTap(sign_in, platform::WeakCall(login_button, &TQ_LoginBtn::Click_Login));
}

// Two rows in one card: a toggle that is always laid out, and the entry row with the code field
// and its Apply button, which YV_DropButton receives as its holder.
void BuildReferralCard(platform::GameObject* body) {
  platform::GameObject* card = MakeColumnCard(body, "ReferralCard");

  platform::GameObject* toggle = platform::MakeRect(card, "ReferralToggle");
  platform::SetPreferredSize(toggle, -1, kRowHeight);
  platform::Button* toggle_button = MakeTapTarget(toggle);
  platform::Image* badge =
      MakeBadge(toggle, "Badge", platform::Theme::kAccent.WithAlpha(0.18f),
                platform::Sprite::Icon(platform::IconKind::Coin), platform::Theme::kAccent, 88, 52);
  platform::RectOf(&badge->gameObject()).SetFixed({0, 0.5f}, {88, 88}, {36, 0}, {0, 0.5f});
  platform::Text* text =
      platform::MakeText(toggle, "Label", "Have an invite code?", 40, platform::Theme::kText,
                         platform::TextAnchor::MiddleLeft);
  platform::Stretch(&text->gameObject(), 156, 0, 120, 0);
  platform::Image* arrow =
      platform::MakePanel(toggle, "Arrow", platform::Theme::kTextMuted, ChevronDownSprite());
  arrow->SetType(platform::Image::Type::Simple);
  arrow->SetRaycastTarget(false);
  platform::RectOf(&arrow->gameObject()).SetFixed({1, 0.5f}, {64, 64}, {-32, 0}, {1, 0.5f});

  platform::GameObject* entry = platform::MakeRect(card, "ReferralEntry");
  platform::SetPreferredSize(entry, -1, 152);
  platform::InputField* input =
      platform::MakeInputField(entry, "ReferralInput", "Enter invite code");
  // The field ends at 36 + 620 = 656 and the Apply button starts at 1000 - 36 - 270 = 694. The
  // lift of 4 leaves 16 above and 24 below the 112-high controls in the 152-high row.
  platform::RectOf(&input->gameObject()).SetFixed({0, 0.5f}, {620, 112}, {36, 4}, {0, 0.5f});
  platform::Button* apply = platform::MakeButton(entry, "ReferralApplyButton", "Apply");
  platform::RectOf(&apply->gameObject()).SetFixed({1, 0.5f}, {270, 112}, {-36, 4}, {1, 0.5f});

  auto* referral = entry->AddComponent<YV_Referral_Button>();
  referral->InputField = input;
  referral->ApplyButton = apply;
  OnTap(apply, platform::WeakCall(referral, &YV_Referral_Button::Click_Apply));

  // The drop component lives on the toggle row, outside the entry it is given, so it does not
  // depend on the entry being active.
  auto* drop = toggle->AddComponent<YV_DropButton>();
  drop->_dropImage = arrow;
  drop->_bottomHolder = entry;
  drop->_button = toggle_button;
}

}  // namespace

YV_MeMenu* BuildMeMenu(platform::GameObject* area, YV_Home* home, TQ_Popup_Login* login) {
  // The component sits on this root and the visible content on a child panel. Hiding the page
  // deactivates the panel alone, so the object carrying the menu stays active.
  platform::GameObject* root = platform::MakeRect(area, "Me");
  auto* menu = root->AddComponent<YV_MeMenu>();
  // The catalogue's remove-ads item; without a catalogue it has no product id, and buying it
  // answers that the product is unavailable.
  if (const std::shared_ptr<ShopData> shop = ShopData::Shared(); shop && shop->removeAds) {
    menu->_removeAds = *shop->removeAds;
  }
  platform::GameObject* panel = platform::MakeRect(root, "MePanel");
  menu->_bg = panel;
  BuildPageTitle(panel, "Me", "Your profile and preferences");

  platform::GameObject* body = platform::MakeRect(panel, "MeBody");
  // The height is 1920 - 200 - 220 = 1500, from below the title down to the bottom bar. The cards
  // take 236 + 6 * 132 + (132 + 152) and two gaps of 32, 1376 in all before card padding. The 124
  // left is less than one more menu row.
  screen_views::PlaceFromTop(body, kMargin, 220, kCardWidth, kFrameHeight - kBottomBarHeight - 220);
  platform::AddColumn(body, 32)->SetChildForceExpandHeight(false);

  BuildProfileCard(body, login);
  platform::GameObject* rows = MakeColumnCard(body, "MenuCard");
  BuildMenuRow(rows, "StatisticsRow", "Statistics", platform::IconKind::Chart, false,
               platform::WeakCall(menu, &YV_MeMenu::Click_Statistics));
  BuildMenuRow(rows, "SettingsRow", "Settings", platform::IconKind::Settings, true,
               platform::WeakCall(menu, &YV_MeMenu::Click_Settings));
  BuildMenuRow(rows, "HowToPlayRow", "How to Play", platform::IconKind::Hint, true,
               platform::WeakCall(menu, &YV_MeMenu::Click_HowToPlay));
  // Sharing is handled by the home panel, so this row calls home and not the menu.
  BuildMenuRow(rows, "InviteRow", "Invite Friends", platform::IconKind::Share, true,
               platform::WeakCall(home, &YV_Home::Click_NativeShare));
  BuildMenuRow(rows, "PrivacyPolicyRow", "Privacy Policy", platform::IconKind::Lock, true,
               platform::WeakCall(menu, &YV_MeMenu::Click_PrivacyPolicy));
  // No handler is passed, because the first one belongs to the tag, which can only be made once
  // the row exists. Both handlers are subscribed below.
  YV_MeButton* remove_ads =
      BuildMenuRow(rows, "RemoveAdsRow", "Remove Ads", platform::IconKind::Star, true, {});
  // The tap acknowledges the "New" badge, then buys.
  platform::GameObject* remove_ads_row = &remove_ads->gameObject();
  // BuildMenuRow puts the button on the row object itself, so the lookup needs no search among the
  // children.
  platform::Button* remove_ads_button = remove_ads_row->GetComponent<platform::Button>();
  OnTap(remove_ads_button,
        platform::WeakCall(MakeNewTag(remove_ads_row), &TQ_ShopNewTag::HasAcknowlegedTag));
  OnTap(remove_ads_button, platform::WeakCall(menu, &YV_MeMenu::Click_RemoveAds));
  // The menu gets the whole row, so switching this object off takes the label, badge, tag and
  // separator with it.
  menu->btn_removeAds = &remove_ads->gameObject();
  BuildReferralCard(body);

  panel->SetActive(false);
  return menu;
}

}  // namespace hub::hub_views
