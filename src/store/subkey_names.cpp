#include "store/subkey_names.h"

namespace vantrell {

RegStatus SubKeyNameAt(RegistryApi& api, RegKey key, std::uint32_t index, std::u16string& name) {
  name.assign(reg::kMaxKeyNameLength + 1, u'\0');
  std::uint32_t length = static_cast<std::uint32_t>(name.size());
  const RegStatus status = api.EnumKeyExW(key, index, name.data(), &length);
  name.resize(status == reg::kSuccess ? length : 0);
  return status;
}

}  // namespace vantrell
