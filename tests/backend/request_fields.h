#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace kvtest::backend {

using Json = nlohmann::ordered_json;

// One request. The raw parts come from the HTTP layer; `fields` is filled once the action is
// known: the body object of a POST, or the query of a GET as text fields.
struct Call {
  std::string method;
  std::string path;
  std::string action;
  std::vector<std::pair<std::string, std::string>> query;
  std::string contentType;
  std::string body;
  std::string baseUrl;

  Json fields = Json::object();
  bool fromQuery = false;  // fields are query texts; numbers arrive as decimal text
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

// {"ok":true, ...fields in their order}.
Reply Ok(const Json& fields = Json::object());
// {"ok":false,"error":error[,"code":code]}.
Reply Refusal(const std::string& error, int status = 200, const std::string& code = {});
Reply BadRequest(const std::string& error);
// Compact JSON; text that is not valid UTF-8 is written with replacement characters.
std::string Dump(const Json& value);

// Typed reads of a call's fields. A missing required field or a value of the wrong type is a
// problem; the first one is kept and answered as 400.
class Fields {
 public:
  explicit Fields(const Call& call) : source_(call.fields), from_query_(call.fromQuery) {}

  std::string Text(const char* name);
  std::string OptionalText(const char* name, const std::string& fallback = {});
  std::int64_t Number(const char* name);
  std::optional<std::int64_t> OptionalNumber(const char* name);
  const Json* Object(const char* name);  // nullptr (and a problem) when missing or not an object
  const Json* Array(const char* name);

  bool Ok() const { return problem_.empty(); }
  Reply Problem() const { return BadRequest(problem_); }

 private:
  const Json* Find(const char* name) const;
  std::optional<std::int64_t> ReadNumber(const char* name, const Json& value);
  void Fail(std::string problem);

  const Json& source_;
  bool from_query_;
  std::string problem_;
};

// The query of a request target ("/path?a=1&b=x%20y"), in order, percent escapes decoded. A "+"
// stays a "+": the clients escape by RFC 3986, where only "%20" is a space.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& target);

// ASCII helpers for codes and addresses.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);
std::string Trim(const std::string& text);

}  // namespace kvtest::backend
