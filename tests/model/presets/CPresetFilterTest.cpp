// The presets dock's filter rule headless: the category rule for every kind of button, the search
// over name and shown tag in any letter case, incomplete presets never shown nor counted, the
// captions with and without a count, and the favourites list compared without letter case.
#include <gtest/gtest.h>

#include "CPresetFilter.h"

namespace {

using Item = CPresetFilter::SItem;
using Buttons = QVector<CPresetFilter::SButton>;

constexpr int kFavourites = 10;

// The eleven buttons of the dock, with `checked` checked alone.
Buttons buttons(int checked)
{
    Buttons b = {{"", false},        {"user", false},      {"natural", false},      {"surreal", false},
                 {"landscape", false}, {"architecture", false}, {"monochrome", false}, {"artistic", false},
                 {"retinex", false},   {"glow", false},      {"favourites", false}};
    b[checked].checked = true;
    return b;
}

// 0 landscape favourite, 1 user, 2 incomplete landscape favourite, 3 "Landscape" (another key), 4 glow.
QVector<Item> items()
{
    return {{"landscape", "Landschaft Morgenrot", "Sky, Sunset-Red", true, false},
            {"user", "Benutzer Mein SKYLINE", "", false, false},
            {"landscape", "Landschaft Kaputt", "sky", true, true},
            {"Landscape", "Landschaft Gross", "", false, false},
            {"glow", "Leuchten Nacht", "Skyline", false, false}};
}

}  // namespace

TEST(PresetFilter, CategoryAndSearchDecideTogether)
{
    struct Case {
        const char* name;
        int checked;
        const char* text;
        QVector<bool> visible;
    };
    const Case cases[] = {
        {"Alle shows every complete preset", 0, "", {true, true, false, true, true}},
        {"favourites by the list", kFavourites, "", {true, false, false, false, false}},
        {"key compared exactly", 4, "", {true, false, false, false, false}},
        {"user key", 1, "", {false, true, false, false, false}},
        {"a key without presets", 6, "", {false, false, false, false, false}},
        {"search in name or tag, any case", 0, "sky", {true, true, false, false, true}},
        {"search within the category", 4, "SUNSET", {true, false, false, false, false}},
        {"search matches the category word", 0, "landschaft", {true, false, false, true, false}},
        {"nothing matches", 0, "xyz", {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPresetFilter::Visible(items(), buttons(c.checked), kFavourites, c.text), c.visible);
    }
    // No button checked shows nothing; several keys checked show each of them.
    Buttons none = buttons(0);
    none[0].checked = false;
    EXPECT_EQ(CPresetFilter::Visible(items(), none, kFavourites, ""), QVector<bool>(5, false));
    Buttons two = buttons(4);
    two[9].checked = true;
    EXPECT_EQ(CPresetFilter::Visible(items(), two, kFavourites, ""), QVector<bool>({true, false, false, false, true}));
}

TEST(PresetFilter, CountsLeaveOutIncompletePresetsAndCaptionsShowThem)
{
    const QVector<int> counts = CPresetFilter::Counts(items(), buttons(0), kFavourites);
    EXPECT_EQ(counts, QVector<int>({4, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(CPresetFilter::Caption("Favouriten", 0), "Favouriten");
    EXPECT_EQ(CPresetFilter::Caption("Favouriten", 3), "Favouriten: 3");
    EXPECT_EQ(CPresetFilter::Caption("Alle", 312), "Alle: 312");
}

TEST(PresetFilter, FavouriteSetIgnoresLetterCase)
{
    const CPresetFilter::CFavouriteSet set({"/home/u/Brelvio 5/pp_vu_000001.ini", "/data/settings/pp_v2_Nacht.ini"});
    EXPECT_TRUE(set.Contains("/home/u/brelvio 5/PP_VU_000001.ini"));
    EXPECT_TRUE(set.Contains("/data/settings/pp_v2_nacht.ini"));
    EXPECT_FALSE(set.Contains("/data/settings/pp_v2_nacht2.ini"));
    EXPECT_FALSE(CPresetFilter::CFavouriteSet({}).Contains(""));
}
