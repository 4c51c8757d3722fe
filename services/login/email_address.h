#pragma once

#include <string_view>

namespace hub {

// One e-mail address of the standard syntax and nothing around it: a local part that is a
// dot-atom or a quoted string, "@", and a domain that is a dot-atom or a bracketed literal, with
// letters beyond ASCII allowed in each. A display name, angle brackets, a comment, a list, or a
// blank outside quotes is refused, and so is text that is not UTF-8. The domain needs no dot
// ("ann@localhost"). The caller trims the ends.
bool IsEmailAddress(std::string_view text);

}  // namespace hub
