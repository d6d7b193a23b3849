#include "app/win32/computer_as_asked.h"

#include "app/win32/connect_failure_text.h"
#include "app/win32/system_file_lookup.h"

namespace vantrell {

std::optional<std::string> ConnectAsAsked(ComputerRegistry& registry, const std::optional<std::string>& computer,
                                          AppPathsView view) {
  if (!computer) return std::nullopt;
  if (view == AppPathsView::CurrentUser) {
    return "--view user cannot be used with --computer: another computer's registry offers no current user";
  }
  if (const RegStatus status = registry.Connect(*computer); status != reg::kSuccess) {
    return ConnectFailureText(*computer, status);
  }
  return std::nullopt;
}

FileLookup FileLookupFor(const std::optional<std::string>& computer) {
  if (!computer) return SystemFileLookup();
  return {[](const std::string& text) { return text; }, [](const std::string&) { return FileState::Unknown; }};
}

}  // namespace vantrell
