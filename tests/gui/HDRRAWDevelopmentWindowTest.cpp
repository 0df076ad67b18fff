// The load-options dialog on the offscreen platform: its defaults and snapshot, rawdev.ini as the dialog reads
// and writes it, the exclusive buttons, the ways it closes, the white-balance picker and the de-ghosting mirror.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CIniFloatVariants.h"
#include "CRawDevSettings.h"
#include "CWhiteBalanceStrip.h"
#include "HDRRAWDevelopmentWindow.h"
#include "HDRSlider.h"
#include "HDRWhiteBalanceLabel.h"
#include "HDRWhiteBalanceSpinBox.h"
#include "IDeGhostDock.h"
#include "LoadOptionsExpect.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

// The operator dock's side of the mirror: counts the hand-overs and keeps what it read.
struct FakeDock : IDeGhostDock {
    // DeGhost() is called through this pointer with no null check, so Make() sets it before it
    // attaches the dock to the dialog.
    IDeGhostMirror* mirror = nullptr;
    int calls = 0;
    SDeGhostSettings taken;
    void SetDeGhostValuesFromRAWDevelopment() override
    {
        ++calls;
        // Read during the hand-over itself, so it holds what the dialog answered at the latest
        // call, even if the dialog changes or is destroyed afterwards.
        taken = mirror->DeGhost();
    }
};

// A test gets its own temporary folder, session, prompt and dock, and builds its dialog when it
// needs one, so that files and the panorama mode can be prepared first. The members are public
// because the case lambdas reach them through a RAWDevelopmentWindow&, which protected access
// would not allow from the class that TEST_F derives.
class RAWDevelopmentWindow : public ::testing::Test {
public:
    static void SetUpTestSuite() { BrelvioInitResources(); }
    // QFile creates a file but not its folder, so Store() depends on this folder being there.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(Folder())); }
    // The panorama mode belongs to the process, not to the dialog. Without the reset a test that
    // sets it would change what the next test's dialog shows.
    void TearDown() override { CEngineState::SetPainterPanoramaMode(0); }

    QString Folder() const { return m_dir.path() + "/Brelvio 5/"; }
    QString File() const { return Folder() + "rawdev.ini"; }
    // Replaces the whole file: WriteOnly truncates, and the section header is added here, so
    // callers pass only key=value lines. The content reaches the disk when f is destroyed, before
    // the caller goes on to Make(). A failed ASSERT leaves only this helper, not the test.
    void Store(const QByteArray& lines)
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\n" + lines);
    }
    // Builds the dialog on Folder() and joins it with the dock in both directions. The new dialog
    // is constructed before the assignment destroys an old one, so tests that need several in a
    // row call m_window.reset() first and never have two alive at once.
    HDRRAWDevelopmentWindow& Make()
    {
        m_window = std::make_unique<HDRRAWDevelopmentWindow>(m_session, m_prompt, nullptr, Folder());
        m_dock.mirror = m_window.get();
        // Attached after construction, so calls counts nothing the constructor does while it reads
        // the stored file.
        m_window->SetDeGhostDock(&m_dock);
        return *m_window;
    }
    // Looks a control up by object name and exact type anywhere below the dialog. EXPECT is used
    // because ASSERT needs a function returning void; the message names the control before the
    // caller uses the pointer.
    template <class T>
    T* Child(const char* name) const
    {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QGroupBox* Group(const char* name) const { return Child<QGroupBox>(name); }
    QListWidget* List() const { return Child<QListWidget>("m_pWhiteBalanceListWidget"); }
    // Found by its own class but returned as QSpinBox, whose value, text and editingFinished are
    // all the tests need.
    QSpinBox* Box() const { return Child<HDRWhiteBalanceSpinBox>("m_pWhiteBalanceSpinBox"); }
    HDRWhiteBalanceLabel* Strip() const { return Child<HDRWhiteBalanceLabel>("m_pWhiteBalanceColorLabel"); }

    // Declared first because the initializer of m_session uses its path, and destroyed last, so
    // the folder outlives everything that may still write into it.
    QTemporaryDir m_dir;
    CDocumentSession m_session{m_dir.path() + "/session/"};
    ScriptedPrompt m_prompt;
    FakeDock m_dock;
    // Declared last and so destroyed first, while the session, the prompt and the dock that were
    // given to the dialog still exist.
    std::unique_ptr<HDRRAWDevelopmentWindow> m_window;
};

TEST_F(RAWDevelopmentWindow, StartsOnTheDefaultsWithoutAStoredFile)
{
    // Mode 1 checks the panorama box once the dialog is shown. Setting it here gives the check of
    // the unchecked box further down its meaning.
    CEngineState::SetPainterPanoramaMode(1);
    HDRRAWDevelopmentWindow& w = Make();
    EXPECT_TRUE(w.State() == SRawDevState{});
    ExpectSameOptions(w.LoadOptions(), SLoadOptions{});
    EXPECT_EQ(w.getImageTypeIndex(), 0);
    // The quality answers count from zero: button 3 gives 2, so 1 stands for the second button.
    EXPECT_EQ(w.GetDenoiseQualityByCheckdState(), 1);
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 1);
    for (const char* g : {"m_pColorspaceGroupBox", "m_pWhiteBalanceGroupBox", "m_pRAWOptionsGroupBox",
                          "m_pDenoiseGroupBox", "m_pOptimizeGroupBox", "m_pAlignmentGroupBox", "m_pDeGhostGroupBox"})
        EXPECT_EQ(Group(g)->isChecked(), std::string(g) == "m_pAlignmentGroupBox") << g;
    // The dependent controls hold their default values even though their groups are off, so
    // switching a group on finds them filled.
    EXPECT_EQ(Child<QDoubleSpinBox>("m_pScaleSpinBox")->value(), 100.0);
    EXPECT_EQ(Child<GUI::CComboBox>("m_pScaleComboBox")->currentText(), "O-Spline");
    EXPECT_EQ(Child<GUI::CComboBox>("m_pColorspaceComboBox")->currentIndex(), 1);
    EXPECT_EQ(Child<GUI::CComboBox>("m_pAlignmentReduceArtifactsComboBox")->currentIndex(), 6);
    auto* method = Child<GUI::CComboBox>("m_pDeGhostLocalComboBox");
    // The method is preset to entry 2 although the box is disabled, because local de-ghosting and
    // its group are both off.
    EXPECT_EQ(method->currentIndex(), 2);
    EXPECT_FALSE(method->isEnabled());
    // "automatisch": no temperature, the box at 1000 showing the word "auto" instead, in the theme's colour.
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(w.WhiteBalanceTemperature(), -1.0f);
    EXPECT_EQ(Box()->value(), 1000);
    EXPECT_EQ(Box()->text(), "auto");
    EXPECT_FALSE(Box()->styleSheet().contains("transparent"));
    // The defaults leave the panorama box alone; the window is not shown yet.
    EXPECT_FALSE(Child<QCheckBox>("m_pDeGhostPanoramaCheckBox")->isChecked());
    // The default button brings every control back.
    Child<QCheckBox>("m_pShowAgainCheckBox")->setChecked(false);
    // A check box, a group box and a slider are moved, so the reset is proved on each of these
    // kinds of control.
    Group("m_pDenoiseGroupBox")->setChecked(true);
    Child<HDRSlider>("m_pDeGhostSlider")->SetValueInt(90);
    Child<QPushButton>("m_pDefaultButton")->click();
    EXPECT_TRUE(w.State() == SRawDevState{});
}

TEST_F(RAWDevelopmentWindow, FirstCloseWritesEveryKeyAndAStoredFileComesBackUnchanged)
{
    HDRRAWDevelopmentWindow& w = Make();
    // The folder is fresh and nothing was changed, so the file that appears comes from closing
    // alone, even by rejecting.
    w.reject();
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList keys;
        // Takes the text before the first '=' of each line; the section header has none and drops
        // out. The lists are compared with their order, so the file must hold the keys in the
        // order of Keys().
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.contains('=')) keys << QString::fromLatin1(line.left(line.indexOf('=')));
        EXPECT_EQ(keys, CRawDevSettings::Keys());
        EXPECT_EQ(keys.size(), 48);  // the 48 controls; no white balance
    }

    // Every stored value away from its default, and a temperature chosen, which is not stored.
    SRawDevState s;
    s.imageTypes[4] = true;
    s.colorSpaceGroup = true, s.colorSpace = 7, s.orientation = true, s.rawOptimize = true;
    s.scale = 250.0, s.scaleFilter = 2, s.whiteBalanceGroup = true, s.denoiseGroup = true;
    // The quality flags stand for exclusive buttons, so exactly one is set, here the last of three
    // and below the last of four.
    s.denoiseQuality = {false, false, true};
    // Sliders are kept as fractions of their range. 0.0 is the lower end, which for the denoise
    // slider is position 1, as checked below.
    s.denoiseSlider = 0.0f, s.denoiseDark = false, s.denoiseHotPixel = true;
    s.optimizeGroup = true, s.optimizeExposure = false, s.optimizeDarkGrey = true, s.optimizeLights = true;
    s.optimizeSensorData = false, s.alignmentGroup = false, s.alignQuality = {false, false, false, true};
    s.alignAutoCrop = false, s.alignInterpolation = 3, s.alignShift = false, s.alignDetail = true;
    s.alignGenetic = false, s.deGhostGroup = true, s.deGhostLocal = true, s.deGhostMethod = 0;
    s.deGhostBlend = 1.0f, s.deGhostSlider = 1.0f, s.panorama = true, s.showAgain = false;
    s.whiteBalanceTemperature = 4321.0f;
    m_window.reset();
    const QString second = Folder() + "second/";
    // The test does not create second/, so a successful write also shows that Write makes the
    // folder it needs.
    ASSERT_TRUE(CRawDevSettings::Write(second + "rawdev.ini", s));
    // Built by hand because Make() is tied to Folder(). No dock is attached to this dialog, so
    // closing it must also work without one.
    m_window = std::make_unique<HDRRAWDevelopmentWindow>(m_session, m_prompt, nullptr, second);
    HDRRAWDevelopmentWindow& read = *m_window;
    SRawDevState stored = s;
    stored.whiteBalanceTemperature = -1.0f;  // the white balance starts automatic in every run
    EXPECT_TRUE(read.State() == stored);
    // Sliders stored at their ends stand at their ends.
    for (const char* name : {"m_pDeGhostBlendSlider", "m_pDeGhostSlider"}) {
        // The end is compared with the slider's own maximum, so a fraction of 1.0 that lands one
        // step short would be caught.
        auto* slider = Child<HDRSlider>(name);
        EXPECT_EQ(slider->GetValueInt(), slider->maximum()) << name;
    }
    EXPECT_EQ(Child<HDRSlider>("m_pDenoiseSlider")->GetValueInt(), 1);
    EXPECT_FALSE(read.ShowOnLoading());
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Box()->value(), 1000);
    // The method box follows the two de-ghosting switches after reading.
    EXPECT_TRUE(Child<GUI::CComboBox>("m_pDeGhostLocalComboBox")->isEnabled());

    // Closing writes the file once more, which completes the round trip. again starts on the
    // defaults and keeps its temperature of -1 from there, since the file has no key for it; that
    // is why it can equal stored.
    read.reject();
    SRawDevState again;
    EXPECT_TRUE(CRawDevSettings::Read(second + "rawdev.ini", again).isEmpty());
    EXPECT_TRUE(again == stored);
}

TEST_F(RAWDevelopmentWindow, StoredStatesAreAppliedAsTheyAreWithTheirDependentControls)
{
    // check receives the fixture for looking up controls and the dialog for its answers. The
    // lambdas capture nothing, so the table can be built before a dialog exists.
    struct Case {
        const char* name;
        QByteArray lines;
        std::function<void(RAWDevelopmentWindow&, HDRRAWDevelopmentWindow&)> check;
    };
    // The lines of a row are the whole file, so keys it leaves out must come up on their defaults.
    // In the last row the indices 12 and -3 are both refused and the boxes stay on 1 and 2, their
    // defaults.
    const Case cases[] = {
        {"only the show-again key", "m_pShowAgainCheckBox=false\n",
         [](RAWDevelopmentWindow&, HDRRAWDevelopmentWindow& w) {
             SRawDevState expected;
             expected.showAgain = false;
             EXPECT_TRUE(w.State() == expected);
             EXPECT_FALSE(w.ShowOnLoading());
         }},
        {"two image types", "Typ7Button=true\nTyp3Button=true\n",
         [](RAWDevelopmentWindow& t, HDRRAWDevelopmentWindow& w) {
             EXPECT_TRUE(t.Child<QPushButton>("Typ3Button")->isChecked());
             EXPECT_TRUE(t.Child<QPushButton>("Typ7Button")->isChecked());
             // With types 3 and 7 both checked the answer is the lower one.
             EXPECT_EQ(w.getImageTypeIndex(), 3);
             // A click leaves at most the clicked type; a click on the checked one leaves none.
             t.Child<QPushButton>("Typ5Button")->click();
             EXPECT_EQ(w.getImageTypeIndex(), 5);
             // Had type 3 stayed checked, the index above would still be 3, so 5 proves it was
             // cleared. Type 7 lies above 5 and needs its own check.
             EXPECT_FALSE(t.Child<QPushButton>("Typ7Button")->isChecked());
             t.Child<QPushButton>("Typ5Button")->click();
             EXPECT_EQ(w.getImageTypeIndex(), 0);
         }},
        {"no alignment correction",
         "m_pAlignmentDisplacementCheckBox=false\nm_pAlignmentRotateCheckBox=false\nm_pAlignmentZoomCheckBox=false\n"
         "m_pAlignmentDetailCheckBox=false\nm_pAlignmentMicroDetailsCheckBox=false\n",
         [](RAWDevelopmentWindow& t, HDRRAWDevelopmentWindow&) {
             auto* genetic = t.Child<QCheckBox>("m_pAlignmentAlignGeneticCheckBox");
             // With all five corrections off the genetic option is only disabled. It keeps its
             // check mark, so switching one correction on brings the earlier choice back.
             EXPECT_FALSE(genetic->isEnabled());
             EXPECT_TRUE(genetic->isChecked());
             // One correction out of the five is enough to enable the option again.
             t.Child<QCheckBox>("m_pAlignmentMicroDetailsCheckBox")->setChecked(true);
             EXPECT_TRUE(genetic->isEnabled());
         }},
        {"local de-ghosting without the group", "m_pDeGhostGroupBox=false\nm_pDeGhostLocalCheckBox=true\n",
         [](RAWDevelopmentWindow& t, HDRRAWDevelopmentWindow&) {
             // The method box needs both switches; the local one alone leaves it disabled.
             EXPECT_FALSE(t.Child<GUI::CComboBox>("m_pDeGhostLocalComboBox")->isEnabled());
         }},
        {"no quality and several qualities",
         "m_pDenoiseGroupBox=true\nm_pDenoiseQualityButton2=false\nm_pAlignmentQualityButton1=true\n"
         "m_pAlignmentQualityButton3=true\n",
         [](RAWDevelopmentWindow& t, HDRRAWDevelopmentWindow& w) {
             // With no button checked the answer falls back to 1, the same as the default quality.
             EXPECT_EQ(w.GetDenoiseQualityByCheckdState(), 1);
             // Buttons 1 and 3 are both stored as checked, and the highest wins: button 3 gives 2.
             EXPECT_EQ(w.GetAlignQualityByCheckdState(), 2);
             // A click leaves exactly the clicked button, also when it was checked.
             auto* high = t.Child<QPushButton>("m_pAlignmentQualityButton3");
             high->click();
             EXPECT_TRUE(high->isChecked());
             EXPECT_FALSE(t.Child<QPushButton>("m_pAlignmentQualityButton1")->isChecked());
             auto* ultra = t.Child<QPushButton>("m_pDenoiseQualityButton3");
             // The second click lands on a button that is already checked. A plain checkable
             // button would switch off here and leave no quality chosen.
             ultra->click();
             ultra->click();
             EXPECT_TRUE(ultra->isChecked());
             EXPECT_EQ(w.GetDenoiseQualityByCheckdState(), 2);
         }},
        {"a temperature an earlier version stored starts automatic",
         "m_pWhiteBalanceGroupBox=true\nm_fWhiteBalanceTemperature=5700\n",
         [](RAWDevelopmentWindow&, HDRRAWDevelopmentWindow& w) {
             // Any negative temperature means automatic. The stored 5700 is ignored, while the
             // group key from the same file still takes effect.
             EXPECT_LT(w.WhiteBalanceTemperature(), 0.0f);
             EXPECT_TRUE(w.LoadOptions().whiteBalance);
             EXPECT_LT(w.LoadOptions().whiteBalanceTemperature, 0.0f);
         }},
        {"hand-edited indices out of range", "m_pColorspaceComboBox=12\nm_pDeGhostLocalComboBox=-3\n",
         [](RAWDevelopmentWindow&, HDRRAWDevelopmentWindow& w) { EXPECT_TRUE(w.State() == SRawDevState{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(File());
        Store(c.lines);
        // The dialog reads the file while it is being built, so Store() has to come before Make().
        c.check(*this, Make());
        m_window.reset();
    }
}

TEST_F(RAWDevelopmentWindow, EveryWayOfClosingWritesTheFileHandsOverAndTellsButOnlyConfirmingConfirms)
{
    // A row names one way of closing and whether Confirmed() must be true afterwards; everything
    // else checked below is the same for all of them.
    struct Case {
        const char* name;
        std::function<void(HDRRAWDevelopmentWindow&)> close;
        bool confirmed;
    };
    const Case cases[] = {
        {"Escape", [](HDRRAWDevelopmentWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"close box", [](HDRRAWDevelopmentWindow& w) { w.close(); }, false},
        {"confirm", [](HDRRAWDevelopmentWindow& w) { w.findChild<QPushButton*>("m_pConfirmButton")->click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the file from the previous row would satisfy the exists check, and a close
        // that writes nothing would pass.
        QFile::remove(File());
        HDRRAWDevelopmentWindow& w = Make();
        // A spy sees only signals emitted after it was created, so it has to stand before the
        // close.
        QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Changed after the dialog is shown, so the hand-over must carry the live state of the
        // control and not the values read at the start.
        Group("m_pDeGhostGroupBox")->setChecked(true);
        c.close(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(w.Confirmed(), c.confirmed);
        EXPECT_TRUE(QFile::exists(File()));
        // Only a lower bound is asked here; what matters is that the latest hand-over brought the
        // checked group along.
        EXPECT_GE(m_dock.calls, 1);
        EXPECT_TRUE(m_dock.taken.on);
        // Clears the count and the taken values for the next row, and the mirror too. Until Make()
        // sets it again a hand-over would go through a null pointer, so destroying the dialog on
        // the next line must not cause one.
        m_dock = FakeDock{};
        m_window.reset();
    }
}

TEST_F(RAWDevelopmentWindow, ConfirmingSetsThePaintersPanoramaModeFromTheHiddenBox)
{
    const struct {
        // before is the mode set ahead of showing, shown is 1 when the box must then be checked,
        // after is the mode once confirmed. Mode 5 leaves the box unchecked, so confirming turns 5
        // into 0.
        int before, shown, after;
    } cases[] = {{1, 1, 1}, {0, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        CEngineState::SetPainterPanoramaMode(c.before);
        HDRRAWDevelopmentWindow& w = Make();
        // Showing is what copies the mode into the box, so the mode has to be set first.
        w.show();
        EXPECT_EQ(Child<QCheckBox>("m_pDeGhostPanoramaCheckBox")->isChecked(), c.shown == 1);
        w.confirmClicked();
        EXPECT_EQ(CEngineState::PainterPanoramaMode(), c.after);
        // The dock must get the same answer as the painter, also for mode 5, where both end at
        // off.
        EXPECT_EQ(m_dock.taken.panorama, c.after == 1);
        m_window.reset();
    }
}

TEST_F(RAWDevelopmentWindow, AFailedWriteIsToldOnceAndTheControlsKeepTheirState)
{
    // A plain file stands where the dialog expects its folder, so the write fails whatever rights
    // the test runs with.
    QFile blocker(m_dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_window = std::make_unique<HDRRAWDevelopmentWindow>(m_session, m_prompt, nullptr, m_dir.path() + "/blocker/");
    // Moved off its default, so the last check can tell a kept state from a reset one.
    Group("m_pOptimizeGroupBox")->setChecked(true);
    m_window->reject();
    // The second close fails in the same way but must stay silent, which leaves one entry in the
    // prompt's record.
    m_window->reject();
    // ASSERT, because the next lines index the first entry.
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_TRUE(m_prompt.asked[0].informativeText.endsWith("rawdev.ini"));
    EXPECT_TRUE(m_window->State().optimizeGroup);
}

TEST_F(RAWDevelopmentWindow, WhiteBalanceListStripAndBoxAgree)
{
    HDRRAWDevelopmentWindow& w = Make();
    QListWidget* list = List();
    ASSERT_EQ(list->count(), 15);
    // The temperatures by row: -1 for automatic, thirteen light sources in rising order, and 0 for
    // the hidden last row, which stands for a temperature that was not picked from the list.
    const int kelvins[] = {-1, 1500, 2680, 2800, 3000, 3200, 4000, 5000, 5500, 5700, 7000, 8000, 9000, 15000, 0};
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        QListWidgetItem* item = list->item(row);
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), kelvins[row]);
        EXPECT_EQ(item->isHidden(), row == 14);
        const QBrush background = item->background();
        if (row == 0) {
            EXPECT_EQ(background.style(), Qt::NoBrush);
            continue;
        }
        EXPECT_EQ(background.color().alpha(), 64);
        // QColor::rgb() sets the top byte to full opacity, so it is masked off before comparing
        // with the bare colour. The quarter opacity of the background is checked separately above.
        EXPECT_EQ(background.color().rgb() & 0xFFFFFF, CWhiteBalanceStrip::LightColor(float(kelvins[row])));
    }

    // Every light source stores exactly its temperature and shows it in the box, in the theme's colour.
    for (int row = 1; row < 14; ++row) {
        SCOPED_TRACE(row);
        list->setCurrentRow(row);
        EXPECT_EQ(w.WhiteBalanceTemperature(), float(kelvins[row]));
        EXPECT_EQ(Box()->value(), std::max(kelvins[row], 1000));
        EXPECT_EQ(Box()->text(), QString::number(kelvins[row]));
        EXPECT_FALSE(Box()->styleSheet().contains("transparent"));
    }
    // Back to "automatisch" the word returns; the keyboard focus gives the number back for typing.
    list->setCurrentRow(0);
    EXPECT_EQ(Box()->text(), "auto");
    // The dialog is not shown and cannot get real keyboard focus, so the event is sent directly.
    // sendEvent delivers it before it returns, so the text can be checked at once.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Box(), &focus);
    EXPECT_EQ(Box()->text(), "1000");

    // The strip (in its checked group): a press at its left edge, drags past both ends; the list moves to the
    // hidden row.
    Group("m_pWhiteBalanceGroupBox")->setChecked(true);
    HDRWhiteBalanceLabel* strip = Strip();
    const int width = strip->width();
    struct Case {
        const char* name;
        std::function<void()> act;
        float kelvin;
    };
    // The order counts: the first row presses the button and the next two drag with it held.
    // Positions beyond the strip are limited to its ends, 1000 K on the left and 16500 K on the
    // right.
    const Case cases[] = {
        {"press at x = 0", [&] { QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(0, 10)); }, 1000.0f},
        {"drag past the right end",
         [&] {
             // A move is caused by no button but reports the left one as held, which is how Qt
             // describes a drag.
             QMouseEvent move(QEvent::MouseMove, QPointF(width + 40, 10), strip->mapToGlobal(QPointF(width + 40, 10)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(strip, &move);
         },
         16500.0f},
        {"drag past the left end",
         [&] {
             QMouseEvent move(QEvent::MouseMove, QPointF(-30, 10), strip->mapToGlobal(QPointF(-30, 10)), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(strip, &move);
         },
         1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from 3200 K, so the jump to row 14 is a real change and not left over
        // from the row before.
        list->setCurrentRow(5);
        c.act();
        EXPECT_FLOAT_EQ(w.WhiteBalanceTemperature(), c.kelvin);
        EXPECT_EQ(list->currentRow(), 14);
        EXPECT_EQ(Box()->value(), int(c.kelvin));
    }
    // Ends the press from the first row, so the strip is no longer being dragged in the checks
    // that follow.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(0, 10));

    // At 16500 K the marker sits on the strip's last column: only the columns next to it differ from a strip
    // without a marker, and the last one is inverted.
    w.whiteBalanceSelected(16500.0f);
    const QImage marked = strip->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // A negative temperature paints the strip without a marker, which gives the picture to compare
    // with.
    const std::vector<unsigned int> plain = CWhiteBalanceStrip::Paint(-1.0f, nullptr);
    ASSERT_EQ(marked.width(), CWhiteBalanceStrip::kWidth);
    for (int x = 0; x < CWhiteBalanceStrip::kWidth; ++x) {
        // One pixel row is enough. The plain strip is stored row by row, so column x of row 15
        // lies at 15 * kWidth + x.
        const QRgb m = marked.pixel(x, 15);
        const unsigned int p = plain[std::size_t(15 * CWhiteBalanceStrip::kWidth + x)];
        // Columns left of the last three must be untouched. The two columns beside the marker are
        // left out, and the last one must be the inverse, give or take 1 for rounding.
        if (x < CWhiteBalanceStrip::kWidth - 3) {
            EXPECT_EQ(m, p) << "column " << x;
        } else if (x == CWhiteBalanceStrip::kWidth - 1) {
            EXPECT_NEAR(qRed(m), 255 - qRed(p), 1);
            EXPECT_NEAR(qBlue(m), 255 - qBlue(p), 1);
        }
    }

    // The box: editing finished moves strip and list; the hidden row chosen by program changes nothing.
    Box()->setValue(6200);
    // Setting the value by program does not emit editingFinished, so the signal is raised by hand
    // to stand for the end of typing.
    emit Box()->editingFinished();
    EXPECT_EQ(w.WhiteBalanceTemperature(), 6200.0f);
    EXPECT_EQ(list->currentRow(), 14);
    list->setCurrentRow(3);
    // Row 14 carries 0 as its data. Taking that over would wipe the 2800 K from row 3, so the
    // selection must be ignored.
    w.whiteBalanceSelected(14);
    EXPECT_EQ(w.WhiteBalanceTemperature(), 2800.0f);
    EXPECT_EQ(Box()->value(), 2800);
}

TEST_F(RAWDevelopmentWindow, DeGhostingMirrorsBothWaysWithExactFractionsAndRunsNoSlot)
{
    HDRRAWDevelopmentWindow& w = Make();
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    SDeGhostSettings from;
    from.on = true, from.local = true, from.method = 3;
    // Written as slider position over range. Blend runs from 0 to 200, so 50 gives 0.25; strength
    // runs from 1 to 100, so position 75 gives (75 - 1) / 99.
    from.blend = 50.0f / 200.0f, from.strength = 74.0f / 99.0f, from.panorama = true;
    w.SetDeGhost(from);
    const SDeGhostSettings back = w.DeGhost();
    EXPECT_EQ(back.on, from.on);
    EXPECT_EQ(back.local, from.local);
    EXPECT_EQ(back.method, from.method);
    // Compared without tolerance: the same float must come back, not one that is merely close.
    EXPECT_EQ(back.blend, from.blend);
    EXPECT_EQ(back.strength, from.strength);
    EXPECT_EQ(back.panorama, from.panorama);
    EXPECT_EQ(Child<HDRSlider>("m_pDeGhostBlendSlider")->GetValueInt(), 50);
    EXPECT_EQ(Child<HDRSlider>("m_pDeGhostSlider")->GetValueInt(), 75);
    EXPECT_TRUE(Child<GUI::CComboBox>("m_pDeGhostLocalComboBox")->isEnabled());
    EXPECT_EQ(w.LoadOptions().deGhostStrength, from.strength);
    // Nothing went back to the dock, nothing was written, the dialog did not close.
    EXPECT_EQ(m_dock.calls, 0);
    EXPECT_FALSE(QFile::exists(File()));
    EXPECT_EQ(closed.count(), 0);

    // The other way: the dock takes exactly what the dialog holds when it closes.
    Child<HDRSlider>("m_pDeGhostBlendSlider")->SetValueInt(200);
    w.reject();
    // Exactly one hand-over also shows that moving the slider alone tells the dock nothing.
    EXPECT_EQ(m_dock.calls, 1);
    EXPECT_EQ(m_dock.taken.blend, 1.0f);
    EXPECT_EQ(m_dock.taken.strength, from.strength);
    EXPECT_EQ(m_dock.taken.method, 3);
}

TEST_F(RAWDevelopmentWindow, GroupMemoryLeavesTheGroupsContentsAlone)
{
    HDRRAWDevelopmentWindow& w = Make();
    // With alignment on by default, three groups are now on and the others off, so restoring all
    // to one value would not pass.
    Group("m_pColorspaceGroupBox")->setChecked(true);
    Group("m_pDeGhostGroupBox")->setChecked(true);
    Child<GUI::CComboBox>("m_pColorspaceComboBox")->setCurrentIndex(6);
    const SRawDevState before = w.State();
    // Must come before the disabling, or the remembered state would be all off and the recovery
    // would bring nothing back.
    w.rememberGroupboxStates();
    w.disableAllGroupboxStates();
    const SLoadOptions off = w.LoadOptions();
    for (bool on : {off.colorSpace, off.whiteBalance, off.denoise, off.optimize, off.alignment, off.deGhost})
        EXPECT_FALSE(on);
    // Switching the group off clears only its switch; the chosen entry is still reported.
    EXPECT_EQ(off.colorSpaceIndex, 6);
    w.recoverGroupboxStates();
    EXPECT_TRUE(w.State() == before);
}

TEST_F(RAWDevelopmentWindow, AnswersTheModelOnceInstalled)
{
    HDRRAWDevelopmentWindow& w = Make();
    w.InstallAsWindowSettings();
    Group("m_pWhiteBalanceGroupBox")->setChecked(true);
    List()->setCurrentRow(2);
    const SLoadOptions o = IWindowSettings::Get().LoadOptions();
    EXPECT_TRUE(o.whiteBalance);
    // Row 2 of the list is the 2680 K light, so the value chosen in the dialog arrives through the
    // interface unchanged.
    EXPECT_EQ(o.whiteBalanceTemperature, 2680.0f);
    m_window.reset();
    // Once the dialog is gone Get() must still answer, now with white balance off, so the dialog
    // may not stay installed beyond its own life.
    EXPECT_FALSE(IWindowSettings::Get().LoadOptions().whiteBalance);
}

}  // namespace
