#pragma once
// The registry read with the calls that every Windows since 7 has (RegGetValueW is not among
// them everywhere), never written.

#include "sys/registry.h"

namespace kv::sys::win32 {

class Win32Registry : public sys::Registry {
public:
    std::optional<PolicyValue> value(sys::RegistryRoot root, const std::string& key, const std::string& name) override;
};

} // namespace kv::sys::win32
