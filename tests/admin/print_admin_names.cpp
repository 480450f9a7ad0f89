// Prints what the programs read of the registry and write to the event log, a line for each, for
// the check of the administrative templates and the message table:
//     key Software\Policies\Kvilon
//     policy MenuPath text
//     event 100 1

#include "core/menu_file_events.h"
#include "core/policy.h"

#include <cstdio>
#include <string>

int main() {
    std::printf("key %s\n", std::string(kv::kPolicyKey).c_str());
    for (const kv::PolicyName& policy : kv::kPolicies)
        std::printf("policy %s %s\n", std::string(policy.name).c_str(), policy.isNumber ? "number" : "text");
    for (const kv::LogEventKind& event : kv::kLogEventKinds)
        std::printf("event %u %d\n", static_cast<unsigned>(event.id), event.strings);
    return 0;
}
