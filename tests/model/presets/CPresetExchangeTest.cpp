// The start folder of the preset import and export dialogs and the name and path an export proposes.
#include <gtest/gtest.h>

#include "CPostProcessing.h"
#include "CPresetExchange.h"

// Checks with fixed strings which folder a preset dialog starts in and how an export's file name
// and path are built. The path is the start folder joined with the proposed name.
TEST(PresetExchange, StartFolderPrefersTheOptionsPresetsFolder)
{
    struct Case {
        const char* remembered;
        const char* presets;
        const char* start;
    };
    const Case cases[] = {
        {"/bilder", "/presets", "/presets"}, {"/bilder", "", "/bilder"}, {"", "/presets", "/presets"}, {"", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(CPresetExchange::StartFolder(c.remembered, c.presets), c.start);
    }
}

TEST(PresetExchange, ProposedNameIsTheNameWithCategoryAndNeverAPath)
{
    struct Case {
        const char* category;
        const char* name;
        const char* proposed;
    };
    // An empty category adds no leading space, and an empty name gives "MyPreset". Slashes become
    // underscores while dots stay, so "../../etc/Abend" turns into the single file name
    // ".._.._etc_Abend".
    const Case cases[] = {{"user", "Abend", "user Abend"},
                          {"", "Abend", "Abend"},
                          {"", "", "MyPreset"},
                          {"", "../../etc/Abend", ".._.._etc_Abend"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        CPostProcessing preset;
        preset.m_sCategory = c.category;
        preset.m_sDisplayName = c.name;
        EXPECT_EQ(CPresetExchange::ProposedName(preset), c.proposed);
    }
}

TEST(PresetExchange, ProposedPathStaysOutOfTheRootWithoutAStartFolder)
{
    CPostProcessing preset;
    preset.m_sDisplayName = "Abend";
    EXPECT_EQ(CPresetExchange::ProposedPath("/presets", preset), "/presets/Abend");
    // Joining an empty folder with a slash would give "/Abend", a file in the root, so the bare
    // name is expected.
    EXPECT_EQ(CPresetExchange::ProposedPath("", preset), "Abend");
}
