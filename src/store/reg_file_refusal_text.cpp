#include "platform/utf16_text.h"
#include "store/reg_file.h"

namespace vantrell {

namespace {

const char* ProblemText(RegFileProblem problem) {
  switch (problem) {
    case RegFileProblem::TooLarge:
      return "the file is larger than 64 MB";
    case RegFileProblem::LineTooLong:
      return "the line is longer than 1 MB";
    case RegFileProblem::TooManyKeys:
      return "the file has more than 100,000 keys";
    case RegFileProblem::NotText:
      return "the line is not UTF-8 or UTF-16 text";
    case RegFileProblem::NoHeader:
      return "the file does not start as a registry file does (\"Windows Registry Editor Version 5.00\")";
    case RegFileProblem::Unreadable:
      return "the line is no key, value or comment";
    case RegFileProblem::ValueOutsideKey:
      return "the value comes before any key";
    case RegFileProblem::ValueOfDeletedKey:
      return "the value belongs to a key the file deletes";
    case RegFileProblem::BadString:
      return "the quoted text does not end, or holds an escape other than \\\\, \\\", \\n and \\r";
    case RegFileProblem::BadNumber:
      return "the dword is not one to eight hex digits";
    case RegFileProblem::BadBytes:
      return "the hex data is not bytes separated by commas";
    case RegFileProblem::ContinuationAtEnd:
      return "the line continues past the end of the file";
    case RegFileProblem::ValueNameTooLong:
      return "the value name is longer than the registry allows";
    case RegFileProblem::OutsideAppPaths:
      return "the key is not an App Paths entry";
    case RegFileProblem::EmptyKeyName:
      return "the key path has an empty name in it";
    case RegFileProblem::KeyNameTooLong:
      return "a key name is longer than 255 characters";
    case RegFileProblem::AppPathsDeleted:
      return "the file deletes App Paths itself";
    case RegFileProblem::ValueOfAppPaths:
      return "the value is on App Paths itself, not on an entry";
    case RegFileProblem::CannotHoldEntry:
      return "the entry cannot be read whole";
    case RegFileProblem::AppPathsUnavailable:
      return "the App Paths key of the file's view cannot be opened";
  }
  return "the file cannot be read";
}

}  // namespace

std::string RegFileRefusalText(const RegFileRefusal& refusal) {
  std::string text = "The file was not imported: ";
  text += ProblemText(refusal.problem);
  if (!refusal.entry.empty()) text += " (" + Utf8FromUtf16(refusal.entry) + ")";
  if (refusal.line != 0) text += " (line " + std::to_string(refusal.line) + ")";
  text += ". Nothing was changed.";
  return text;
}

}  // namespace vantrell
