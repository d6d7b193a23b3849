#pragma once
// The system's own icons (question, information, stop) at the size a screen's scale asks for.
#include <windows.h>

namespace vantrell {

// The system icon `id` (IDI_QUESTION, IDI_ASTERISK, IDI_HAND) at size x size pixels: at the
// system's icon size the shared icon LoadIcon gives; otherwise scaled down from the system's
// larger image where comctl32 offers that (looked up at run time, as older systems lack it),
// else as LoadImage makes it, loaded once per icon and size and kept for the run. Null when the
// system has no such icon.
HICON SystemIconAt(int id, int size);

}  // namespace vantrell
