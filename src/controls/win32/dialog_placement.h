#pragma once
// Moving a platform dialog to its place on the monitor of one of the program's windows.
#include <windows.h>

#include "ui/geometry.h"

namespace vantrell {

// Where a dialog goes, from the monitor's bounds and the dialog's current bounds.
using DialogPlacementRule = Bounds (*)(const Bounds& monitor, const Bounds& dialog);

// Moves `dialog` within the whole monitor (not its work area) nearest to `reference` by
// `rule`, keeping its size; `flags` are added to SetWindowPos's SWP_NOSIZE.
void PlaceDialogOnMonitor(HWND dialog, HWND reference, DialogPlacementRule rule, UINT flags);

// The window of the program's main form, or null while it has none.
HWND MainFormWindow();

}  // namespace vantrell
