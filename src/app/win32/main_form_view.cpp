// The view selector of the main window: which App Paths key the list and the commands act on.
#include <string>

#include "app/win32/main_form.h"
#include "ui/dpi_scaling.h"
#include "ui/mul_div.h"
#include "ui/form_definition.h"
#include "ui/win32/label.h"

namespace vantrell {

namespace {

// In the order of kAppPathsViews, which is the selector's.
constexpr const char* kViewNames[] = {"This computer", "This computer, 32-bit programs", "Current user"};
// Ctrl+1, 2 and 3 pick the items in their order.
constexpr char kSelectorHint[] = "App Paths to show (Alt+V; Ctrl+1, Ctrl+2, Ctrl+3)";

// Designed at 96 dots per inch: right of the title, clear of the Exit and About pictures.
constexpr int kSelectorRightMargin = 16;
constexpr int kSelectorTop = 24;
constexpr int kSelectorWidth = 200;
constexpr int kSelectorHeight = 21;  // as high as a closed drop-down list; its list opens below
constexpr int kCaptionGap = 6;
constexpr int kCaptionTextOffset = 4;  // puts the caption on the line of the button's text

const char* NameOf(AppPathsView view) { return kViewNames[static_cast<int>(view)]; }

void ShowItsHint(Control& control, const std::string& hint) {
  control.SetHint(hint);
  DefProperty showHint{"ShowHint", {}, 0};
  showHint.value.kind = DefValue::Kind::Identifier;
  showHint.value.text = "True";
  control.SetProperty(showHint);
}

}  // namespace

void TForm1::Loaded() {
  Form::Loaded();
  CreateViewSelector();
}

void TForm1::CreateViewSelector() {
  Panel& strip = *controls_.pnl1;
  // The form places its controls by their designed bounds whenever its scale changes; these
  // are made after it placed the designed ones, so they are placed here the first time.
  const auto place = [this](Control& control, const Bounds& designed) {
    control.SetDesignBounds(designed);
    control.SetBounds(ScaleBounds(designed, Dpi()));
  };
  const auto unscaled = [this](int value) { return MulDiv(value, kDesignDpi, Dpi()); };

  viewSelector_ = new DropDownButton(this);
  viewSelector_->SetName("btnView");
  viewSelector_->SetParent(&strip);
  const int selectorLeft = unscaled(strip.Width()) - kSelectorRightMargin - kSelectorWidth;
  place(*viewSelector_, {selectorLeft, kSelectorTop, kSelectorWidth, kSelectorHeight});
  viewSelector_->SetAnchors(akTop | akRight);
  std::vector<std::string> names(std::begin(kViewNames), std::end(kViewNames));
  viewSelector_->SetItems(std::move(names));
  viewSelector_->SetItemIndex(static_cast<int>(view_));
  ShowItsHint(*viewSelector_, kSelectorHint);
  viewSelector_->OnSelect = [this](Control&) { ShowView(kAppPathsViews[viewSelector_->ItemIndex()]); };

  auto* caption = new Label(this);
  caption->SetName("lblView");
  caption->SetParent(&strip);
  caption->SetTransparent(true);
  caption->SetCaption("&View:");
  caption->SetFocusControl(viewSelector_);
  const int captionWidth = unscaled(caption->Width());
  place(*caption, {selectorLeft - kCaptionGap - captionWidth, kSelectorTop + kCaptionTextOffset, captionWidth,
                   unscaled(caption->Height())});
  caption->SetAnchors(akTop | akRight);
}

void TForm1::AddViewKeys() {
  const char key[] = {'1', '2', '3'};
  for (std::size_t i = 0; i < std::size(kAppPathsViews); ++i) {
    const AppPathsView view = kAppPathsViews[i];
    keyCommands_.Add(FCONTROL, static_cast<WORD>(key[i]), [this, view] { ShowView(view); });
  }
}

void TForm1::ShowView(AppPathsView view) {
  view_ = view;
  viewSelector_->SetItemIndex(static_cast<int>(view));
  // The fields would otherwise describe an entry of the view no longer shown.
  ClearFields();
  LoadValuesAndKeys();
  SetStatusText(WithListNotices(ReadyText()));
}

std::string TForm1::InView(AppPathsView view) const {
  if (view == AppPathsView::Machine && view_ == AppPathsView::Machine) return "";
  return std::string(" in ") + NameOf(view);
}

std::string TForm1::ReadyText() const {
  return "Ready " + std::to_string(controls_.lv1->Rows().size()) + " Application Paths Found" + InView(view_);
}

}  // namespace vantrell
