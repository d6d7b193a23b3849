#pragma once
// The command tests' former fixture, now the shared main-window fixture under its old name.
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell::test {

using CommandWindowTest = MainWindowFixture;

}  // namespace vantrell::test
