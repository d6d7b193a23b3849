#pragma once
// The scenarios of the end-to-end table, each what one user does with the running program and
// what the user and the registry then see. The table that runs them is in scenarios_test.cpp.
#include "e2e/session.h"

namespace vantrell::e2e {

// Entries: create, overwrite, delete and what stops a user's mistake from costing an entry.
void CreateThroughFileDialogAndFolderPicker(Session& session);
void OverwriteReplacesTheExecutableOnly(Session& session);
void DeleteRemovesNestedSubkeys(Session& session);
void CancelDeleteByEsc(Session& session);
void CancelDeleteByCloseBox(Session& session);
void CancelDeleteByTabEnter(Session& session);
void CancelDeleteByTabSpace(Session& session);
void TypedLettersSelectTheMatchingRow(Session& session);
void HoldingDownFillsFromTheRowBeforeEachRepeat(Session& session);
void ALetterInTheListRefillsFieldsChangedSince(Session& session);
void ValuesThatAreNotTextHideNoEntry(Session& session);
void LongNamesShowTheirValues(Session& session);
void RefusedCreateLeavesTheNormalisedName(Session& session);
void NamesRefusedOnlyForCharactersFileNamesCannotHold(Session& session);
void NamesAndPathsInAnyScriptSurvive(Session& session);

// Entries as installers write them: types, names and what the shell will read.
void OverwriteKeepsExpandableValuesExpandable(Session& session);
void EditingASelectedEntryKeepsItsName(Session& session);
void ANameOfSpacesOnlyIsRefused(Session& session);
void CommandsOnARowRemovedBehindTheProgramReload(Session& session);
void PlainTextReferencesAreMarkedLikeMissingFiles(Session& session);
void HugeValuesLeaveTheListUsable(Session& session);

// Undo: Ctrl+Z takes back this run's changes, newest first.
void CtrlZRestoresTheDeletedEntryWhole(Session& session);
void CtrlZUndoesEachChangeInTurn(Session& session);
void CtrlZRefusesWhatAnotherProgramChangedSince(Session& session);
void CtrlZGoesBackTwentyChangesAndMore(Session& session);
void ATooLargeEntryIsSaidSoBeforeItIsDeleted(Session& session);
void DeleteAndUndoKeepNamesNoTextCanSpell(Session& session);

// Text beyond any one ANSI code page, in the list, the fields and the platform's dialogs.
void EntriesInAnyScriptAreWrittenBackUnchanged(Session& session);
void TypedLettersInAnyScriptSelectTheirRow(Session& session);
void FileAndFolderChosenInAnyScriptArriveWhole(Session& session);

// The keyboard and the column headers.
void KeysCreateClearAndRefresh(Session& session);
void EditingKeysActInTheFocusedTextField(Session& session);
void DeleteKeyDeletesFromTheListOnly(Session& session);
void F1ShowsAboutAndNoKeyActsWhileItIsOpen(Session& session);
void HeaderClicksSortTheList(Session& session);

// Entries whose program is gone.
void MissingExecutablesAreGreyCountedAndNamedInTheirTooltip(Session& session);
void ADeletedExecutableIsMarkedAfterRefresh(Session& session);
void RowTooltipsFollowTheRowsWhenTheListScrolls(Session& session);

// Entries the current user's App Paths hides from the shell, marked on both sides.
void UserEntriesHideMachineEntriesOfTheSameName(Session& session);

// Several rows selected at once.
void CtrlClickedRowsAreDeletedAndUndoneAsOne(Session& session);
void ShiftClickedRangeIsKeptWhenTheQuestionIsEscaped(Session& session);
void ShiftArrowsSelectSeveralAndArrowsAndLettersOne(Session& session);
// A Shift+click in a window started after another took Ctrl keys.
void ShiftClickAfterAnEarlierWindowsCtrlKeysSelectsTheRange(Session& session);

// The view selector: the machine's App Paths, its 32-bit view, the current user's.
void ViewSelectorSwitchesByKeysAndMouse(Session& session);
void CreateAndDeleteActOnTheViewShown(Session& session);
void CtrlZRestoresIntoTheViewItCameFrom(Session& session);
// The command line: the console commands from cmd /c, and the window's start options.
void ConsoleListGivesEachFormat(Session& session);
void ConsoleAddAndRemoveChangeWhatTheyName(Session& session);
void ConsoleCheckHelpAndUsageErrors(Session& session);
void ConsoleShowsNamesInAnyScript(Session& session);
void ConsoleExportAndImportARegFile(Session& session);
void ConsoleReachesAComputerByItsName(Session& session);
void WindowStartsOnTheViewItsCommandLineNames(Session& session);
void WindowStartsOnTheComputerItsCommandLineNames(Session& session);
// Trying an entry: Run and Open Folder.
void RunStartsTheEntryByKeyButtonAndShortcutMenu(Session& session);
void RunOfAProgramThatIsGoneShowsTheSystemsMessage(Session& session);
void RunAndOpenFolderWithoutARowAskForOne(Session& session);
void OpenFolderShowsTheExecutablesFolder(Session& session);
void OpenFolderNamesTheMissingFileOrFolder(Session& session);
void ShortcutMenuDeletesTheRowUnderThePointer(Session& session);
void TryButtonsNameTheirKeysInTheirHints(Session& session);
void SmallestWindowKeepsTheTryButtonsClearOfCreate(Session& session);

// Registry files: Export and Import with its preview.
void ExportWritesEveryEntryOrTheSelectedOnes(Session& session);
void ImportPreviewsEachEntryAndOkWritesThemAsOneUndoStep(Session& session);
void ImportCancelledInThePreviewWritesNothing(Session& session);
void ImportIntoAnotherViewSaysSoAndLeavesTheListShown(Session& session);
void ARefusedFileIsNamedByItsLineAndNothingIsWritten(Session& session);

// Find: the filter field and the second filter.
void FindKeepsRowsHoldingTheTextInAnyScriptAndCase(Session& session);
void SecondFilterShowsMissingFilesOrValuesNotText(Session& session);
void DeleteUndoAndRefreshActOnTheFilteredRows(Session& session);
void TypeAheadFindsGreekAndCyrillicInTheOtherCase(Session& session);

// The window: painting, sizing, hints, the question's width, closing.
void RestoreAndMaximiseRedrawEveryPicture(Session& session);
void StatusBarCornerResizesNothing(Session& session);
void SmallestWindowKeepsEveryControlApart(Session& session);
void ColumnsFillTheListAfterReMaximising(Session& session);
void TitleStripIsCompositedToItsLastRow(Session& session);
void BrowseButtonsShowTheirFieldsHints(Session& session);
void LongNameQuestionStaysOnTheScreen(Session& session);
void ExitPictureEndsTheProgram(Session& session);
void EveryDialogIsOwnedByTheWindowActiveWhenItOpened(Session& session);

// The details of an entry: every value and subkey, and the shell's values edited.
void AltEnterListsEveryValueAndSubkeyAsSeeded(Session& session);
void DoubleClickOpensTheDetailsAndEscWritesNothing(Session& session);
void UseUrlAndProtocolsAreWrittenWithTheirTypes(Session& session);
void ABadDropTargetIsRefusedAndNothingWritten(Session& session);
void CtrlZUndoesTheWholeDetailsEditInOneStep(Session& session);

// Paths typed and pasted into the fields, and command names up to the registry's limit.
void TypedAndPastedReferencesAreWrittenExpandable(Session& session);
void NetworkAndQuotedPathsAreWrittenAsTheyName(Session& session);
void AMissingExecutableIsWrittenOnlyWhenConfirmed(Session& session);
void RelativePathsAreRefusedNamingTheRule(Session& session);
void CommandNamesUpToTheKeyLimitAreTyped(Session& session);
void ClearingTheFolderRemovesPathAndCtrlZBringsItBack(Session& session);
void AnUntouchedExpandableEntryStaysByteForByte(Session& session);

// A screen reader: the pictures and texts drawn without windows, by name, place and action.
void ScreenReadersFindEveryCommandWhereItIsDrawn(Session& session);
void ScreenReadersRunEveryCommandByItsDefaultAction(Session& session);
void ScreenReadersHearWhichPictureIsUnderThePointer(Session& session);
// The list read off the window's thread.
void TheWindowShowsBeforeTheLastRowOfALongList(Session& session);

// The browse fields.
void LongPathsShowOnOneLineInTheBrowseFields(Session& session);
void BrowseButtonsKeepTheirGlyphsThroughFocusAndDialogs(Session& session);

// Another computer's App Paths, and this computer's again.
void AnotherComputerByKeysActsThereAndCtrlShiftKComesBack(Session& session);
void AComputerThatDoesNotExistIsNamedWithTheSystemsReason(Session& session);
// The system's colours.
void TheWindowDrawsInTheSystemsColours(Session& session);

}  // namespace vantrell::e2e
