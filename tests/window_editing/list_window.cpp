#include "list_window.h"

#include <random>
#include <string>

namespace kv::test {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // Tests of several runs may share the temporary folder: each takes a name of its own.
    do {
        path_ = std::filesystem::temp_directory_path() / ("kv_window_editing_" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace kv::test
