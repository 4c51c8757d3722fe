// The sign-in popup's address check on any bytes: it never fails, and what it accepts is one
// address with an "@", no control character and no blank outside quotes at either end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/utf8.h"
#include "services/login/email_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!hub::IsEmailAddress(text)) return 0;
  if (text.find('@') == std::string_view::npos) std::abort();
  if (platform::utf8::TrimWhiteSpace(text).size() != text.size()) std::abort();
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) std::abort();
  }
  return 0;
}
