#pragma once
// CPresetCategories: the category buttons of the presets dock in their fixed order, with the
// category key a preset's "Category" is compared with (exactly), the row of the dock's title area
// and the fixed height (-1: none). Captions are translation keys of the context
// "HDRPresetsDockWidget". Index 0 "Alle" has no key; the last, "Favouriten", filters by the
// favourites list, not by a key.
#include <QString>
#include <array>

class CPresetCategories {
public:
    struct SCategory {
        const char* caption;
        const char* key;
        int row;
        int height;
    };
    static constexpr int kCount = 11;
    static constexpr int kAll = 0;
    static constexpr int kUser = 1;
    static constexpr int kFavourites = 10;

    static const std::array<SCategory, kCount>& Table();
    // Whether a preset category is one of the keys a category button filters by ("user" included).
    static bool IsKey(const QString& category);
};
