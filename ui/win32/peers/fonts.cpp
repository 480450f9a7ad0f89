#include "fonts.h"

#include "ui/dpi_scale.h"

#include <cwchar>
#include <new>

namespace kv::ui::win32 {

HFONT FontCache::font(const ui::Font& font, int dpi) {
    const auto key = std::make_pair(ui::ScalePixels(font.height, dpi), font.bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second.get();

    LOGFONTW spec{};
    // A negative height asks for the character height rather than the cell height, which is how
    // the designed heights are meant.
    spec.lfHeight = -key.first;
    spec.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    spec.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(spec.lfFaceName, L"MS Sans Serif", LF_FACESIZE - 1);
    UniqueFont made(CreateFontIndirectW(&spec));
    if (!made)
        throw std::bad_alloc();
    return fonts_.emplace(key, std::move(made)).first->second.get();
}

} // namespace kv::ui::win32
