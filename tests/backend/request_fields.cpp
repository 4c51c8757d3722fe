#include "tests/backend/request_fields.h"

#include <charconv>
#include <string_view>

namespace kvtest::backend {

// The flag is written first and the JSON type keeps insertion order, so "ok" leads the reply and
// the last field passed in stays last.
Reply Ok(const Json& fields) {
  Json reply = Json::object();
  reply["ok"] = true;
  for (const auto& [key, value] : fields.items())
    reply[key] = value;
  return Reply{200, Dump(reply)};
}

Reply Refusal(const std::string& error, int status, const std::string& code) {
  Json reply = Json::object();
  reply["ok"] = false;
  reply["error"] = error;
  if (!code.empty()) reply["code"] = code;
  return Reply{status, Dump(reply)};
}

Reply BadRequest(const std::string& error) {
  return Refusal(error, 400);
}

// An indent of -1 puts everything on one line. The replace handler matters because the library's
// default throws on invalid UTF-8, and client text is echoed in replies.
std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The result points into the call's fields and is valid only as long as they are. If the fields
// are not an object, every name counts as missing.
const Json* Fields::Find(const char* name) const {
  if (!source_.is_object()) return nullptr;
  auto found = source_.find(name);
  return found == source_.end() ? nullptr : &*found;
}

void Fields::Fail(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
}

// Only the absence check is added here; the type check is left to OptionalText, which reports a
// non-string as invalid_field.
std::string Fields::Text(const char* name) {
  const Json* value = Find(name);
  if (value == nullptr) {
    Fail(std::string("missing_field: ") + name);
    return {};
  }
  return OptionalText(name);
}

std::string Fields::OptionalText(const char* name, const std::string& fallback) {
  const Json* value = Find(name);
  if (value == nullptr) return fallback;
  if (!value->is_string()) {
    Fail(std::string("invalid_field: ") + name);
    return fallback;
  }
  return value->get<std::string>();
}

// JSON bodies must hold real integers: 12 is accepted, "12" and 1.5 are not. Query values are
// text, so there "12" is parsed.
std::optional<std::int64_t> Fields::ReadNumber(const char* name, const Json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (from_query_ && value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Requiring the parse to stop at the end rejects "12x"; a number too large for 64 bits sets
    // error.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
  }
  Fail(std::string("invalid_field: ") + name);
  return std::nullopt;
}

std::int64_t Fields::Number(const char* name) {
  const Json* value = Find(name);
  if (value == nullptr) {
    Fail(std::string("missing_field: ") + name);
    return 0;
  }
  return ReadNumber(name, *value).value_or(0);
}

// An absent field and a bad one both give nullopt; only Ok() tells them apart.
std::optional<std::int64_t> Fields::OptionalNumber(const char* name) {
  const Json* value = Find(name);
  if (value == nullptr) return std::nullopt;
  return ReadNumber(name, *value);
}

const Json* Fields::Object(const char* name) {
  const Json* value = Find(name);
  if (value == nullptr) {
    Fail(std::string("missing_field: ") + name);
    return nullptr;
  }
  if (!value->is_object()) {
    Fail(std::string("invalid_field: ") + name);
    return nullptr;
  }
  return value;
}

const Json* Fields::Array(const char* name) {
  const Json* value = Find(name);
  if (value == nullptr) {
    Fail(std::string("missing_field: ") + name);
    return nullptr;
  }
  if (!value->is_array()) {
    Fail(std::string("invalid_field: ") + name);
    return nullptr;
  }
  return value;
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes in a single pass, so "%2541" becomes "%41" and not "A". An incomplete or non-hex escape
// such as "%2" or "%zz" is copied as it stands.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

// Splits on "&" and "=" before decoding, so an escaped "%26" stays inside its value. From
// "/p?a=1&&b&c=d=e#x" come a with "1", b with an empty value and c with "d=e". Repeated names are
// all kept.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> query;
  std::size_t mark = target.find('?');
  if (mark == std::string::npos) return query;
  std::string_view rest = std::string_view(target).substr(mark + 1);
  rest = rest.substr(0, rest.find('#'));
  while (!rest.empty()) {
    std::size_t amp = rest.find('&');
    std::string_view part = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    if (part.empty()) continue;
    std::size_t equals = part.find('=');
    std::string_view name = part.substr(0, equals);
    std::string_view value =
        equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
    query.emplace_back(PercentDecode(name), PercentDecode(value));
  }
  return query;
}

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Text made only of blanks moves begin up to end, and the result is empty.
std::string Trim(const std::string& text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin]))
    ++begin;
  while (end > begin && blank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

}  // namespace kvtest::backend
