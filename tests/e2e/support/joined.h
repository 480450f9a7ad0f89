#pragma once
// Texts put together from pieces of any kind of string, the way the programs compose their
// messages ("Файл:" + path + " Не доступен").

#include <initializer_list>
#include <string>
#include <string_view>

namespace e2e {

inline std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace e2e
