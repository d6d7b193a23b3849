#include "platform/computer_registry.h"

#include <utility>

#include "platform/computer_name.h"
#include "platform/utf16_text.h"

namespace vantrell {

ComputerRegistry::ComputerRegistry(RegistryApi& local, RootConnector connect)
    : ForwardingRegistryApi(local), connect_(std::move(connect)) {}

ComputerRegistry::~ComputerRegistry() { ConnectThisComputer(); }

RegStatus ComputerRegistry::Connect(std::string_view computer) {
  const OpenedRoot opened = OpenRoot(connect_, computer);
  if (opened.status == reg::kSuccess) UseRoot(computer, opened.root);
  return opened.status;
}

ComputerRegistry::OpenedRoot ComputerRegistry::OpenRoot(const RootConnector& connect, std::string_view computer) {
  if (!ComputerNameProblem(computer).empty()) return {kInvalidComputerName, 0};
  OpenedRoot opened;
  opened.status = connect(u"\\\\" + Utf16FromUtf8(BareComputerName(computer)), kHKeyLocalMachine, &opened.root);
  if (opened.status != reg::kSuccess) opened.root = 0;
  return opened;
}

void ComputerRegistry::UseRoot(std::string_view computer, RegKey root) {
  ConnectThisComputer();
  remoteRoot_ = root;
  computer_ = std::string(BareComputerName(computer));
}

void ComputerRegistry::ConnectThisComputer() {
  if (remoteRoot_ == 0) return;
  Inner().CloseKey(remoteRoot_.exchange(0));
  computer_.clear();
}

RegKey ComputerRegistry::MapKey(RegKey key) {
  const RegKey remoteRoot = remoteRoot_.load();
  if (remoteRoot == 0) return key;
  if (key == kHKeyLocalMachine) return remoteRoot;
  // 0 is no key: the call fails with ERROR_INVALID_HANDLE.
  if (key == kHKeyCurrentUser) return 0;
  return key;
}

}  // namespace vantrell
