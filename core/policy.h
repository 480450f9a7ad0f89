#pragma once
// The administrator's policies over "start.ini": the registry key that group policy writes for the
// computer and for the user, and the values of it that the programs read. The administrative
// templates name exactly these; a test holds the two together.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kv {

// Under HKEY_LOCAL_MACHINE for the computer, under HKEY_CURRENT_USER for the user.
inline constexpr std::string_view kPolicyKey = "Software\\Policies\\Kvilon";

enum class PolicyScope { Machine, User };

// What a value of the key holds: a text (REG_SZ) or a number (REG_DWORD). Other types count as no
// value.
using PolicyValue = std::variant<std::string, std::uint32_t>;

struct PolicyName {
    std::string_view name;
    bool isNumber; // REG_DWORD; a text otherwise
};

// The menu folder and the launcher's key as texts, the last good copy as 0 (off) or 1 (on). Each
// bears the name of the key of "start.ini" whose place it takes.
inline constexpr PolicyName kMenuPathPolicy{"MenuPath", false};
inline constexpr PolicyName kHotkeyPolicy{"Hotkey", false};
inline constexpr PolicyName kLocalCopyPolicy{"LocalCopy", true};
inline constexpr PolicyName kPolicies[] = {kMenuPathPolicy, kHotkeyPolicy, kLocalCopyPolicy};

// The value of that name in the policy key of that scope, or none. Texts are Windows-1251.
using PolicyLookup = std::function<std::optional<PolicyValue>(PolicyScope scope, std::string_view name)>;

} // namespace kv
