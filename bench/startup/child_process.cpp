#include "startup/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace vantrell::bench {

namespace {

// In the child: never returns.
[[noreturn]] void Exec(const std::vector<std::string>& command, int output) {
  if (output >= 0) dup2(output, STDOUT_FILENO);
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

pid_t Start(const std::vector<std::string>& command, int output) {
  const pid_t process = fork();
  if (process == 0) Exec(command, output);
  return process;
}

}  // namespace

pid_t StartProcess(const std::vector<std::string>& command) { return Start(command, -1); }

bool WaitForExit(pid_t process, unsigned timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t process = Start(command, pipeEnds[1]);
  close(pipeEnds[1]);
  // Read after the end, not to the pipe's end: a Wine service the command started may hold
  // the pipe open long after. What the tools print fits in the pipe.
  int status = 0;
  const bool ended = process > 0 && waitpid(process, &status, 0) == process;
  fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  std::string output;
  char buffer[4096];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace vantrell::bench
