// The list read off the window's thread: the window shows at once and stays usable, rows come
// in batches as they are read, and once the last is in, the marks, the filters and the counts
// are those a load on this thread gives.
#include <string>
#include <utility>
#include <vector>

#include "app/win32/app_path_list_row.h"
#include "app/win32/main_form.h"
#include "store/registry.h"

namespace vantrell {

namespace {

constexpr char kWaitForTheList[] = "Wait until the list is loaded: nothing was changed";

}  // namespace

void TForm1::StartLoad(std::function<std::string()> statusWhenLoaded) {
  if (!loader_) {
    // Posted, not called: the rows are taken on this thread. A reader that outlives the window
    // posts to no window.
    loader_.emplace([window = Handle()](std::uint64_t number) {
      PostMessageW(window, kListRowsReady, static_cast<WPARAM>(number), 0);
    });
  }
  loadingEntries_.clear();
  lv1().Clear();
  // Until this load says otherwise: a failed load must not keep the notice of the view before.
  appPathsReadOnly_ = false;
  statusWhenLoaded_ = std::move(statusWhenLoaded);
  loadNumber_ = loader_->Start(registry_, view_);
  listStatusShown_ = LoadingText();
  SetStatusText(listStatusShown_);
}

bool TForm1::ListLoading() const { return loader_ && loader_->Loading(); }

std::string TForm1::LoadingText() const { return "Loading... " + std::to_string(loadingEntries_.size()); }

void TForm1::TakeLoadedRows(std::uint64_t number) {
  std::optional<AppPathsLoadBatch> batch = loader_ ? loader_->Take(number) : std::nullopt;
  if (!batch) return;  // a later load, or one on this thread, voided it
  std::vector<ListRow> rows;
  rows.reserve(batch->rows.size());
  for (const AppPathRow& entry : batch->rows) rows.push_back(ListRowOf(entry));
  lv1().AppendRows(std::move(rows));
  std::move(batch->rows.begin(), batch->rows.end(), std::back_inserter(loadingEntries_));
  if (batch->done) {
    FinishLoad(*batch);
    return;
  }
  // A command's own status since the load began says what the user last did; it stays.
  if (stsbr1().SimpleText() != listStatusShown_) return;
  listStatusShown_ = LoadingText();
  SetStatusText(listStatusShown_);
}

void TForm1::FinishLoad(AppPathsLoadBatch& last) {
  appPathsReadOnly_ = last.access == AppPathsAccess::ReadOnly;
  // The rows are in and may be selected: the marks go onto them where they stand.
  lv1().SetRemarks(NoteEntries(loadingEntries_, last.counterpartNames));
  ShowNotesOfEntries();
  loadingEntries_ = {};
  SetStatusText(WithListNotices(statusWhenLoaded_()));
  if (!last.error.empty()) throw ERegistryException(last.error);
}

bool TForm1::RefusedWhileLoading() {
  if (!ListLoading()) return false;
  SetStatusText(std::string(kWaitForTheList) + " (" + LoadingText() + ")");
  return true;
}

}  // namespace vantrell
