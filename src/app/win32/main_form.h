#pragma once
// TForm1: the main window. Its controls come from its window definition; its behaviour is
// the handlers wired there by name.
#include <cstddef>
#include <cstdint>
#include <map>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/main_window_controls.h"
#include "app/win32/missing_file_checker.h"
#include "app/win32/posted_answer.h"
#include "app/win32/process_start_wait.h"
#include "platform/computer_registry.h"
#include "platform/registry_api.h"
#include "platform/win32/remote_registry_root.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/app_paths_load.h"
#include "store/app_paths_view.h"
#include "store/change_step.h"
#include "store/undo_history.h"
#include "ui/row_filter.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/drop_down_button.h"
#include "ui/win32/edit.h"
#include "ui/win32/form.h"
#include "ui/win32/key_commands.h"

namespace vantrell {

class TForm1 : public Form {
 public:
  // Every command reaches the registry through `registry`, or the registry of another computer
  // whose root `connect` opens. With `files`, each load then checks off this thread which
  // entries point to a missing file, and marks them.
  explicit TForm1(RegistryApi& registry, std::optional<FileLookup> files = std::nullopt,
                  RootConnector connect = &ConnectRemoteRoot);
  ~TForm1() override;

  // Builds the window from its definition resource and runs FormCreate.
  void Create();
  // The view the window shows first; before Create.
  void StartOnView(AppPathsView view) { view_ = view; }

  void FormCreate(Control& sender);
  // Replaces all rows with the App Path entries now in the registry, read on this thread; a
  // load running off it is voided.
  void LoadValuesAndKeys();
  // Replaces all rows with the entries read off this thread (main_form_loading.cpp): the rows
  // appear as they come, the status says "Loading... N", and once the last is in, the list and
  // the status are what LoadValuesAndKeys and `statusWhenLoaded` give. A later load voids it.
  void StartLoad(std::function<std::string()> statusWhenLoaded);
  // True while a load started by StartLoad has rows to come.
  bool ListLoading() const;
  // After a change to the entries of `view` of these names (in any letter case), as a command
  // or an import made it (main_form_reread.cpp): their rows are read again and stand where a
  // full load puts them, or go when the entries are gone, and the marks and counts are those a
  // full load gives. A change in a view not shown leaves the list as it is.
  void RereadEntries(AppPathsView view, const std::vector<std::string>& names);
  // Fills the three fields from the registry entry of the selected row.
  void SetTheLineFocuse();

  void lv1Click(Control& sender);
  void lv1DblClick(Control& sender);
  void lv1KeyDown(Control& sender);
  void lv1KeyUp(Control& sender);

  // The commands behind the pictures.
  void image2Click(Control& sender);  // Create (or overwrite) the entry the fields describe
  void image3Click(Control& sender);  // Clear Fields
  void image4Click(Control& sender);  // Delete Selected
  void image5Click(Control& sender);  // Refresh List
  void image6Click(Control& sender);  // Exit
  void image7Click(Control& sender);  // About
  // Ctrl+Z: undoes the newest change of this run not undone yet (a Create, an overwrite or a
  // Delete), in the view it was made in, and reloads when that view is shown. Refused without
  // writing when another program changed the entry since.
  void UndoLastChange();
  // Alt+Enter, or a double-click on a row: the dialog of every value and subkey of the selected
  // entry, in which OK writes the shell's values edited there as one change for Ctrl+Z.
  void ShowDetails();
  // Makes the view the one the list and every command act on: reloads the list and clears the
  // fields. The program starts on the machine's and remembers no choice between runs.
  void ShowView(AppPathsView view);
  // Starts the selected row's command name through the shell as the Run box does (the shell
  // picks the current user's entry before the machine's, whichever view is shown); a failure
  // shows the system's message for it.
  void RunSelected();
  // Opens the folder of the selected entry's executable in the system's file manager, the file
  // selected; a missing file or folder is said, naming the path.
  void OpenSelectedFolder();
  // Ctrl+Shift+S: the selected entries, or with none every entry of the view shown, to a .reg
  // file chosen in the system's save dialog.
  void ExportEntries();
  // Ctrl+O: a .reg file chosen in the system's open dialog, checked whole, shown in a preview
  // and, on OK, written as one step that Ctrl+Z undoes.
  void ImportFile();
  // Ctrl+K, or the Computer button: the dialog that takes the name of another computer.
  void ShowConnectDialog();
  // Connects off this thread, saying so in the status while the list keeps showing the
  // computer shown; once it answers, shows the App Paths of `computer` in the view shown (the
  // machine's when the current user's was shown: it has no remote form) and names it in the
  // title strip and the status; a failure is said, naming the computer and the system's
  // reason, and nothing changes. A later ConnectTo or ShowThisComputer drops its answer.
  void ConnectTo(const std::string& computer);
  // Ctrl+Shift+K: the App Paths of this computer again.
  void ShowThisComputer();
  // Ctrl+Shift+A, or the shield button shown with the read-only notice: starts this program
  // again elevated on the view shown, and closes this window once the new one has started
  // (waited for off this thread, the status saying so); a refused or cancelled elevation
  // keeps this window as it was and shows the system's message.
  void RestartAsAdministrator();
  // Every picture's MouseEnter and MouseLeave: the picture (never its label) moves 2 pixels
  // down and right while the pointer is over it.
  void ImageButtonMouseEnter(Control& sender);
  void ImageButtonMouseLeave(Control& sender);

  // The About box that image7Click shows.
  void SetAboutBox(Form& aboutBox) { aboutBox_ = &aboutBox; }

  // The controls the code uses; bound when the definition is read, so only once Create ran.
  Edit& edt1() { return *controls_.edt1; }
  Edit& edt2() { return *controls_.edt2; }
  Edit& edt3() { return *controls_.edt3; }
  ListView& lv1() { return *controls_.lv1; }
  StatusBar& stsbr1() { return *controls_.stsbr1; }

  void SetStatusText(const std::string& text);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DpiChanged() override;
  // Adds the view selector before the window is made, so that it gets its window and hint with
  // the designed controls.
  void Loaded() override;

 private:
  void RegisterCommandHandlers();
  void RegisterTryHandlers();
  // Run's and Open Folder's keys, and the list's shortcut menu.
  void AddTryCommands();
  // Restart as administrator (main_form_restart.cpp): its button's click, its key and shield,
  // and the button shown only while the list is read-only.
  void RegisterRestartHandler();
  void AddRestartCommand();
  void ShowRestartCommandWhileReadOnly();
  // Export's and Import's buttons and keys.
  void RegisterRegFileHandlers();
  void AddRegFileCommands();
  // The shortcut menu of the selected row at the screen point; its items are greyed without one.
  void ShowRowMenu(POINT at);
  // The keys of the commands; each also named in its picture's hint.
  void AddKeyCommands();
  // Keeps a command's change for UndoLastChange; what the command's status adds when it could
  // not be held whole.
  std::string KeepForUndo(std::optional<EntryChange> change);
  void ClearFields();
  // True when the one selected row is the one the fields were filled from, in this load, and no
  // field changed since.
  bool FieldsShowSelectedRow();
  // For a key in the list: SetTheLineFocuse, unless the fields show the selected row already.
  void FillForListKey();
  // Typed paths (main_form_typed_paths.cpp). The folder text the fields showed as loaded from
  // the selected row's entry, so that Create can tell that the user cleared it.
  struct ShownEntry {
    std::string name;
    std::string folder;
  };
  void RememberShownEntry();
  // What Create needs to know of the fields: the folder they showed for the name now typed,
  // and the question for an executable that names no existing file.
  CreateChecks ChecksForCreate();
  bool ConfirmExecutable(const std::string& executable);
  // After a command found that the selected row's entry is gone: the list shows the registry again.
  void ReloadAfterStaleRow();
  // Delete with several rows selected: one question, one undo step.
  void DeleteSelectedRows();
  // Ctrl+Z of a step of several changes.
  void UndoSeveralChanges(ChangeStep& step);
  // The selector and its caption in the title strip, right of the designed controls.
  void CreateViewSelector();
  void AddViewKeys();
  // Another computer (main_form_computer.cpp): its button and caption left of the view
  // selector's caption, and its keys.
  void CreateComputerControl();
  void AddComputerKeys();
  // After a connection changed: the undo history of the computer now shown, the button's
  // text, the view, and the list.
  void ComputerChanged(const std::string& before);
  // The view selector's items and hint for the computer shown: another computer's own name,
  // and no Current user there.
  void NameViewsForComputer();
  // Ends the connection asked for and not answered yet, its answer dropped; false for none.
  bool DropPendingConnection();
  // The answers of the work done off this thread (main_form_answers.cpp), taken between
  // commands only: while a command's dialog has this window disabled they wait, and are
  // posted again when it ends.
  void TakeAnswers();
  void TakeConnectAnswer();
  void TakeRestartAnswer();
  // Run and Open Folder act on this computer's shell and disks: while another computer is shown
  // they say so and return true.
  bool RefusedOnAnotherComputer(const std::string& command);
  // The filter field with its caption and the second filter, under the view selector.
  void CreateFindControls();
  // Ctrl+F to the field, Esc in it to clear it and go back to the list, Ctrl+Shift+F to the
  // second filter.
  void AddFindKeys();
  // What the two filters keep of the rows now loaded.
  RowFilter FindFilter();
  // Filters the list anew and counts the rows shown in the status.
  void ApplyFind();
  // The filters applied to the rows of a load.
  void KeepFindForNewRows();
  // What the second filter knows of a load's entries: at once whether they hold values that are
  // not text, and once their check is done whether their file is missing (by the check's notes).
  void NoteEntriesNotText(const std::vector<AppPathRow>& entries);
  void NoteEntriesMissingFile(const std::vector<std::string>& missingNotes);
  // " in <view>" after a status text, when the view is not the machine's or not the one shown:
  // the texts of the machine's view stay as they were.
  std::string InView(AppPathsView view) const;
  // "Ready <n> Application Paths Found" and the view, for WithListNotices; while a filter is
  // on, "<n> of <m> Application Paths shown".
  std::string ReadyText() const;
  // Moves the entries into the list's rows and counts those holding values that are not text.
  void ShowEntries(std::vector<AppPathRow>& entries);
  // The notes of the entries whose plain text holds a %NAME% reference, and their count.
  void NoteUnexpandedReferences(const std::vector<AppPathRow>& entries);
  // The remarks of the entries the other side's App Paths hides or is hidden by (one per
  // entry, empty for the others), and their count, from the other side's names.
  std::vector<std::string> NoteHiddenEntries(const std::vector<AppPathRow>& entries,
                                             const std::vector<std::string>& counterpartNames);
  // What a load knows of its entries besides their rows: the counts, the notes and the
  // remarks (returned, one per entry), and the start of the check of their files.
  std::vector<std::string> NoteEntries(const std::vector<AppPathRow>& entries,
                                       const std::vector<std::string>& counterpartNames);
  // The filters and the notes applied to the rows of a load once they are all in.
  void ShowNotesOfEntries();
  // The entries of the rows, in the order of their load, as it read them.
  std::vector<AppPathRow> EntriesOfRows() const;
  // The rows of load `number` that are ready, and once it is done its marks and its status;
  // a value that could not be fetched then goes on to the error box.
  void TakeLoadedRows(std::uint64_t number);
  void FinishLoad(AppPathsLoadBatch& last);
  // "Loading... <n>" for the rows in so far.
  std::string LoadingText() const;
  // A command that changes entries needs the whole list: while it loads, the status says so
  // and the command does nothing.
  bool RefusedWhileLoading();
  // Voids the marks of earlier loads and starts checking the entries' executables.
  void CheckForMissingFiles(const std::vector<AppPathRow>& entries);
  // Marks the rows of check `number` once it is done, and adds their count to the status if
  // it is still the one the load left.
  void ShowMissingFiles(std::uint64_t number);
  // The status after a load, followed by the notices that still hold for the list: that
  // this user may only read it, how many entries hold values that are not text (those
  // show placeholders and load as empty fields), how many hold text too long for a path (the
  // same), how many hold %NAME% references the shell will not expand and how many point to
  // missing files.
  std::string WithListNotices(const std::string& status);

  // Posted by the missing-file check when it is done.
  static constexpr UINT kMissingFilesChecked = WM_APP + 1;
  // Posted by a PostedAnswer of this window when its answer is in.
  static constexpr UINT kAnswerPosted = WM_APP + 7;
  // Posted by the list's load when rows are ready to take, with the load's number in wParam.
  static constexpr UINT kListRowsReady = WM_APP + 20;

  // This computer's registry, or the one of the computer connected.
  ComputerRegistry registry_;
  MainWindowControls controls_{*this};
  Form* aboutBox_ = nullptr;
  KeyCommands keyCommands_{*this};
  // As of the last load.
  bool appPathsReadOnly_ = false;
  std::size_t entriesWithValuesNotText_ = 0;
  std::size_t entriesWithTextTooLong_ = 0;
  std::size_t entriesWithMissingFiles_ = 0;  // 0 too while the check runs
  std::size_t entriesWithUnexpandedReferences_ = 0;
  std::size_t entriesHiddenOrHiding_ = 0;
  std::vector<std::string> unexpandedNotes_;  // one per entry, in the order the load gave them
  // The status the last WithListNotices made, and the one it was made from.
  std::string listStatusShown_;
  std::string listStatus_;
  std::optional<MissingFileChecker> missingFiles_;  // none: nothing is checked
  std::optional<FileLookup> files_;                 // none: typed executables are not looked at
  std::optional<ShownEntry> shownEntry_;            // none since the fields were cleared or written
  // The row the fields were last filled from, of which load, and each field's count of changes
  // then; none while they show no row's entry.
  struct RowFill {
    std::size_t rowsLoaded;
    std::string caption;
    std::uint64_t fieldChanges[3];
  };
  std::optional<RowFill> rowFill_;
  AppPathsView view_ = AppPathsView::Machine;
  DropDownButton* viewSelector_ = nullptr;
  // The second filter's choices, in its items' order.
  enum class FindKind { All, MissingFile, NotText };
  Edit* findField_ = nullptr;
  DropDownButton* findKind_ = nullptr;
  std::vector<bool> entriesNotText_;      // by the order of the last load
  std::vector<bool> entriesMissingFile_;  // the same, once its check is done; empty until then
  UndoHistory undo_;
  // The changes made on the other computers of this run, by their names in lower case ("" for
  // this computer), while another one is shown: Ctrl+Z undoes only those of the computer shown.
  std::map<std::string, UndoHistory> undoOfComputersNotShown_;
  BitBtn* computerButton_ = nullptr;
  // The connection asked for and not answered yet, and the name it was asked for by.
  std::optional<PostedAnswer<ComputerRegistry::OpenedRoot>> connecting_;
  std::string connectingTo_;
  // The elevated start waited for.
  std::optional<PostedAnswer<StartState>> restarting_;
  // The load off this thread: made with the window, as it posts to it.
  std::optional<AppPathsLoader> loader_;
  std::uint64_t loadNumber_ = 0;
  std::vector<AppPathRow> loadingEntries_;  // the rows of the running load in so far
  std::function<std::string()> statusWhenLoaded_;
  // What the rows do not show of their entries, by the order of the load; for RereadEntries.
  struct EntryFlags {
    bool executableExpands : 1;
    bool folderExpands : 1;
    bool holdsValueThatIsNotText : 1;
    bool holdsTextTooLong : 1;
  };
  std::vector<EntryFlags> entryFlags_;
};

}  // namespace vantrell
