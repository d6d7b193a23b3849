// The view selector of the main window: which App Paths key the list and the commands act on.
#include <string>

#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "app/win32/title_strip_controls.h"

namespace vantrell {

namespace {

// In the order of kAppPathsViews, which is the selector's.
constexpr const char* kViewNames[] = {"This computer", "This computer, 32-bit programs", "Current user"};
// Ctrl+1, 2 and 3 pick the items in their order.
constexpr char kSelectorHint[] = "App Paths to show (Alt+V; Ctrl+1, Ctrl+2, Ctrl+3)";
// While another computer is shown, its items name it and Current user is left out: there is none.
constexpr char kSelectorHintConnected[] = "App Paths to show (Alt+V; Ctrl+1, Ctrl+2); Current user: this computer's only";

// Another computer's Remote Registry service offers its machine's keys and the hives of the
// users logged on there, never a current user of its own.
constexpr char kNoRemoteCurrentUser[] =
    "The Current user App Paths is this computer's own: another computer's registry has none to offer. Ctrl+Shift+K "
    "comes back to this computer.";

// Designed at 96 dots per inch: right of the title, clear of the Exit and About pictures.
constexpr int kSelectorTop = 24;

const char* NameOf(AppPathsView view) { return kViewNames[static_cast<int>(view)]; }

}  // namespace

void TForm1::Loaded() {
  Form::Loaded();
  CreateViewSelector();
  CreateComputerControl();
  CreateFindControls();
}

void TForm1::CreateViewSelector() {
  Panel& strip = *controls_.pnl1;
  // The form places its controls by their designed bounds whenever its scale changes; these
  // are made after it placed the designed ones, so they are placed here the first time.
  viewSelector_ = new DropDownButton(this);
  viewSelector_->SetName("btnView");
  viewSelector_->SetParent(&strip);
  const int selectorLeft = UnscaledLength(*this, strip.Width()) - kTitleControlsRightMargin - kTitleControlsWidth;
  PlaceAtFormScale(*this, *viewSelector_, {selectorLeft, kSelectorTop, kTitleControlsWidth, kTitleControlHeight});
  viewSelector_->SetAnchors(akTop | akRight);
  NameViewsForComputer();
  ShowItsHint(*viewSelector_, kSelectorHint);
  viewSelector_->OnSelect = [this](Control&) { ShowView(kAppPathsViews[viewSelector_->ItemIndex()]); };

  AddCaptionLeftOf(*this, strip, *viewSelector_, "&View:", selectorLeft, kSelectorTop + kTitleCaptionTextOffset,
                   kTitleCaptionGap)
      .SetName("lblView");
}

void TForm1::NameViewsForComputer() {
  std::vector<std::string> names(std::begin(kViewNames), std::end(kViewNames));
  if (registry_.Connected()) {
    names = {registry_.Computer(), registry_.Computer() + ", 32-bit programs"};
  }
  viewSelector_->SetItems(std::move(names));
  viewSelector_->SetItemIndex(static_cast<int>(view_));
  viewSelector_->SetHint(registry_.Connected() ? kSelectorHintConnected : kSelectorHint);
}

void TForm1::AddViewKeys() {
  const char key[] = {'1', '2', '3'};
  for (std::size_t i = 0; i < std::size(kAppPathsViews); ++i) {
    const AppPathsView view = kAppPathsViews[i];
    keyCommands_.Add(FCONTROL, static_cast<WORD>(key[i]), [this, view] { ShowView(view); });
  }
}

void TForm1::ShowView(AppPathsView view) {
  if (view == AppPathsView::CurrentUser && registry_.Connected()) {
    viewSelector_->SetItemIndex(static_cast<int>(view_));
    MessageDlg(kNoRemoteCurrentUser, MessageDialogType::Information, {true, false});
    return;
  }
  view_ = view;
  viewSelector_->SetItemIndex(static_cast<int>(view));
  // The fields would otherwise describe an entry of the view no longer shown.
  ClearFields();
  StartLoad([this] { return ReadyText(); });
}

std::string TForm1::InView(AppPathsView view) const {
  const std::string onComputer = registry_.Connected() ? " on " + registry_.Computer() : "";
  if (view == AppPathsView::Machine && view_ == AppPathsView::Machine) return onComputer;
  return std::string(" in ") + NameOf(view) + onComputer;
}

std::string TForm1::ReadyText() const {
  const ListView& list = *controls_.lv1;
  if (list.Filter().Active()) {
    return std::to_string(list.ShownCount()) + " of " + std::to_string(list.Rows().size()) +
           " Application Paths shown" + InView(view_);
  }
  return "Ready " + std::to_string(controls_.lv1->Rows().size()) + " Application Paths Found" + InView(view_);
}

}  // namespace vantrell
