#pragma once
// Setup mode of the launcher: the tiny "-" button and the twelve buttons it shows.

#include <array>
#include <string_view>

#include "driver/wide_text.h"

namespace e2e::setup_mode {

inline constexpr std::string_view kToggle = "-";

// In the order in which the toggle sets their visibility.
inline constexpr std::array<std::string_view, 12> kButtons = {
    "Изменить"_cp, "Добавить"_cp, "Сохр. (стар)"_cp,     "Добав.влож"_cp, "Удалить"_cp,       "<", ">",
    "^",           "_",           "Сохранить иконки"_cp, "Сохранить"_cp,  "Читать (стар)"_cp,
};
// The one of them that the launcher never enables.
inline constexpr std::string_view kDisabledButton = "Сохр. (стар)"_cp;

// Shown in both modes.
inline constexpr std::array<std::string_view, 5> kAlwaysShown = {"Обновить"_cp, "Развернуть"_cp, "Свернуть"_cp,
                                                                 "О программе"_cp, kToggle};

inline constexpr std::string_view kLeftCaption = "КВИЛОН.Выберите программу"_cp;

} // namespace e2e::setup_mode
