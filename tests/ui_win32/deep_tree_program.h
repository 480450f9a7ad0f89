#pragma once
// What the deep tree program, which lies beside the tests, tells them by its exit code. None is
// 0: a program that Wine ends for a stack overflow exits with 0.

namespace kv::test {

inline constexpr const wchar_t* kDeepTreeProgram = L"ui_win32_deep_tree_program.exe";

inline constexpr int kDeepTreeShown = 10;
inline constexpr int kDeepTreeDiffers = 11;
inline constexpr int kDeepTreeUsage = 12;

} // namespace kv::test
