#include "ui/win32/row_tooltip.h"

#include <commctrl.h>

#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

constexpr UINT_PTR kToolId = 1;

TTTOOLINFOW ToolOf(HWND list) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // No TTF_SUBCLASS: the tooltip must see a move only after the tool is over that move's row.
  tool.hwnd = list;
  tool.uId = kToolId;
  return tool;
}

}  // namespace

RowTooltip::~RowTooltip() {
  // Gone already when the list, its owner, was destroyed first.
  if (tooltip_ && IsWindow(tooltip_)) DestroyWindow(tooltip_);
}

void RowTooltip::Create(HWND list) {
  list_ = list;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, list, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (!tooltip_) return;  // the rows then show no tip; nothing else depends on it
  TTTOOLINFOW tool = ToolOf(list_);
  tool.lpszText = text_.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void RowTooltip::Show(const RECT& row, const std::string& text) {
  const std::wstring wide = WideText(text);
  if (EqualRect(&row, &row_) && wide == text_) return;
  row_ = row;
  text_ = wide;
  UpdateTool();
}

void RowTooltip::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!tooltip_) return;
  MSG relayed{list_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  GetCursorPos(&relayed.pt);
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void RowTooltip::UpdateTool() {
  if (!tooltip_) return;
  TTTOOLINFOW tool = ToolOf(list_);
  // A tool of no area and no text never shows, wherever the pointer is.
  tool.rect = text_.empty() ? RECT{} : row_;
  SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  tool.lpszText = text_.data();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  if (text_.empty()) SendMessageW(tooltip_, TTM_POP, 0, 0);
}

}  // namespace vantrell
