#pragma once

// Runs the game program as a child process, for the figures that belong to a whole process
// (its start-up, its peak memory).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  std::string output;  // what it wrote to stdout and stderr
  int status = -1;     // exit status
  long peakRssKb = 0;  // its peak resident set size
};

// Runs `program` with `args`; a child without a display gets SDL's dummy video driver.
inline ChildRun runProgram(const std::string& program, const std::vector<std::string>& args) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The window's remembered size and place stay out of the player's settings.
    setenv("XDG_CONFIG_HOME", (std::filesystem::temp_directory_path() / "mirelle-bench-config").c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  ChildRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakRssKb = usage.ru_maxrss;
  return run;
}

inline ChildRun runGame(const std::vector<std::string>& args) { return runProgram(MIRELLE_GAME_BINARY, args); }

// A fresh, empty folder under the system's temporary folder.
inline std::filesystem::path freshFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace bench
