// The sign-in popup's pure parts: the address check and the signed-in text.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/color_contrast.h"
#include "platform/ui/utf8.h"
#include "services/login/tq_popup_login.h"

namespace hub {
namespace {

// Quotes change what is allowed: "a@b" in quotes may stand before the real @, while a@b@c is
// refused. A domain needs no dot, and letters beyond ASCII pass as long as their UTF-8 is well
// formed, unlike a lone \xff or a cut-off \xc3. In new rows, mind that a \x escape swallows every
// hex digit after it; here the letter m ends it.
TEST(EmailAddressTest, OneAddressOfTheStandardSyntaxAndNothingAroundIt) {
  const struct {
    const char* address;
    bool valid;
  } cases[] = {
      {"ann@example.com", true},
      {"a@b", true},
      {"first.last+tag@mail.example.co.uk", true},
      {"o'brien@example.ie", true},
      {"x!#$%&'*+-/=?^_`{|}~@example.com", true},
      {"\"ann lee\"@example.com", true},
      {"\"a@b\"@example.com", true},
      {"\"quote\\\"inside\"@example.com", true},
      {"\"\"@example.com", true},
      {"ann@[192.168.0.1]", true},
      {"ann@[IPv6:2001:db8::1]", true},
      {"j\u00f6rg@b\u00fccher.de", true},
      {"\u7528\u6237@\u4f8b\u5b50.\u5e7f\u544a", true},
      {"", false},
      {"ann", false},
      {"ann@", false},
      {"@example.com", false},
      {"ann@@example.com", false},
      {"a@b@c", false},
      {"Ann <ann@example.com>", false},
      {"<ann@example.com>", false},
      {"ann(work)@example.com", false},
      {"ann@example.com (work)", false},
      {"ann @example.com", false},
      {"ann@exam ple.com", false},
      {"ann@exam\tple.com", false},
      {"ann\u00a0@example.com", false},
      {".ann@example.com", false},
      {"ann.@example.com", false},
      {"an..n@example.com", false},
      {"ann@example..com", false},
      {"ann@example.com.", false},
      {"ann@.example.com", false},
      {"a\"b@example.com", false},
      {"\"unclosed@example.com", false},
      {"\"line\nbreak\"@example.com", false},
      {"ann@[1.2.3.4", false},
      {"ann@[]", false},
      {"ann@[a[b]", false},
      {"ann@example.com,bob@example.com", false},
      {"ann@example.com;", false},
      {"ann\xff@example.com", false},
      {"ann@exa\xc3mple.com", false},
      {"ann\u200b@example.com", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TQ_Popup_Login::IsValidEmail(c.address), c.valid) << c.address;
  }
}

// The address check refuses a blank on either side, so a pasted address passes only after this
// trim. Blanks inside stay, as in " a b ", which becomes "a b", and a text of blanks alone becomes
// empty.
TEST(EmailAddressTest, TheFieldsTextIsTrimmedOfEveryKindOfBlankFirst) {
  EXPECT_EQ(platform::utf8::TrimWhiteSpace(" \t\u00a0ann@example.com\u3000\n"), "ann@example.com");
  EXPECT_EQ(platform::utf8::TrimWhiteSpace(" a b "), "a b");
  EXPECT_EQ(platform::utf8::TrimWhiteSpace("\u2028 "), "");
  EXPECT_EQ(platform::utf8::TrimWhiteSpace("\xff "), "\xff") << "a malformed byte is no blank";
}

// One positive amount is enough to change both the progress line and the tail. Coins are named
// even at 0, so 0 and 5 give "+0 coins  +5 gems", while gems are left out at 0. Two negative
// amounts read like no reward.
TEST(SignedInTextTest, TheRewardLineShowsWhenEitherAmountIsPositive) {
  // Common to all rows: the expected text is this head followed by the row's tail, compared
  // character by character, markup included.
  const std::string head = "\u2713 Signed in\n<size=90%>ann@example.com</size>\n";
  const std::string backedUp =
      "<size=85%><color=#6a8aa0>Your progress is backed up.</color></size>";
  const std::string anyDevice =
      "<size=85%><color=#6a8aa0>Progress backed up. Opens on any device.</color></size>";
  const struct {
    int coins;
    int gems;
    std::string tail;
  } cases[] = {
      {0, 0, backedUp},
      {-5, -1, backedUp},
      {10, 0, anyDevice + "\n<size=90%><color=#ffd166>+10 coins reward!</color></size>"},
      {0, 5, anyDevice + "\n<size=90%><color=#ffd166>+0 coins  +5 gems reward!</color></size>"},
      {10, 5, anyDevice + "\n<size=90%><color=#ffd166>+10 coins  +5 gems reward!</color></size>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TQ_Popup_Login::SignedInText("ann@example.com", c.coins, c.gems), head + c.tail)
        << c.coins << ", " << c.gems;
  }
}

TEST(SignedInTextTest, TheStatusColoursReadOnTheStatusBand) {
  const platform::Color band = TQ_Popup_Login::kStatusBandColor;
  // The two colours given as bytes are #6a8aa0 and #ffd166 from the markup of the signed-in text.
  // They are repeated here by hand, so a change of the markup has to be made here as well.
  for (const platform::Color colour : {TQ_Popup_Login::kErrorColor, TQ_Popup_Login::kNormalColor,
                                       platform::Color::FromBytes(0x6a, 0x8a, 0xa0),
                                       platform::Color::FromBytes(0xff, 0xd1, 0x66)}) {
    EXPECT_GE(platform::ContrastRatio(colour, band), 4.5f);
  }
}

}  // namespace
}  // namespace hub
