#pragma once
// The main window's load as the user waits for it: started off the window's thread, the
// messages handled until its last row is in.
#include "app/win32/main_form.h"

namespace vantrell::bench {

// Starts a load and handles the window's messages until it is done.
void LoadOffTheWindowThread(TForm1& form);

}  // namespace vantrell::bench
