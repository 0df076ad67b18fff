// The catalogue lists of the post-processing dock: order, the filter of the post-processing list with the
// built-in definitions, headers and list heights.
#include "COperatorListFilter.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include "COperatorCatalogue.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "SOperator.h"

namespace {

// The static is filled once, on the first call, and then handed out by const reference, so the
// tests share one catalogue and none can alter it for the next. Resources are initialised before
// the definitions are fetched.
const COperatorCatalogue& builtIn()
{
    static COperatorCatalogue catalogue = [] {
        BrelvioInitResources();
        COperatorCatalogue c;
        c.AddDocument(ModelTest::BuiltInOperatorDefinitions(), "PPOperators.xml");
        return c;
    }();
    return catalogue;
}

// Rows are indices into Entries(). Only post-processing rows are walked, so a match among the
// tone-mapping entries adds nothing to the count.
int shownCount(const COperatorListFilter::SState& state)
{
    int shown = 0;
    for (int i : COperatorListFilter::PostProcessingRows(builtIn()))
        shown += COperatorListFilter::IsShown(builtIn().Entries()[i].op, state) ? 1 : 0;
    return shown;
}

}  // namespace

TEST(COperatorListFilterTest, BuiltInOperatorsFilterByCategoryPanoramaImportanceAndSearch)
{
    ASSERT_EQ(COperatorListFilter::ToneMappingRows(builtIn()).size(), 9);
    ASSERT_EQ(COperatorListFilter::PostProcessingRows(builtIn()).size(), 79);
    using S = COperatorListFilter::SState;
    struct Case {
        const char* name;
        S state;
        int shown;
    };
    S none;
    none.categories.fill(false);
    S colourOnly = none;
    // Index 3 is the colour flag, the same zero-based place that "color" takes in the block order
    // of the sorted list.
    colourOnly.categories[3] = true;
    S pano;
    pano.panoramaOnly = true;
    S searchUpper;
    searchUpper.search = "ENTRAUSCHEN";  // six denoisers, one of them "Himmel entrauschen"
    S searchNowhere;
    // "Iter Tonemapping Brillanz" contains this text, but it is a tone-mapping row, so the
    // expected count stays 0.
    searchNowhere.search = "tone";
    // The three importance cases split the list without overlap: 31 + 29 + 19 = 79. They spell out
    // all six category flags because positional initialisation has to pass them to reach the
    // importance.
    const Case cases[] = {
        {"everything", S{}, 79},
        {"no category", none, 0},
        {"colour only", colourOnly, 21},
        {"panorama", pano, 59},
        {"importance 1", S{{true, true, true, true, true, true}, false, 1, {}}, 31},
        {"importance 2", S{{true, true, true, true, true, true}, false, 2, {}}, 29},
        {"importance 3", S{{true, true, true, true, true, true}, false, 3, {}}, 19},
        {"search ignores case", searchUpper, 7},
        {"search in no post-processing name", searchNowhere, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownCount(c.state), c.shown);
    }
}

TEST(COperatorListFilterTest, ListsSortByLowerCaseCodeUnitsInTypeBlocks)
{
    EXPECT_TRUE(COperatorListFilter::CaseInsensitiveLessThan("abc", "ABD"));
    // Names that differ only in case are equal, so neither sorts before the other, as a strict
    // ordering for sorting requires.
    EXPECT_FALSE(COperatorListFilter::CaseInsensitiveLessThan("ABC", "abc"));
    // Lower-cased, the first letters compare as code units: z is 122 and ä is 228. A locale-aware
    // comparison could put ä next to a.
    EXPECT_TRUE(COperatorListFilter::CaseInsensitiveLessThan("zebra", QString::fromUtf8("Ärger")));  // after z
    const QList<int> rows = COperatorListFilter::PostProcessingRows(builtIn());
    QString lastType;
    QStringList blocks;
    // A type that came back later in the list would be added to blocks a second time, so the
    // comparison after the loop also proves that each type forms one unbroken run.
    for (int i = 0; i < rows.size(); ++i) {
        const auto& e = builtIn().Entries()[rows[i]];
        if (e.typeWord != lastType) blocks << e.typeWord;
        else EXPECT_FALSE(COperatorListFilter::CaseInsensitiveLessThan(e.op.m_sName,
                                                                       builtIn().Entries()[rows[i - 1]].op.m_sName));
        lastType = e.typeWord;
    }
    EXPECT_EQ(blocks, QStringList({"enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
    const QList<int> tm = COperatorListFilter::ToneMappingRows(builtIn());
    EXPECT_EQ(builtIn().Entries()[tm.front()].op.m_sName, "Iter Tonemapping Brillanz");
}

TEST(COperatorListFilterTest, HeadersAndHeightsFollowTheRowCounts)
{
    EXPECT_EQ(COperatorListFilter::CountHeader("Tonemapping", 9), "Tonemapping (9)");
    EXPECT_EQ(COperatorListFilter::CountHeader("Post-Processing Filter", 79, 79), "Post-Processing Filter (79/79)");
    // The heights fit 22 plus 21 per row: 5 rows give 127. 199 rows would give 4201 but stop at
    // the cap of 4182, as do 500.
    const int stack[][2] = {{0, 22}, {5, 127}, {199, 4182}, {500, 4182}};
    for (const auto& s : stack) EXPECT_EQ(COperatorListFilter::StackListHeight(s[0]), s[1]) << s[0];
    // These fit 18 per row minus 3, so 9 rows give 159, with a floor of four rows: an empty list
    // still gets 69. 20 rows are not capped.
    const int tm[][2] = {{9, 159}, {4, 69}, {0, 69}, {20, 357}};
    for (const auto& t : tm) EXPECT_EQ(COperatorListFilter::ToneMappingListHeight(t[0]), t[1]) << t[0];
}
