// The optimizer assistant panel offscreen on records read from a prepared optimizer.ini: the state after the
// build, pushed optima and drags, switching and the all-on/all-off pair, the reset button and the scripted reset
// question, the type combo, and the batch window's remember and recover.
#include "COptimizerPanel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptimizerAssistant.h"
#include "COptionsStore.h"
#include "HDRSlider.h"
#include "ScriptedPrompt.h"

namespace {

// DeNoise learned 0.20, Gamma -0.10 (one entry each), the others nothing.
const QByteArray kLearned =
    "[DeNoise]\namount=1\n0\\trend=20\n0\\timestamp=1700000000\n"
    "[Gamma]\namount=1\n0\\trend=-10\n0\\timestamp=1700000000\n";

// Builds a panel on a temporary folder and counts its two signals. Member order matters: dir comes
// first because session and records take its path, and panel comes after the records, session and
// prompt it is built with, so it is destroyed before them.
struct Panel {
    Panel()
    {
        QFile f(dir.path() + "/optimizer.ini");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kLearned);
        f.close();
        // records was constructed before this body ran, when the file did not exist yet. The
        // trends are therefore loaded here, after close() has flushed the text and before the
        // panel is built on them.
        records.SetupTrends();
        panel = std::make_unique<COptimizerPanel>(records, session, prompt, nullptr);
        // Both counters are connected after the build, so they count what is emitted from here on
        // and nothing from the constructor.
        QObject::connect(panel.get(), &COptimizerPanel::recalculationRequested, [this] { ++recalcs; });
        QObject::connect(panel.get(), &COptimizerPanel::resetDone, [this] { ++resets; });
    }
    // The panel is never shown, so isVisible() would be false for its children; isVisibleTo()
    // tells whether a widget would show if the panel did.
    bool shown(QWidget* w) const { return w->isVisibleTo(panel.get()); }
    // The band on the slider exists as gradient stops in the inner slider's style sheet, so the
    // tests compare that text.
    QString groove(int i) const { return panel->Slider(i)->InnerSlider()->styleSheet(); }
    std::array<bool, 5> switches() const
    {
        std::array<bool, 5> on{};
        for (int i = 0; i < 5; ++i) on[static_cast<size_t>(i)] = panel->Button(i)->isChecked();
        return on;
    }

    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    COptimizerAssistant records{dir.path() + "/"};
    std::unique_ptr<COptimizerPanel> panel;
    int recalcs = 0, resets = 0;
};

constexpr std::array<bool, 5> kAllOn = {true, true, true, true, true};

}  // namespace

TEST(COptimizerPanel, AfterTheBuildAllFiveAreOnWithTheirLearnedTrends)
{
    Panel p;
    EXPECT_EQ(p.switches(), kAllOn);
    // The file holds hundredths: 20 is read as 0.20 and -10 as -0.10.
    EXPECT_FLOAT_EQ(p.records[0].trend, 0.20f);
    EXPECT_FLOAT_EQ(p.records[1].trend, -0.10f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.records[i].trend, p.records[i].learned);
        EXPECT_EQ(p.records[i].value, 0.5f);
        EXPECT_TRUE(p.shown(p.panel->Slider(i)));
    }
    EXPECT_TRUE(p.shown(p.panel->OpacitySlider()));
    EXPECT_EQ(p.panel->OpacitySlider()->GetValueF(), 1.0f);
    EXPECT_TRUE(p.panel->AllActiveButton()->isChecked());
    EXPECT_FALSE(p.panel->AllInActiveButton()->isChecked());
    EXPECT_FALSE(p.shown(p.panel->VariantsButton()));
    EXPECT_TRUE(p.panel->ResetButton()->isEnabled());  // learned trends to forget
    EXPECT_EQ(p.panel->Button(2)->text(), "optimale Klarheit");
    EXPECT_EQ(p.recalcs, 0);

    GUI::CComboBox* type = p.panel->TypeComboBox();
    ASSERT_EQ(type->count(), 8);
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(type->itemText(0), "Optimierungstyp: natürlich");
    EXPECT_EQ(type->itemText(5), "Optimierungstyp: gedeckte Farben");
    EXPECT_EQ(type->itemText(7), "Optimierungstyp: Low Key");
    EXPECT_EQ(p.panel->State().type, 0);
}

TEST(COptimizerPanel, APushPlacesTheSliderAtOptimumPlusTrendAndMarksTheGroove)
{
    struct Case {
        const char* name;
        float optimum, trend;
        int position;  // the slider's integer value
        const char* stops;
    };
    // The position is optimum plus trend in hundredths: 0.5 + 0.2 gives 70, while 0.9 + 0.3 gives
    // 1.2 and is held at 100. Above the optimum the light band runs from optimum to position, with
    // dark stops 0.001 outside it for hard edges. It ends at 0.99 at the latest and starts at 0.01
    // at the earliest, which keeps those dark stops between 0 and 1. Below the optimum the band
    // runs from position to optimum in another grey.
    const Case cases[] = {
        {"light band up to the position", 0.5f, 0.2f, 70,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, stop:0.701000 "
         "#5f5f5f, stop:1 #5f5f5f"},
        {"clamped at the end", 0.9f, 0.3f, 100,
         "stop:0 #5f5f5f, stop:0.899000 #5f5f5f, stop:0.900000 #bfbfbf, stop:0.990000 #bfbfbf, stop:0.991000 "
         "#5f5f5f, stop:1 #5f5f5f"},
        {"thin line at 0", 0.0f, 0.0f, 0,
         "stop:0 #5f5f5f, stop:0.009000 #5f5f5f, stop:0.010000 #bfbfbf, stop:0.011000 #5f5f5f, stop:1 #5f5f5f"},
        {"below the optimum", 0.6f, -0.3f, 30, "stop:0.300000 #9f9f9f, stop:0.600000 #9f9f9f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        // The trend has to be in the record before the push, because the push reads it to place
        // the slider.
        p.records[3].trend = c.trend;
        p.panel->SetOptimizeSliderValueF(3, c.optimum);
        EXPECT_EQ(p.panel->Slider(3)->GetValueInt(), c.position);
        // Clamping touches the slider alone: in the second case it stands at 100 while the record
        // keeps the optimum 0.9 and the trend 0.3.
        EXPECT_EQ(p.records[3].value, c.optimum);
        EXPECT_EQ(p.records[3].trend, c.trend);  // a push never changes the trend
        EXPECT_TRUE(p.groove(3).contains(c.stops)) << p.groove(3).toStdString();
        EXPECT_EQ(p.recalcs, 0);
    }
    Panel p;
    p.panel->SetOptimizeSliderValueF(7, 0.9f);  // no such optimizer: ignored
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.records[i].value, 0.5f);
}

TEST(COptimizerPanel, ADragChangesOnlyTheTrendAndSwitchingOnBringsBackTheLearnedOne)
{
    Panel p;
    p.panel->SetOptimizeSliderValueF(0, 0.5f);  // slider at 70 with the learned 0.20
    HDRSlider* slider = p.panel->Slider(0);
    // These two calls together stand for one drag and must give one request. The new trend is
    // position minus optimum, 0.40 - 0.50 = -0.10, and the optimum itself stays at 0.5.
    slider->SetValueInt(40);
    slider->EmitValueUpdated();
    EXPECT_NEAR(p.records[0].trend, -0.10f, 1e-6);
    EXPECT_EQ(p.records[0].value, 0.5f);
    EXPECT_EQ(p.recalcs, 1);
    EXPECT_NEAR(p.panel->State().offset[0], -0.10f, 1e-6);

    p.panel->Button(0)->click();  // off: hidden, trend kept
    EXPECT_FALSE(p.shown(slider));
    EXPECT_FALSE(p.panel->State().enabled[0]);
    EXPECT_NEAR(p.records[0].trend, -0.10f, 1e-6);
    p.panel->Button(0)->click();  // on again: the learned trend
    EXPECT_TRUE(p.shown(slider));
    EXPECT_FLOAT_EQ(p.records[0].trend, 0.20f);
    // One request came from the drag and one from each of the two clicks.
    EXPECT_EQ(p.recalcs, 3);

    // All off one by one: the opacity slider goes and the pair flips; one on flips it back.
    for (int i = 0; i < 5; ++i) p.panel->Button(i)->click();
    EXPECT_FALSE(p.shown(p.panel->OpacitySlider()));
    EXPECT_FALSE(p.panel->AllActiveButton()->isChecked());
    EXPECT_TRUE(p.panel->AllInActiveButton()->isChecked());
    // The all-on button does not mean that all five are on: one active optimizer is enough to
    // check it, and the all-off button is checked when none is left.
    p.panel->Button(4)->click();
    EXPECT_TRUE(p.shown(p.panel->OpacitySlider()));
    EXPECT_TRUE(p.panel->AllActiveButton()->isChecked());
    EXPECT_FALSE(p.panel->AllInActiveButton()->isChecked());

    // The pair's own clicks: all off keeps the trends, all on restores the learned ones.
    p.records[1].trend = 0.33f;
    // Earlier steps have already raised the counter, so the pair's clicks are measured against
    // this value.
    const int before = p.recalcs;
    p.panel->AllInActiveButton()->click();
    EXPECT_EQ(p.switches(), (std::array<bool, 5>{}));
    EXPECT_TRUE(p.panel->AllInActiveButton()->isChecked());
    EXPECT_FALSE(p.panel->AllActiveButton()->isChecked());
    EXPECT_EQ(p.records[1].trend, 0.33f);
    p.panel->AllActiveButton()->click();
    EXPECT_EQ(p.switches(), kAllOn);
    // The learned -0.10 replaces the 0.33 set by hand, which had survived switching off.
    EXPECT_FLOAT_EQ(p.records[1].trend, -0.10f);
    EXPECT_TRUE(p.panel->AllActiveButton()->isChecked());
    // Each click on the pair asks once, although it switches five optimizers: two clicks add 2,
    // not 10.
    EXPECT_EQ(p.recalcs, before + 2);

    // The opacity slider asks for a recalculation too.
    p.panel->OpacitySlider()->SetValueInt(60);
    p.panel->OpacitySlider()->EmitValueUpdated();
    EXPECT_EQ(p.recalcs, before + 3);
    EXPECT_FLOAT_EQ(p.panel->State().amount, 0.6f);
}

TEST(COptimizerPanel, TheResetButtonFollowsTrendsAndOpacityAndAsksBeforeForgetting)
{
    Panel p;
    // Nothing learned or set: disabled; a trend of exactly 0.01 enables; opacity 90 % enables.
    p.records.Forget();
    // Forget() works on the records directly, so the button is brought up to date by hand.
    p.panel->EnableOptimizerResetButton();
    EXPECT_FALSE(p.panel->ResetButton()->isEnabled());
    p.records[2].trend = 0.01f;
    // A push also updates the reset button, so no separate call is needed here. The limit is
    // inclusive: 0.01 enables the button, and 0.009 below counts as no trend.
    p.panel->SetOptimizeSliderValueF(2, 0.4f);
    EXPECT_TRUE(p.panel->ResetButton()->isEnabled());
    p.records[2].trend = 0.009f;
    p.panel->SetOptimizeSliderValueF(2, 0.4f);
    EXPECT_FALSE(p.panel->ResetButton()->isEnabled());
    // The trend of 0.009 is still there and too small to count, so the button's state now depends
    // on the opacity alone.
    p.panel->OpacitySlider()->SetValueF(0.9f);
    p.panel->EnableOptimizerResetButton();
    EXPECT_TRUE(p.panel->ResetButton()->isEnabled());

    // With something to forget, on file and on the sliders.
    Panel q;
    q.panel->SetOptimizeSliderValueF(0, 0.3f);  // 0.3 + 0.2 = 50
    q.panel->SetOptimizeSliderValueF(1, 0.6f);  // 0.6 - 0.1 = 50
    q.panel->OpacitySlider()->SetValueF(0.5f);
    const QString file = q.records.File().Path();

    // A scripted answer is the index of a button, so 1 picks the second one. After it the file,
    // the trends, the sliders and the opacity must all be as before, and resetDone must not be
    // emitted.
    q.prompt.Script({1});  // "Nein"
    q.panel->ResetButton()->click();
    ASSERT_EQ(q.prompt.asked.size(), 1u);
    const IPrompt::SQuestion& asked = q.prompt.asked[0];
    EXPECT_EQ(asked.title, "Alle Trends löschen?");
    EXPECT_EQ(asked.text, "Sollen alle Trends gelöscht werden?");
    EXPECT_EQ(asked.buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(asked.icon, IPrompt::EIcon::eQuestion);
    EXPECT_EQ(asked.styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FLOAT_EQ(q.records[0].trend, 0.20f);
    EXPECT_FLOAT_EQ(q.records[1].learned, -0.10f);
    EXPECT_EQ(q.panel->Slider(0)->GetValueInt(), 50);
    EXPECT_EQ(q.panel->OpacitySlider()->GetValueF(), 0.5f);
    EXPECT_EQ(q.resets, 0);

    q.prompt.Script({0});  // "Ja"
    q.panel->ResetButton()->click();
    EXPECT_FALSE(QFile::exists(file));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q.records[i].trend, 0.0f);
        EXPECT_EQ(q.records[i].learned, 0.0f);
    }
    // The pushed optima outlive the reset; with the trend gone the slider falls back from 50 to
    // 0.3 + 0 = 30.
    EXPECT_EQ(q.panel->Slider(0)->GetValueInt(), 30);  // on the optimum, a thin line
    EXPECT_EQ(q.panel->Slider(1)->GetValueInt(), 60);
    EXPECT_TRUE(q.groove(0).contains("stop:0.299000 #5f5f5f, stop:0.300000 #bfbfbf, stop:0.301000 #5f5f5f"));
    EXPECT_EQ(q.panel->OpacitySlider()->GetValueF(), 1.0f);
    // Zero trends and full opacity leave nothing to reset, so the button disables itself after its
    // own click.
    EXPECT_FALSE(q.panel->ResetButton()->isEnabled());
    EXPECT_EQ(q.resets, 1);
    EXPECT_EQ(q.recalcs, 0);  // the dock decides on the recalculation

    // Without the safety questions the reset runs unasked.
    Panel r;
    // The option is changed after the panel was built and still takes effect, so it has to be read
    // at the click and not stored at construction.
    r.session.Options().m_bAutoSafeBox = false;
    r.panel->ResetButton()->click();
    EXPECT_TRUE(r.prompt.asked.empty());
    EXPECT_FALSE(QFile::exists(r.records.File().Path()));
    EXPECT_EQ(r.resets, 1);
}

TEST(COptimizerPanel, ATypeChangeIsPrintedAndRecalculatedOnce)
{
    Panel p;
    // Capturing has to start before the index changes. The whole output is compared, so a second
    // print of the same line would fail as well.
    testing::internal::CaptureStdout();
    p.panel->TypeComboBox()->setCurrentIndex(6);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    EXPECT_EQ(p.recalcs, 1);
    EXPECT_EQ(p.panel->State().type, 6);
}

TEST(COptimizerPanel, TheBatchWindowGetsSwitchesAndBothTrendsBackWithoutARecalculation)
{
    Panel p;
    p.panel->Button(2)->click();  // Contrast off
    // This differs from the learned 0.20 on purpose: a recovery that merely reloaded the learned
    // trend would be noticed.
    p.records[0].trend = 0.07f;
    const int before = p.recalcs;
    // Plain auto makes copies, so the later changes to the records cannot reach the expected
    // values.
    const auto trends = p.records.Trends();
    const auto learned = p.records.LearnedTrends();
    p.panel->RememberOptimizerForBatchProcessing();

    // The batch window switches everything on (learned trends) or off, and a save there re-learns.
    p.panel->SetAllOptimizerButtonsActive();
    // The argument is 86400 above the timestamps in the prepared file. Saving while all are on
    // changes what is learned, which the recovery has to undo.
    p.panel->OptimizerDataToSettings(1700086400);
    p.panel->SetAllOptimizerButtonsInActive();
    // Proves that the learned trends really changed; without it the recovery checks below could
    // pass with nothing to recover.
    EXPECT_NE(p.records.LearnedTrends(), learned);

    p.panel->RecoverOptimizerForBatchProcessing();
    EXPECT_EQ(p.switches(), (std::array<bool, 5>{true, true, false, true, true}));
    EXPECT_EQ(p.records.Trends(), trends);
    EXPECT_EQ(p.records.LearnedTrends(), learned);
    EXPECT_FALSE(p.shown(p.panel->Slider(2)));
    EXPECT_TRUE(p.shown(p.panel->Slider(3)));
    EXPECT_TRUE(p.panel->AllActiveButton()->isChecked());
    // Unlike clicks on the pair, the calls that switch all on or off from code ask for no
    // recalculation, and neither does the recovery.
    EXPECT_EQ(p.recalcs, before);
}
