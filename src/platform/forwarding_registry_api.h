#pragma once
// A registry that hands every call on to another one: the base of the registries that change
// where a call goes (another computer's keys) or what it costs (a distant registry in tests and
// benchmarks) without repeating the list of calls. BeforeCall runs first in every call; every
// key handle passed in goes through MapKey, so a predefined root can stand for another key.
#include "platform/registry_api.h"

namespace vantrell {

class ForwardingRegistryApi : public RegistryApi {
 public:
  explicit ForwardingRegistryApi(RegistryApi& inner) : inner_(inner) {}

#define VANTRELL_REGISTRY_CALL(name, parameters) RegStatus name parameters override;
#include "platform/registry_api_calls.inc"

 protected:
  RegistryApi& Inner() { return inner_; }
  virtual void BeforeCall() {}
  virtual RegKey MapKey(RegKey key) { return key; }

 private:
  RegistryApi& inner_;
};

}  // namespace vantrell
