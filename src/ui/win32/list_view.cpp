#include "ui/win32/list_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "platform/utf8_text.h"
#include "ui/caption_search.h"
#include "ui/case_fold.h"
#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/row_search_text.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

ListView::ListView(Component* owner) : WinControl(owner) { SetColor(clWindow); }

void ListView::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = WC_LISTVIEWA;
  params.style |= WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;
  if (!multiSelect_) params.style |= LVS_SINGLESEL;
  if (!readOnly_) params.style |= LVS_EDITLABELS;
  params.exStyle |= WS_EX_CLIENTEDGE;
}

void ListView::HandleCreated() {
  DWORD extended = 0;
  if (gridLines_) extended |= LVS_EX_GRIDLINES;
  if (rowSelect_) extended |= LVS_EX_FULLROWSELECT;
  SendMessageA(handle_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  // The columns go in at the widths of the client area they have: sizing them after they are
  // in would take the header through a second round of changes for every column.
  lastClientWidth_ = ClientBounds().width;
  SizeColumnsFor(lastClientWidth_);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = columns_[i].caption.data();
    column.cx = columns_[i].size.width;
    column.iSubItem = static_cast<int>(i);
    SendMessageA(handle_, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  SendMessageA(handle_, LVM_SETITEMCOUNT, shown_.size(), 0);
  SizeColumnsToClient();
}

namespace {

// Messages after which other rows may stand where they stood: keys (type-ahead too), the
// scroll bars, the wheel and the program's own scrolling.
bool MayScroll(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case LVM_ENSUREVISIBLE:
    case LVM_SCROLL:
      return true;
  }
  return false;
}

}  // namespace

LRESULT ListView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    // A tooltip of our own rather than the list's info tips, which not every list view shows;
    // made when the pointer first comes, as making it with the list would hold up the window.
    if (!noteTip_.Handle()) noteTip_.Create(handle_);
    if (message == WM_MOUSEMOVE) ShowNoteTipAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    noteTip_.Relay(message, wParam, lParam);
  }
  // The platform's list keeps the face it was made with; a new theme's window colour is set here.
  if (message == WM_SYSCOLORCHANGE) SendMessageW(handle_, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
  // The list selects on a press only: a second click that lands on another row than the first
  // (the rows moved between them, as after a reload) would leave that row unselected.
  if (message == WM_LBUTTONDBLCLK && !IsRowSelectedAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
    message = WM_LBUTTONDOWN;
  }
  // The header passes on a right-click on it as well: that one is no row's.
  if (message == WM_CONTEXTMENU && OnContextMenu && reinterpret_cast<HWND>(wParam) == handle_) {
    OnContextMenu(ContextMenuPoint(lParam));
    return 0;
  }
  if (!MayScroll(message)) return WinControl::HandleMessage(message, wParam, lParam);
  const RowsPlace placeBefore = Place();
  const bool typingAheadBefore = std::exchange(typingAhead_, message == WM_CHAR);
  LRESULT result;
  try {
    result = WinControl::HandleMessage(message, wParam, lParam);
  } catch (...) {
    typingAhead_ = typingAheadBefore;
    throw;
  }
  typingAhead_ = typingAheadBefore;
  // Rows that stayed where they were leave the pointer over the row it was over; finding where
  // the pointer is costs more under Wine than the rest of a key that moves nothing.
  if (Place() != placeBefore) ShowNoteTipAtPointer();
  return result;
}

ListView::RowsPlace ListView::Place() const {
  // The scroll bars' positions count rows down and pixels across in a report view; the
  // system keeps them with the window, so reading them sends no message.
  return {GetScrollPos(handle_, SB_VERT), GetScrollPos(handle_, SB_HORZ), shownRowsChanges_};
}

void ListView::ShowNoteTipAtPointer() {
  if (!noteTip_.Handle()) return;  // the pointer never came
  POINT pointer;
  if (!GetCursorPos(&pointer) || WindowFromPoint(pointer) != handle_) {
    noteTip_.Hide();
    return;
  }
  ScreenToClient(handle_, &pointer);
  ShowNoteTipAt(pointer.x, pointer.y);
}

POINT ListView::ContextMenuPoint(LPARAM position) {
  // -1 for both coordinates when a key asked (the low and high words, whatever the width).
  const POINT pointer{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  if (pointer.x != -1 || pointer.y != -1) return pointer;
  POINT at{0, 0};
  const int row = SelectedIndex();
  RECT bounds{LVIR_BOUNDS};
  if (row >= 0 && SendMessageA(handle_, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds))) {
    // A row scrolled out of sight puts the menu at the list's edge nearest to it.
    RECT client;
    GetClientRect(handle_, &client);
    at = {std::max(bounds.left, 0L), std::clamp(bounds.bottom, 0L, client.bottom)};
  }
  ClientToScreen(handle_, &at);
  return at;
}

bool ListView::IsRowSelectedAt(int x, int y) {
  LVHITTESTINFO hit{};
  hit.pt = {x, y};
  const int row = static_cast<int>(SendMessageA(handle_, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  return row < 0 || (SendMessageA(handle_, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED);
}

void ListView::ShowNoteTipAt(int x, int y) {
  LVHITTESTINFO hit{};
  hit.pt = {x, y};
  const int row = static_cast<int>(SendMessageA(handle_, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  const std::string tip = TipOf(row);
  if (tip.empty()) {
    noteTip_.Hide();
    return;
  }
  RECT bounds{LVIR_BOUNDS};
  SendMessageA(handle_, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
  noteTip_.Show(bounds, tip);
}

void ListView::SizeColumnsToClient() {
  // A new column width can show or hide a scroll bar, which changes the client width and
  // resizes the list again from inside this function. That nested call is left to the loop
  // here, which sizes again until the width it sized for is the width there is. The scroll
  // bars settle within two passes; the bound keeps a list that never settles from hanging
  // the window.
  if (!handle_ || sizingColumns_) return;
  sizingColumns_ = true;
  constexpr int kMostPasses = 4;
  try {
    for (int pass = 0; pass < kMostPasses; ++pass) {
      int width = ClientBounds().width;
      if (width == lastClientWidth_) break;  // moved, not resized
      lastClientWidth_ = width;
      SetColumnWidths(width);
    }
  } catch (...) {
    sizingColumns_ = false;
    throw;
  }
  sizingColumns_ = false;
}

void ListView::SizeColumnsFor(int clientWidth) {
  std::vector<ColumnSpec> specs;
  for (const ListColumn& column : columns_) specs.push_back(column.size);
  std::vector<int> widths = SizeColumns(clientWidth, ColumnLimitsAtDpi(specs, Dpi()));
  for (std::size_t i = 0; i < columns_.size(); ++i) columns_[i].size.width = widths[i];
}

void ListView::SetColumnWidths(int clientWidth) {
  SizeColumnsFor(clientWidth);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    SendMessageA(handle_, LVM_SETCOLUMNWIDTH, i, MAKELPARAM(columns_[i].size.width, 0));
  }
}

void ListView::Resized() { SizeColumnsToClient(); }

// An empty list has nothing to clear, and its window is spared a round of changes.
void ListView::Clear() {
  if (!rows_.empty()) SetRows({});
}

void ListView::SetRows(std::vector<ListRow> rows) {
  ++shownRowsChanges_;
  rows_ = std::move(rows);
  ++rowsLoaded_;
  searchTexts_.clear();
  searchTexts_.reserve(rows_.size());
  for (const ListRow& row : rows_) searchTexts_.push_back(SearchTextOf(row));
  givenPositions_.resize(rows_.size());
  std::iota(givenPositions_.begin(), givenPositions_.end(), std::size_t{0});
  ArrangeRows();
  FilterRows(filter_, givenPositions_, searchTexts_, shown_);
  if (!handle_) return;
  noteTip_.Hide();
  // After a rebuild no row is selected.
  ClearSelection();
  ShowShownCount();
  InvalidateRect(handle_, nullptr, TRUE);
}

void ListView::SetFilter(RowFilter filter) {
  ++shownRowsChanges_;
  const int selected = SelectedIndex();
  const std::size_t selectedRow = selected < 0 ? 0 : givenPositions_[shown_[static_cast<std::size_t>(selected)]];
  // A text that holds the one before (a letter typed at either end of it) keeps only rows shown
  // already: only those are looked at again.
  const bool narrows = KeepsOnlyRowsOf(filter, filter_);
  filter_ = std::move(filter);
  if (narrows) {
    NarrowRows(filter_, givenPositions_, searchTexts_, shown_);
  } else {
    FilterRows(filter_, givenPositions_, searchTexts_, shown_);
  }
  if (!handle_) return;
  noteTip_.Hide();
  ClearSelection();
  ShowShownCount();
  if (selected >= 0) SelectShownRowOf(selectedRow);
  InvalidateRect(handle_, nullptr, TRUE);
}

void ListView::AppendRows(std::vector<ListRow> rows) {
  if (rows.empty()) return;
  ++shownRowsChanges_;
  const int selected = SelectedIndex();
  const std::size_t selectedRow = selected < 0 ? 0 : givenPositions_[shown_[static_cast<std::size_t>(selected)]];
  ++rowsLoaded_;
  for (ListRow& row : rows) {
    searchTexts_.push_back(SearchTextOf(row));
    givenPositions_.push_back(givenPositions_.size());
    rows_.push_back(std::move(row));
  }
  // In the order given, the new rows go after every row there is, and the rows shown keep
  // their positions and with them their selection.
  const bool sorted = order_.column != RowOrder::kAsGiven;
  if (sorted) ArrangeRows();
  if (sorted || filter_.Active()) {
    FilterRows(filter_, givenPositions_, searchTexts_, shown_);
  } else {
    // Every row is shown: the new ones after those there, without going over the others again.
    for (std::size_t position = shown_.size(); position < rows_.size(); ++position) shown_.push_back(position);
  }
  if (!handle_) return;
  // The list stays scrolled where the user left it.
  SendMessageA(handle_, LVM_SETITEMCOUNT, shown_.size(), LVSICF_NOSCROLL);
  if (sorted && selected >= 0) {
    ClearSelection();
    SelectShownRowOf(selectedRow);
  }
  InvalidateRect(handle_, nullptr, TRUE);
}

std::vector<const ListRow*> ListView::RowsAsGiven() const {
  std::vector<const ListRow*> given(rows_.size());
  for (std::size_t shown = 0; shown < rows_.size(); ++shown) given[givenPositions_[shown]] = &rows_[shown];
  return given;
}

void ListView::SetNotes(std::vector<std::string> notes) { SetRowTexts(std::move(notes), &ListRow::note); }

void ListView::SetRemarks(std::vector<std::string> remarks) { SetRowTexts(std::move(remarks), &ListRow::remark); }

void ListView::SetRowTexts(std::vector<std::string> texts, std::string ListRow::*text) {
  if (texts.size() != rows_.size()) return;
  ++shownRowsChanges_;
  for (std::size_t shown = 0; shown < rows_.size(); ++shown) {
    rows_[shown].*text = std::move(texts[givenPositions_[shown]]);
  }
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void ListView::ArrangeRows() {
  std::vector<ListRow> given(rows_.size());
  for (std::size_t shown = 0; shown < rows_.size(); ++shown) given[givenPositions_[shown]] = std::move(rows_[shown]);
  givenPositions_ = OrderedIndices(given, order_);
  rows_.clear();
  for (std::size_t position : givenPositions_) rows_.push_back(std::move(given[position]));
}

void ListView::SortByColumn(int column) {
  ++shownRowsChanges_;
  const int selected = SelectedIndex();
  const std::size_t selectedRow = selected < 0 ? 0 : givenPositions_[shown_[static_cast<std::size_t>(selected)]];
  order_ = AfterHeaderClick(order_, column);
  ArrangeRows();
  FilterRows(filter_, givenPositions_, searchTexts_, shown_);
  ShowSortArrow();
  if (!handle_) return;
  noteTip_.Hide();
  if (selected >= 0) {
    // An owner-data list keeps its selection by position: the row that moved is selected anew.
    ClearSelection();
    SelectShownRowOf(selectedRow);
  }
  InvalidateRect(handle_, nullptr, TRUE);
}

void ListView::SelectShownRowOf(std::size_t given) {
  const auto at = std::find_if(shown_.begin(), shown_.end(),
                               [&](std::size_t position) { return givenPositions_[position] == given; });
  if (at == shown_.end()) return;
  const int index = static_cast<int>(at - shown_.begin());
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(handle_, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
  SendMessageA(handle_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
}

void ListView::ClearSelection(bool keepFocus) {
  // Row by row for the rows selected and focused only: the state of every row at once (row -1)
  // makes the platform's list visit each row, which at tens of thousands of rows costs more
  // than any keystroke may.
  LVITEMA cleared{};
  cleared.stateMask = keepFocus ? LVIS_SELECTED : LVIS_SELECTED | LVIS_FOCUSED;
  const auto next = [this](int after, UINT flags) {
    return static_cast<int>(SendMessageA(handle_, LVM_GETNEXTITEM, static_cast<WPARAM>(after), flags));
  };
  // One row selected is most often the focused one, which the list names at once; looking for
  // a selected row walks the rows up to it.
  const int focused = next(-1, LVNI_FOCUSED);
  const LRESULT selectedCount = SendMessageA(handle_, LVM_GETSELECTEDCOUNT, 0, 0);
  if (selectedCount == 1 && focused >= 0 &&
      (SendMessageA(handle_, LVM_GETITEMSTATE, static_cast<WPARAM>(focused), LVIS_SELECTED) & LVIS_SELECTED)) {
    SendMessageA(handle_, LVM_SETITEMSTATE, static_cast<WPARAM>(focused), reinterpret_cast<LPARAM>(&cleared));
    return;
  }
  if (selectedCount > 0) {
    for (int row = next(-1, LVNI_SELECTED); row >= 0; row = next(row, LVNI_SELECTED)) {
      SendMessageA(handle_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cleared));
    }
  }
  if (!keepFocus && focused >= 0) {
    SendMessageA(handle_, LVM_SETITEMSTATE, static_cast<WPARAM>(focused), reinterpret_cast<LPARAM>(&cleared));
  }
}

void ListView::ShowShownCount() {
  // The same count needs nothing more than the repaint that follows: no row is focused now, so
  // the list has none to scroll to.
  if (static_cast<std::size_t>(SendMessageA(handle_, LVM_GETITEMCOUNT, 0, 0)) == shown_.size()) return;
  SendMessageA(handle_, LVM_SETITEMCOUNT, shown_.size(), 0);
}

void ListView::ShowSortArrow() {
  HWND header = handle_ ? reinterpret_cast<HWND>(SendMessageA(handle_, LVM_GETHEADER, 0, 0)) : nullptr;
  if (!header) return;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    SendMessageA(header, HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (static_cast<int>(i) == order_.column) item.fmt |= order_.descending ? HDF_SORTDOWN : HDF_SORTUP;
    SendMessageA(header, HDM_SETITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

int ListView::SelectedIndex() { return handle_ ? SelectedIndexOf(SelectedCount()) : -1; }

int ListView::SelectedIndexOf(int selectedCount) {
  // The platform's list answers the count and the focused row at once, but looks for the first
  // selected row one row at a time: asked only when the focused row is not the one selected.
  if (selectedCount == 0) return -1;
  const int focused = static_cast<int>(SendMessageA(handle_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  const bool focusedIsFirstSelected =
      focused >= 0 && selectedCount == 1 &&
      (SendMessageA(handle_, LVM_GETITEMSTATE, static_cast<WPARAM>(focused), LVIS_SELECTED) & LVIS_SELECTED);
  int index = focusedIsFirstSelected
                  ? focused
                  : static_cast<int>(SendMessageA(handle_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return index >= 0 && index < static_cast<int>(shown_.size()) ? index : -1;
}

const ListRow* ListView::SoleSelected() {
  if (SelectedCount() != 1) return nullptr;
  const int index = SelectedIndexOf(1);
  return index < 0 ? nullptr : &ShownRow(static_cast<std::size_t>(index));
}

const ListRow* ListView::Selected() {
  int index = SelectedIndex();
  return index < 0 ? nullptr : &ShownRow(static_cast<std::size_t>(index));
}

int ListView::SelectedCount() {
  return handle_ ? static_cast<int>(SendMessageA(handle_, LVM_GETSELECTEDCOUNT, 0, 0)) : 0;
}

std::vector<const ListRow*> ListView::SelectedRows() {
  std::vector<const ListRow*> selected;
  if (!handle_) return selected;
  for (int index = -1;;) {
    index = static_cast<int>(SendMessageA(handle_, LVM_GETNEXTITEM, static_cast<WPARAM>(index), LVNI_SELECTED));
    if (index < 0 || index >= static_cast<int>(shown_.size())) return selected;
    selected.push_back(&ShownRow(static_cast<std::size_t>(index)));
  }
}

bool ListView::HandleNotify(NMHDR* header, LRESULT& result) {
  switch (header->code) {
    case LVN_GETDISPINFOA: {
      LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(header)->item;
      if ((item.mask & LVIF_TEXT) && item.iItem >= 0 && item.iItem < static_cast<int>(shown_.size()) &&
          item.cchTextMax > 0) {
        const std::string& text =
            CellText(ShownRow(static_cast<std::size_t>(item.iItem)), static_cast<std::size_t>(std::max(item.iSubItem, 0)));
        // A text too long for the list's buffer is cut between characters, never inside one.
        std::size_t length = Utf8PrefixWithinBytes(text, static_cast<std::size_t>(item.cchTextMax - 1)).size();
        std::memcpy(item.pszText, text.data(), length);
        item.pszText[length] = '\0';
      }
      result = 0;
      return true;
    }
    case NM_CLICK:
      RaiseEvent(OnClick);
      return true;
    case NM_DBLCLK:
      RaiseEvent(OnDblClick);
      return true;
    case LVN_COLUMNCLICK:
      SortByColumn(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
      return true;
    case LVN_ODFINDITEMA: {
      const auto& request = *reinterpret_cast<NMLVFINDITEMA*>(header);
      result = AnswerFindRow(request.iStart, request.lvfi.flags, request.lvfi.psz ? request.lvfi.psz : "");
      return true;
    }
    case LVN_ODFINDITEMW: {
      // Some list views send the type-ahead text in UTF-16 even to a parent that asked for
      // ANSI notifications; the captions are in the ANSI code page.
      const auto& request = *reinterpret_cast<NMLVFINDITEMW*>(header);
      result = AnswerFindRow(request.iStart, request.lvfi.flags, AnsiText(request.lvfi.psz));
      return true;
    }
    case NM_CUSTOMDRAW:
      result = CustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(header));
      return true;
    case LVN_BEGINLABELEDITA:
      result = readOnly_ ? TRUE : FALSE;
      return true;
  }
  return false;
}

LRESULT ListView::CustomDraw(NMLVCUSTOMDRAW& draw) {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT && fontBeforeRemark_) {
    // The list draws the next rows with the font it finds selected.
    SelectObject(draw.nmcd.hdc, fontBeforeRemark_);
    fontBeforeRemark_ = nullptr;
    return CDRF_DODEFAULT;
  }
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const std::size_t row = draw.nmcd.dwItemSpec;
  if (row >= shown_.size()) return CDRF_DODEFAULT;
  LRESULT result = CDRF_DODEFAULT;
  // A selected row is drawn in the selection's colours whatever is asked here, so it stays readable.
  if (!ShownRow(row).note.empty()) {
    draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    result = CDRF_NEWFONT;
  }
  // Italic in whatever colour the row has, so that a remark and a note show together.
  if (!ShownRow(row).remark.empty()) {
    fontBeforeRemark_ = SelectObject(draw.nmcd.hdc, RemarkFont());
    result = CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
  }
  return result;
}

HFONT ListView::RemarkFont() {
  const HFONT shown = GetFont().Handle();
  if (remarkFont_ && remarkFontOf_ == shown) return remarkFont_.Get();
  LOGFONTA italic{};
  GetObjectA(shown, sizeof italic, &italic);
  italic.lfItalic = TRUE;
  // Unsmoothed: a slanted face smoothed at the list's size comes out so faint that it reads
  // like the grey of a note.
  italic.lfQuality = NONANTIALIASED_QUALITY;
  remarkFont_.Reset(CreateFontIndirectA(&italic));
  remarkFontOf_ = shown;
  return remarkFont_.Get();
}

std::string ListView::TipOf(int row) const {
  if (row < 0 || row >= static_cast<int>(shown_.size())) return "";
  const ListRow& shown = ShownRow(static_cast<std::size_t>(row));
  if (shown.note.empty() || shown.remark.empty()) return shown.note + shown.remark;
  return shown.note + "; " + shown.remark;
}

int ListView::FindRow(int start, UINT flags, std::string_view text) const {
  // Rows are found by their caption only; they carry no item data and no positions to look up.
  if (!(flags & (LVFI_STRING | LVFI_PARTIAL))) return -1;
  foldedQuery_.clear();
  AppendFolded(text, foldedQuery_);
  const CaptionQuery query{foldedQuery_, (flags & LVFI_PARTIAL) != 0, (flags & LVFI_WRAP) != 0};
  return FindCaption({shown_, givenPositions_, searchTexts_}, query, start);
}

LRESULT ListView::AnswerFindRow(int start, UINT flags, std::string_view text) {
  const int row = FindRow(start, flags, text);
  // The platform's list would unselect every row itself, one at a time over all of them (tens
  // of milliseconds a key at tens of thousands of rows); with none selected it skips that. The
  // focus stays where it is, as the list reads it to go on from there.
  if (typingAhead_ && row >= 0) ClearSelection(true);
  return row;
}

void ListView::ReadColumns(const DefProperty& property) {
  if (property.value.kind != DefValue::Kind::Collection) {
    throw EDefinitionError(property.line, "Columns: a collection expected");
  }
  columns_.clear();
  for (const std::vector<DefProperty>& item : property.value.collection) {
    ListColumn column;
    column.size.autoSize = false;
    column.size.width = 50;
    for (const DefProperty& p : item) {
      if (p.name == "Caption") {
        column.caption = StringValue(p);
      } else if (p.name == "AutoSize") {
        column.size.autoSize = BooleanValue(p);
      } else if (p.name == "MinWidth") {
        column.size.minWidth = IntegerValue(p);
      } else if (p.name == "MaxWidth") {
        column.size.maxWidth = IntegerValue(p);
      } else if (p.name == "Width") {
        column.size.width = IntegerValue(p);
      } else {
        throw EDefinitionError(p.line, "unknown column property " + p.name);
      }
    }
    columns_.push_back(column);
  }
}

bool ListView::SetProperty(const DefProperty& property) {
  static const PropertyTable<ListView> kProperties{
      {"Columns", [](ListView& list, const DefProperty& p) { list.ReadColumns(p); }},
      {"GridLines", Stores(&ListView::gridLines_, BooleanValue)},
      {"RowSelect", Stores(&ListView::rowSelect_, BooleanValue)},
      {"MultiSelect", Stores(&ListView::multiSelect_, BooleanValue)},
      {"ReadOnly", Stores(&ListView::readOnly_, BooleanValue)},
      {"ViewStyle",
       [](ListView&, const DefProperty& p) {
         if (!p.value.IsIdentifier("vsReport")) throw EDefinitionError(p.line, "only vsReport is shown");
       }},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

}  // namespace vantrell
