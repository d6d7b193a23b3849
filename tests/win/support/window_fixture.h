#pragma once
// What every in-process window test stands on: the application set up as the program sets it
// up, no error-box message left from before, and a window of the test's own, made from a
// definition's text or in code, closed when the test ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "ui/win32/form.h"

namespace vantrell::test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the window a definition's text describes and shows it, with what that leads to
  // handled. A window made before closes first.
  Form& OpenDefinition(const std::string& definition);
  // Keeps a window the test made in code, as OpenDefinition keeps its own; the window kept
  // before closes.
  template <typename Window>
  Window& Keep(std::unique_ptr<Window> window) {
    Window& kept = *window;
    ownWindow_ = std::move(window);
    return kept;
  }
  // The window made last by OpenDefinition or Keep.
  Form& OwnWindow() { return *ownWindow_; }

 private:
  std::unique_ptr<Form> ownWindow_;
};

}  // namespace vantrell::test
