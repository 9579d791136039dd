#pragma once
// A private X display for a window test: a virtual screen of its own (Xvfb),
// and the few shell tools the tests drive the window with. Waits
// poll with a generous limit, so a slow machine takes longer but does not fail.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quorl::gui_testing {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long any one thing may take to appear or to go away.
inline constexpr std::chrono::seconds kPatience{90};

// `text` as one word for the shell.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The exit status of a shell command, or -1 when it could not run.
inline int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a shell command writes to standard output, or nothing when it fails.
inline std::optional<std::string> Output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int status = pclose(pipe);
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

inline bool HasProgram(const std::string& name) {
  return RunCommand("command -v " + Quoted(name) + " >/dev/null 2>&1") == 0;
}

// Asks `ready` every 100 ms until it says yes or `patience` has passed.
inline bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds patience = kPatience) {
  const auto deadline = Clock::now() + patience;
  while (!ready()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// Starts `argv` in a process group of its own, with `stdinFd` (if not -1) as
// its standard input, `outputPath` (if not empty) taking its output and
// `fd3` (if not -1) as its file descriptor 3.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int stdinFd,
                   const std::string& outputPath, int fd3 = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdinFd != -1) posix_spawn_file_actions_adddup2(&actions, stdinFd, STDIN_FILENO);
  if (fd3 != -1) posix_spawn_file_actions_adddup2(&actions, fd3, 3);
  if (!outputPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);

  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// This process's environment with `changes` ("NAME=value") put in.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& change : changes) replaced = replaced || change.substr(0, change.find('=')) == name;
    if (!replaced) environment.push_back(text);
  }
  environment.insert(environment.end(), changes.begin(), changes.end());
  return environment;
}

// Waits up to `patience` for `pid` to end; its exit status, or nothing.
inline std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds patience) {
  std::optional<int> exitStatus;
  WaitFor(
      [&] {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return done != 0;
      },
      patience);
  return exitStatus;
}

// Reads one line from `fd`, waiting up to `patience`; nothing on EOF or timeout.
inline std::optional<std::string> ReadLine(int fd, std::chrono::seconds patience) {
  std::string line;
  const auto deadline = Clock::now() + patience;
  while (Clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) return std::nullopt;
    if (c == '\n') return line;
    line += c;
  }
  return std::nullopt;
}

// A virtual screen of 1280 x 1024 in true colour for the life of the object;
// DISPLAY of this process points at it, so every tool the test runs draws
// there. The server picks a free display number itself (-displayfd), so tests
// that run at the same time never race for one. Its keeper reads a pipe that
// only this process holds: when the test ends, in whatever way, the server
// goes with it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& workDirectory) {
    int keeper[2];
    int number[2];
    if (pipe2(keeper, O_CLOEXEC) != 0) return;
    keepAlive_ = keeper[1];
    if (pipe2(number, O_CLOEXEC) != 0) {
      close(keeper[0]);
      return;
    }
    // fd 3 carries the display number from the server. Without -noreset the
    // server resets whenever its last client leaves, and a client that comes
    // in the middle of that (the program, while a tool polls) is turned away.
    const std::string keep =
        "Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset & server=$!; exec 3>&-; "
        "cat > /dev/null; kill $server; wait $server";
    server_ = Spawn({"sh", "-c", keep}, EnvironmentWith({}), keeper[0], (workDirectory / "xvfb.log").string(),
                    number[1]);
    close(keeper[0]);
    close(number[1]);
    const auto display = server_ == -1 ? std::nullopt : ReadLine(number[0], kPatience);
    close(number[0]);
    if (!display || display->empty()) return;
    setenv("DISPLAY", (":" + *display).c_str(), 1);
    unsetenv("XAUTHORITY");  // the server asks for no cookie
    ready_ = true;
  }

  ~VirtualDisplay() {
    if (keepAlive_ != -1) close(keepAlive_);
    if (server_ == -1) return;
    if (!WaitForExit(server_, std::chrono::seconds(30))) {
      kill(-server_, SIGKILL);
      waitpid(server_, nullptr, 0);
    }
  }

  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return ready_; }

 private:
  pid_t server_ = -1;
  int keepAlive_ = -1;
  bool ready_ = false;
};

}  // namespace quorl::gui_testing
