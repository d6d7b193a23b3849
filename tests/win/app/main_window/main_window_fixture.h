#pragma once
// The main-window tests' former fixture header: the fixture is shared now, and this brings in
// what the header used to.
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"
