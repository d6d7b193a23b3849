#pragma once
// A registry that costs a set time per call, as a distant one does (each call a round trip
// over the network): for tests and benchmarks of what the window does while calls are slow.
// Calls on several threads wait at the same time; the registry behind must take calls from
// several threads if they are made (the real one does).
#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/forwarding_registry_api.h"

namespace vantrell {

class DelayedRegistryApi : public ForwardingRegistryApi {
 public:
  DelayedRegistryApi(RegistryApi& inner, std::chrono::microseconds perCall)
      : ForwardingRegistryApi(inner), perCall_(perCall) {}

  std::uint64_t Calls() const { return calls_.load(); }

 protected:
  void BeforeCall() override;

 private:
  const std::chrono::microseconds perCall_;
  std::atomic<std::uint64_t> calls_{0};
};

}  // namespace vantrell
