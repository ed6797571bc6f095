/*
 * Plays a game in a process of its own so that a test can kill it partway and look at what is left
 * on disk. The start call gives the pid that the kill call takes; in between, a test polls for a
 * file that shows how far the child has got. The record check comes last, once the child is reaped
 * and can write no more.
 */
#include "support/KilledGame.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <pugixml.hpp>
#include <string>
#include <thread>

extern char** environ;

namespace testing_support {

pid_t startHeadlessGame(const std::filesystem::path& data, const std::filesystem::path& script) {
  const std::string dataArg = data.string(), scriptArg = script.string(), outArg = (data / "out").string();
  // The list ends in a null pointer, as posix_spawn requires, and points into the local strings
  // above, which outlive the call.
  const char* argv[] = {MIRELLE_GAME_BINARY, "--headless",      "--scene", "GameScene",    "--data", dataArg.c_str(),
                        "--script",          scriptArg.c_str(), "--out",   outArg.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, MIRELLE_GAME_BINARY, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  return pid;
}

bool waitForFile(const std::filesystem::path& file, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(file)) {
    // The file is looked for before the clock, so even a limit of zero looks once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A child that has already exited stays a zombie until waitpid, so its pid cannot have passed to
// another process; the status then shows its own exit and the result is false.
bool killAndReap(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void expectWholeRecordOrAbsent(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return;
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(file.c_str())) << file << " is not XML";
  // The exact count of the root's direct "xml" children also catches a record that is well-formed
  // but short.
  EXPECT_EQ(document.document_element().select_nodes("xml").size(), 59u) << file;
}

}  // namespace testing_support
