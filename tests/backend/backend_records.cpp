/*
 * Looks up fields of a recorded request and builds the faults a test can put on the backend. Both
 * lookups walk their list in order and stop at the first match, so the earliest of several
 * duplicates wins. Each factory starts from a default Fault and sets just the fields its kind
 * uses, which leaves `times` at -1 until Times() changes it.
 */
#include "tests/backend/backend_records.h"

#include "tests/backend/request_fields.h"

namespace kvtest {

// Names compare byte for byte here, while Header folds ASCII case on both sides.
std::optional<std::string> RecordedRequest::Query(const std::string& name) const {
  for (const auto& [key, value] : query) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  std::string wanted = backend::LowerAscii(name);
  for (const auto& [key, value] : headers) {
    if (backend::LowerAscii(key) == wanted) return value;
  }
  return std::nullopt;
}

// The kind stays kNone, so the request is still answered normally, just later.
Fault Fault::Slow(std::chrono::milliseconds delay) {
  Fault fault;
  fault.delay = delay;
  return fault;
}

Fault Fault::Status(int status, std::string body) {
  Fault fault;
  fault.kind = Kind::kStatus;
  fault.status = status;
  fault.body = std::move(body);
  return fault;
}

Fault Fault::Garbage(std::string text) {
  Fault fault;
  fault.kind = Kind::kGarbage;
  fault.body = std::move(text);
  return fault;
}

Fault Fault::Drop() {
  Fault fault;
  fault.kind = Kind::kDrop;
  return fault;
}

Fault Fault::Refuse(std::string error, std::string code) {
  Fault fault;
  fault.kind = Kind::kRefuse;
  fault.error = std::move(error);
  fault.code = std::move(code);
  return fault;
}

Fault Fault::Endless() {
  Fault fault;
  fault.kind = Kind::kEndless;
  return fault;
}

Fault Fault::Huge(std::size_t bytes) {
  Fault fault;
  fault.kind = Kind::kHuge;
  fault.size = bytes;
  return fault;
}

Fault Fault::Hold() {
  Fault fault;
  fault.kind = Kind::kHold;
  return fault;
}

}  // namespace kvtest
