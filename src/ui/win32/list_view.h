#pragma once
// ListView: the platform's report-view list over rows that we keep. The list asks for the
// text of the rows it shows (a virtual list), so replacing every row costs one call and
// never repaints row by row.
#include <string>
#include <string_view>
#include <vector>

#include "ui/column_sizing.h"
#include "ui/win32/win_control.h"

namespace vantrell {

struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
};

struct ListColumn {
  std::string caption;
  ColumnSpec size;
};

class ListView : public WinControl {
 public:
  explicit ListView(Component* owner);

  const std::vector<ListColumn>& Columns() const { return columns_; }
  const std::vector<ListRow>& Rows() const { return rows_; }
  void Clear();
  void SetRows(std::vector<ListRow> rows);
  // The selected row's index, or -1.
  int SelectedIndex();
  const ListRow* Selected();

  bool SetProperty(const DefProperty& property) override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  void Resized() override;

 private:
  void SizeColumnsToClient();
  void SetColumnWidths(int clientWidth);
  // Type-ahead in a virtual list: the platform asks which row a typed text names.
  int FindRow(int start, UINT flags, std::string_view text) const;
  void ReadColumns(const DefProperty& property);

  std::vector<ListColumn> columns_;
  std::vector<ListRow> rows_;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  bool multiSelect_ = true;
  bool readOnly_ = false;
  int lastClientWidth_ = -1;  // the client width the columns were last sized for
  bool sizingColumns_ = false;
};

}  // namespace vantrell
