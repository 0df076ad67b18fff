// The film type panel offscreen on a small film type file: the list, choosing a type (intensity back to 100 %,
// graining from the type's grain strength, one hand-over and one recalculation), the reset button, and the
// before/after switch with and without a film type.
#include "CFilmTypePanel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <sstream>

#include "CComboBox.h"
#include "CEngineState.h"
#include "HDRSlider.h"

namespace {

const QByteArray kFile =
    "<filmtypes>\n"
    "  <operator visible=\"1\" name=\"Kein Filmtyp\" grainstrength=\"0.35\"/>\n"
    "  <operator visible=\"1\" name=\"Separator Farbe\"/>\n"
    "  <operator visible=\"1\" name=\"Portrait\" grainstrength=\"0.15\"/>\n"
    "  <operator visible=\"1\" name=\"Rau\" grainstrength=\"1.7\"/>\n"
    "  <operator visible=\"1\" name=\"Glatt\" grainstrength=\"-0.2\"/>\n"
    "</filmtypes>\n";

// Restores the engine's film-type-after mode.
class FilmTypePanel : public testing::Test {
protected:
    void SetUp() override
    {
        QFile f(dir.path() + "/filmtypes.xml");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFile);
        f.close();
        panel = std::make_unique<CFilmTypePanel>(f.fileName(), out, nullptr);
        QObject::connect(panel.get(), &CFilmTypePanel::filmTypeChosen,
                         [this](int t) { log << QString("film %1").arg(t); });
        QObject::connect(panel.get(), &CFilmTypePanel::recalculationRequested,
                         [this](bool previews) { log << (previews ? "recalc+" : "recalc"); });
    }
    void TearDown() override { CEngineState::SetFilmTypeAfterMode(m_mode); }

    const int m_mode = CEngineState::FilmTypeAfterMode();
    QTemporaryDir dir;
    std::ostringstream out;
    std::unique_ptr<CFilmTypePanel> panel;
    QStringList log;
};

}  // namespace

TEST_F(FilmTypePanel, StartsOnTheFirstRowWithItsDefaults)
{
    EXPECT_EQ(out.str(), "filmtypes: Kein Filmtyp, Separator Farbe, Portrait, Rau, Glatt, \n");
    GUI::CComboBox* list = panel->ComboBox();
    ASSERT_EQ(list->count(), 5);  // four film types and the separator
    EXPECT_EQ(list->itemText(2), "Portrait");
    EXPECT_EQ(list->itemData(2).toInt(), 1);
    EXPECT_FALSE(list->itemData(1).isValid());
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(panel->FilmTypeIndex(), 0);
    EXPECT_FLOAT_EQ(panel->Intensity(), 1.0f);
    EXPECT_FLOAT_EQ(panel->Graining(), 0.2f);  // record 0 is not applied before the row changes
    EXPECT_FALSE(panel->ResetButton()->isEnabled());
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(panel->PostButton()->isHidden());
    // The engine starts with the look after the operators.
    EXPECT_EQ(panel->PreButton()->isChecked(), CEngineState::FilmTypeAfterMode() == 0);
    EXPECT_NE(panel->PreButton()->isChecked(), panel->PostButton()->isChecked());
    EXPECT_TRUE(log.isEmpty());  // filling the list starts nothing
}

TEST_F(FilmTypePanel, ChoosingATypeSetsIntensityAndGrainingAndHandsItOver)
{
    struct Case {
        int row, index, graining;
        bool reset;
    };
    const Case cases[] = {
        {2, 1, 15, true},   // grain strength 0.15
        {3, 2, 100, true},  // above 1: held at 100 %
        {4, 3, 0, true},    // below 0: held at 0 %
        {0, 0, 35, false},  // no film type: record 0's grain strength all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        panel->IntensitySlider()->SetValueF(0.3f);
        log.clear();
        panel->ComboBox()->setCurrentIndex(c.row);
        EXPECT_EQ(panel->FilmTypeIndex(), c.index);
        EXPECT_FLOAT_EQ(panel->Intensity(), 1.0f);
        EXPECT_EQ(panel->GrainingSlider()->GetValueInt(), c.graining);
        EXPECT_EQ(panel->GrainingSlider()->GetCenterValueInt(), c.graining);
        EXPECT_EQ(panel->ResetButton()->isEnabled(), c.reset);
        EXPECT_EQ(log, (QStringList{QString("film %1").arg(c.index), "recalc+"}));
    }
    // Reset: row 0 again; from row 0 nothing happens.
    panel->ComboBox()->setCurrentIndex(3);
    log.clear();
    panel->ResetButton()->setEnabled(true);
    panel->ResetButton()->click();
    EXPECT_EQ(panel->ComboBox()->currentIndex(), 0);
    EXPECT_EQ(log, (QStringList{"film 0", "recalc+"}));
    log.clear();
    panel->ResetButton()->setEnabled(true);
    panel->ResetButton()->click();
    EXPECT_TRUE(log.isEmpty());
    // The sliders recalculate with the previews stopped around it.
    emit panel->GrainingSlider()->valueUpdated();
    EXPECT_EQ(log, QStringList{"recalc+"});
}

TEST_F(FilmTypePanel, BeforeAndAfterAreOppositeAndRecalculateOnlyWithAFilmType)
{
    CEngineState::SetFilmTypeAfterMode(1);
    panel->PreButton()->setChecked(false);
    panel->PostButton()->setChecked(true);
    panel->PreButton()->click();  // before, without a film type: the engine mode alone
    EXPECT_TRUE(panel->PreButton()->isChecked());
    EXPECT_FALSE(panel->PostButton()->isChecked());
    EXPECT_EQ(CEngineState::FilmTypeAfterMode(), 0);
    EXPECT_TRUE(log.isEmpty());
    panel->ComboBox()->setCurrentIndex(2);
    log.clear();
    panel->PostButton()->click();
    EXPECT_FALSE(panel->PreButton()->isChecked());
    EXPECT_EQ(CEngineState::FilmTypeAfterMode(), 1);
    EXPECT_EQ(log, QStringList{"recalc+"});
}
