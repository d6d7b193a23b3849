#include "controls/win32/tv_edit.h"

#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

namespace {

DWORD BiDiExStyle(TBiDiMode mode) {
  switch (mode) {
    case TBiDiMode::bdLeftToRight:
      return 0;
    case TBiDiMode::bdRightToLeft:
      return WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    case TBiDiMode::bdRightToLeftNoAlign:
    case TBiDiMode::bdRightToLeftReadingOnly:
      break;
  }
  return WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
}

constexpr DWORD kBiDiExStyles = WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;

}  // namespace

TvEdit::TvEdit(Component* owner) : Edit(owner), boundLabel_(std::make_unique<TvBoundLabel>(*this)) {}

// The bound label goes first, taking its caption label with it.
TvEdit::~TvEdit() { boundLabel_.reset(); }

void TvEdit::SetBiDiMode(TBiDiMode mode) {
  if (mode == biDiMode_) return;
  biDiMode_ = mode;
  if (handle_) {
    LONG_PTR exStyle = GetWindowLongPtrA(handle_, GWL_EXSTYLE);
    SetWindowLongPtrA(handle_, GWL_EXSTYLE, (exStyle & ~LONG_PTR{kBiDiExStyles}) | BiDiExStyle(mode));
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Invalidate();
  }
  boundLabel_->FollowBiDiMode(mode);
}

void TvEdit::FillCreateParams(CreateParams& params) {
  Edit::FillCreateParams(params);
  params.exStyle |= BiDiExStyle(biDiMode_);
}

void TvEdit::HandleCreated() {
  Edit::HandleCreated();
  // The first size notification came while the window was made, before it reached us.
  boundLabel_->UpdatePosition();
}

LRESULT TvEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = Edit::HandleMessage(message, wParam, lParam);
  if (message == WM_SIZE || message == WM_WINDOWPOSCHANGED) boundLabel_->UpdatePosition();
  return result;
}

void TvEdit::Loaded() {
  Edit::Loaded();
  boundLabel_->Loaded();
  // The definition sets Visible and Enabled without notifying anyone: the caption follows now.
  boundLabel_->FollowVisible(Visible());
  boundLabel_->FollowEnabled(Enabled());
}

void TvEdit::VisibleChanged() {
  Edit::VisibleChanged();
  boundLabel_->FollowVisible(Visible());
}

void TvEdit::EnabledChanged() {
  Edit::EnabledChanged();
  boundLabel_->FollowEnabled(Enabled());
}

bool TvEdit::SetProperty(const DefProperty& property) {
  static const std::pair<std::string_view, TBiDiMode> kBiDiModes[] = {
      {"bdLeftToRight", TBiDiMode::bdLeftToRight},
      {"bdRightToLeft", TBiDiMode::bdRightToLeft},
      {"bdRightToLeftNoAlign", TBiDiMode::bdRightToLeftNoAlign},
      {"bdRightToLeftReadingOnly", TBiDiMode::bdRightToLeftReadingOnly}};
  static const PropertyTable<TvEdit> kProperties{
      {"BiDiMode", Calls(&TvEdit::SetBiDiMode, Enum(kBiDiModes))},
  };
  if (std::string_view attribute = SubPropertyName(property.name, "BoundLabel"); !attribute.empty()) {
    return boundLabel_->SetProperty(attribute, property);
  }
  return kProperties.Set(*this, property) || Edit::SetProperty(property);
}

}  // namespace vantrell
