#include "e2e/control_reading.h"

#include <commctrl.h>

#include <algorithm>

#include "e2e/remote_memory.h"

namespace vantrell::e2e {

namespace {

constexpr int kTextCapacity = 1024;  // characters; App Paths names and values are far shorter

constexpr std::size_t kTextBytes = kTextCapacity * sizeof(wchar_t);

std::wstring ReadText(const RemoteMemory& memory, std::size_t offset) {
  std::wstring text(kTextCapacity, L'\0');
  memory.Read(text.data(), kTextBytes, offset);
  text.resize(std::min(text.find(L'\0'), text.size()));
  return text;
}

// A structure followed by a text buffer, both inside the other process.
template <typename Structure>
struct RemoteTextRequest {
  explicit RemoteTextRequest(HANDLE process) : memory(process, sizeof(Structure) + kTextBytes) {}
  LPWSTR TextAddress() const { return static_cast<LPWSTR>(memory.At(sizeof(Structure))); }
  std::wstring Text() const { return ReadText(memory, sizeof(Structure)); }
  RemoteMemory memory;
};

}  // namespace

int RowCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::wstring CellText(HANDLE process, HWND list, int row, int column) {
  RemoteTextRequest<LVITEMW> request(process);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = request.TextAddress();
  item.cchTextMax = kTextCapacity;
  request.memory.WriteValue(item);
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), request.memory.AsLParam());
  return request.Text();
}

std::vector<std::wstring> RowCaptions(HANDLE process, HWND list) {
  std::vector<std::wstring> captions;
  for (int row = 0, count = RowCount(list); row < count; ++row) captions.push_back(CellText(process, list, row, 0));
  return captions;
}

RECT RowScreenRect(HANDLE process, HWND list, int row) {
  RemoteMemory memory(process, sizeof(RECT));
  memory.WriteValue(RECT{LVIR_BOUNDS, 0, 0, 0});
  SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), memory.AsLParam());
  RECT rect = memory.ReadValue<RECT>();
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<int> ColumnWidths(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  const auto count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  std::vector<int> widths;
  for (int column = 0; column < count; ++column) {
    widths.push_back(static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)));
  }
  return widths;
}

std::wstring StatusText(HANDLE process, HWND statusBar) {
  RemoteMemory text(process, kTextBytes);
  // In simple mode part 0 reads the simple text.
  SendMessageW(statusBar, SB_GETTEXTW, 0, text.AsLParam());
  return ReadText(text, 0);
}

std::wstring CurrentTipText(HANDLE process, HWND tooltip) {
  RemoteTextRequest<TTTOOLINFOW> request(process);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.lpszText = request.TextAddress();
  request.memory.WriteValue(tool);
  if (!SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, request.memory.AsLParam())) return L"";
  return request.Text();
}

std::vector<std::wstring> TreeSelectionPath(HANDLE process, HWND tree) {
  std::vector<std::wstring> path;
  RemoteTextRequest<TVITEMW> request(process);
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)); item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)))) {
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = request.TextAddress();
    data.cchTextMax = kTextCapacity;
    request.memory.WriteValue(data);
    SendMessageW(tree, TVM_GETITEMW, 0, request.memory.AsLParam());
    path.push_back(request.Text());
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace vantrell::e2e
