#pragma once
// ListView: the platform's report-view list over rows that we keep. The list asks for the
// text of the rows it shows (a virtual list), so replacing every row costs one call and
// never repaints row by row.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/column_sizing.h"
#include "ui/list_row.h"
#include "ui/row_filter.h"
#include "ui/row_order.h"
#include "ui/win32/row_tooltip.h"
#include "ui/win32/win_control.h"

namespace vantrell {

struct ListColumn {
  std::string caption;
  ColumnSpec size;
};

class ListView : public WinControl {
 public:
  explicit ListView(Component* owner);

  const std::vector<ListColumn>& Columns() const { return columns_; }
  // Every row, filtered out or not, in the order shown.
  const std::vector<ListRow>& Rows() const { return rows_; }
  // Every row in the order SetRows and AppendRows were given them.
  std::vector<const ListRow*> RowsAsGiven() const;
  // The rows the filter lets through, in the order shown; the list's own indices count these.
  std::size_t ShownCount() const { return shown_.size(); }
  const ListRow& ShownRow(std::size_t index) const { return rows_[shown_[index]]; }
  // Shows only the rows the filter keeps, and keeps it for the rows set later; the selected
  // row stays selected while it is shown.
  void SetFilter(RowFilter filter);
  const RowFilter& Filter() const { return filter_; }
  void Clear();
  // Rows in their own order; the list shows them in the order chosen by the header clicks.
  void SetRows(std::vector<ListRow> rows);
  // Rows after those given so far, as a list filled while it is read; the rows selected stay
  // selected (one row, when the rows are sorted: the new rows go in between).
  void AppendRows(std::vector<ListRow> rows);
  // Counts the calls of SetRows and AppendRows: a row of the same caption under the same count
  // is the same entry as loaded then.
  std::size_t RowsLoaded() const { return rowsLoaded_; }
  // Notes for the rows in the order SetRows was given them, one each (see ListRow::note);
  // ignored unless there is one for every row.
  void SetNotes(std::vector<std::string> notes);
  // The same for the remarks (see ListRow::remark).
  void SetRemarks(std::vector<std::string> remarks);
  const RowOrder& Order() const { return order_; }
  // As a click on the column's header does; the selected row stays selected.
  void SortByColumn(int column);
  // The selected row's index among those shown, or -1.
  int SelectedIndex();
  const ListRow* Selected();
  // The selected row when no other is selected, or null; asks the platform's list less than
  // SelectedCount and Selected do together.
  const ListRow* SoleSelected();
  int SelectedCount();
  // Every selected row, in the order shown.
  std::vector<const ListRow*> SelectedRows();

  bool SetProperty(const DefProperty& property) override;

  // Asks for the shortcut menu: a right-click (after the list selected the row under it),
  // Shift+F10 or the Applications key. `at` is on the screen: the pointer, or for a key the
  // selected row's bottom left (the list's top left without one).
  std::function<void(POINT at)> OnContextMenu;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Resized() override;

 private:
  void SizeColumnsToClient();
  // The columns' shares of this client width, kept as their widths.
  void SizeColumnsFor(int clientWidth);
  void SetColumnWidths(int clientWidth);
  // Type-ahead in a virtual list: the platform asks which row a typed text names.
  int FindRow(int start, UINT flags, std::string_view text) const;
  // The answer to the platform's question; a row found for a typed letter is about to be
  // selected alone, so the rows selected before are unselected here, row by row.
  LRESULT AnswerFindRow(int start, UINT flags, std::string_view text);
  // SelectedIndex, the count of selected rows known.
  int SelectedIndexOf(int selectedCount);
  void ReadColumns(const DefProperty& property);
  // Puts rows_ in order_, ties in the order the rows were given.
  void ArrangeRows();
  // One text of each row, given in the order SetRows was given the rows; ignored unless there
  // is one for every row. The selection stays.
  void SetRowTexts(std::vector<std::string> texts, std::string ListRow::*text);
  // Unselects the selected rows and, unless `keepFocus`, takes the focus from its row.
  void ClearSelection(bool keepFocus = false);
  // Tells the platform's list how many rows are shown, only when that changed: it works out its
  // scroll bars again for any count, a few milliseconds each time under Wine.
  void ShowShownCount();
  // The row given at `given` selected and scrolled to, when it is shown.
  void SelectShownRowOf(std::size_t given);
  void ShowSortArrow();
  // Rows with a note are drawn in the system's grey text colour, rows with a remark in italic.
  LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);
  // The list's font in italic, made again when the list's font changes (as with the scale).
  HFONT RemarkFont();
  // The shown row's note and remark, as its tooltip shows them; empty when it has neither.
  std::string TipOf(int row) const;
  // True also where there is no row: only an unselected row needs a click of its own.
  bool IsRowSelectedAt(int x, int y);
  // Where the rows stand: the scroll positions, and how often the rows shown changed.
  struct RowsPlace {
    int vertical;
    int horizontal;
    std::size_t rowsChanges;
    bool operator==(const RowsPlace&) const = default;
  };
  RowsPlace Place() const;
  // The note of the row under the pointer as the tip; no tip over other rows.
  void ShowNoteTipAt(int x, int y);
  // The same where the pointer is now, after the rows moved under it (a tip shown stays
  // otherwise, naming the row that was there).
  void ShowNoteTipAtPointer();
  // Where a shortcut menu asked for by WM_CONTEXTMENU's `position` opens.
  POINT ContextMenuPoint(LPARAM position);

  std::vector<ListColumn> columns_;
  std::vector<ListRow> rows_;
  std::vector<std::size_t> givenPositions_;  // where each row of rows_ stood in SetRows' rows
  std::vector<std::string> searchTexts_;     // by given order: what filter and type-ahead match
  RowFilter filter_;
  std::vector<std::size_t> shown_;  // the positions in rows_ the filter lets through, in order
  std::size_t rowsLoaded_ = 0;
  std::size_t shownRowsChanges_ = 0;  // rows set, filtered, sorted or noted
  mutable std::string foldedQuery_;  // the type-ahead text, folded into the same buffer each key
  RowOrder order_;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  bool multiSelect_ = true;
  bool readOnly_ = false;
  int lastClientWidth_ = -1;  // the client width the columns were last sized for
  bool sizingColumns_ = false;
  bool typingAhead_ = false;  // while the platform's list handles a typed character
  RowTooltip noteTip_;
  GdiObject<HFONT> remarkFont_;
  HFONT remarkFontOf_ = nullptr;  // the list's font remarkFont_ was made from
  HGDIOBJ fontBeforeRemark_ = nullptr;  // while a row with a remark is drawn
};

}  // namespace vantrell
