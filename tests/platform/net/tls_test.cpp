#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/net/web_request.h"
#include "tests/platform/net/net_fixture.h"
#include "tests/platform/net/test_servers.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::WebRequest;
using platform::WebRequestResult;

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// Writes a fresh self-signed certificate for 127.0.0.1 and its key: valid in every respect
// except that no trusted authority signed it.
void WriteSelfSignedCertificate(const std::string& certificateFile, const std::string& keyFile) {
  const std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
  ASSERT_TRUE(key);
  const std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
  X509* cert = certificate.get();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key.get());
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* alternative =
      X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  ASSERT_NE(alternative, nullptr);
  X509_add_ext(cert, alternative, -1);
  X509_EXTENSION_free(alternative);
  ASSERT_GT(X509_sign(cert, key.get(), EVP_sha256()), 0);

  const std::unique_ptr<FILE, FileCloser> keyOut(std::fopen(keyFile.c_str(), "w"));
  const std::unique_ptr<FILE, FileCloser> certificateOut(std::fopen(certificateFile.c_str(), "w"));
  ASSERT_TRUE(keyOut && certificateOut);
  ASSERT_EQ(PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr),
            1);
  ASSERT_EQ(PEM_write_X509(certificateOut.get(), cert), 1);
}

class TlsTest : public nettest::NetTest {};

TEST_F(TlsTest, AnUntrustedCertificateIsRefusedBeforeTheRequestIsSent) {
  kvtest::TempDir folder;
  const std::string certificateFile = folder.File("server.pem");
  const std::string keyFile = folder.File("server.key");
  ASSERT_NO_FATAL_FAILURE(WriteSelfSignedCertificate(certificateFile, keyFile));
  std::atomic<int> served{0};
  nettest::LoopbackHttpServer server(
      [&](httplib::Server& routes) {
        routes.Get("/player/api.php", [&](const httplib::Request&, httplib::Response& response) {
          ++served;
          response.set_content("{\"ok\":true}", "application/json");
        });
      },
      certificateFile, keyFile);

  WebRequest request =
      WebRequest::Get(server.Url("/player/api.php?action=load&session_token=SECRET")).Send();
  ASSERT_TRUE(Pump());
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "Destination host has an erroneous SSL certificate");
  EXPECT_EQ(served.load(), 0);
  EXPECT_TRUE(harness.logs().Has("[Net] GET " + server.Url("/player/api.php") + " failed: "))
      << harness.logs().Dump();
  EXPECT_FALSE(harness.logs().Has("SECRET"));
}

}  // namespace
