#include "platform/host/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/log/Log.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace platform {

namespace {

// Written in lower case, because startsWithIgnoringCase() lowers only the address.
constexpr std::array<std::string_view, 3> kAllowedSchemes = {"http://", "https://", "mailto:"};
constexpr std::size_t kMaxUrlBytes = 8192;
constexpr std::size_t kLoggedUrlBytes = 200;

// Long addresses are logged by their start and their length, so one cannot flood the log.
std::string forLog(const std::string& url) {
  // An address of 300 bytes is logged as its first 200 and "... (300 bytes)".
  if (url.size() <= kLoggedUrlBytes) return url;
  return url.substr(0, kLoggedUrlBytes) + "... (" + std::to_string(url.size()) + " bytes)";
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The size test comes first, so the comparison cannot run past a short text. The cast is needed
  // because tolower is undefined for negative values.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

// Logs the outcome of the check and says whether the address may be opened.
bool acceptLogged(const std::string& url) {
  if (auto refusal = urlRefusal(url)) {
    debugLog("Refusing to open \"" + forLog(url) + "\": " + *refusal);
    return false;
  }
  debugLog("Opening " + url);
  return true;
}

// Reaps the opener when it exits, so finished openers leave no zombie processes behind.
void reapLater(pid_t child) {
  // Waits on a detached thread, so the caller is not blocked; `child` is captured by value because
  // the caller returns first.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
}

}  // namespace

std::optional<std::string> urlRefusal(const std::string& url) {
  if (url.empty()) return "the address is empty";
  if (url.size() > kMaxUrlBytes) return "the address is longer than 8 KB";
  if (std::none_of(kAllowedSchemes.begin(), kAllowedSchemes.end(),
                   [&](std::string_view scheme) { return startsWithIgnoringCase(url, scheme); })) {
    return "only http://, https:// and mailto: addresses are opened";
  }
  const bool unsafe = std::any_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters;
    // unsigned, UTF-8 letters pass.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  if (unsafe) return "it contains a space or a control character";
  return std::nullopt;
}

bool SystemUrlOpener::open(const std::string& url) {
  if (!acceptLogged(url)) return false;
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    warningLog("Could not start " + program_ + " to open " + forLog(url) + ": " + std::strerror(error));
    return false;
  }
  reapLater(child);
  return true;
}

bool RecordingUrlOpener::open(const std::string& url) {
  if (failing_) return false;
  const bool accepted = acceptLogged(url);
  (accepted ? opened_ : refused_).push_back(url);
  return accepted;
}

}  // namespace platform
