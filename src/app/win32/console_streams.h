#pragma once
// How the windowed program speaks to the console that started it: the program is built for the
// windows subsystem, so it has no console of its own. It attaches to its parent's console; an
// output redirected to a file or pipe is inherited and used as it is.
#include <string>

namespace vantrell {

class ConsoleStreams {
 public:
  // Attaches to the parent's console and finds where standard output and standard error go.
  ConsoleStreams();
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;

  // UTF-8 text, written whole: with WriteConsoleW to a console (any script shows as it is),
  // as UTF-8 bytes to a file or pipe. False when the stream leads nowhere or refused the text.
  bool WriteOut(const std::string& text);
  bool WriteErr(const std::string& text);

  // Neither stream leads anywhere: started without a console and without redirection.
  bool Unreachable() const { return out_ == nullptr && err_ == nullptr; }

 private:
  void* out_ = nullptr;  // a HANDLE; null: nowhere
  void* err_ = nullptr;
};

}  // namespace vantrell
