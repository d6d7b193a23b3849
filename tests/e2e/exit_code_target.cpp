// The program that a created App Paths entry points at: the shell runs it by its short name and
// its exit code shows that it, and nothing else, was run.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return VANTRELL_E2E_TARGET_EXIT_CODE; }
