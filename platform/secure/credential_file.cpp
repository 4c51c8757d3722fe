/*
 * Keeps credentials as a map in memory and as one JSON file that only its owner may open. The
 * constructor loads the file; Get answers from memory, while Set and Delete write a changed copy
 * of the map to disk and take it into memory only once that succeeded. A write fills a temporary
 * file and renames it over the real one. A file that cannot be read is moved aside, and if that
 * fails too, writable_ goes false and Persist refuses every write.
 */
#include "platform/secure/credential_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/prefs/corrupt_aside.h"

namespace platform {
namespace {

constexpr int kFormatVersion = 1;

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// Closes the descriptor when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // The descriptor is forgotten even when close fails, because its number may already be in use
  // for another file and must not be closed twice. Persist needs the result; closing nothing
  // counts as success.
  int Close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// write may take fewer bytes than it was given: if 6 of 10 go out, the next round sends 4 from
// offset 6. On failure errno is left for the caller to report.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A file others may read or write is made the user's alone before anything is read from it.
void NarrowMode(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
  const mode_t mode = info.st_mode & 07777;
  // Any bit for group or others, or a setuid, setgid or sticky bit, leads to narrowing: 0644
  // leaves 044 and is changed, while 0600 and 0400 leave 0.
  if ((mode & 07077) == 0) return;
  // Works on the open descriptor, so it changes the file about to be read even if the path has
  // come to name another.
  if (::fchmod(fd, 0600) != 0) {
    Log::Errorf("Protected storage {} has mode {:04o} and could not be narrowed to 0600 ({})", path,
                mode, ErrnoText(errno));
    return;
  }
  Log::Warningf("Protected storage {} had mode {:04o}; narrowed it to 0600", path, mode);
}

// Reads the whole file, or its first limit + 1 bytes when it is longer; false with errno set
// when it cannot be read.
bool ReadAll(const std::string& path, std::string& bytes, std::size_t limit) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd.valid()) return false;
  NarrowMode(fd.get(), path);
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Reading stops once the limit is passed: that is enough for Load to refuse the file without
    // holding all of it in memory.
    if (count == 0 || bytes.size() > limit) return true;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

CredentialFile::CredentialFile(std::string path) : path_(std::move(path)) {
  Load();
}

void CredentialFile::Load() {
  std::string bytes;
  std::string problem;
  if (!ReadAll(path_, bytes, json::kStoredTextLimitBytes)) {
    // No file yet is the normal first start: the store is empty, writable and logs nothing.
    if (errno == ENOENT) return;
    problem = ErrnoText(errno);
  } else if (!json::WithinLimit(bytes.size(), json::kStoredTextLimitBytes,
                                "Protected storage " + path_)) {
    problem = "too large";
  } else {
    // Parse errors quote the text they stopped at, which may be a secret: only say what failed.
    const std::optional<json::JsonValue> document = json::Parse(bytes);
    const json::JsonValue* stored = document ? json::GetObject(*document, "entries") : nullptr;
    if (!document) {
      problem = "not valid JSON";
    } else if (stored == nullptr) {
      problem = "not a credentials file";
    } else {
      // Collected apart from entries_, so one bad entry rejects the whole file and leaves nothing
      // half loaded.
      Entries entries;
      for (const auto& [key, value] : stored->items()) {
        if (!value.is_string()) {
          problem = "an entry is not text";
          break;
        }
        entries.emplace(key, value.get<std::string>());
      }
      if (problem.empty()) {
        entries_ = std::move(entries);
        return;
      }
    }
  }
  // Reached only with a problem set. The unreadable file has to leave its path, or the next
  // Persist would replace it and lose what it held.
  const std::string aside = CorruptAsidePath(path_);
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    writable_ = false;
    Log::Errorf(
        "Protected storage {} could not be read ({}) nor moved aside ({}); it is left as it is "
        "and nothing is stored until it is fixed",
        path_, problem, ErrnoText(errno));
    return;
  }
  Log::Warningf(
      "Protected storage {} could not be read ({}); moved it aside to {} and started "
      "empty",
      path_, problem, aside);
}

bool CredentialFile::Persist(const Entries& entries) {
  if (!writable_) {
    Log::Errorf("Protected storage {} is left as it was found unreadable; nothing is stored",
                path_);
    return false;
  }
  nlohmann::json document = {{"version", kFormatVersion}, {"entries", nlohmann::json::object()}};
  for (const auto& [key, value] : entries)
    document["entries"][key] = value;
  // dump throws on text that is not UTF-8, so it depends on keys and values having been checked
  // before they get here.
  const std::string bytes = document.dump();

  // In the same folder as the real file, since rename cannot cross file systems.
  const std::string temporary = path_ + ".tmp";
  const auto fail = [&](std::string_view step) {
    // Saved first, because unlink may overwrite errno.
    const int error = errno;
    ::unlink(temporary.c_str());
    Log::Errorf("Protected storage {}: could not {} ({})", path_, step, ErrnoText(error));
    return false;
  };
  // O_EXCL: the new file is ours from its first byte, never someone's link or leftover.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  FileDescriptor fd(::open(temporary.c_str(), kFlags, 0600));
  if (!fd.valid() && errno == EEXIST) {
    // Left by a process that died while writing.
    ::unlink(temporary.c_str());
    fd.Reset(::open(temporary.c_str(), kFlags, 0600));
  }
  if (!fd.valid()) {
    const int error = errno;
    Log::Errorf("Protected storage {}: could not create {} ({})", path_, temporary,
                ErrnoText(error));
    return false;
  }
  // The mode given to open is reduced by the umask; make it exactly 0600.
  if (::fchmod(fd.get(), 0600) != 0) return fail("set the file mode");
  if (!WriteAll(fd.get(), bytes)) return fail("write the file");
  // The data has to reach the disk before the rename; otherwise a power cut could leave the real
  // name on an incomplete file.
  if (::fsync(fd.get()) != 0) return fail("sync the file");
  if (fd.Close() != 0) return fail("close the file");
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) return fail("replace the file");
  // The rename itself lasts once the folder is synced.
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  // A path without a folder part gives an empty parent, which stands for the current directory.
  FileDescriptor directory(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.valid()) ::fsync(directory.get());
  return true;
}

bool CredentialFile::Set(std::string_view key, std::string_view value) {
  const auto found = entries_.find(key);
  // An unchanged value needs no write, so this succeeds even while writable_ is false.
  if (found != entries_.end() && found->second == value) return true;
  Entries next = entries_;
  next[std::string(key)] = std::string(value);
  if (!Persist(next)) return false;
  entries_ = std::move(next);
  return true;
}

std::optional<std::string> CredentialFile::Get(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

bool CredentialFile::Delete(std::string_view key) {
  const auto found = entries_.find(key);
  // Deleting a missing key is a success and does not touch the file.
  if (found == entries_.end()) return true;
  Entries next = entries_;
  next.erase(std::string(key));
  if (!Persist(next)) return false;
  entries_ = std::move(next);
  return true;
}

}  // namespace platform
