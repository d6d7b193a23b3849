#include "platform/win32/shell_functions.h"

namespace vantrell::shell32 {

namespace {
constexpr char kDll[] = "shell32.dll";
}  // namespace

// Without shell32 each call fails as the real one does when it cannot do its work.
SystemFunction<decltype(&::ShellExecuteA)> ShellExecuteA{kDll, "ShellExecuteA", nullptr};
SystemFunction<decltype(&::SHBrowseForFolderA)> SHBrowseForFolderA{kDll, "SHBrowseForFolderA", nullptr};
SystemFunction<decltype(&::SHGetPathFromIDListW)> SHGetPathFromIDListW{kDll, "SHGetPathFromIDListW", FALSE};
SystemFunction<decltype(&::SHGetMalloc)> SHGetMalloc{kDll, "SHGetMalloc", E_FAIL};
SystemFunction<decltype(&::SHGetDesktopFolder)> SHGetDesktopFolder{kDll, "SHGetDesktopFolder", E_FAIL};
SystemFunction<decltype(&::ShellExecuteExW)> ShellExecuteExW{kDll, "ShellExecuteExW", FALSE};
SystemFunction<decltype(&::CommandLineToArgvW)> CommandLineToArgvW{kDll, "CommandLineToArgvW", nullptr};

}  // namespace vantrell::shell32
