// Another computer: the window shows and changes the App Paths of a computer reached through
// its Remote Registry service, names it in the title strip and the status, and comes back to
// this computer in one step. Each computer keeps the undo history of the changes made on it.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/win32/connect_dialog.h"
#include "app/win32/connect_failure_text.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "app/win32/title_strip_controls.h"
#include "platform/computer_name.h"
#include "ui/win32/label.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};
constexpr char kThisComputer[] = "This computer";
// Under 80 characters, the most a tooltip hands out to other programs.
constexpr char kComputerHint[] = "Connect to another computer (Ctrl+K); back to this one: Ctrl+Shift+K";

// Designed at 96 dots per inch: on the view selector's line, this far left of its caption.
constexpr int kComputerButtonWidth = 150;
constexpr int kComputerGapToView = 16;

// The name an undo history is kept under: the registry compares computer names without regard
// to letter case.
std::string HistoryName(const ComputerRegistry& registry) {
  std::string name = registry.Computer();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return name;
}

}  // namespace

void TForm1::CreateComputerControl() {
  Panel& strip = *controls_.pnl1;
  const auto& viewCaption = Get<Label>("lblView");
  const int top = UnscaledLength(*this, viewSelector_->Top());
  const int height = UnscaledLength(*this, viewSelector_->Height());
  const int right = UnscaledLength(*this, viewCaption.Left()) - kComputerGapToView;
  computerButton_ = new UntabbedControl<BitBtn>(this);  // reached by Ctrl+K and Alt+C
  computerButton_->SetName("btnComputer");
  computerButton_->SetParent(&strip);
  PlaceAtFormScale(*this, *computerButton_,
                   {right - kComputerButtonWidth, top, kComputerButtonWidth, height});
  computerButton_->SetAnchors(akTop | akRight);
  computerButton_->SetCaption(kThisComputer);
  ShowItsHint(*computerButton_, kComputerHint);
  computerButton_->OnClick = [this](Control&) { ShowConnectDialog(); };

  AddCaptionLeftOf(*this, strip, *computerButton_, "&Computer:", right - kComputerButtonWidth,
                   top + kTitleCaptionTextOffset, kTitleCaptionGap)
      .SetName("lblComputer");
}

void TForm1::AddComputerKeys() {
  keyCommands_.Add(FCONTROL, 'K', [this] { ShowConnectDialog(); });
  keyCommands_.Add(FCONTROL | FSHIFT, 'K', [this] { ShowThisComputer(); });
}

void TForm1::ShowConnectDialog() {
  TConnectDialog dialog(registry_.Computer());
  dialog.Create();
  dialog.ShowModal();
  if (dialog.Chosen() == TConnectDialog::Choice::Computer) ConnectTo(dialog.Name());
  if (dialog.Chosen() == TConnectDialog::Choice::ThisComputer) ShowThisComputer();
}

void TForm1::ConnectTo(const std::string& computer) {
  DropPendingConnection();
  // Another computer may take tens of seconds to answer, or never: the window waits for
  // nothing. Its root, should it answer after the window dropped it, is closed on the
  // connecting thread through this computer's registry, which must outlive the window: the
  // program's (the system's registry, holding no state of its own) does, to the process's end.
  RegistryApi& local = registry_.Local();
  connecting_.emplace(
      Handle(), kAnswerPosted,
      [connect = registry_.Connector(), computer] { return ComputerRegistry::OpenRoot(connect, computer); },
      [&local](ComputerRegistry::OpenedRoot& dropped) {
        if (dropped.status == reg::kSuccess) local.CloseKey(dropped.root);
      });
  connectingTo_ = computer;
  SetStatusText("Connecting to " + std::string(BareComputerName(computer)) + "...");
}

bool TForm1::DropPendingConnection() {
  if (!connecting_) return false;
  connecting_.reset();
  connectingTo_.clear();
  return true;
}

void TForm1::TakeConnectAnswer() {
  if (!connecting_) return;
  const std::optional<ComputerRegistry::OpenedRoot> opened = connecting_->Take();
  if (!opened) return;
  const std::string computer = std::exchange(connectingTo_, std::string());
  connecting_.reset();
  if (opened->status != reg::kSuccess) {
    // The list never stopped showing the computer shown before: its status comes back.
    SetStatusText(WithListNotices(ReadyText()));
    MessageDlg(ConnectFailureText(computer, opened->status), MessageDialogType::Error, kOk);
    return;
  }
  const std::string before = HistoryName(registry_);
  registry_.UseRoot(computer, opened->root);
  ComputerChanged(before);
}

void TForm1::ShowThisComputer() {
  const bool wasConnecting = DropPendingConnection();
  if (!registry_.Connected()) {
    SetStatusText(wasConnecting ? WithListNotices(ReadyText()) : "This computer is shown already");
    return;
  }
  const std::string before = HistoryName(registry_);
  registry_.ConnectThisComputer();
  ComputerChanged(before);
}

void TForm1::ComputerChanged(const std::string& before) {
  undoOfComputersNotShown_[before] = std::exchange(undo_, UndoHistory());
  if (auto held = undoOfComputersNotShown_.find(HistoryName(registry_)); held != undoOfComputersNotShown_.end()) {
    undo_ = std::move(held->second);
    undoOfComputersNotShown_.erase(held);
  }
  computerButton_->SetCaption(registry_.Connected() ? registry_.Computer() : kThisComputer);
  // The current user's App Paths has no remote form: the machine's is shown instead.
  if (registry_.Connected() && view_ == AppPathsView::CurrentUser) view_ = AppPathsView::Machine;
  NameViewsForComputer();
  // The fields would otherwise describe an entry of the computer no longer shown.
  ClearFields();
  StartLoad([this] { return ReadyText(); });
}

bool TForm1::RefusedOnAnotherComputer(const std::string& command) {
  if (!registry_.Connected()) return false;
  MessageDlg(command + " works with this computer's entries only: the paths of " + registry_.Computer() +
                 "'s entries are on its own disks. Ctrl+Shift+K comes back to this computer.",
             MessageDialogType::Information, kOk);
  return true;
}

}  // namespace vantrell
