#include "win/support/window_fixture.h"

#include "ui/form_definition.h"
#include "win/support/gui_test.h"

namespace vantrell::test {

void WindowFixture::SetUp() {
  EnsureGuiApplication();
  TakeErrorBoxMessages();
}

void WindowFixture::TearDown() {
  ownWindow_.reset();
  PumpMessages();
}

Form& WindowFixture::OpenDefinition(const std::string& definition) {
  ownWindow_.reset();
  ownWindow_ = std::make_unique<Form>();
  ownWindow_->CreateFromDefinition(ParseDefinition(definition));
  ownWindow_->Show();
  PumpMessages();
  return *ownWindow_;
}

}  // namespace vantrell::test
