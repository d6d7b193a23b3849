#include "platform/computer_registry.h"

#include <utility>

#include "platform/computer_name.h"
#include "platform/utf16_text.h"

namespace vantrell {

ComputerRegistry::ComputerRegistry(RegistryApi& local, RootConnector connect)
    : ForwardingRegistryApi(local), connect_(std::move(connect)) {}

ComputerRegistry::~ComputerRegistry() { ConnectThisComputer(); }

RegStatus ComputerRegistry::Connect(std::string_view computer) {
  if (!ComputerNameProblem(computer).empty()) return kInvalidComputerName;
  const std::string_view bare = BareComputerName(computer);
  RegKey root = 0;
  const RegStatus status = connect_(u"\\\\" + Utf16FromUtf8(bare), kHKeyLocalMachine, &root);
  if (status != reg::kSuccess) return status;
  ConnectThisComputer();
  remoteRoot_ = root;
  computer_ = std::string(bare);
  return reg::kSuccess;
}

void ComputerRegistry::ConnectThisComputer() {
  if (remoteRoot_ == 0) return;
  Inner().CloseKey(std::exchange(remoteRoot_, 0));
  computer_.clear();
}

RegKey ComputerRegistry::MapKey(RegKey key) {
  if (remoteRoot_ == 0) return key;
  if (key == kHKeyLocalMachine) return remoteRoot_;
  // 0 is no key: the call fails with ERROR_INVALID_HANDLE.
  if (key == kHKeyCurrentUser) return 0;
  return key;
}

}  // namespace vantrell
