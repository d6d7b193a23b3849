#include "controls/win32/pick_folder.h"

#include <shlobj.h>

#include "controls/directory_rules.h"
#include "controls/win32/dialog_placement.h"
#include "controls/win32/directory_exists.h"
#include "controls/win32/shell_resources.h"
#include "platform/win32/shell_functions.h"
#include "ui/win32/application.h"
#include "ui/win32/code_page_text.h"
#include "ui/win32/win_control.h"
#include "ui/win32/window_disabler.h"

namespace vantrell {

namespace {

// Only folders with a file-system path can be confirmed; new style; no New Folder button.
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
static_assert(kBrowseFlags == 0x0241);

// The item of a display name relative to the desktop; null when it names none.
LPITEMIDLIST ParseRoot(const std::string& root) {
  if (root.empty()) return nullptr;
  ComReference<IShellFolder> desktop;
  if (FAILED(shell32::SHGetDesktopFolder(desktop.Put())) || !desktop) return nullptr;
  std::wstring name = WideText(root);
  LPITEMIDLIST item = nullptr;
  // Its outcome does not matter: a name that is no item leaves the tree at the desktop.
  desktop->ParseDisplayName(Application::Instance().DialogOwner(), nullptr, name.data(), nullptr, &item, nullptr);
  return item;
}

}  // namespace

int CALLBACK TSelectDirCallback::Callback(HWND dialog, UINT message, LPARAM, LPARAM data) noexcept {
  if (message != BFFM_INITIALIZED) return 0;
  PlaceDialogOnMonitor(dialog, MainFormWindow(), &CentreOnMonitor, SWP_NOZORDER);
  const auto* self = reinterpret_cast<const TSelectDirCallback*>(data);
  if (self && !self->initialDirectory_.empty()) {
    // wParam TRUE: the lParam is a path.
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(self->initialDirectory_.c_str()));
  }
  return 0;
}

bool PickFolder(const std::string& caption, const std::string& root, std::string& directory, WinControl* owner) {
  if (!DirectoryExistsOnDisk(directory)) directory.clear();
  ComReference<IMalloc> allocator;
  if (FAILED(shell32::SHGetMalloc(allocator.Put())) || !allocator) return false;
  // The dialog writes the chosen item's display name here, cut to MAX_PATH bytes; only the
  // path below is used.
  ShellMemory<char> name(*allocator.Get(), static_cast<char*>(allocator->Alloc(MAX_PATH)));
  if (!name) return false;
  ShellMemory<ITEMIDLIST> rootItem(*allocator.Get(), ParseRoot(root));

  BROWSEINFOA info{};
  info.hwndOwner = owner && owner->HandleAllocated() ? owner->Handle() : Application::Instance().DialogOwner();
  info.pidlRoot = rootItem.Get();
  info.pszDisplayName = name.Get();
  info.lpszTitle = caption.c_str();
  info.ulFlags = kBrowseFlags;
  info.lpfn = &TSelectDirCallback::Callback;

  LPITEMIDLIST chosen = nullptr;
  {
    // Undone in reverse: the error mode, the disabled windows, COM, the callback object.
    TSelectDirCallback callback(directory);
    info.lParam = reinterpret_cast<LPARAM>(&callback);
    ComApartment com;
    ThreadWindowsDisabler disabled;
    ErrorModeScope errorMode(SEM_FAILCRITICALERRORS);
    chosen = shell32::SHBrowseForFolderA(&info);
  }
  if (!chosen) return false;  // Cancel, Esc or the close box
  ShellMemory<ITEMIDLIST> item(*allocator.Get(), chosen);
  // The flags keep items without a file-system path from being confirmed; should one get
  // through, there is no folder: treat it as Cancel. The UTF-16 call, as the ANSI one cuts a
  // path at MAX_PATH bytes, which a UTF-8 path of fewer characters can pass.
  wchar_t path[MAX_PATH] = {};
  if (!shell32::SHGetPathFromIDListW(item.Get(), path)) return false;
  directory = AnsiText(path);
  return true;
}

}  // namespace vantrell
