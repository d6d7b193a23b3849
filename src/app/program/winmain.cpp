// Vantrell: lists, creates, overwrites and deletes the App Paths entries of the registry.
#include <windows.h>

#include "app/win32/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return vantrell::StartProgram(instance); }
