/*
 * Checks the pure helpers beneath the device code, namely hashing, text parsing and link schemes,
 * by running tables of inputs against expected results. The last test differs in that it starts a
 * real child process and waits for it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

#include "platform/device/link_handler.h"
#include "platform/device/sha256.h"
#include "platform/device/system_facts.h"

namespace {

std::string Sha256Hex(const std::string& data) {
  const auto digest = platform::Sha256(data);
  return platform::HexText(digest.data(), digest.size());
}

// The lengths sit around the padding limits. SHA-256 adds at least 9 bytes, one marker and an
// 8-byte length, to fill 64-byte blocks: 55 + 9 = 64 fits one block while 56 needs two, and 119 +
// 9 = 128 fits two while 120 needs three.
TEST(Sha256Test, MatchesKnownDigestsAcrossBlockBoundaries) {
  struct Case {
    std::string data;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sha256Hex(c.data), c.digest) << c.data.size();
}

// The value may be in double quotes, single quotes or none, and backslash escapes inside double
// quotes are undone. A commented line does not count, and NAME is not used as a substitute, so
// both cases give an empty string.
TEST(OsReleaseTest, ReadsThePrettyName) {
  struct Case {
    const char* text;
    const char* pretty;
  };
  const Case cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"PRETTY_NAME='Fedora Linux 39'\n", "Fedora Linux 39"},
      {"PRETTY_NAME=Arch\n", "Arch"},
      {"PRETTY_NAME=\"Say \\\"hi\\\" \\\\ OS\"\n", "Say \"hi\" \\ OS"},
      {"# PRETTY_NAME=\"commented\"\nNAME=x\n", ""},
      {"NAME=\"No pretty name\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::system_facts::PrettyNameFromOsRelease(c.text), c.pretty) << c.text;
  }
}

// The first "model name" wins over later processors. Without one, the "Hardware" line is used, and
// with neither the result is empty.
TEST(CpuinfoTest, ReadsTheFirstModelName) {
  EXPECT_EQ(platform::system_facts::CpuModelFromCpuinfo(
                "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) "
                "i7-8650U CPU @ 1.90GHz\n\nprocessor\t: 1\nmodel name\t: other\n"),
            "Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz");
  EXPECT_EQ(platform::system_facts::CpuModelFromCpuinfo(
                "processor\t: 0\nBogoMIPS\t: 108.00\n\nHardware\t: BCM2835\n"),
            "BCM2835");
  EXPECT_EQ(platform::system_facts::CpuModelFromCpuinfo("processor\t: 0\n"), "");
}

// A scheme starts with a letter and continues with letters, digits, '+', '-' or '.' up to the
// colon. It is returned in lower case, and anything else gives an empty string.
TEST(LinkSchemeTest, ReadsTheSchemeOfALink) {
  struct Case {
    const char* url;
    const char* scheme;
  };
  const Case cases[] = {
      {"https://a", "https"},
      {"HTTP://a", "http"},
      {"mailto:x@y", "mailto"},
      {"web+app:x", "web+app"},
      {"a1.b-c:x", "a1.b-c"},
      {"1http://a", ""},
      {"://a", ""},
      {"no scheme", ""},
      {"ht tp://a", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::link_handler::SchemeOf(c.url), c.scheme) << c.url;
}

TEST(LinkHandlerTest, StartsTheProgramWithTheLinkAsOneArgument) {
  // `test STRING` exits 0 for one non-empty argument; a link split by a shell would make it fail.
  std::string error;
  // The space, ';', '$(' and '&' all mean something to a shell, so the link arrives whole only if
  // the program is started directly.
  const auto child =
      platform::link_handler::Start("test", "https://example.com/a b;$(false)&c=1", &error);
  ASSERT_TRUE(child.has_value()) << error;
  int status = -1;
  // This blocking wait collects the child's exit status, after which its pid is no longer a child
  // of this process. Reap must treat that as finished instead of waiting on.
  ASSERT_EQ(waitpid(*child, &status, 0), *child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(platform::link_handler::Reap(*child));  // already gone: nothing to wait for

  // A program that cannot be started has to be reported by Start itself, with an empty result and
  // a message, and not as a child that exits with an error.
  EXPECT_FALSE(platform::link_handler::Start("kivanta-no-such-program", "https://a", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
