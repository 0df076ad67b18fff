// The presets dock's tag list headless: whole tags and their words in tile order, each text once and
// compared exactly, words split at any run of non-word characters (letters beyond ASCII kept), and
// the entry shown for a typed search text.
#include <gtest/gtest.h>

#include "CPresetTagList.h"

TEST(PresetTagList, WholeTagsThenTheirWordsEachOnce)
{
    const CPresetTagList list({"Sky, Sunset-Red", "", "sky", "Sunset", "Häuser am_See", "Sky, Sunset-Red"});
    EXPECT_EQ(list.Texts(), QStringList({"", "", "Sky, Sunset-Red", "Sky", "Sunset", "Red", "sky", "Häuser am_See",
                                         "Häuser", "am_See"}));
    QVector<bool> whole;
    for (int i = 0; i < list.Texts().size(); ++i) whole.append(list.IsWholeTag(i));
    EXPECT_EQ(whole, QVector<bool>({false, false, true, false, false, false, true, true, false, false}))
        << "\"Sunset\" stays a word although a preset has it as its whole tag";
    EXPECT_FALSE(list.IsWholeTag(99));
}

TEST(PresetTagList, EntryForATypedText)
{
    const CPresetTagList list({"Sky, Sunset-Red", "sky"});
    struct Case {
        const char* text;
        int entry;
    };
    for (const Case c : {Case{"", CPresetTagList::kEmpty}, Case{"Sunset", 4}, Case{"sky", 6}, Case{"Sky", 3},
                         Case{"SKY", CPresetTagList::kOwnText}, Case{"Sun", CPresetTagList::kOwnText}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(list.EntryFor(c.text), c.entry);
    }
    EXPECT_EQ(CPresetTagList().Texts(), QStringList({"", ""}));
}
