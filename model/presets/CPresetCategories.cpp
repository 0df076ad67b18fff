/*
 * Holds the fixed table of category buttons and tests preset categories against its keys.
 * Positions matter: kAll, kUser and kFavourites are indexes into the table, so reordering the
 * entries means changing these constants too.
 */
#include "CPresetCategories.h"

#include <QCoreApplication>

// The captions are only marked for translation here; whoever reads the table has to translate
// them. An entry left out would still compile and leave null pointers at the end.
const std::array<CPresetCategories::SCategory, CPresetCategories::kCount>& CPresetCategories::Table()
{
    // clang-format off
    static const std::array<SCategory, kCount> kTable = {{
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"),         "",             1, 20},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"),     "user",         1, 20},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Natürlich"),    "natural",      2, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Surreal"),      "surreal",      2, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Landschaft"),   "landscape",    3, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Architektur"),  "architecture", 3, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Monochrom"),    "monochrome",   4, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Künstlerisch"), "artistic",     4, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Farbtreue"),    "retinex",      5, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Leuchten"),     "glow",         5, -1},
        {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten"),   "favourites",   6, 18},
    }};
    // clang-format on
    return kTable;
}

bool CPresetCategories::IsKey(const QString& category)
{
    // Covers indexes 1 to 9, so "user" and "glow" are keys while "favourites" is not.
    for (int i = kAll + 1; i < kFavourites; ++i)
        if (category == QLatin1String(Table()[std::size_t(i)].key)) return true;
    return false;
}
