#include "support/delayed_registry/delayed_registry.h"

#include <thread>

namespace vantrell {

void DelayedRegistryApi::BeforeCall() {
  ++calls_;
  std::this_thread::sleep_for(perCall_);
}

}  // namespace vantrell
