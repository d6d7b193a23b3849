// Find: the filter field and the second filter in the title strip, under the view selector.
// The list shows only the rows they both keep, and keeps them through every reload.
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "app/win32/title_strip_controls.h"
#include "ui/case_fold.h"
#include "ui/win32/edit.h"

namespace vantrell {

namespace {

// The second filter's items, in the order of FindKind.
constexpr const char* kFindKindNames[] = {"All entries", "File missing", "Not text values"};
// Under 80 characters, the most a tooltip hands out to other programs.
constexpr char kFindHint[] = "Show only entries whose name or paths hold this text (Ctrl+F; Esc clears it)";
constexpr char kFindKindHint[] = "Show only entries with a missing file or values not text (Ctrl+Shift+F)";

// Designed at 96 dots per inch: the line under the view selector, ending at its right edge.
constexpr int kFindTop = 48;
constexpr int kFindKindWidth = 96;
constexpr int kFindKindGap = 4;
// Longer than any name or path the list shows (32,767 characters is the longest path).
constexpr int kFindLongest = 32767;

}  // namespace

void TForm1::CreateFindControls() {
  Panel& strip = *controls_.pnl1;
  const int right = UnscaledLength(*this, strip.Width()) - kTitleControlsRightMargin;
  const int fieldLeft = right - kTitleControlsWidth;

  findKind_ = new DropDownButton(this);
  findKind_->SetName("btnFindKind");
  findKind_->SetParent(&strip);
  PlaceAtFormScale(*this, *findKind_, {right - kFindKindWidth, kFindTop, kFindKindWidth, kTitleControlHeight});
  findKind_->SetAnchors(akTop | akRight);
  findKind_->SetItems(std::vector<std::string>(std::begin(kFindKindNames), std::end(kFindKindNames)));
  findKind_->SetItemIndex(static_cast<int>(FindKind::All));
  ShowItsHint(*findKind_, kFindKindHint);
  findKind_->OnSelect = [this](Control&) { ApplyFind(); };

  findField_ = new UntabbedControl<Edit>(this);  // reached by Ctrl+F and Alt+F
  findField_->SetName("edtFind");
  findField_->SetParent(&strip);
  PlaceAtFormScale(*this, *findField_,
                   {fieldLeft, kFindTop, kTitleControlsWidth - kFindKindWidth - kFindKindGap, kTitleControlHeight});
  findField_->SetAnchors(akTop | akRight);
  findField_->SetMaxLength(kFindLongest);
  ShowItsHint(*findField_, kFindHint);
  findField_->OnChange = [this](Control&) { ApplyFind(); };

  AddCaptionLeftOf(*this, strip, *findField_, "&Find:", fieldLeft, kFindTop + kTitleCaptionTextOffset, kTitleCaptionGap)
      .SetName("lblFind");
}

void TForm1::AddFindKeys() {
  keyCommands_.Add(FCONTROL, 'F', [this] {
    findField_->SetFocus();
    findField_->SelectAll();
  });
  keyCommands_.Add(FCONTROL | FSHIFT, 'F', [this] { findKind_->SetFocus(); });
  keyCommands_.AddWhileFocused(*findField_, 0, VK_ESCAPE, [this] {
    findField_->SetText("");
    lv1().SetFocus();
  });
}

RowFilter TForm1::FindFilter() {
  RowFilter filter;
  filter.foldedText = Folded(findField_->Text());
  const auto kind = static_cast<FindKind>(findKind_->ItemIndex());
  if (kind == FindKind::All) return filter;
  const std::vector<bool>& marked = kind == FindKind::MissingFile ? entriesMissingFile_ : entriesNotText_;
  // Until the check of the files is done, no entry is known to miss its file.
  const std::size_t rows = lv1().Rows().size();
  filter.kept = marked.size() == rows ? marked : std::vector<bool>(rows, false);
  return filter;
}

void TForm1::ApplyFind() {
  lv1().SetFilter(FindFilter());
  // While the list loads, the status counts the rows in; the filter's count comes at the end.
  if (!ListLoading()) SetStatusText(WithListNotices(ReadyText()));
}

void TForm1::KeepFindForNewRows() { lv1().SetFilter(FindFilter()); }

void TForm1::NoteEntriesNotText(const std::vector<AppPathRow>& entries) {
  entriesNotText_.clear();
  entriesNotText_.reserve(entries.size());
  for (const AppPathRow& entry : entries) entriesNotText_.push_back(entry.holdsValueThatIsNotText);
  entriesMissingFile_.clear();  // known again once the check of this load is done
}

void TForm1::NoteEntriesMissingFile(const std::vector<std::string>& missingNotes) {
  entriesMissingFile_.clear();
  entriesMissingFile_.reserve(missingNotes.size());
  for (const std::string& note : missingNotes) entriesMissingFile_.push_back(!note.empty());
  if (static_cast<FindKind>(findKind_->ItemIndex()) != FindKind::MissingFile) return;
  const bool statusCounted = listStatus_ == ReadyText();
  KeepFindForNewRows();
  if (statusCounted) listStatus_ = ReadyText();
}

}  // namespace vantrell
