#include "services/login/email_address.h"

#include <string>
#include <utility>

#include "platform/ui/utf8.h"

namespace hub {
namespace {

constexpr std::u32string_view kAtomSpecials = U"!#$%&'*+-/=?^_`{|}~";

// A character beyond ASCII that may stand in an address: not a control, a blank, an invisible
// format mark or a replacement for a malformed byte.
bool IsWideLetter(char32_t c) {
  if (c < 0xA0 || platform::utf8::IsWhiteSpace(c)) return false;
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
      (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF) {
    return false;
  }
  return c != platform::utf8::kReplacement && c != 0xFFFE && c != 0xFFFF;
}

bool IsAtomCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kAtomSpecials.find(c) != std::u32string_view::npos || IsWideLetter(c);
}

// Reads one part of an address from a decoded text; each reader moves `at` past what it read
// and answers whether it read a whole part.
class AddressReader {
 public:
  explicit AddressReader(std::u32string text) : text_(std::move(text)) {}

  bool ReadAddress() {
    const bool local = Peek() == U'"' ? QuotedString() : DotAtom();
    if (!local || !Take(U'@')) return false;
    const bool domain = Peek() == U'[' ? DomainLiteral() : DotAtom();
    return domain && at_ == text_.size();
  }

 private:
  char32_t Peek() const { return at_ < text_.size() ? text_[at_] : 0; }
  bool Take(char32_t c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Atoms of one or more characters joined by single dots.
  bool DotAtom() {
    while (true) {
      const std::size_t start = at_;
      while (at_ < text_.size() && IsAtomCharacter(text_[at_]))
        ++at_;
      if (at_ == start) return false;
      if (!Take(U'.')) return true;
    }
  }

  // Between double quotes: any printable character but the quote and the backslash, blanks
  // (space and tab), and a backslash before any printable character or blank.
  bool QuotedString() {
    Take(U'"');
    while (at_ < text_.size()) {
      const char32_t c = text_[at_++];
      if (c == U'"') return true;
      if (c == U'\\') {
        if (at_ >= text_.size() || !IsQuotable(text_[at_])) return false;
        ++at_;
        continue;
      }
      if (!IsQuotable(c)) return false;
    }
    return false;
  }
  static bool IsQuotable(char32_t c) {
    return c == U' ' || c == U'\t' || (c >= 0x21 && c <= 0x7E) || IsWideLetter(c);
  }

  // "[" printable characters but "[", "]" and "\", at least one, then "]".
  bool DomainLiteral() {
    Take(U'[');
    const std::size_t start = at_;
    while (at_ < text_.size()) {
      const char32_t c = text_[at_];
      const bool ascii = c >= 0x21 && c <= 0x7E && c != U'[' && c != U']' && c != U'\\';
      if (!ascii && !IsWideLetter(c)) break;
      ++at_;
    }
    return at_ > start && Take(U']');
  }

  std::u32string text_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsEmailAddress(std::string_view text) {
  if (text.empty()) return false;
  // A malformed byte decodes as the replacement character, which no part of an address takes.
  return AddressReader(platform::utf8::Decode(text)).ReadAddress();
}

}  // namespace hub
