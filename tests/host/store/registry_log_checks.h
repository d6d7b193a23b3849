#pragma once
// Checks on the in-memory registry's call log after a run: where the calls reached, where
// the writes landed, how many writes there were, and that no key handle stayed open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "support/memory_registry/key_names.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell::test {

// Calls that changed the registry (a create, set or delete), from the `from`th call on.
inline std::size_t WriteCount(const MemoryRegistryApi& api, std::size_t from = 0) {
  const auto& calls = api.Calls();
  return static_cast<std::size_t>(
      std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())), calls.end(),
                    [](const MemoryRegistryApi::Call& call) { return MemoryRegistryApi::IsWrite(call.kind); }));
}

// Every call from the `from`th on reached `reachable` or a key below it, as the log spells
// paths; a call on no key at all (nothing open) reaches nothing.
inline void ExpectCallsWithin(const MemoryRegistryApi& api, const std::string& reachable,
                              const std::string& context = "", std::size_t from = 0) {
  for (std::size_t i = from; i < api.Calls().size(); ++i) {
    const std::string& path = api.Calls()[i].keyPath;
    EXPECT_TRUE(path.empty() || KeyPathIsWithin(path, reachable)) << context << ": reached " << path;
  }
}

// Every write from the `from`th call on landed in `writable` or below it; with `writable`
// empty, nothing may be written at all.
inline void ExpectWritesWithin(const MemoryRegistryApi& api, const std::string& writable,
                               const std::string& context = "", std::size_t from = 0) {
  for (std::size_t i = from; i < api.Calls().size(); ++i) {
    const MemoryRegistryApi::Call& call = api.Calls()[i];
    if (MemoryRegistryApi::IsWrite(call.kind)) {
      EXPECT_TRUE(!writable.empty() && KeyPathIsWithin(call.keyPath, writable)) << context << ": wrote " << call.keyPath;
    }
  }
}

inline void ExpectNoOpenHandle(const MemoryRegistryApi& api, const std::string& context = "") {
  EXPECT_EQ(api.OpenHandleCount(), 0u) << context << ": open " << ::testing::PrintToString(api.OpenHandlePaths());
}

// What a failure may leave: no open handle, no call outside `reachable`, no write outside
// `writable` (none at all with `writable` empty).
inline void ExpectContained(const MemoryRegistryApi& api, const std::string& reachable, const std::string& writable,
                            const std::string& context) {
  ExpectNoOpenHandle(api, context);
  ExpectCallsWithin(api, reachable, context);
  ExpectWritesWithin(api, writable, context);
}

}  // namespace vantrell::test
