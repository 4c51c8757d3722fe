/*
 * Stores credentials through libsecret, one keyring item for each pair of application id and key.
 * Connect is the only way to get an object: it first pings the service over a private bus
 * connection and only then opens the libsecret session that the object holds until its destructor.
 * Set, Get and Delete each build a short-lived attribute table, make one blocking call and turn a
 * GError into a log line with the key but not the value. Failures while connecting go back to the
 * caller as text in `why`.
 */
#include "platform/secure/secret_service_credentials.h"

#include <fmt/format.h>
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr const char* kServiceName = "org.freedesktop.secrets";
constexpr int kProbeTimeoutMilliseconds = 1000;

// The schema is built once, on the first call, and lives as long as the process, so the returned
// pointer can be kept and must not be freed.
const SecretSchema* CredentialSchema() {
  static const SecretSchema schema = [] {
    // Value initialization zeroes the unused attribute slots, and libsecret finds the end of the
    // list by the first null name.
    SecretSchema built{};
    built.name = "org.kivanta.Credentials";
    // Without the flag that ignores the schema name, the name takes part in matching, so items
    // stored under one name are not found after it is changed.
    built.flags = SECRET_SCHEMA_NONE;
    built.attributes[0] = {"application", SECRET_SCHEMA_ATTRIBUTE_STRING};
    built.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return built;
  }();
  return &schema;
}

// Owns a GError and gives its message.
class ErrorHolder {
 public:
  ErrorHolder() = default;
  ~ErrorHolder() { g_clear_error(&error_); }
  ErrorHolder(const ErrorHolder&) = delete;
  ErrorHolder& operator=(const ErrorHolder&) = delete;
  // GLib expects the error to be null when a call starts. One holder can therefore serve several
  // calls only while the earlier ones succeeded.
  GError** out() { return &error_; }
  bool failed() const { return error_ != nullptr; }
  std::string message() const { return error_ != nullptr ? error_->message : ""; }

 private:
  GError* error_ = nullptr;
};

// The session bus address, found without starting anything: no bus means no Secret Service.
std::string SessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return {};
  // The usual socket of a per-user bus: with XDG_RUNTIME_DIR at /run/user/1000 the result is
  // "unix:path=/run/user/1000/bus". The stat makes sure a socket is really there, not just some
  // file of that name.
  const std::string socket = std::string(runtime) + "/bus";
  struct stat info {};
  if (::stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
  return "unix:path=" + socket;
}

// Asks the Secret Service for a ping on a connection of our own, bounded in time, so neither a
// missing service nor one that hangs holds up the start. The shared bus connection that
// libsecret uses is touched only once the service has answered.
bool ServiceAnswers(std::string& why) {
  const std::string address = SessionBusAddress();
  if (address.empty()) {
    why = "no session bus";
    return false;
  }
  ErrorHolder error;
  // The message bus flag makes GDBus send the Hello call that a bus demands before it routes
  // messages, and without it the ping would get no answer.
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, error.out());
  if (connection == nullptr) {
    why = "the session bus does not answer: " + error.message();
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      connection, kServiceName, "/org/freedesktop/secrets", "org.freedesktop.DBus.Peer", "Ping",
      nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, kProbeTimeoutMilliseconds, nullptr, error.out());
  if (reply != nullptr) g_variant_unref(reply);
  // Closing is fine here because nothing else uses this connection; the reply has been released by
  // now, and below only its pointer is compared, never read.
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
  g_object_unref(connection);
  if (reply == nullptr) {
    why = "no Secret Service answers: " + error.message();
    return false;
  }
  return true;
}

// The schema's attributes for one key, as libsecret takes them.
class Attributes {
 public:
  // The table has no free functions and only borrows its strings. The key is copied into key_
  // because a string_view need not end in NUL; applicationId is not copied and must outlive this
  // object. key_ has to stay declared before table_, as members are initialized in that order.
  Attributes(const std::string& applicationId, std::string_view key)
      : key_(key), table_(g_hash_table_new(g_str_hash, g_str_equal)) {
    g_hash_table_insert(table_, const_cast<char*>("application"),
                        const_cast<char*>(applicationId.c_str()));
    g_hash_table_insert(table_, const_cast<char*>("key"), const_cast<char*>(key_.c_str()));
  }
  ~Attributes() { g_hash_table_unref(table_); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  GHashTable* get() const { return table_; }

 private:
  std::string key_;
  GHashTable* table_;
};

}  // namespace

std::unique_ptr<SecretServiceCredentials> SecretServiceCredentials::Connect(
    std::string applicationId, std::string& why) {
  if (!ServiceAnswers(why)) return nullptr;
  ErrorHolder error;
  SecretService* service =
      secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error.out());
  if (service == nullptr) {
    why = "the Secret Service opened no session: " + error.message();
    return nullptr;
  }
  return std::unique_ptr<SecretServiceCredentials>(
      new SecretServiceCredentials(service, std::move(applicationId)));
}

SecretServiceCredentials::SecretServiceCredentials(SecretService* service,
                                                   std::string applicationId)
    : service_(service), application_id_(std::move(applicationId)) {}

SecretServiceCredentials::~SecretServiceCredentials() {
  g_object_unref(service_);
}

bool SecretServiceCredentials::Set(std::string_view key, std::string_view value) {
  const Attributes attributes(application_id_, key);
  const std::string label = fmt::format("{} ({})", key, application_id_);
  // The length is passed explicitly, so the value needs no NUL at its end. libsecret copies the
  // bytes, and the caller's buffer is not needed after this.
  SecretValue* secret =
      secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain");
  ErrorHolder error;
  // An item that already has the same attributes is replaced, so setting a key twice leaves one
  // item with the later value.
  const gboolean stored = secret_service_store_sync(service_, CredentialSchema(), attributes.get(),
                                                    SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                    secret, nullptr, error.out());
  secret_value_unref(secret);
  if (!stored) {
    Log::Errorf("Protected storage: the Secret Service did not store '{}': {}", key,
                error.message());
  }
  return stored != FALSE;
}

std::optional<std::string> SecretServiceCredentials::Get(std::string_view key) const {
  const Attributes attributes(application_id_, key);
  ErrorHolder error;
  SecretValue* secret = secret_service_lookup_sync(service_, CredentialSchema(), attributes.get(),
                                                   nullptr, error.out());
  if (secret == nullptr) {
    // A null secret has two meanings: with an error the lookup failed and is logged, without one
    // nothing is stored under the key. The caller gets nullopt for both.
    if (error.failed()) {
      Log::Errorf("Protected storage: the Secret Service did not give '{}': {}", key,
                  error.message());
    }
    return std::nullopt;
  }
  gsize length = 0;
  const gchar* bytes = secret_value_get(secret, &length);
  // The bytes belong to the secret, so they must be copied before the unref below.
  std::string value(bytes, length);
  secret_value_unref(secret);
  return value;
}

bool SecretServiceCredentials::Delete(std::string_view key) {
  const Attributes attributes(application_id_, key);
  ErrorHolder error;
  // False with no error means nothing was stored under the key: that is a success here.
  secret_service_clear_sync(service_, CredentialSchema(), attributes.get(), nullptr, error.out());
  if (error.failed()) {
    Log::Errorf("Protected storage: the Secret Service did not delete '{}': {}", key,
                error.message());
    return false;
  }
  return true;
}

}  // namespace platform
