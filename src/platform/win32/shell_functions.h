#pragma once
// The shell calls of the About link, the folder picker, Run and Open Folder, loaded from shell32
// on first use.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/win32/system_function.h"

namespace vantrell::shell32 {

extern SystemFunction<decltype(&::ShellExecuteA)> ShellExecuteA;
extern SystemFunction<decltype(&::SHBrowseForFolderA)> SHBrowseForFolderA;
extern SystemFunction<decltype(&::SHGetPathFromIDListW)> SHGetPathFromIDListW;
extern SystemFunction<decltype(&::SHGetMalloc)> SHGetMalloc;
extern SystemFunction<decltype(&::SHGetDesktopFolder)> SHGetDesktopFolder;
extern SystemFunction<decltype(&::ShellExecuteExW)> ShellExecuteExW;
// The split of the program's arguments, only when it was given any.
extern SystemFunction<decltype(&::CommandLineToArgvW)> CommandLineToArgvW;

}  // namespace vantrell::shell32
