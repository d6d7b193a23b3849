#pragma once
// The registry of this computer or of another one, behind one RegistryApi: every call goes to
// the registry of this computer until Connect, and from then the machine's root stands for the
// other computer's, opened through the Remote Registry service. Handles opened below it are
// that computer's, handed on unchanged. The other computer's current user is not reachable:
// the service offers the machine's root and the users' hives only, and this user's hive is
// there only while this user is logged on to it; so while connected, every call on the current
// user's root fails with ERROR_INVALID_HANDLE rather than reaching this computer's.
//
// The command line and the window use it alike:
//   Win32RegistryApi local;
//   ComputerRegistry registry(local, &ConnectRemoteRoot);   // platform/win32/remote_registry_root.h
//   if (RegStatus status = registry.Connect(name); status != reg::kSuccess) { ConnectFailureText(name, status) }
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forwarding_registry_api.h"

namespace vantrell {

// ERROR_INVALID_COMPUTERNAME: what Connect returns for a name ComputerNameProblem refuses.
inline constexpr RegStatus kInvalidComputerName = 1210;

// Opens the predefined `root` of `computer` ("\\name"), as RegConnectRegistryW does.
using RootConnector = std::function<RegStatus(const std::u16string& computer, RegKey root, RegKey* result)>;

class ComputerRegistry : public ForwardingRegistryApi {
 public:
  // `local` is this computer's registry; the other computer's root comes from `connect`, and
  // its handles are closed through `local`.
  ComputerRegistry(RegistryApi& local, RootConnector connect);
  ~ComputerRegistry() override;
  ComputerRegistry(const ComputerRegistry&) = delete;
  ComputerRegistry& operator=(const ComputerRegistry&) = delete;

  // Makes `computer` (as ComputerNameProblem takes it, "\\" or not) the one every later call
  // reaches. On a failure nothing changes: the computer connected before stays, and the
  // system's status comes back.
  RegStatus Connect(std::string_view computer);
  // Back to this computer's registry; the other computer's root is closed.
  void ConnectThisComputer();

  // Connect in two steps, for a caller that waits for the other computer off the thread that
  // makes the calls: OpenRoot uses nothing of this object, so it runs on any thread; then, on
  // the calls' thread between two calls, UseRoot makes the root it opened the one every later
  // call reaches, or the root is closed through Local().
  struct OpenedRoot {
    RegStatus status = reg::kSuccess;
    RegKey root = 0;  // open only on success
  };
  static OpenedRoot OpenRoot(const RootConnector& connect, std::string_view computer);
  const RootConnector& Connector() const { return connect_; }
  void UseRoot(std::string_view computer, RegKey root);
  RegistryApi& Local() { return Inner(); }

  bool Connected() const { return remoteRoot_ != 0; }
  // The name connected, without "\\"; empty for this computer.
  const std::string& Computer() const { return computer_; }

 protected:
  RegKey MapKey(RegKey key) override;

 private:
  RootConnector connect_;
  // Read by the list's readers off the window's thread while the window may switch computers.
  std::atomic<RegKey> remoteRoot_{0};
  std::string computer_;
};

}  // namespace vantrell
