// The merge operator dock offscreen with a recording host and mirrors: the operators and presets with
// their signals, the block the merge reads, dynamics against a fake merge, de-ghosting, fusion profiles
// in a temporary settings folder, project keys and the export area.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "HDROperatorDockWidget.h"
#include "CExposureSeries.h"
#include "HDRSlider.h"
#include "IDeGhostMirror.h"
#include "IFusionMirror.h"
#include "IOperatorDockHost.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

// The main window as the dock sees it: every call is written to the shared log; merges measure a
// picture given as a function of the settings mirrored last.
struct RecordingHost : IOperatorDockHost {
    // The fixture owns the log and sets this pointer before it hands the host to the dock; note()
    // dereferences it without a check.
    std::vector<std::string>* log = nullptr;
    // Asked afresh at every MergedLuminance call, so a test's lambda can answer from the state of
    // that moment, such as a merge counter or the settings mirrored last.
    std::function<float()> luminance = [] { return 0.0f; };
    bool preview = false;
    bool closeAccepted = true;
    float ratio = -1.0f;  // below 0: no series
    int merges = 0;
    void note(const std::string& s) { log->push_back(s); }
    // The "+merge" ending keeps the two meanings of recalc apart in the log: new weights with a
    // merge, or new weights alone.
    void DeGhostFull(bool recalc) override { note(recalc ? "DeGhostFull+merge" : "DeGhostFull"); }
    void DeGhostErase(bool recalc) override { note(recalc ? "DeGhostErase+merge" : "DeGhostErase"); }
    void DeGhostHDROnly() override { note("DeGhostHDROnly"); }
    float MergedLuminance() override { return luminance(); }
    // The ratio is written even when the result is false. 0 still counts as a range: -1 gives
    // false, 0 gives true.
    bool DynamicRange(float* r) const override
    {
        *r = ratio;
        return ratio >= 0.0f;
    }
    bool PreviewMode() const override { return preview; }
    bool PreviewButtonVisible() const override { return true; }
    // Flips first and logs afterwards, so the entry names the state the call leads to.
    void TogglePreviewMode() override
    {
        preview = !preview;
        note(preview ? "preview on" : "preview off");
    }
    void BlockUserInput(bool on) override { note(on ? "block" : "unblock"); }
    // The key goes into the log without a prefix, so a test finds it under the bare key the dock
    // passed.
    void CountUsage(const QString& key) override { note(key.toStdString()); }
    bool SafetyQuestions() const override { return true; }
    QString DialogStartFolder() const override { return QDir::tempPath(); }
    void SendToImportApplication() override { note("send"); }
    void SaveDepthMap() override { note("depth map"); }
    // Logged before the answer is given, so a refused close counts as a call too.
    bool CloseMainWindow() override
    {
        note("close");
        return closeAccepted;
    }
};

// One object stands in for both mirror interfaces and writes to the same log as the host, which
// lets a test check the order of mirroring and computing across the two.
struct RecordingMirror : IDeGhostMirror, IFusionMirror {
    std::vector<std::string>* log = nullptr;
    SDeGhostSettings settings;
    SDeGhostSettings DeGhost() const override { return settings; }
    // The settings are stored before the entry is written, and DeGhost() hands back what was
    // stored last. A luminance lambda that reads them therefore sees the values the dock mirrored
    // before its merge.
    void SetDeGhost(const SDeGhostSettings& s) override
    {
        settings = s;
        log->push_back("mirror");
    }
    void SetFusionState(bool integral) override { log->push_back(integral ? "pp integral" : "pp discrete"); }
    void SetMetricIndex(int i) override { log->push_back("pp metric " + std::to_string(i)); }
    void SetProfileIndex(int i) override { log->push_back("pp profile " + std::to_string(i)); }
    void FillProfiles() override { log->push_back("pp fill"); }
};

// Sets up a complete dock with host and mirrors attached. They are attached in the constructor's
// body, once every member exists, so nothing the dock does while it is being built reaches the
// log.
struct Fixture {
    // The comma expression registers the resources just before the dock's constructor runs and
    // then passes on the session; the member list leaves no other place for a plain call at that
    // point.
    Fixture() : session(dir.path() + "/"), dock((BrelvioInitResources(), session), prompt, nullptr)
    {
        host.log = &log;
        mirror.log = &log;
        dock.SetHost(&host);
        dock.SetDeGhostMirror(&mirror);
        dock.SetFusionMirror(&mirror);
    }
    // A missing widget is reported by its name but still returned as null, because a gtest ASSERT
    // cannot be used in a function that returns a value.
    template <class T>
    T* child(const char* name) const
    {
        T* w = dock.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Returns null without a failure, unlike child(), because not every pair of row and slot has a
    // slider. The project test walks over all pairs and relies on this.
    HDRSlider* slider(int row, int slot) const
    {
        return dock.findChild<HDRSlider*>(QStringLiteral("slider%1_%2").arg(row).arg(slot));
    }
    // A user's change of a slider: the new value, then the report of its release.
    static void drag(HDRSlider* s, int value)
    {
        s->SetValueInt(value);
        s->EmitValueUpdated();
    }
    // Reads the table row stored with the entry, not its position in the combo. The two can differ
    // when entries are skipped, so tests select with findData() as well.
    int presetRow() const { return child<GUI::CComboBox>("presetCombo")->currentData().toInt(); }
    std::vector<float> block() const
    {
        // Filled with -1 so that a float GetParameterValues leaves unwritten shows up as -1 where
        // a 0 is expected.
        std::vector<float> b(HDROperatorDockWidget::kBlockFloats, -1.0f);
        dock.GetParameterValues(b.data());
        return b;
    }

    // Members are built in this order: the folder must exist before the session takes its path,
    // and session and prompt before the dock that is given both.
    QTemporaryDir dir;
    CDocumentSession session;
    ScriptedPrompt prompt;
    HDROperatorDockWidget dock;
    std::vector<std::string> log;
    RecordingHost host;
    RecordingMirror mirror;
};

// Every float of the block 0 except the listed ones.
void expectBlock(const std::vector<float>& b, std::vector<std::pair<int, float>> set)
{
    // Compares exactly, without a tolerance. The ASSERT leaves only this helper, at the first
    // wrong float, and the calling test goes on.
    for (int i = 0; i < HDROperatorDockWidget::kBlockFloats; ++i) {
        float want = 0.0f;
        for (const auto& [at, v] : set)
            if (at == i) want = v;
        ASSERT_EQ(b[i], want) << "float " << i;
    }
}

}  // namespace

TEST(HDROperatorDockWidget, StartsWithEntropieAtPresetFourAndItsBlock)
{
    BrelvioInitResources();
    // The dock prints the reset text while it is being built, so the capture has to begin before
    // the fixture exists.
    testing::internal::CaptureStdout();
    Fixture f;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("------------------------------------\nHDROperatorDockWidget::ResetPreset()\n"
                       "------------------------------------\n"),
              std::string::npos);
    EXPECT_EQ(f.dock.GetHDRAlgorithmAmount(), 11);
    EXPECT_EQ(f.dock.GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_EQ(f.dock.GetOperatorName(1), "Entropie");
    EXPECT_EQ(f.dock.GetKernelName(), "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(f.presetRow(), 4);
    EXPECT_FALSE(f.dock.IsChangedToPreset());
    // Each slot owns 256 floats and its value stands at the head: slot 3 starts at 3 * 256 = 768,
    // slot 4 at 4 * 256 = 1024. Slider 20 gives 0.2, and 0 on -360..360 gives 360 / 720 = 0.5.
    expectBlock(f.block(), {{768, 0.5f}, {1024, 0.2f}});
    EXPECT_EQ(f.slider(1, 4)->GetValueInt(), 20);
    EXPECT_EQ(f.slider(1, 3)->GetValueInt(), 0) << "0 minutes on -360..360";

    f.dock.SetOperatorByIndex(0);
    EXPECT_EQ(f.dock.GetKernelName(), "MP_calcPixelHDRaverage");
    // The average takes no values, so the 0.5 and 0.2 of the operator before must be gone and
    // every float written as 0.
    expectBlock(f.block(), {});
    f.dock.SetOperatorByIndex(9);
    expectBlock(f.block(), {{768, 0.5f}});
    EXPECT_TRUE(f.dock.MergeState().exists);
    EXPECT_EQ(f.dock.MergeState().fusionIndex, 1);
    EXPECT_TRUE(f.dock.MergeState().weighedBW);
}

TEST(HDROperatorDockWidget, PresetsListAndSlidersReportChanges)
{
    Fixture f;
    QSignalSpy updated(&f.dock, &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(&f.dock, &HDROperatorDockWidget::operatorUpdatedForced);
    auto* presets = f.child<GUI::CComboBox>("presetCombo");
    auto* list = f.child<QListWidget>("operatorList");

    // Looks up the entry by its table row. The preset also moves the dock from operator 1 to
    // operator 3, which is why two reports are counted below.
    presets->setCurrentIndex(presets->findData(12));  // "HDR Preset Farbmix sehr weich"
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(f.slider(3, 1)->GetValueInt(), 20);
    EXPECT_EQ(f.slider(3, 2)->GetValueInt(), 10);
    EXPECT_EQ(f.slider(3, 3)->GetValueInt(), 0);
    EXPECT_EQ(f.slider(3, 4)->GetValueInt(), 100);
    EXPECT_EQ(updated.count(), 2) << "one from the selection, one from the preset";
    presets->setCurrentIndex(presets->findData(12));
    EXPECT_EQ(updated.count(), 2) << "the same entry again reports no change";

    // A second dock, still in its start state, shows the other way round: a row picked by hand
    // drops the preset from 4 to 0 and reports once.
    Fixture g;
    QSignalSpy gUpdated(&g.dock, &HDROperatorDockWidget::operatorUpdated);
    g.child<QListWidget>("operatorList")->setCurrentRow(3);  // "Farbmix"
    EXPECT_EQ(g.presetRow(), 0);
    EXPECT_EQ(gUpdated.count(), 1);
    Fixture::drag(g.slider(3, 4), 40);
    EXPECT_EQ(gUpdated.count(), 2) << "a released slider reports once";

    QSignalSpy silent(&g.dock, &HDROperatorDockWidget::operatorUpdated);
    // The silent way to choose an operator: list row and slider page follow, but no signal is
    // sent.
    g.dock.SetOperatorByIndex(5);
    EXPECT_EQ(silent.count(), 0);
    EXPECT_EQ(g.dock.GetCurrentHDRAlgorithmIndex(), 5);
    EXPECT_EQ(g.dock.findChild<QStackedWidget*>()->currentIndex(), 5);
    EXPECT_EQ(g.presetRow(), 0);

    // A double click resets the row to its defaults; with one operator the reset keeps row 0.
    g.dock.itemDoubleClicked(g.child<QListWidget>("operatorList")->item(3));
    // Row 3 is reset although operator 5 is the current one: its slider goes from the dragged 40
    // back to 50.
    EXPECT_EQ(g.slider(3, 4)->GetValueInt(), 50);
    // This spy watches the first dock, f. Its preset change went through operatorUpdated alone,
    // while the checkbox click below uses the forced signal.
    EXPECT_EQ(forced.count(), 0);
    f.child<QCheckBox>("bwCheckBox")->click();
    EXPECT_EQ(forced.count(), 1);
}

// The dock hands its choice to the session: the open series and a document loaded later merge with
// the chosen kernel and the sliders' fractions at the head of their rows, every other float 0.
TEST(HDROperatorDockWidget, TheChoiceGoesToTheSessionAndItsSeries)
{
    Fixture f;
    // The test keeps this pointer after handing the series over and reads it only until the
    // session is closed.
    auto* series = new CExposureSeries(false);
    // Filled with 7 beforehand, so any float that CopyToSession fails to overwrite is caught by
    // the comparison with the block.
    std::fill(&series->m_afParameters[0][0], &series->m_afParameters[0][0] + 11 * 256, 7.0f);
    f.session.TakeSeries(series);
    f.child<QListWidget>("operatorList")->setCurrentRow(3);  // "Farbmix"
    Fixture::drag(f.slider(3, 4), 40);
    ASSERT_TRUE(f.dock.CopyToSession());
    EXPECT_EQ(f.session.MergeKernelName(), f.dock.GetKernelName());
    const std::vector<float> block = f.block();
    // Walks the 11 rows of 256 floats as one run, in the order of the block: float 1024 is row 4,
    // column 0, where the dragged 40 arrives as about 0.4.
    const auto expectRows = [&block](const CExposureSeries& s) {
        for (int i = 0; i < 11 * 256; ++i)
            ASSERT_EQ((&s.m_afParameters[0][0])[i], block[std::size_t(i)]) << "float " << i;
    };
    EXPECT_EQ(series->m_sKernelName, f.dock.GetKernelName());
    EXPECT_NEAR(series->m_afParameters[4][0], 0.4f, 0.01f);
    expectRows(*series);
    f.session.Close();
    // CopyToSession is not called again: the session itself must have kept the kernel and the
    // values and give them to the new series.
    CExposureSeries& next = f.session.PrepareSeries();
    EXPECT_EQ(next.m_sKernelName, f.dock.GetKernelName());
    expectRows(next);

    // Without operators nothing is handed on.
    QTemporaryDir dir;
    CDocumentSession empty(dir.path() + "/");
    ScriptedPrompt prompt;
    HDROperatorDockWidget none(empty, prompt, nullptr, {});
    EXPECT_FALSE(none.CopyToSession());
    // The session names the average kernel on its own as long as no dock has handed it a choice.
    EXPECT_EQ(empty.MergeKernelName(), "MP_calcPixelHDRaverage");
}

TEST(HDROperatorDockWidget, SkippedPresetEntriesKeepTheirTableRows)
{
    // No fixture is used here, so the resources must be registered by hand before ReadResource can
    // find the operators.
    BrelvioInitResources();
    std::vector<SMergeOperator> two = CMergeOperatorFile::ReadResource();
    two.resize(2);
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    HDROperatorDockWidget dock(session, prompt, nullptr, two);
    auto* presets = dock.findChild<GUI::CComboBox*>("presetCombo");
    // With only operators 0 and 1 left, the presets for other operators drop out and six entries
    // remain. Their data must still be the rows of the full table, since those pick the values.
    ASSERT_EQ(presets->count(), 6);
    EXPECT_EQ(presets->currentData().toInt(), 4);
    presets->setCurrentIndex(presets->findData(5));  // "Entropie sehr weich"
    EXPECT_EQ(dock.findChild<HDRSlider*>("slider1_4")->GetValueInt(), 50);
    EXPECT_EQ(dock.findChild<HDRSlider*>("slider1_2")->GetValueInt(), 10);

    // A dock without operators must stay usable: the block is still cleared, from 1 to 0 here, and
    // an index outside the list leaves the current one at 0.
    HDROperatorDockWidget none(session, prompt, nullptr, {});
    EXPECT_EQ(none.GetHDRAlgorithmAmount(), 0);
    EXPECT_TRUE(none.GetKernelName().isEmpty());
    std::vector<float> block(HDROperatorDockWidget::kBlockFloats, 1.0f);
    none.GetParameterValues(block.data());
    EXPECT_EQ(block[0], 0.0f);
    none.SetOperatorByIndex(3);
    EXPECT_EQ(none.GetCurrentHDRAlgorithmIndex(), 0);
}

TEST(HDROperatorDockWidget, DynamicsFitAgainstAFakeMergeAndSmoothing)
{
    // One run of the search for the best dynamics: the state of the preview, the answers to the
    // question (0 is "Ja", 1 is "Nein"), the luminance after each merge, and the expected merges
    // and preview switches.
    struct Case {
        const char* name;
        bool preview;
        std::deque<int> answers;
        std::vector<float> luminances;
        int merges;
        std::vector<std::string> previewSteps;
    };
    // A picture that settles ends the search early, after two or four merges; one that gets
    // brighter with every merge takes ten.
    const Case cases[] = {
        {"preview on: nothing asked", true, {}, {0.5f, 0.5f}, 2, {}},
        {"preview off, Ja: on for the loop, off after",
         false,
         {0},
         {0.5f, 0.8f, 0.6f, 0.6f},
         4,
         {"preview on", "preview off"}},
        {"preview off, Nein: full-size merges",
         false,
         {1},
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
         10,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.host.preview = c.preview;
        f.prompt.Script(c.answers);
        std::size_t next = 0;
        // The number of forced updates so far picks the luminance. The index stops at the last
        // entry, so a further measurement repeats that value instead of making at() throw.
        f.host.luminance = [&] { return c.luminances.at(std::min(next, c.luminances.size() - 1)); };
        // Each forced update stands for one merge and moves the fake picture on by one luminance.
        QObject::connect(&f.dock, &HDROperatorDockWidget::operatorUpdatedForced, [&] { ++next; });
        f.child<QPushButton>("sigmoidOptimal")->click();
        EXPECT_EQ(int(next), c.merges);
        EXPECT_EQ(f.prompt.asked.size(), c.preview ? 0u : 1u);
        std::vector<std::string> steps;
        // rfind with position 0 tests for a prefix, so only the two preview entries are kept from
        // the log.
        for (const std::string& s : f.log)
            if (s.rfind("preview", 0) == 0) steps.push_back(s);
        EXPECT_EQ(steps, c.previewSteps);
        EXPECT_EQ(f.log.front(), "m_iHDRDynamicOptimalUsed");
        // Whatever was answered, the preview must end in the state it had before the click.
        EXPECT_EQ(f.host.preview, c.preview);
    }

    Fixture f;
    f.host.preview = true;
    std::vector<float> fractions;
    // Takes the fraction at the moment of the signal, which is the value that merge would use;
    // after the click only the last one could be read.
    QObject::connect(&f.dock, &HDROperatorDockWidget::operatorUpdatedForced,
                     [&] { fractions.push_back(f.dock.MergeState().sigmoid); });
    f.host.luminance = [] { return 0.5f; };
    f.child<QPushButton>("sigmoidDark")->click();
    ASSERT_EQ(fractions.size(), 2u);
    // The slider has 200 steps, and 0.015625 * 200 = 3.125 lands on step 3. The merge therefore
    // gets 3 / 200 = 0.015, not the exact power.
    EXPECT_EQ(fractions[0], 3.0f / 200.0f) << "0.5^6 = 0.015625 on the slider's -100..100 steps";

    auto* label = f.child<QLabel>("dynamicLabel");
    f.host.preview = false;
    f.host.ratio = 1023.0f;
    f.dock.UpdateHDRContrastLabel();
    // The EV figure is the base-2 logarithm of the ratio plus 1: log2(1024) = 10. The added 1 also
    // keeps a ratio of 0 finite, as log2(1) = 0.
    EXPECT_EQ(label->text(), "Dynamik: 1023:1 (10.00 EV)");
    f.host.ratio = 0.0f;
    f.dock.UpdateHDRContrastLabel();
    EXPECT_EQ(label->text(), "Dynamik: 0:1 ( 0.00 EV)");
    EXPECT_TRUE(label->isHidden());

    auto* smoothing = f.child<GUI::CComboBox>("smoothingCombo");
    f.dock.SetOperatorByIndex(1);
    // The combo names the value of the smoothing slider: 20 is "weich", 22 matches no entry and
    // shows "individuell". Choosing an entry works backwards and moves the slider.
    EXPECT_EQ(smoothing->currentText(), "weich");
    Fixture::drag(f.slider(1, 4), 22);
    EXPECT_EQ(smoothing->currentText(), "individuell");
    QSignalSpy updated(&f.dock, &HDROperatorDockWidget::operatorUpdated);
    smoothing->setCurrentIndex(4);  // "sehr weich": 0.5 on row 1
    EXPECT_EQ(f.slider(1, 4)->GetValueInt(), 50);
    EXPECT_EQ(f.presetRow(), 0);
    EXPECT_EQ(updated.count(), 1);
    // The average has no smoothing, so the combo is disabled and left with a single entry.
    f.dock.SetOperatorByIndex(0);
    EXPECT_FALSE(smoothing->isEnabled());
    EXPECT_EQ(smoothing->count(), 1);
}

TEST(HDROperatorDockWidget, DeGhostingMirrorsFirstAndOptimises)
{
    Fixture f;
    f.dock.show();
    // Written straight into the mirror, not through SetDeGhost, so the log stays empty unless the
    // dock itself reacts.
    f.mirror.settings = {true, false, 2, 0.5f, 49.0f / 99.0f, false};
    f.dock.SetDeGhostValuesFromRAWDevelopment();
    EXPECT_FALSE(f.child<GUI::CComboBox>("deGhostMethod")->isEnabled());
    EXPECT_TRUE(f.log.empty()) << "taking the dialog's state reacts with nothing";

    Fixture::drag(f.child<HDRSlider>("deGhostStrength"), 80);
    Fixture::drag(f.child<HDRSlider>("deGhostBlend"), 150);
    // A new strength needs new weights and a merge, a new blend only the merge. In both cases the
    // settings are mirrored before the host computes, and 150 on the blend slider arrives as 0.75.
    EXPECT_EQ(f.log, (std::vector<std::string>{"mirror", "DeGhostFull+merge", "mirror", "DeGhostHDROnly"}));
    EXPECT_FLOAT_EQ(f.mirror.settings.blend, 0.75f);

    // Safety question answered "Nein": the group is checked again, mirrored, nothing computed.
    f.log.clear();
    f.prompt.Script({1});
    f.child<QGroupBox>("deGhostGroup")->setChecked(false);
    f.dock.deGhostGroupBoxClicked();
    EXPECT_TRUE(f.child<QGroupBox>("deGhostGroup")->isChecked());
    EXPECT_TRUE(f.mirror.settings.on);
    // Two states were mirrored, the last with the group on again, and no DeGhost call followed.
    EXPECT_EQ(f.log, (std::vector<std::string>{"mirror", "mirror"}));

    // The search: the picture's luminance follows the mirrored method and blend, read after each merge.
    f.log.clear();
    f.host.preview = true;
    // Method 0 gives 0.5 whatever the blend; the others run from 0.6 at blend 0 down to 0.2 at
    // blend 1. This only works if the dock mirrors its settings before it measures.
    f.host.luminance = [&] {
        const SDeGhostSettings& g = f.mirror.settings;
        return g.method == 0 ? 0.5f : 0.6f - 0.4f * g.blend;
    };
    f.child<QPushButton>("deGhostOptimize")->click();
    EXPECT_TRUE(f.mirror.settings.local);
    EXPECT_EQ(f.mirror.settings.method, 1) << "method 0 spans nothing; method 1 spans 0.4";
    const float blend = f.child<HDRSlider>("deGhostBlend")->GetValueF();
    // At blend 0.8 the picture has 0.6 - 0.32 = 0.28, four fifths of the way from 0.6 to 0.2.
    EXPECT_NEAR(blend, 0.8f, 0.03f);
    // Input is blocked before anything else happens and released exactly once.
    EXPECT_EQ(f.log.front(), "block");
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "unblock"), 1);
    const auto merges = std::count(f.log.begin(), f.log.end(), "DeGhostHDROnly");
    // At most 12 merges of the DeGhostHDROnly kind; the other DeGhost calls have log names of
    // their own and are not counted.
    EXPECT_LE(merges, 2 * 2 + 1 + 7);
}

TEST(HDROperatorDockWidget, FusionModeButtonsFollowTheCombo)
{
    Fixture f;
    QSignalSpy forced(&f.dock, &HDROperatorDockWidget::operatorUpdatedForced);
    f.child<QPushButton>("hdr32")->click();
    EXPECT_EQ(f.dock.MergeState().fusionIndex, 0);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_TRUE(f.child<GUI::CComboBox>("metricCombo")->isHidden());
    EXPECT_EQ(f.log.back(), "pp discrete");
    // The first click changes the mode and merges, the second changes nothing, so the count goes
    // from 1 to 2 only.
    f.child<QPushButton>("hdr64")->click();
    f.child<QPushButton>("hdr64")->click();
    EXPECT_TRUE(f.child<QPushButton>("hdr64")->isChecked()) << "clicking the checked button keeps it checked";
    EXPECT_EQ(forced.count(), 2);
    f.child<GUI::CComboBox>("metricCombo")->setCurrentIndex(5);
    EXPECT_EQ(f.log.back(), "pp metric 5");
    EXPECT_EQ(f.dock.MergeState().metricIndex, 5);
}

TEST(HDROperatorDockWidget, ButtonsShowTheirThemeIcons)
{
    // The theme name belongs to the whole process. It is put back at the end so that later tests
    // see the theme they started with.
    const QString before = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        Fixture f;
        for (const char* name : {"hdr32", "hdr64", "profileSave", "profileDelete", "deGhostOptimize"})
            EXPECT_FALSE(f.child<QPushButton>(name)->icon().isNull()) << name;
    }
    QIcon::setThemeName(before);
}

TEST(HDROperatorDockWidget, ProfilesSaveDeleteImportAndMissingFiles)
{
    Fixture f;
    auto* profiles = f.child<GUI::CComboBox>("profileCombo");
    f.prompt.texts = {"Foto: Nacht/1"};
    f.child<QPushButton>("profileSave")->click();
    // Colon and slash cannot stay in the file name and each become an underscore, while the space
    // is kept.
    const QString path = f.dir.path() + "/profiles/Foto_ Nacht_1.pfp";
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(profiles->currentText(), "Foto_ Nacht_1");
    EXPECT_EQ(f.prompt.textAsked.at(0).text, "Neues Profil");
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("OperatorDock/Operator").toInt(), 1);

    // Chosen: loads silently, then one merge; the de-ghost weights follow the group box.
    f.dock.SetOperatorByIndex(6);
    QSignalSpy forced(&f.dock, &HDROperatorDockWidget::operatorUpdatedForced);
    QSignalSpy updated(&f.dock, &HDROperatorDockWidget::operatorUpdated);
    f.log.clear();
    {
        // Moves the combo off the profile without loading anything, so that the next
        // setCurrentIndex is a real change and sends its signal.
        const QSignalBlocker block(profiles);
        profiles->setCurrentIndex(0);
    }
    profiles->setCurrentIndex(2);
    EXPECT_EQ(f.dock.GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(updated.count(), 0);
    const auto mirrored = std::find(f.log.begin(), f.log.end(), "mirror");
    const auto weights = std::find(f.log.begin(), f.log.end(), "DeGhostFull");
    EXPECT_NE(weights, f.log.end()) << "the profile's de-ghosting is on: new weights, merged once below";
    EXPECT_LT(mirrored, weights) << "the load-options dialog holds the profile's settings first";

    // A profile that vanished is reported and changes nothing.
    f.dock.SetOperatorByIndex(6);
    QFile::remove(path);
    {
        const QSignalBlocker block(profiles);
        profiles->setCurrentIndex(0);
    }
    f.prompt.asked.clear();
    // The combo still lists the deleted file. Operator 6 and the count of one forced update show
    // that the failed load touched nothing.
    profiles->setCurrentIndex(2);
    EXPECT_EQ(f.dock.GetCurrentHDRAlgorithmIndex(), 6);
    EXPECT_EQ(forced.count(), 1);
    ASSERT_EQ(f.prompt.asked.size(), 1u);
    EXPECT_TRUE(f.prompt.asked[0].text.contains("Foto_ Nacht_1.pfp"));

    // Refilling drops the vanished file, which leaves no profile chosen, and the delete button
    // then has nothing to work on.
    f.dock.FillFusionProfileComboBox();
    f.prompt.asked.clear();
    f.child<QPushButton>("profileDelete")->click();
    ASSERT_EQ(f.prompt.asked.size(), 1u);
    EXPECT_EQ(f.prompt.asked[0].text, QString::fromUtf8("Es ist kein Profil zum Löschen aktiviert."));

    // Import: "<path> -> <code>" per file; a name already there is reported, not replaced.
    const QString in = f.dir.path() + "/in/";
    QDir().mkpath(in);
    ASSERT_TRUE(f.dock.SaveProfile(in + "a.pfp"));
    // Puts a.pfp into the profile folder beforehand, so the import meets a name already in use
    // while b.pfp is new.
    QFile::copy(in + "a.pfp", f.dir.path() + "/profiles/a.pfp");
    QFile::copy(in + "a.pfp", in + "b.pfp");
    f.prompt.files = {{in + "a.pfp", in + "b.pfp"}};
    f.prompt.asked.clear();
    testing::internal::CaptureStdout();
    f.child<QPushButton>("profileImport")->click();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find((in + "a.pfp -> 1\n").toStdString()), std::string::npos) << out;
    // Both files share one message, which lists the imported and the refused one.
    ASSERT_EQ(f.prompt.asked.size(), 1u);
    EXPECT_TRUE(f.prompt.asked[0].text.contains("- b.pfp<br/>"));
    EXPECT_TRUE(f.prompt.asked[0].text.contains("a.pfp (Profil existiert bereits)"))
        << f.prompt.asked[0].text.toStdString();
    // Two fixed entries plus a and b.
    EXPECT_EQ(profiles->count(), 4);
}

TEST(HDROperatorDockWidget, ProjectKeysRoundTripEverySetting)
{
    Fixture f;
    // Counts the sliders found and spreads their values from 3 to 42 steps above their minimum,
    // then begins again, so a value loaded into the wrong slider is likely to be noticed.
    int n = 0;
    for (int row = 0; row < 11; ++row)
        for (int slot = 0; slot < 11; ++slot)
            if (HDRSlider* s = f.slider(row, slot)) s->SetValueInt(s->minimum() + 3 + n++ % 40);
    f.dock.SetOperatorByIndex(7);
    // Entry 0 stands for no preset. With a preset stored, its values could replace the sliders on
    // loading, as checked further down.
    f.child<GUI::CComboBox>("presetCombo")->setCurrentIndex(0);
    f.child<HDRSlider>("sigmoidSlider")->SetValueInt(37);
    f.child<GUI::CComboBox>("fusionCombo")->setCurrentIndex(0);
    f.child<GUI::CComboBox>("metricCombo")->setCurrentIndex(4);
    f.child<QGroupBox>("deGhostGroup")->setChecked(false);
    f.child<QCheckBox>("deGhostLocal")->setChecked(true);
    f.child<GUI::CComboBox>("deGhostMethod")->setCurrentIndex(3);
    f.child<HDRSlider>("deGhostBlend")->SetValueInt(31);
    f.child<HDRSlider>("deGhostStrength")->SetValueInt(77);
    f.child<QCheckBox>("bwCheckBox")->setChecked(false);
    const SOperatorDockSettings saved = f.dock.Settings();

    const QString file = f.dir.path() + "/p.ini";
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // and the next dock reads that file.
        QSettings settings(file, QSettings::IniFormat);
        f.dock.SaveProject(settings, QString());
    }
    // A new dock with its start values, so each changed setting checked below must have come from
    // the file.
    Fixture g;
    QSignalSpy updated(&g.dock, &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(&g.dock, &HDROperatorDockWidget::operatorUpdatedForced);
    QSettings settings(file, QSettings::IniFormat);
    g.dock.LoadProject(settings, QString());
    const SOperatorDockSettings loaded = g.dock.Settings();
    EXPECT_EQ(loaded.op, 7);
    EXPECT_EQ(loaded.preset, 0);
    EXPECT_EQ(loaded.parameters, saved.parameters);
    EXPECT_EQ(loaded.sigmoid, saved.sigmoid);
    EXPECT_EQ(loaded.fusion, 0);
    EXPECT_EQ(loaded.metric, 4);
    EXPECT_FALSE(loaded.bwMode);
    EXPECT_FALSE(loaded.deGhost.on);
    EXPECT_TRUE(loaded.deGhost.local);
    EXPECT_EQ(loaded.deGhost.method, 3);
    EXPECT_EQ(loaded.deGhost.blend, saved.deGhost.blend);
    EXPECT_EQ(loaded.deGhost.strength, saved.deGhost.strength);
    EXPECT_EQ(loaded.profileName, "Profil auswählen");
    EXPECT_EQ(updated.count() + forced.count(), 0) << "loading merges nothing";
    EXPECT_TRUE(g.child<QPushButton>("hdr32")->isChecked());

    // A stored preset other than the one shown wins over the stored sliders.
    QSettings preset(file, QSettings::IniFormat);
    preset.setValue("OperatorDock/Preset", 12);
    // There is no row 99. Preset 12 decides instead and brings operator 3 with its slider at 100.
    preset.setValue("OperatorDock/Operator", 99);
    g.dock.LoadProject(preset, QString());
    EXPECT_EQ(g.dock.GetCurrentHDRAlgorithmIndex(), 3);
    EXPECT_EQ(g.slider(3, 4)->GetValueInt(), 100);

    // A row chosen without the preset following it (the post-processing dock's algorithm list) under the
    // preset a fresh dock shows: the project opens with that row and its sliders, not with the preset's.
    Fixture h;
    ASSERT_EQ(h.presetRow(), 4);
    h.dock.SetOperatorByIndex(0);
    h.slider(1, 4)->SetValueInt(33);
    const QString other = h.dir.path() + "/q.ini";
    {
        QSettings settings(other, QSettings::IniFormat);
        h.dock.SaveProject(settings, QString());
    }
    Fixture k;
    QSettings reopened(other, QSettings::IniFormat);
    k.dock.LoadProject(reopened, QString());
    // The stored preset 4 is the one the new dock already shows, so it must not be applied again:
    // that would give operator 1 and slider 20 instead of 0 and 33.
    EXPECT_EQ(k.dock.GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_EQ(k.dock.GetKernelName(), "MP_calcPixelHDRaverage");
    EXPECT_EQ(k.slider(1, 4)->GetValueInt(), 33);
    EXPECT_EQ(k.presetRow(), 4);
}

TEST(HDROperatorDockWidget, ExportAreaAndCancel)
{
    Fixture f;
    struct Case {
        const char* application;
        const char* type;
        bool lr, ps, pse, cancel;
    };
    const Case cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},     {"Photoshop", "EXPORT", false, true, false, false},
        {"Photoshop Elements", "", false, false, true, false}, {"Lightroom", "EXPORT", true, false, false, false},
        {"lightroom", "FILTER", false, false, false, true},    {"none", "", false, false, false, false}};
    // All cases run on the same dock, so each call must also hide the buttons the case before had
    // shown. The lower-case "lightroom" shows that names are compared exactly, while "FILTER"
    // alone brings the cancel button.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.application) + "/" + c.type);
        f.dock.SetExportAreaByImportApplication(c.application, c.type);
        // isHidden() is used because the dock is never shown here: isVisible() would be false for
        // every button.
        EXPECT_EQ(!f.child<QPushButton>("exportLR")->isHidden(), c.lr);
        EXPECT_EQ(!f.child<QPushButton>("exportPS")->isHidden(), c.ps);
        EXPECT_EQ(!f.child<QPushButton>("exportPSE")->isHidden(), c.pse);
        EXPECT_EQ(!f.child<QPushButton>("exportCancel")->isHidden(), c.cancel);
    }
    EXPECT_EQ(f.child<QPushButton>("exportCancel")->text(), "  Abbrechen");

    // This flag is shared by the whole process, so its old value is kept and put back at the end.
    const bool before = CEngineState::AskForSaveProject();
    CEngineState::SetAskForSaveProject(true);
    f.host.closeAccepted = false;
    f.child<QPushButton>("exportCancel")->click();
    EXPECT_TRUE(CEngineState::AskForSaveProject()) << "a refused close keeps the offer to save";
    f.host.closeAccepted = true;
    f.child<QPushButton>("exportCancel")->click();
    EXPECT_FALSE(CEngineState::AskForSaveProject());
    // Both clicks asked for the close, the refused one too, and cancelling sent no picture.
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "close"), 2);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "send"), 0);
    CEngineState::SetAskForSaveProject(before);
}
