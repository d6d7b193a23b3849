// The end-to-end table: every scenario runs against a freshly started vantrell.exe with an
// emptied App Paths key, and the program is ended before the next one starts.
#include <gtest/gtest.h>

#include "e2e/scenarios.h"

namespace vantrell::e2e {
namespace {

struct Scenario {
  const char* name;
  void (*run)(Session& session);
};

const Scenario kScenarios[] = {
    {"CreateThroughFileDialogAndFolderPicker", &CreateThroughFileDialogAndFolderPicker},
    {"OverwriteReplacesTheExecutableOnly", &OverwriteReplacesTheExecutableOnly},
    {"DeleteRemovesNestedSubkeys", &DeleteRemovesNestedSubkeys},
    {"CtrlZRestoresTheDeletedEntryWhole", &CtrlZRestoresTheDeletedEntryWhole},
    {"CtrlZUndoesEachChangeInTurn", &CtrlZUndoesEachChangeInTurn},
    {"CtrlZRefusesWhatAnotherProgramChangedSince", &CtrlZRefusesWhatAnotherProgramChangedSince},
    {"CtrlZGoesBackTwentyChangesAndMore", &CtrlZGoesBackTwentyChangesAndMore},
    {"ATooLargeEntryIsSaidSoBeforeItIsDeleted", &ATooLargeEntryIsSaidSoBeforeItIsDeleted},
    {"DeleteAndUndoKeepNamesNoTextCanSpell", &DeleteAndUndoKeepNamesNoTextCanSpell},
    {"CancelDeleteByEsc", &CancelDeleteByEsc},
    {"CancelDeleteByCloseBox", &CancelDeleteByCloseBox},
    {"CancelDeleteByTabEnter", &CancelDeleteByTabEnter},
    {"CancelDeleteByTabSpace", &CancelDeleteByTabSpace},
    {"TypedLettersSelectTheMatchingRow", &TypedLettersSelectTheMatchingRow},
    {"HoldingDownFillsFromTheRowBeforeEachRepeat", &HoldingDownFillsFromTheRowBeforeEachRepeat},
    {"ALetterInTheListRefillsFieldsChangedSince", &ALetterInTheListRefillsFieldsChangedSince},
    {"ValuesThatAreNotTextHideNoEntry", &ValuesThatAreNotTextHideNoEntry},
    {"LongNamesShowTheirValues", &LongNamesShowTheirValues},
    {"RefusedCreateLeavesTheNormalisedName", &RefusedCreateLeavesTheNormalisedName},
    {"NamesRefusedOnlyForCharactersFileNamesCannotHold", &NamesRefusedOnlyForCharactersFileNamesCannotHold},
    {"NamesAndPathsInAnyScriptSurvive", &NamesAndPathsInAnyScriptSurvive},
    {"OverwriteKeepsExpandableValuesExpandable", &OverwriteKeepsExpandableValuesExpandable},
    {"EditingASelectedEntryKeepsItsName", &EditingASelectedEntryKeepsItsName},
    {"ANameOfSpacesOnlyIsRefused", &ANameOfSpacesOnlyIsRefused},
    {"CommandsOnARowRemovedBehindTheProgramReload", &CommandsOnARowRemovedBehindTheProgramReload},
    {"PlainTextReferencesAreMarkedLikeMissingFiles", &PlainTextReferencesAreMarkedLikeMissingFiles},
    {"HugeValuesLeaveTheListUsable", &HugeValuesLeaveTheListUsable},
    {"EntriesInAnyScriptAreWrittenBackUnchanged", &EntriesInAnyScriptAreWrittenBackUnchanged},
    {"TypedLettersInAnyScriptSelectTheirRow", &TypedLettersInAnyScriptSelectTheirRow},
    {"FileAndFolderChosenInAnyScriptArriveWhole", &FileAndFolderChosenInAnyScriptArriveWhole},
    {"KeysCreateClearAndRefresh", &KeysCreateClearAndRefresh},
    {"EditingKeysActInTheFocusedTextField", &EditingKeysActInTheFocusedTextField},
    {"DeleteKeyDeletesFromTheListOnly", &DeleteKeyDeletesFromTheListOnly},
    {"F1ShowsAboutAndNoKeyActsWhileItIsOpen", &F1ShowsAboutAndNoKeyActsWhileItIsOpen},
    {"HeaderClicksSortTheList", &HeaderClicksSortTheList},
    {"MissingExecutablesAreGreyCountedAndNamedInTheirTooltip", &MissingExecutablesAreGreyCountedAndNamedInTheirTooltip},
    {"ADeletedExecutableIsMarkedAfterRefresh", &ADeletedExecutableIsMarkedAfterRefresh},
    {"RowTooltipsFollowTheRowsWhenTheListScrolls", &RowTooltipsFollowTheRowsWhenTheListScrolls},
    {"UserEntriesHideMachineEntriesOfTheSameName", &UserEntriesHideMachineEntriesOfTheSameName},
    {"CtrlClickedRowsAreDeletedAndUndoneAsOne", &CtrlClickedRowsAreDeletedAndUndoneAsOne},
    {"ShiftClickedRangeIsKeptWhenTheQuestionIsEscaped", &ShiftClickedRangeIsKeptWhenTheQuestionIsEscaped},
    {"ShiftArrowsSelectSeveralAndArrowsAndLettersOne", &ShiftArrowsSelectSeveralAndArrowsAndLettersOne},
    {"ShiftClickAfterAnEarlierWindowsCtrlKeysSelectsTheRange", &ShiftClickAfterAnEarlierWindowsCtrlKeysSelectsTheRange},
    {"ViewSelectorSwitchesByKeysAndMouse", &ViewSelectorSwitchesByKeysAndMouse},
    {"CreateAndDeleteActOnTheViewShown", &CreateAndDeleteActOnTheViewShown},
    {"CtrlZRestoresIntoTheViewItCameFrom", &CtrlZRestoresIntoTheViewItCameFrom},
    {"ConsoleListGivesEachFormat", &ConsoleListGivesEachFormat},
    {"ConsoleAddAndRemoveChangeWhatTheyName", &ConsoleAddAndRemoveChangeWhatTheyName},
    {"ConsoleCheckHelpAndUsageErrors", &ConsoleCheckHelpAndUsageErrors},
    {"ConsoleShowsNamesInAnyScript", &ConsoleShowsNamesInAnyScript},
    {"ConsoleExportAndImportARegFile", &ConsoleExportAndImportARegFile},
    {"ConsoleReachesAComputerByItsName", &ConsoleReachesAComputerByItsName},
    {"WindowStartsOnTheViewItsCommandLineNames", &WindowStartsOnTheViewItsCommandLineNames},
    {"WindowStartsOnTheComputerItsCommandLineNames", &WindowStartsOnTheComputerItsCommandLineNames},
    {"RunStartsTheEntryByKeyButtonAndShortcutMenu", &RunStartsTheEntryByKeyButtonAndShortcutMenu},
    {"RunOfAProgramThatIsGoneShowsTheSystemsMessage", &RunOfAProgramThatIsGoneShowsTheSystemsMessage},
    {"RunAndOpenFolderWithoutARowAskForOne", &RunAndOpenFolderWithoutARowAskForOne},
    {"OpenFolderShowsTheExecutablesFolder", &OpenFolderShowsTheExecutablesFolder},
    {"OpenFolderNamesTheMissingFileOrFolder", &OpenFolderNamesTheMissingFileOrFolder},
    {"ShortcutMenuDeletesTheRowUnderThePointer", &ShortcutMenuDeletesTheRowUnderThePointer},
    {"TryButtonsNameTheirKeysInTheirHints", &TryButtonsNameTheirKeysInTheirHints},
    {"SmallestWindowKeepsTheTryButtonsClearOfCreate", &SmallestWindowKeepsTheTryButtonsClearOfCreate},
    {"ExportWritesEveryEntryOrTheSelectedOnes", &ExportWritesEveryEntryOrTheSelectedOnes},
    {"ImportPreviewsEachEntryAndOkWritesThemAsOneUndoStep", &ImportPreviewsEachEntryAndOkWritesThemAsOneUndoStep},
    {"ImportCancelledInThePreviewWritesNothing", &ImportCancelledInThePreviewWritesNothing},
    {"ImportIntoAnotherViewSaysSoAndLeavesTheListShown", &ImportIntoAnotherViewSaysSoAndLeavesTheListShown},
    {"ARefusedFileIsNamedByItsLineAndNothingIsWritten", &ARefusedFileIsNamedByItsLineAndNothingIsWritten},
    {"FindKeepsRowsHoldingTheTextInAnyScriptAndCase", &FindKeepsRowsHoldingTheTextInAnyScriptAndCase},
    {"SecondFilterShowsMissingFilesOrValuesNotText", &SecondFilterShowsMissingFilesOrValuesNotText},
    {"DeleteUndoAndRefreshActOnTheFilteredRows", &DeleteUndoAndRefreshActOnTheFilteredRows},
    {"TypeAheadFindsGreekAndCyrillicInTheOtherCase", &TypeAheadFindsGreekAndCyrillicInTheOtherCase},
    {"RestoreAndMaximiseRedrawEveryPicture", &RestoreAndMaximiseRedrawEveryPicture},
    {"StatusBarCornerResizesNothing", &StatusBarCornerResizesNothing},
    {"SmallestWindowKeepsEveryControlApart", &SmallestWindowKeepsEveryControlApart},
    {"ColumnsFillTheListAfterReMaximising", &ColumnsFillTheListAfterReMaximising},
    {"TitleStripIsCompositedToItsLastRow", &TitleStripIsCompositedToItsLastRow},
    {"BrowseButtonsShowTheirFieldsHints", &BrowseButtonsShowTheirFieldsHints},
    {"LongNameQuestionStaysOnTheScreen", &LongNameQuestionStaysOnTheScreen},
    {"ExitPictureEndsTheProgram", &ExitPictureEndsTheProgram},
    {"EveryDialogIsOwnedByTheWindowActiveWhenItOpened", &EveryDialogIsOwnedByTheWindowActiveWhenItOpened},
    {"ScreenReadersFindEveryCommandWhereItIsDrawn", &ScreenReadersFindEveryCommandWhereItIsDrawn},
    {"ScreenReadersRunEveryCommandByItsDefaultAction", &ScreenReadersRunEveryCommandByItsDefaultAction},
    {"ScreenReadersHearWhichPictureIsUnderThePointer", &ScreenReadersHearWhichPictureIsUnderThePointer},
    {"LongPathsShowOnOneLineInTheBrowseFields", &LongPathsShowOnOneLineInTheBrowseFields},
    {"TheWindowShowsBeforeTheLastRowOfALongList", &TheWindowShowsBeforeTheLastRowOfALongList},
    {"BrowseButtonsKeepTheirGlyphsThroughFocusAndDialogs", &BrowseButtonsKeepTheirGlyphsThroughFocusAndDialogs},
    {"AltEnterListsEveryValueAndSubkeyAsSeeded", &AltEnterListsEveryValueAndSubkeyAsSeeded},
    {"DoubleClickOpensTheDetailsAndEscWritesNothing", &DoubleClickOpensTheDetailsAndEscWritesNothing},
    {"UseUrlAndProtocolsAreWrittenWithTheirTypes", &UseUrlAndProtocolsAreWrittenWithTheirTypes},
    {"ABadDropTargetIsRefusedAndNothingWritten", &ABadDropTargetIsRefusedAndNothingWritten},
    {"CtrlZUndoesTheWholeDetailsEditInOneStep", &CtrlZUndoesTheWholeDetailsEditInOneStep},
    {"TypedAndPastedReferencesAreWrittenExpandable", &TypedAndPastedReferencesAreWrittenExpandable},
    {"NetworkAndQuotedPathsAreWrittenAsTheyName", &NetworkAndQuotedPathsAreWrittenAsTheyName},
    {"AMissingExecutableIsWrittenOnlyWhenConfirmed", &AMissingExecutableIsWrittenOnlyWhenConfirmed},
    {"RelativePathsAreRefusedNamingTheRule", &RelativePathsAreRefusedNamingTheRule},
    {"CommandNamesUpToTheKeyLimitAreTyped", &CommandNamesUpToTheKeyLimitAreTyped},
    {"ClearingTheFolderRemovesPathAndCtrlZBringsItBack", &ClearingTheFolderRemovesPathAndCtrlZBringsItBack},
    {"AnUntouchedExpandableEntryStaysByteForByte", &AnUntouchedExpandableEntryStaysByteForByte},
    {"AnotherComputerByKeysActsThereAndCtrlShiftKComesBack", &AnotherComputerByKeysActsThereAndCtrlShiftKComesBack},
    {"AComputerThatDoesNotExistIsNamedWithTheSystemsReason", &AComputerThatDoesNotExistIsNamedWithTheSystemsReason},
    {"TheWindowDrawsInTheSystemsColours", &TheWindowDrawsInTheSystemsColours},
};

class EndToEnd : public testing::TestWithParam<Scenario> {};

TEST_P(EndToEnd, Scenario) {
  Session session;
  GetParam().run(session);
}

INSTANTIATE_TEST_SUITE_P(Table, EndToEnd, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& scenario) { return std::string(scenario.param.name); });

}  // namespace
}  // namespace vantrell::e2e
