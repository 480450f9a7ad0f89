// check_imports FILE...: fails (exit status 1) when an executable imports a DLL outside the
// allowed list, or when its import tables cannot be read; names each offence.
#include "allowed_dlls.h"
#include "pe_imports.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

bool ImportsOnlyAllowedDlls(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path << ": cannot be opened\n";
        return false;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        const std::vector<std::string> dlls = kv::pe::ImportedDlls(bytes);
        // Every program of ours imports KERNEL32 at least: an empty list means a misread file.
        if (dlls.empty()) {
            std::cerr << path << ": has no imports\n";
            return false;
        }
        bool allowed = true;
        for (const std::string& dll : dlls) {
            if (!kv::pe::IsAllowedImport(dll)) {
                std::cerr << path << ": imports " << dll
                          << ", which the loader may take from the program's folder: load it at run time\n";
                allowed = false;
            }
        }
        return allowed;
    } catch (const kv::pe::FormatError& error) {
        std::cerr << path << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: check_imports FILE...\n";
        return 2;
    }
    bool passed = true;
    for (int i = 1; i < argc; ++i)
        passed = ImportsOnlyAllowedDlls(argv[i]) && passed;
    return passed ? 0 : 1;
}
