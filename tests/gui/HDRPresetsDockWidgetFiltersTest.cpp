// The presets dock's filters offscreen, on a catalogue of twelve presets: category buttons with their
// captions and enabled states, typing in the search field (which always searches all presets and
// keeps the selected tile), the tag list filling the search field, and the first filtering that lays
// nothing out.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QScrollArea>
#include <QTest>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "CPostProcessing.h"
#include "CPresetFavourites.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "PresetCatalogueDock.h"
#include "QLineEditExt.h"
#include "ScriptedPrompt.h"
#include "_QPushButton.h"

namespace {

// These are positions among the dock's eleven category buttons, 0 to 10; 0 is "Alle" and 1 is
// "Benutzer".
constexpr int kLandscape = 4;
constexpr int kGlow = 9;
constexpr int kFavourites = 10;

struct Catalogue : PresetTest::CatalogueDock {
    // The tiles the main window was asked to make current.
    std::vector<int> madeCurrent;

    // Recording starts only when a test asks for it, so anything the dock emits while it is being
    // built is left out. The connection keeps a pointer to this object, which therefore has to
    // stay in place as long as the dock lives.
    void record()
    {
        QObject::connect(&dock,
                         qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* t) {
                             madeCurrent.push_back(int(dock.Tiles().indexOf(t)));
                         });
    }
    // The filter's own flag is read instead of the widget's visibility, so the answer does not
    // depend on whether the dock is on screen or laid out.
    std::vector<int> shown() const
    {
        std::vector<int> v;
        for (int i = 0; i < dock.Tiles().size(); ++i)
            if (dock.Tiles()[i]->m_bFilterVisible) v.push_back(i);
        return v;
    }
    // Gives -1 when no tile is selected.
    int highlighted() const { return int(dock.Tiles().indexOf(dock.GetSelectedPresetGroupBox())); }
    // A real mouse click is sent, which a disabled button ignores.
    void click(int button) { QTest::mouseClick(dock.CategoryButton(button), Qt::LeftButton); }
    // The keys arrive one by one, so the dock also sees each unfinished text on the way. An empty
    // text only clears the field.
    void type(const QString& text)
    {
        dock.SearchLineEdit()->clear();
        QTest::keyClicks(dock.SearchLineEdit(), text);
    }
    QStringList checked() const
    {
        QStringList names;
        for (int i = 0; i < 11; ++i)
            if (dock.IsFilterButtonChecked(i)) names.append(dock.CategoryButton(i)->m_sName);
        return names;
    }
};

}  // namespace

TEST(HDRPresetsDockWidgetFilters, CategoryButtonsShowTheirPresetsAndSelectTheFirst)
{
    struct Case {
        int button;
        std::vector<int> shown;
    };
    Catalogue c;
    c.record();
    // The order counts: the glow button selects tile 4, and "Alle" then has to leave that
    // selection alone because the tile is still shown. The empty list of the last case is not
    // compared.
    for (const Case& k : {Case{kLandscape, {1, 3, 5, 8, 9, 10, 11}}, Case{kGlow, {4}}, Case{0, {}}}) {
        SCOPED_TRACE(k.button);
        c.madeCurrent.clear();
        c.click(k.button);
        EXPECT_EQ(c.checked(), QStringList({c.dock.CategoryButton(k.button)->m_sName}));
        EXPECT_EQ(c.dock.GetActiveCategoryName(), c.dock.CategoryButton(k.button)->m_sName);
        if (k.button != 0) {
            EXPECT_EQ(c.shown(), k.shown);
            EXPECT_EQ(c.madeCurrent, std::vector<int>({k.shown.front()})) << "the first shown tile";
            EXPECT_EQ(c.highlighted(), k.shown.front());
        } else {
            EXPECT_EQ(c.shown().size(), 12u);
            EXPECT_TRUE(c.madeCurrent.empty()) << "the selected glow tile is still shown";
        }
    }
    // Out of range: nothing happens and nothing is checked there.
    c.dock.SelectFilterButton(11);
    c.dock.SelectFilterButton(-1);
    EXPECT_EQ(c.checked(), QStringList({"Alle"}));
    EXPECT_FALSE(c.dock.IsFilterButtonChecked(11));
    // The twelve tiles have the indices 0 to 11. ~0u is what -1 becomes as an unsigned number, and
    // like 12 it has to give null.
    EXPECT_EQ(c.dock.GetPresetGroupBox(11), c.dock.Tiles()[11]);
    EXPECT_EQ(c.dock.GetPresetGroupBox(12), nullptr);
    EXPECT_EQ(c.dock.GetPresetGroupBox(~0u), nullptr);
}

TEST(HDRPresetsDockWidgetFilters, SearchingSwitchesToAlleAndKeepsTheSelectedTile)
{
    Catalogue c;
    c.record();
    c.click(kLandscape);
    // Tile 3 is chosen because the search below hides it.
    QTest::mouseClick(c.dock.Tiles()[3]->PreviewLabel(), Qt::LeftButton);
    // Both clicks above have made tiles current, so the list is emptied to watch the search alone.
    c.madeCurrent.clear();

    c.type("sky");
    EXPECT_EQ(c.checked(), QStringList({"Alle"}));
    EXPECT_EQ(c.dock.SearchLineEdit()->text(), "sky");
    // Letter case is ignored, and tags and names both count.
    EXPECT_EQ(c.shown(), std::vector<int>({0, 2, 5})) << "tag \"Sky, ...\", tag \"sky\", name \"Skyline\"";
    EXPECT_TRUE(c.madeCurrent.empty()) << "the hidden selected tile stays selected";
    EXPECT_EQ(c.highlighted(), 3);

    // Another category empties the search first; "Alle" keeps it.
    c.click(kLandscape);
    EXPECT_EQ(c.dock.SearchLineEdit()->text(), "");
    EXPECT_EQ(c.shown(), std::vector<int>({1, 3, 5, 8, 9, 10, 11}));
    c.type("NACHT");
    EXPECT_EQ(c.shown(), std::vector<int>({4}));
    c.click(0);
    EXPECT_EQ(c.dock.SearchLineEdit()->text(), "NACHT");
    EXPECT_EQ(c.shown(), std::vector<int>({4}));
    c.type("glow n");
    EXPECT_EQ(c.shown(), std::vector<int>({4})) << "the category word is part of the searched name";

    c.dock.ClearSearchFilter();
    EXPECT_EQ(c.dock.SearchLineEdit()->text(), "");
    // The flags still come from the last filtering, so the field is empty while only tile 4 is
    // shown.
    EXPECT_EQ(c.shown(), std::vector<int>({4})) << "clearing alone does not filter";
}

TEST(HDRPresetsDockWidgetFilters, TagListOffersTagsAndWordsAndFillsTheSearch)
{
    // The theme has to be set before the dock is built, because the entries' icons are compared
    // below. The inner block destroys the dock before the old theme returns.
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        Catalogue c;
        GUI::CComboBox* tags = c.dock.TagComboBox();
        QStringList texts;
        for (int i = 0; i < tags->count(); ++i) texts.append(tags->itemText(i));
        // Two fixed entries come first, then each tag followed by its words: "Sky, Sunset-Red" is
        // split at the comma and at the hyphen into three. "sky" stays an entry of its own beside
        // "Sky", as letter case counts in this list.
        EXPECT_EQ(texts, QStringList({"SearchTag Benutzer", "SearchTag leer", "Sky, Sunset-Red", "Sky", "Sunset",
                                      "Red", "sky"}));
        const QIcon whole = QIcon::fromTheme("AddonItem");
        const QIcon part = QIcon::fromTheme("AddonItemPart");
        ASSERT_FALSE(whole.isNull());
        ASSERT_FALSE(part.isNull());
        // QIcon has no comparison, so the rendered pictures are compared.
        const auto same = [](const QIcon& a, const QIcon& b) {
            return a.pixmap(16).toImage() == b.pixmap(16).toImage();
        };
        EXPECT_TRUE(tags->itemIcon(0).isNull());
        EXPECT_TRUE(same(tags->itemIcon(2), whole));
        EXPECT_TRUE(same(tags->itemIcon(4), part));
        EXPECT_TRUE(same(tags->itemIcon(6), whole));
        EXPECT_EQ(tags->currentIndex(), 1);

        tags->setCurrentIndex(4);
        EXPECT_EQ(c.dock.SearchLineEdit()->text(), "Sunset");
        EXPECT_EQ(c.shown(), std::vector<int>({0}));
        // Entry 0 empties the field, and this change of text moves the list on to entry 1, the one
        // for an empty field. With the field already empty no text changes, so the second choice
        // below stays at 0.
        tags->setCurrentIndex(0);
        EXPECT_EQ(c.dock.SearchLineEdit()->text(), "");
        EXPECT_EQ(tags->currentIndex(), 1);
        EXPECT_EQ(c.shown().size(), 12u);
        tags->setCurrentIndex(0);
        EXPECT_EQ(tags->currentIndex(), 0) << "the field was empty already: the chosen entry stays";

        struct Typed {
            const char* text;
            int entry;
        };
        // The typed text has to equal an entry exactly, including its case: "sky" finds entry 6
        // and "Sky" entry 3. "Sunset-Red" is only a piece of an entry, so the list falls back to
        // 0.
        for (const Typed t : {Typed{"sky", 6}, Typed{"Sky", 3}, Typed{"Sunset-Red", 0}, Typed{"", 1}}) {
            SCOPED_TRACE(t.text);
            c.type(t.text);
            EXPECT_EQ(tags->currentIndex(), t.entry);
        }
    }
    QIcon::setThemeName(theme);
}

TEST(HDRPresetsDockWidgetFilters, CaptionsCountCompletePresetsAndEmptyButtonsGoDisabled)
{
    Catalogue c;
    const auto caption = [&c](int i) { return c.dock.CategoryButton(i)->text(); };
    // A count is added to the name only when it is above zero.
    EXPECT_EQ(caption(0), "Alle: 12");
    EXPECT_EQ(caption(kLandscape), "Landschaft: 7");
    EXPECT_EQ(caption(1), "Benutzer");
    EXPECT_FALSE(c.dock.CategoryButton(1)->isEnabled());
    EXPECT_EQ(caption(kFavourites), "Favouriten");
    EXPECT_FALSE(c.dock.CategoryButton(kFavourites)->isEnabled());

    // This is a second object on the same folder, so the dock is not told about the changes and
    // has to be asked to count again.
    CPresetFavourites favourites(c.folders.User());
    for (int i : {0, 2, 4}) ASSERT_TRUE(favourites.Add(c.dock.Tiles()[i]->m_pPostProcessing->m_sSettingsPath));
    c.dock.EnableFilterButtons();
    EXPECT_EQ(caption(kFavourites), "Favouriten: 3");
    // The click below would do nothing on a disabled button, hence the ASSERT.
    ASSERT_TRUE(c.dock.CategoryButton(kFavourites)->isEnabled());
    c.click(kFavourites);
    EXPECT_EQ(c.shown(), std::vector<int>({0, 2, 4}));

    // The only glow preset turns out incomplete: never shown, never counted.
    c.dock.Tiles()[4]->m_bMissingEffects = true;
    // Counting and filtering are separate steps: this call renews captions and enabled states, the
    // next one decides which tiles are shown.
    c.dock.EnableFilterButtons();
    c.dock.setAllVisibleStates();
    EXPECT_EQ(c.shown(), std::vector<int>({0, 2}));
    // Tile 4 counted towards all three buttons, so "Alle" goes from 12 to 11, the favourites from
    // 3 to 2, and the glow button loses its count.
    EXPECT_EQ(caption(0), "Alle: 11");
    EXPECT_EQ(caption(kFavourites), "Favouriten: 2");
    EXPECT_EQ(caption(kGlow), c.dock.CategoryButton(kGlow)->m_sName);
    EXPECT_FALSE(c.dock.CategoryButton(kGlow)->isEnabled());

    // The checked button's count drops to 0: disabled, still checked.
    for (int i : {0, 2}) ASSERT_TRUE(favourites.Remove(c.dock.Tiles()[i]->m_pPostProcessing->m_sSettingsPath));
    c.dock.EnableFilterButtons();
    EXPECT_EQ(caption(kFavourites), "Favouriten");
    EXPECT_FALSE(c.dock.CategoryButton(kFavourites)->isEnabled());
    // Losing its last preset does not make the dock switch the category; "Alle" stays enabled as
    // the way out.
    EXPECT_TRUE(c.dock.CategoryButton(kFavourites)->isChecked());
    EXPECT_TRUE(c.dock.CategoryButton(0)->isEnabled());
}

TEST(HDRPresetsDockWidgetFilters, FirstFilteringLaysNothingOutLaterOnesDo)
{
    Catalogue c;
    const auto* grid = qobject_cast<QGridLayout*>(c.dock.PresetScrollArea()->widget()->layout());
    ASSERT_NE(grid, nullptr);
    // The tiles exist once the dock is built, but none is in the grid yet and all are hidden. The
    // explicit call below puts all twelve in.
    EXPECT_EQ(grid->count(), 0);
    for (const HDRPresetGroupBox* t : c.dock.Tiles()) EXPECT_TRUE(t->isHidden());
    c.dock.setAllVisibleStates();
    EXPECT_EQ(grid->count(), 12);
    for (const HDRPresetGroupBox* t : c.dock.Tiles()) EXPECT_FALSE(t->isHidden());
}
