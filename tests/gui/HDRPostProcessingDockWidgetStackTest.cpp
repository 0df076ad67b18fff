// The post-processing dock's operator stack offscreen, with a recording stand-in for the window that counts
// recalculations (a request that finds the preset's recalculation or panel-change flag set, which it then clears)
// and scripted prompts: random stack edits against the list, the menus and removal questions, parameter
// thresholds, the slider sweep, blend combos and layer icons, curves and shape areas, and the guards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <random>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "CParameterEdit.h"
#include "CPostProcessing.h"
#include "CSpinBoxBase.h"
#include "HDRPositionPicker.h"
#include "HDRPostProcessListWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRSlider.h"
#include "HDRTonemappingListWidget.h"
#include "CPostProcessingDockStandInHost.h"
#include "IPostProcessingDockHost.h"
#include "MP_Settings.h"
#include "ProgramLanguage.h"
#include "QLineEditExt.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "_QListWidget.h"

namespace {

struct RecordingHost : CPostProcessingDockStandInHost {
    bool preview = true;
    int toggles = 0, changes = 0, gradient = -1, edits = 0, texture = -1;
    std::array<int, 3> textureAsked{-1, -1, -1};
    QStringList usage, texts;
    double clock = 0, frameMs = 0;
    bool PreviewMode() const override { return preview; }
    void TogglePreviewMode() override
    {
        ++toggles;
        preview = !preview;
    }
    void CountUsage(const QString& key) override { usage << key; }
    void MarkDocumentChanged() override { ++changes; }
    void SetPreviewText(const QString& text) override { texts << text; }
    void RepaintPreview() override {}
    bool EditGeometry(IGeometryPicker&, const QString&) override
    {
        ++edits;
        return true;
    }
    int ChooseGradient() override { return gradient; }
    int ChooseTexture(int minimum, int maximum, int value) override
    {
        textureAsked = {minimum, maximum, value};
        return texture;
    }
    double Now() const override { return clock; }
    void ProcessEvents() override {}
};

struct Dock {
    Dock()
    {
        BrelvioInitResources();
        QIcon::setThemeName(QStringLiteral("silk"));
        session.Options().m_bAutoSafeBox = false;
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, nullptr, dir.path() + "/");
        testing::internal::GetCapturedStdout();
        dock->SetHost(&host);
        // The window's part: a request recalculates when a flag is set, and the calculation clears the flags.
        QObject::connect(dock.get(), &HDRPostProcessingDockWidget::postProcessingRequested, [this] {
            if (preset.m_bRecalcRequested || preset.m_bParametersChanged) ++recalculations;
            preset.m_bRecalcRequested = preset.m_bParametersChanged = false;
        });
        dock->SetCurrentPostProcessing(&preset);
    }
    ~Dock() { QIcon::setThemeName(theme); }
    _QListWidget* list() const { return dock->StackList(); }
    QListWidgetItem* catalogueItem(const char* kernel) const
    {
        return dock->FindOperatorListItem(COperatorCatalogue::OperatorId(kernel));
    }
    void add(const char* kernel) { dock->addNewOperator(catalogueItem(kernel)); }
    const HDRPostProcessingDockWidget::SParameterSet& page(const char* kernel) const
    {
        return dock->ParameterSets()[dock->FindOperatorListItemIdx(COperatorCatalogue::OperatorId(kernel))];
    }
    SOperator& op(int row) { return preset.m_vOperators[row]; }
    // Rows and operators in step: same count, row i shows operator i, check box = active flag.
    void expectInStep() const
    {
        ASSERT_EQ(list()->count(), preset.m_vOperators.size());
        for (int r = 0; r < list()->count(); ++r) {
            EXPECT_EQ(list()->item(r)->data(Qt::UserRole).toUInt(), preset.m_vOperators[r].m_uiId) << "row " << r;
            EXPECT_EQ(list()->item(r)->checkState() == Qt::Checked, preset.m_vOperators[r].m_bActive) << "row " << r;
        }
    }
    const QString theme = QIcon::themeName();
    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    RecordingHost host;
    CPostProcessing preset;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    int recalculations = 0;
};

QStringList menuTexts(_QListWidget* list, QListWidgetItem* item)
{
    std::unique_ptr<QMenu> menu(list->CreateContextMenu(item));
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

}  // namespace

TEST(HDRPostProcessingDockWidgetStack, RandomEditsKeepRowsAndOperatorsInStepAndRecalculateAsRuled)
{
    Dock d;
    const char* kernels[] = {"MP_calcPixelEnhance", "MP_calcPixelTMfattal", "MP_calcPixelSepia",
                             "MP_calcPixelAnalogGrain"};
    std::mt19937 random(34);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    QSignalSpy orders(d.list(), &_QListWidget::orderChanged);
    enum { eADD, eCOPY, eRESET, eREMOVE, eMOVE, eDROP, eBULK, eCHECK, eSELECT, eOPS };
    for (int step = 0; step < 400; ++step) {
        const int count = d.list()->count();
        const int kind = count == 0 ? eADD : pick(eOPS);
        const int row = count ? pick(count) : -1;
        QListWidgetItem* item = count ? d.list()->item(row) : nullptr;
        const bool checked = item && item->checkState() == Qt::Checked;
        SCOPED_TRACE(testing::Message() << "step " << step << " op " << kind << " row " << row);
        const int before = d.recalculations, ordersBefore = orders.count();
        int expected = 0;
        bool reordered = false;
        switch (kind) {
        case eADD:
            d.add(kernels[pick(4)]);
            expected = 1;
            break;
        case eCOPY:
            d.dock->copyOperator(item);
            expected = 1;
            break;
        case eRESET:
            d.dock->resetOperator(item);
            expected = checked;
            break;
        case eREMOVE:
            d.dock->removeOperator(item);
            expected = checked;
            break;
        case eMOVE:
        case eDROP: {
            const int to = kind == eMOVE ? (pick(2) ? 0 : count - 1) : pick(count);
            reordered = to != row;
            if (kind == eMOVE)
                d.list()->MoveItem(item, to == 0);
            else
                d.list()->MoveItemTo(item, to);
            expected = reordered && checked;
            break;
        }
        case eBULK:
            d.list()->setCurrentRow(row);
            d.dock->StackCommandButton(pick(4))->click();
            expected = 1;
            break;
        case eCHECK: {
            const bool on = pick(2);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            expected = on != checked;
            break;
        }
        case eSELECT: d.list()->setCurrentRow(row); break;
        }
        EXPECT_EQ(d.recalculations - before, expected);
        EXPECT_EQ(orders.count() - ordersBefore, reordered ? 1 : 0);
        d.expectInStep();
        if (testing::Test::HasFailure()) break;
    }
}

TEST(HDRPostProcessingDockWidgetStack, MenusAndRemovalQuestions)
{
    Dock d;
    EXPECT_EQ(menuTexts(d.list(), nullptr),
              (QStringList{"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "-", "alle entfernen"}));
    d.add("MP_calcPixelEnhance");
    const QStringList one = menuTexts(d.list(), d.list()->item(0));
    EXPECT_FALSE(one.contains("zum Listenanfang"));
    EXPECT_FALSE(one.contains("zum Listenende"));
    EXPECT_EQ(one.mid(one.size() - 4), (QStringList{"zurücksetzen", "-", "entfernen", "alle entfernen"}));
    d.add("MP_calcPixelSepia");
    EXPECT_TRUE(menuTexts(d.list(), d.list()->item(1)).contains("zum Listenanfang"));

    // The context entries act on the row the menu was opened on.
    std::unique_ptr<QMenu> menu(d.list()->CreateContextMenu(d.list()->item(1)));
    d.list()->Action(COperatorStack::eDEACTIVATE)->trigger();
    EXPECT_FALSE(d.op(1).m_bActive);
    d.list()->Action(COperatorStack::eTO_TOP)->trigger();
    EXPECT_EQ(d.op(0).m_uiId, COperatorCatalogue::OperatorId("MP_calcPixelSepia"));
    d.expectInStep();

    d.session.Options().m_bAutoSafeBox = true;
    d.prompt.Script({1});  // "Nein"
    d.dock->removeOperator(d.list()->item(0));
    ASSERT_EQ(d.prompt.asked.size(), 1u);
    EXPECT_EQ(d.prompt.asked[0].title, "Operator entfernen");
    EXPECT_EQ(d.prompt.asked[0].text,
              "Soll der Operator \"" + d.list()->item(0)->text() + "\" aus der Liste entfernt werden?");
    EXPECT_EQ(d.prompt.asked[0].buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(d.list()->count(), 2);
    d.prompt.Script({0});
    d.dock->removeOperator(d.list()->item(0));
    EXPECT_EQ(d.list()->count(), 1);
    d.session.Options().m_bAutoSafeBox = false;
    d.dock->removeAllOperators();
    EXPECT_EQ(d.prompt.asked.size(), 2u);  // the option off: nothing asked
    EXPECT_EQ(d.list()->count(), 0);
    d.expectInStep();
}

TEST(HDRPostProcessingDockWidgetStack, TheRedCrossClearsShapesAndTheStackRemovesTheOperator)
{
    // The cross of a shape-area control asks to remove the effect's shapes, and its tool tip says just that and
    // where the effect itself is removed: a double click on its stack row, or the row's "remove" entry.
    struct Case {
        const char* locale;
        const char* question;  // the cross's question, as the tool tip's first sentence says it
    };
    for (const Case& c :
         {Case{"en_GB", "Remove all shapes of this effect"}, Case{"fr_FR", "Retirer toutes les formes de cet effet"}}) {
        SCOPED_TRACE(c.locale);
        const ProgramLanguage texts(c.locale);
        ASSERT_TRUE(texts.Loaded());
        {
            Dock d;
            d.add("MP_calcPixelTMfattal");
            d.add("MP_calcPixelEnhance");
            d.list()->setCurrentRow(0);
            QPushButton* cross = d.page("MP_calcPixelTMfattal").geometryClearButtons.value(0);
            ASSERT_NE(cross, nullptr);
            const QString tip = QTextDocumentFragment::fromHtml(cross->toolTip()).toPlainText();
            EXPECT_TRUE(tip.startsWith(QString::fromUtf8(c.question))) << tip.toStdString();
            EXPECT_TRUE(tip.contains(d.list()->Action(COperatorStack::eREMOVE)->text())) << tip.toStdString();

            d.session.Options().m_bAutoSafeBox = true;
            d.prompt.Script({0});  // yes: the shapes go, the operator stays
            cross->click();
            ASSERT_EQ(d.prompt.asked.size(), 1u);
            EXPECT_TRUE(d.prompt.asked[0].text.startsWith(QString::fromUtf8(c.question)));
            EXPECT_EQ(d.list()->count(), 2);

            // A double click on the row asks to remove the operator, and does (the stack shows in expert mode).
            d.dock->ExpertModeButton()->click();
            d.dock->show();
            QApplication::processEvents();
            ASSERT_TRUE(d.list()->isVisible());
            d.prompt.Script({0});
            const QRect row = d.list()->visualItemRect(d.list()->item(0));
            // As a mouse sends it: press, release, the double click, release.
            QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(d.list()->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseRelease(d.list()->viewport(), Qt::LeftButton, {}, row.center());
            ASSERT_EQ(d.prompt.asked.size(), 2u);
            ASSERT_EQ(d.list()->count(), 1);
            EXPECT_EQ(d.op(0).m_uiId, COperatorCatalogue::OperatorId("MP_calcPixelEnhance"));
            // So does the row's context entry.
            d.prompt.Script({0});
            std::unique_ptr<QMenu> menu(d.list()->CreateContextMenu(d.list()->item(0)));
            d.list()->Action(COperatorStack::eREMOVE)->trigger();
            EXPECT_EQ(d.list()->count(), 0);
            d.expectInStep();
        }
    }
}

TEST(HDRPostProcessingDockWidgetStack, ParameterChangesByThreshold)
{
    Dock d;
    d.add("MP_calcPixelTMfattal");
    const auto& page = d.page("MP_calcPixelTMfattal");
    HDRSlider* slider = page.sliders[1];
    const int sliderRow = 1;  // rows by kind: sliders first
    d.recalculations = 0;
    // A checked row: a move of at least 0.0002 recalculates, a smaller one is stored and only asks for the update.
    slider->SetValueInt(slider->GetValueInt() + 10);
    emit slider->valueUpdated();
    EXPECT_EQ(d.recalculations, 1);
    EXPECT_EQ(d.op(0).m_vParameters[sliderRow].m_afValues[0], slider->GetValueF());
    QSignalSpy requests(d.dock.get(), &HDRPostProcessingDockWidget::postProcessingRequested);
    d.op(0).m_vParameters[sliderRow].m_afValues[0] = slider->GetValueF() + 0.0001f;
    emit slider->valueUpdated();
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(d.recalculations, 1);
    // The blend combo: another id recalculates and switches the icon at once; the same id again does not.
    GUI::CComboBox* combo = page.comboBoxes[0];
    const int comboRow = CParameterEdit::RowOf(d.op(0), eCOMBO, 0);
    combo->setCurrentIndex(5);
    EXPECT_EQ(d.op(0).m_vParameters[comboRow].m_afValues[0], 3.0f);
    EXPECT_EQ(d.recalculations, 2);
    EXPECT_EQ(d.list()->item(0)->icon().name(), "Layer_01_lighten");
    EXPECT_TRUE(d.list()->item(0)->toolTip().contains("Layer Effekt: aktiv<br/><br/>"));
    combo->currentIndexChanged(5);
    EXPECT_EQ(d.recalculations, 2);
    d.dock->updateAllLayerIcons();  // refreshing icons never recalculates
    EXPECT_EQ(d.recalculations, 2);
    // Opacity alone leaves the icon; an unchecked row stores without asking.
    d.list()->item(0)->setCheckState(Qt::Unchecked);
    const int afterUncheck = d.recalculations;
    requests.clear();
    page.opacitySpinBoxes[0]->setValue(50);
    EXPECT_EQ(d.op(0).m_vParameters[comboRow].m_afValues[1], 50.0f);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(d.recalculations, afterUncheck);
    combo->setCurrentIndex(0);
    EXPECT_EQ(d.list()->item(0)->icon().name(), "Layer_00_normal");
}

TEST(HDRPostProcessingDockWidgetStack, OpacityChangesWhileCalculatingAreTakenAfterwards)
{
    Dock d;
    d.add("MP_calcPixelTMfattal");
    const int comboRow = CParameterEdit::RowOf(d.op(0), eCOMBO, 0);
    MP_UI_SetIsCalculatingMode(1);
    d.page("MP_calcPixelTMfattal").opacitySpinBoxes[0]->setValue(30);
    EXPECT_EQ(d.op(0).m_vParameters[comboRow].m_afValues[1], 100.0f);
    MP_UI_SetIsCalculatingMode(0);
    QTRY_COMPARE(d.op(0).m_vParameters[comboRow].m_afValues[1], 30.0f);
}

TEST(HDRPostProcessingDockWidgetStack, WheelOverAnUnfocusedOpacityBoxIsLeftToTheDock)
{
    // An ignored wheel turn goes on to the parents, up to the dock's scroll area.
    Dock d;
    d.add("MP_calcPixelTMfattal");
    d.dock->show();
    GUI::CDoubleSpinBox* box = d.page("MP_calcPixelTMfattal").opacitySpinBoxes[0];
    box->setValue(50);
    const auto turn = [box] {
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        return wheel.isAccepted();
    };
    ASSERT_FALSE(box->hasFocus());
    EXPECT_FALSE(turn());
    EXPECT_EQ(box->value(), 50.0);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(box, &in);
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

TEST(HDRPostProcessingDockWidgetStack, SliderSweepAsksForPreviewModeAndRunsItsFrames)
{
    Dock d;
    d.add("MP_calcPixelTMfattal");
    const auto& page = d.page("MP_calcPixelTMfattal");
    HDRSlider* slider = page.sliders[1];
    slider->SetValueF(0.25f);
    MP_UI_SetKernelSampleRate(0.65f);
    d.host.preview = false;
    d.prompt.Script({1});  // "Nein": nothing touched
    page.sliderButtons[1]->click();
    EXPECT_EQ(d.prompt.asked.back().text, "Message Echtzeit-Wiedergabe nur im Preview Mode");
    EXPECT_TRUE(d.host.usage.isEmpty());
    EXPECT_EQ(d.host.toggles, 0);
    EXPECT_EQ(d.host.texts.size(), 0);

    d.prompt.Script({0});
    d.recalculations = 0;
    page.sliderButtons[1]->click();
    EXPECT_EQ(d.host.toggles, 1);
    EXPECT_EQ(d.host.usage, QStringList{"m_iAnimModeUsed"});
    EXPECT_EQ(d.host.changes, 1);
    EXPECT_EQ(d.dock->LastSweep().framesComputed, 1500);
    EXPECT_EQ(d.recalculations, 1500);
    EXPECT_FLOAT_EQ(slider->GetValueF(), 0.25f);
    EXPECT_FLOAT_EQ(d.op(0).m_vParameters[1].m_afValues[0], 0.25f);
    EXPECT_EQ(d.host.texts.back(), slider->Name() + " 25" + slider->Unit());
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
}

TEST(HDRPostProcessingDockWidgetStack, TextureButtonTakesTheChosenSlotWithoutASweep)
{
    Dock d;
    d.add("MP_calcPixelAnalogGrain");
    const auto& page = d.page("MP_calcPixelAnalogGrain");
    ASSERT_EQ(page.textureButtons.size(), 1);
    const int m = int(page.sliderButtons.indexOf(page.textureButtons[0]));
    ASSERT_GE(m, 0);
    HDRSlider* slider = page.sliders[m];
    const int before = slider->GetValueInt();

    d.host.texture = -1;  // closed without a choice it cannot be offered: nothing changes
    page.textureButtons[0]->click();
    EXPECT_EQ(d.host.textureAsked, (std::array<int, 3>{slider->minimum(), slider->maximum(), before}));
    EXPECT_EQ(slider->GetValueInt(), before);

    d.host.texture = slider->minimum() + 5;
    d.recalculations = 0;
    page.textureButtons[0]->click();
    EXPECT_EQ(slider->GetValueInt(), slider->minimum() + 5);
    EXPECT_TRUE(d.host.usage.isEmpty());  // no real-time sweep
    EXPECT_EQ(d.recalculations, 1);
}

TEST(HDRPostProcessingDockWidgetStack, CurvesTravelThroughTheClipboardFile)
{
    Dock d;
    d.add("MP_calcPixelTMfattal");
    d.add("MP_calcPixelEnhance");
    HDRPositionPicker* target = nullptr;
    for (const auto& set : d.dock->ParameterSets())
        for (HDRPositionPicker* p : set.splinePickers)
            if (!target && p->PresetCombo()->count() == 12) target = p;
    ASSERT_NE(target, nullptr);
    // Any spline picker writes the clipboard; the target takes the six points exactly and shows "custom".
    HDRPositionPicker source(HDRPositionPicker::eSPLINE, "source", nullptr, HDRPositionPicker::eEFFECT);
    source.SetSplineMode(HDRPositionPicker::eEFFECT, 1);
    EXPECT_EQ(source.PresetCombo()->currentText(), "eSplEffect flat");
    source.SetCurveFiles(d.dir.path() + "/spline.ini", nullptr);
    testing::internal::CaptureStdout();
    source.CurveButton(0)->click();
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 14), "x1: 0 - y1: 1\n");
    QSignalSpy updated(target, &HDRPositionPicker::valueUpdated);
    target->CurveButton(1)->click();
    EXPECT_EQ(updated.count(), 1);
    float a[256], b[256];
    source.GetValues(a);
    target->GetValues(b);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(target->PresetCombo()->currentIndex(), 0);
    // Saving through a cancelled dialog writes nothing.
    target->CurveButton(2)->click();
    EXPECT_EQ(d.prompt.fileAsked.size(), 1u);
}

TEST(HDRPostProcessingDockWidgetStack, GeometryPresetsClipboardAndPaste)
{
    Dock d;
    d.add("MP_calcPixelTMfattal");
    d.add("MP_calcPixelEnhance");
    const auto& first = d.page("MP_calcPixelTMfattal");
    const auto& second = d.page("MP_calcPixelEnhance");
    ASSERT_FALSE(first.geometryPickers.isEmpty());
    ASSERT_FALSE(second.geometryPickers.isEmpty());
    d.list()->setCurrentRow(0);
    d.host.gradient = 36;
    testing::internal::CaptureStdout();
    first.geometryPresetButtons[0]->click();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("corresponding GeometryPicker found\n"), std::string::npos);
    const int geoRow = CParameterEdit::RowOf(d.op(0), eGEO, 0);
    const float* v = d.op(0).m_vParameters[geoRow].m_afValues;
    const float set0[8] = {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], set0[i]) << i;
    EXPECT_EQ(std::count(v + 8, v + 256, 0.0f), 248);
    EXPECT_FALSE(second.geometryPasteButtons[0]->isEnabled());  // no set was in use: the clipboard stays
    // Presets over sets in use put them aside and enable every paste button.
    d.host.gradient = 0;
    first.geometryPresetButtons[0]->click();
    EXPECT_TRUE(second.geometryPasteButtons[0]->isEnabled());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.dock->GeometryClipboard()[i], set0[i]);
    EXPECT_EQ(d.list()->item(0)->icon().name(), "Layer_00_normal+selective");
    // Paste carries all 32 sets to another operator.
    d.list()->setCurrentRow(1);
    second.geometryPasteButtons[0]->click();
    const float* w = d.op(1).m_vParameters[CParameterEdit::RowOf(d.op(1), eGEO, 0)].m_afValues;
    for (int i = 0; i < 256; ++i) ASSERT_EQ(w[i], d.dock->GeometryClipboard()[i]) << i;
    float before[256], after[256];
    second.geometryPickers[0]->GetValues(before);
    second.geometryPickers[0]->SetGeometry(40, set0);
    second.geometryPickers[0]->GetValues(after);
    EXPECT_TRUE(std::equal(before, before + 256, after));
}

TEST(HDRPostProcessingDockWidgetStack, UnknownOperatorsStayUntouchedAndNothingWorksWithoutAPreset)
{
    Dock d;
    CPostProcessing preset;
    SOperator unknown;
    unknown.m_sKernel = "MP_calcPixelGone";
    unknown.m_uiId = COperatorCatalogue::OperatorId(unknown.m_sKernel);
    unknown.m_sName = "Verschwunden";
    SParameter p;
    p.m_afValues[0] = 0.7f;
    unknown.m_vParameters.push_back(p);
    preset.m_vOperators = {unknown};
    d.dock->SetCurrentPostProcessing(&preset);
    EXPECT_EQ(d.list()->item(0)->text(), "Verschwunden");
    EXPECT_EQ(d.list()->item(0)->icon().name(), "Layer_xx_impossible");
    EXPECT_FALSE(d.dock->ParameterStack()->isVisibleTo(d.dock.get()));
    d.dock->resetOperator(d.list()->item(0));
    EXPECT_EQ(preset.m_vOperators[0].m_sName, "Verschwunden");
    EXPECT_EQ(preset.m_vOperators[0].m_vParameters[0].m_afValues[0], 0.7f);

    d.dock->SetCurrentPostProcessing(nullptr);
    d.add("MP_calcPixelEnhance");
    d.dock->StackCommandButton(0)->click();
    d.dock->removeAllOperators();
    EXPECT_EQ(d.list()->count(), 0);
}

TEST(HDRPostProcessingDockWidgetStack, AKnownOperatorOfALaterVersionIsShownAndEditedButNeverOffered)
{
    Dock d;
    // Shape areas put aside before the known operator's page exists: the page, built later, can paste them.
    d.add("MP_calcPixelTMfattal");
    d.host.gradient = 36;
    d.page("MP_calcPixelTMfattal").geometryPresetButtons[0]->click();
    d.host.gradient = 0;
    d.page("MP_calcPixelTMfattal").geometryPresetButtons[0]->click();
    ASSERT_TRUE(d.page("MP_calcPixelTMfattal").geometryPasteButtons[0]->isEnabled());

    // The installed preset that ends in the psychedelic operator (version 14), read as the window reads it.
    CPostProcessing preset;
    preset.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/pp_v2_traumfarben.ini");
    ASSERT_TRUE(preset.FromSettings());
    int row = -1;
    for (int r = 0; r < preset.m_vOperators.size(); ++r)
        if (preset.m_vOperators[r].m_sKernel == "MP_calcPixelPsycho") row = r;
    ASSERT_GE(row, 0);
    const SOperator stored = preset.m_vOperators[row];
    testing::internal::CaptureStdout();
    d.dock->SetCurrentPostProcessing(&preset);
    d.dock->ExpertModeButton()->click();
    d.dock->selectOperator(row);
    testing::internal::GetCapturedStdout();
    const int index = d.dock->KnownOperatorIndex(stored.m_uiId);
    ASSERT_GE(index, 88);
    EXPECT_FALSE(d.dock->Catalogue().Entries()[index].offered);

    // Its row and page carry its display name, its tool tip is its own, and the page shows its values.
    EXPECT_EQ(d.list()->item(row)->text(), "Psychedelic");
    EXPECT_EQ(preset.m_vOperators[row].m_sName, "Psychedelic");
    EXPECT_NE(d.list()->item(row)->icon().name(), "Layer_xx_impossible");
    EXPECT_FALSE(d.list()->item(row)->toolTip().contains("nicht verfügbar"));
    auto* page = qobject_cast<QGroupBox*>(d.dock->ParameterStack()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(d.dock->ParameterStack()->currentIndex(), index);
    EXPECT_EQ(page->title(), "Psychedelic");
    const auto& set = d.page("MP_calcPixelPsycho");
    ASSERT_EQ(set.sliders.size(), 3);
    ASSERT_EQ(set.splinePickers.size(), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(set.sliders[k]->isVisibleTo(d.dock.get())) << k;
        EXPECT_NEAR(set.sliders[k]->GetValueF(), stored.m_vParameters[k].m_afValues[0], 0.01f) << k;
    }
    EXPECT_TRUE(set.geometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(preset.m_vOperators[row].m_vParameters.size(), stored.m_vParameters.size());

    // A slider move edits the operator and asks for its recalculation.
    QSignalSpy requests(d.dock.get(), &HDRPostProcessingDockWidget::postProcessingRequested);
    preset.m_bRecalcRequested = false;
    set.sliders[0]->SetValueInt(set.sliders[0]->GetValueInt() + 20);
    emit set.sliders[0]->valueUpdated();
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(preset.m_bRecalcRequested);
    EXPECT_EQ(preset.m_vOperators[row].m_vParameters[0].m_afValues[0], set.sliders[0]->GetValueF());

    // Neither list offers it, and no search finds it.
    d.dock->SearchField()->setText("Psyche");
    d.dock->updateFilterList();
    const QListWidget* tones = d.dock->ToneMappingList();
    for (int r = 0; r < tones->count(); ++r) EXPECT_NE(tones->item(r)->data(Qt::UserRole).toUInt(), stored.m_uiId);
    const QListWidget* filters = d.dock->PostProcessList();
    for (int r = 0; r < filters->count(); ++r) {
        EXPECT_NE(filters->item(r)->data(Qt::UserRole).toUInt(), stored.m_uiId);
        EXPECT_TRUE(filters->item(r)->isHidden()) << filters->item(r)->text().toStdString();
    }
    d.dock->SetCurrentPostProcessing(&d.preset);
}
