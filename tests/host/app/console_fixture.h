#pragma once
// What the console commands' tests share: a seeded in-memory registry, the machine's files as a
// test sets them, the files the user names kept in memory, and a command run through its parse.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/console_commands.h"
#include "host/store/app_paths_seed.h"

namespace vantrell::test {

// The files of the machine the commands look at: the ones named here exist, %ROOT% is C:\Root.
inline FileLookup Files(std::set<std::string> present) {
  return {[](const std::string& text) {
            std::string expanded = text;
            if (const auto at = expanded.find("%ROOT%"); at != std::string::npos) expanded.replace(at, 6, "C:\\Root");
            return expanded;
          },
          [present = std::move(present)](const std::string& path) {
            return present.count(path) ? FileState::Present : FileState::Missing;
          }};
}

// The files the user names, kept in memory.
struct MemoryFiles {
  std::map<std::string, std::vector<std::uint8_t>> files;
  bool refuseWrites = false;

  ConsoleFiles Access() {
    return {[this](const std::string& path, std::size_t maxBytes, std::string& error)
                -> std::optional<std::vector<std::uint8_t>> {
              const auto found = files.find(path);
              if (found == files.end()) {
                error = "Could not read " + path + ": no such file.";
                return std::nullopt;
              }
              if (found->second.size() > maxBytes) {
                error = "Could not read " + path + ": too large.";
                return std::nullopt;
              }
              return found->second;
            },
            [this](const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
              if (refuseWrites) {
                error = "Could not write " + path + ": access denied.";
                return false;
              }
              files[path] = bytes;
              return true;
            }};
  }
};

struct Ran {
  int code = -1;
  ConsoleText text;
};

class ConsoleCommandsTest : public testing::Test {
 protected:
  ConsoleCommandsTest() {
    api_.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "", "C:\\Root\\tool.exe");
    api_.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path", "C:\\Root");
    api_.SeedString(kHKeyLocalMachine, EntryPath("gone.exe"), "", "C:\\Gone\\gone.exe");
    api_.SeedString(kHKeyLocalMachine, EntryPath("plain.exe"), "", "%ROOT%\\plain.exe");
  }

  Ran Command(std::vector<std::string> arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    Ran run;
    if (!parsed.command) {
      run.code = ReportUsageError(parsed.error, run.text);
      return run;
    }
    ConsoleSystem system{api_, files_, disk_.Access()};
    run.code = RunConsoleCommand(*parsed.command, system, run.text);
    EXPECT_EQ(api_.OpenHandleCount(), 0u);
    return run;
  }

  std::optional<std::string> Executable(const std::string& entry) {
    const auto value = api_.FindValue(kHKeyLocalMachine, EntryPath(entry), "");
    if (!value) return std::nullopt;
    return std::string(value->data.begin(), value->data.end() - 1);
  }

  MemoryRegistryApi api_;
  MemoryFiles disk_;
  FileLookup files_ = Files({"C:\\Root\\tool.exe", "C:\\Root\\new.exe", "C:\\Root\\plain.exe"});
};

}  // namespace vantrell::test
