/*
 * Gathers facts about the machine and user from environment variables, system files and system
 * calls, and does the small file work the device service needs. Files are read whole into memory
 * by ReadTextFile and picked apart by parsers that take plain text, so the parsers work on any
 * text without touching the system. Most facts have a fallback, and a missing source usually ends
 * in empty text rather than an error. The network scan joins two sources: the route tables say
 * which interfaces lead out, and the interface list says which of them are live.
 */
#include "platform/device/system_facts.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/device/route_table.h"

namespace platform::system_facts {
namespace {

// A route table of a few thousand routes; larger ones are cut (a default route is near the top).
constexpr std::size_t kRouteTableLimit = 64 * 1024;

// The result is a view into the given text, so it must not outlive it; text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // Only an absolute path is accepted, since a relative one would move with the working directory.
  // The account database is asked when HOME is unset or not absolute.
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') return entry->pw_dir;
  return {};
}

// Lines of "key<separator>value", calling fn(key, value) with both trimmed.
template <typename Fn>
void ForEachEntry(std::string_view text, char separator, Fn&& fn) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // The line is split at the first separator only, so a value may contain the separator itself.
    const auto split = line.find(separator);
    if (split == std::string_view::npos) continue;
    // A true result from fn means that it found what it wanted and ends the walk; false goes on to
    // the next line.
    if (fn(Trim(line.substr(0, split)), Trim(line.substr(split + 1)))) return;
  }
}

bool IsLinkLocal(const sockaddr* address) {
  // The cast below is valid only for an IPv6 address, so the family has to be checked first.
  if (address->sa_family != AF_INET6) return false;
  const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
  return IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
}

}  // namespace

std::string DefaultDataPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/kivanta";
  const std::string home = HomeFolder();
  if (!home.empty()) return home + "/.local/share/kivanta";
  // No home at all (a bare service account): a folder of this user under /tmp.
  return "/tmp/kivanta-" + std::to_string(getuid());
}

bool EnsurePrivateFolder(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error != nullptr) *error = "no path";
    return false;
  }
  // Makes the parents one by one: "/a/b" tries "/a" and then "/a/b", and the search starts at 1 to
  // skip the root slash. When no slash is left, substr takes the whole path and the loop ends. A
  // failed mkdir is passed over because most parents already exist; the stat after the loop
  // decides the result. The chmod applies only to folders made here.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) == 0) {
      // The process umask may have taken bits away; the owner needs all three.
      chmod(prefix.c_str(), 0700);
    }
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (error != nullptr) *error = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    if (error != nullptr) *error = "not a folder";
    return false;
  }
  return true;
}

std::string ReadTextFile(const std::string& path, std::size_t limit) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  // Files under /proc report no useful size, so the buffer is made as large as the limit and then
  // cut to what was really read. A file shorter than the limit sets the stream's fail state, but
  // gcount still holds the right number. Longer files are cut at the limit, and an unreadable file
  // gives the same empty text as an empty one.
  std::string text(limit, '\0');
  file.read(text.data(), static_cast<std::streamsize>(limit));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

// The text goes to a second file in the same folder, which then takes the place of the old one by
// rename. A reader therefore sees either the old text or the new one, not a half-written mix.
bool WriteTextFileReplacing(const std::string& path, std::string_view text) {
  const std::string temporary = path + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // A write that stores fewer bytes than asked counts as a failure.
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool closed = close(fd) == 0;
  // The rename is tried only after both the write and the close succeeded; on failure the
  // temporary file goes and the old file stays as it was.
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

std::string PrettyNameFromOsRelease(std::string_view text) {
  std::string result;
  ForEachEntry(text, '=', [&](std::string_view key, std::string_view value) {
    if (key != "PRETTY_NAME") return false;
    // Shell-style value: optionally quoted, with backslash escapes inside double quotes.
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
      const char quote = value.front();
      // The value ends at the matching quote. In double quotes a backslash is dropped and the next
      // character kept, so "A \"B\"" gives A "B"; in single quotes a backslash is an ordinary
      // character.
      for (std::size_t i = 1; i < value.size() && value[i] != quote; ++i) {
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) ++i;
        result += value[i];
      }
    } else {
      result = value;
    }
    return true;
  });
  return result;
}

std::string CpuModelFromCpuinfo(std::string_view text) {
  std::string result;
  // x86 names the model "model name"; some ARM kernels only give "Hardware" or "Processor".
  for (const std::string_view wanted : {"model name", "Hardware", "Processor", "cpu model"}) {
    // The whole text is searched for one name before the next is tried, so the order of the names
    // decides, not the order of the lines. Entries with an empty value are passed over, and the
    // first filled one wins.
    ForEachEntry(text, ':', [&](std::string_view key, std::string_view value) {
      if (key != wanted || value.empty()) return false;
      result = value;
      return true;
    });
    if (!result.empty()) break;
  }
  return result;
}

std::string OperatingSystem() {
  std::string pretty = PrettyNameFromOsRelease(ReadTextFile("/etc/os-release", 64 * 1024));
  // The second file is read only when the first is missing or has no usable name.
  if (pretty.empty())
    pretty = PrettyNameFromOsRelease(ReadTextFile("/usr/lib/os-release", 64 * 1024));
  utsname names{};
  std::string kernel;
  if (uname(&names) == 0) {
    kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
  }
  // Either half may be missing, and the separator appears only when both are there.
  if (pretty.empty()) return kernel;
  if (kernel.empty()) return pretty;
  return pretty + "; " + kernel;
}

std::string ProcessorType() {
  std::string model = CpuModelFromCpuinfo(ReadTextFile("/proc/cpuinfo"));
  if (!model.empty()) return model;
  utsname names{};
  // Without a model name the machine architecture stands in, such as "x86_64".
  return uname(&names) == 0 ? std::string(names.machine) : std::string();
}

std::string DeviceModel() {
  // Trim gives a view into the temporary file text, which is gone after this statement, so the
  // result is copied into a string at once.
  const std::string vendor(Trim(ReadTextFile("/sys/devices/virtual/dmi/id/sys_vendor", 256)));
  const std::string product(Trim(ReadTextFile("/sys/devices/virtual/dmi/id/product_name", 256)));
  if (product.empty()) return vendor;
  // Some products already begin with the vendor: "Acme" and "Acme Book" give "Acme Book", and so
  // do "Acme" and "Book".
  if (vendor.empty() || product.rfind(vendor, 0) == 0) return product;
  return vendor + " " + product;
}

std::string UserName() {
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_name != nullptr && entry->pw_name[0] != '\0') {
    return entry->pw_name;
  }
  // The name goes into the derived device id, so this fallback has to stay the same from run to
  // run; changing its form changes the id of such users.
  return "uid " + std::to_string(getuid());
}

NetworkReachability ScanNetworkInterfaces() {
  // An interface that stays up with an address while the machine is offline (a bridge, a
  // tunnel) must not read as the internet: only interfaces that carry a default route count.
  std::vector<std::string> routed =
      route_table::DefaultRouteInterfacesIPv4(ReadTextFile("/proc/net/route", kRouteTableLimit));
  for (std::string& name : route_table::DefaultRouteInterfacesIPv6(
           ReadTextFile("/proc/net/ipv6_route", kRouteTableLimit))) {
    // An interface can come from both tables; only membership is tested later, so a repeated name
    // does no harm.
    routed.push_back(std::move(name));
  }
  // Leaving here or on the next failure needs no cleanup, since no interface list has been handed
  // over yet.
  if (routed.empty()) return NetworkReachability::NotReachable;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  constexpr unsigned kLive = IFF_UP | IFF_RUNNING;
  // The list has an entry for each address of an interface, so one name can come up several times.
  // The loop stops at the first match through its condition, which lets the list be freed below on
  // every path.
  for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
    // An interface without an address can be listed with a null pointer here, which must be
    // skipped before its family is read.
    if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    // Both live bits must be set, hence the comparison with kLive: an interface that is up but has
    // no running link is skipped.
    if ((entry->ifa_flags & kLive) != kLive || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    if (IsLinkLocal(entry->ifa_addr)) continue;
    reachable = std::find(routed.begin(), routed.end(), entry->ifa_name) != routed.end();
  }
  freeifaddrs(list);
  // The kind of link is not looked at, so any match reads as the local network and this scan does
  // not report a carrier network.
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

}  // namespace platform::system_facts
