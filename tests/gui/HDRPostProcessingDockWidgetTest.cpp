// The post-processing dock offscreen: construction with its timing lines and the catalogue built from the
// definition files and add-ons, the pages, the catalogue lists with their filters and search, and the dock-wide
// switches; its section titles and operator names whole in every language.
#include "HDRPostProcessingDockWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CPostProcessing.h"
#include "CTheme.h"
#include "HDRCollapsible.h"
#include "HDRPositionPicker.h"
#include "HDRPositionPickerLabel.h"
#include "HDRPostProcessListWidget.h"
#include "HDRSlider.h"
#include "HDRTonemappingListWidget.h"
#include "IAddonTable.h"
#include "LoadedSession.h"
#include "MP_Textures.h"
#include "ProgramLanguage.h"
#include "QLineEditExt.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "_QListWidget.h"

namespace {

class Addons : public IAddonTable {
public:
    std::map<int, std::pair<QString, bool>> table;
    QString AddonGetXmlName(int slot) const override { return table.count(slot) ? table.at(slot).first : QString(); }
    bool AddonIsValid(int slot) const override { return table.count(slot) && table.at(slot).second; }
};

struct Dock {
    explicit Dock(const IAddonTable* addons = nullptr, const QString& folder = {})
    {
        BrelvioInitResources();
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, addons, folder);
        log = QString::fromLocal8Bit(testing::internal::GetCapturedStdout().c_str()).split('\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    QStringList log;
    int index(const char* kernel) const
    {
        return dock->FindOperatorListItemIdx(COperatorCatalogue::OperatorId(kernel));
    }
    QString filterHeader() const { return dock->FilterSection()->TitleLabel()->text(); }
};

void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

}  // namespace

TEST(HDRPostProcessingDockWidget, ConstructionLogsItsStepsAndBuildsTheCatalogue)
{
    Dock d;
    QStringList steps;
    const QRegularExpression stepLine("^ \\d+ ms - (.+)$");
    for (const QString& line : d.log) {
        const auto m = stepLine.match(line);
        if (m.hasMatch()) steps << m.captured(1);
    }
    ASSERT_EQ(steps.size(), 29);
    EXPECT_EQ(steps.front(), "Clear Data");
    EXPECT_EQ(steps.back(), "SetupDockWidgetByMode");
    EXPECT_EQ(steps.indexOf("AddEffectsToStackedWidget") + 1, steps.indexOf("Addons AddEffectsToStackedWidget"));
    EXPECT_EQ(steps.indexOf("InitializeTonemappingPostprocessList"), 9);
    EXPECT_FALSE(d.log.join('\n').contains("Addon XML "));
    EXPECT_TRUE(d.log.join('\n').contains(" eSLIDER ") && d.log.join('\n').contains(" ms (232)"));

    // Entry, item, parameter set and page i describe the same operator: 88 offered, then 148 known ones (visible
    // definitions of later versions), whose pages wait until a stack row needs them.
    const auto& c = d.dock->Catalogue();
    ASSERT_EQ(c.Entries().size(), 88 + 148);
    ASSERT_EQ(d.dock->OperatorItems().size(), 88 + 148);
    ASSERT_EQ(d.dock->ParameterSets().size(), 88 + 148);
    ASSERT_EQ(d.dock->ParameterStack()->count(), 88 + 148);
    for (int i = 0; i < 88 + 148; ++i) {
        EXPECT_EQ(c.Entries()[i].offered, i < 88) << i;
        EXPECT_EQ(d.dock->OperatorItems()[i]->text(), c.Entries()[i].op.m_sName);
        EXPECT_EQ(d.dock->OperatorItems()[i]->data(Qt::UserRole).toUInt(), c.Entries()[i].op.m_uiId);
        EXPECT_EQ(d.dock->OperatorItems()[i]->background().color(),
                  HDRPostProcessingDockWidget::OperatorColors()[c.Entries()[i].op.m_eType]);
        const auto* page = qobject_cast<QGroupBox*>(d.dock->ParameterStack()->widget(i));
        if (i < 88) {
            ASSERT_NE(page, nullptr) << i;
            EXPECT_EQ(page->title(), c.Entries()[i].op.m_sName);
        } else {
            EXPECT_EQ(page, nullptr) << "a known entry's page waits: " << i;
        }
        EXPECT_EQ(d.dock->ParameterSets()[i].sliders.size(), i < 88 ? c.Entries()[i].OfKind(eSLIDER).size() : 0);
    }
    EXPECT_TRUE(d.dock->IsKernelInWidgetList("mp_calcpixelsharpen"));
    EXPECT_TRUE(d.dock->IsKernelInWidgetList("MP_calcPixelpercentbwpoint"));  // known, so presets keep it
    EXPECT_EQ(d.dock->FindOperatorListItemIdx(12345u), 0);

    // Lists and headers after construction.
    EXPECT_EQ(d.dock->ToneMappingList()->count(), 9);
    EXPECT_EQ(d.dock->ToneMappingList()->height(), 159);
    EXPECT_EQ(d.dock->ToneMappingSection()->TitleLabel()->text(), "Tonemapping (9)");
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (79/79)");
    EXPECT_EQ(d.dock->StackGroup()->title(), "gewählte Filter (0/0)");
    for (const auto& [rows, height] : {std::pair{0, 22}, std::pair{5, 127}, std::pair{199, 4182}}) {
        d.dock->StackList()->clear();
        for (int r = 0; r < rows; ++r) d.dock->StackList()->addItem(QString::number(r));
        d.dock->updateListHeader();
        EXPECT_EQ(d.dock->StackList()->height(), height) << rows;
    }
}

TEST(HDRPostProcessingDockWidget, SectionTitlesAndOperatorNamesShowWholeInEveryLanguage)
{
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        const ProgramLanguage texts(locale);
        ASSERT_TRUE(texts.Loaded());
        {
            Dock d;
            // In the program's theme, as the main window styles its docks.
            QFile css(QStringLiteral(":/styles/style_flat.css"));
            ASSERT_TRUE(css.open(QIODevice::ReadOnly));
            d.dock->setStyleSheet(
                GUI::CTheme::Replace(QString::fromUtf8(css.readAll()), GUI::CTheme::SchemeChoice(2, 0)));
            d.dock->show();
            QApplication::processEvents();
            // The section titles with their counts.
            for (HDRCollapsible* section : {d.dock->ToneMappingSection(), d.dock->FilterSection()}) {
                QLabel* title = section->TitleLabel();
                ASSERT_TRUE(title->text().contains(QLatin1Char('('))) << title->text().toStdString();
                EXPECT_GE(title->width(), title->sizeHint().width()) << title->text().toStdString();
            }
            // The operator names of both lists: the list shortens a longer one with an ellipsis.
            for (QListWidget* list : std::initializer_list<QListWidget*>{d.dock->ToneMappingList(),
                                                                          d.dock->PostProcessList()}) {
                const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
                for (int i = 0; i < list->count(); ++i) {
                    const QListWidgetItem* item = list->item(i);
                    if (item->isHidden()) continue;
                    EXPECT_GE(list->viewport()->width(),
                              list->fontMetrics().horizontalAdvance(item->text()) + margins)
                        << item->text().toStdString();
                }
            }
        }
    }
}

TEST(HDRPostProcessingDockWidget, PagesCarryEveryControlWithItsDefaults)
{
    Dock d;
    // The dock opens in finalise mode, which hides the pages; they are looked at here as expert mode shows them.
    d.dock->ParameterStack()->show();
    const auto& sets = d.dock->ParameterSets();
    // Tone mapping: the hidden radius keeps slider index 0; intensity starts at 50 of 0..100.
    const auto& fattal = sets[d.index("MP_calcPixelTMfattal")];
    ASSERT_EQ(fattal.sliders.size(), 5);
    EXPECT_FALSE(fattal.sliders[0]->isVisibleTo(d.dock.get()));
    EXPECT_FALSE(fattal.sliderButtons[0]->isVisibleTo(d.dock.get()));
    EXPECT_EQ(fattal.sliders[1]->GetValueInt(), 50);
    EXPECT_EQ(fattal.sliders[1]->GetCenterValueInt(), 50);
    // The shape areas: the picker hidden, its five buttons shown, paste disabled at first.
    EXPECT_FALSE(fattal.geometryPickers[0]->isVisibleTo(d.dock.get()));
    EXPECT_TRUE(fattal.geometryEditButtons[0]->isVisibleTo(d.dock.get()));
    EXPECT_FALSE(fattal.geometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(fattal.comboBoxes[0]->count(), 38);
    // The texture slider: hidden behind its texture button, table 900 to 917 needed.
    const auto& grain = sets[d.index("MP_calcPixelAnalogGrain")];
    EXPECT_FALSE(grain.sliders[0]->isVisibleTo(d.dock.get()));
    EXPECT_EQ(grain.sliderButtons[0]->height(), 51);
    for (int slot : {900, 917}) EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 1) << slot;
    // A colour keeps its definition's value; a position its type and point.
    const auto& sepia = sets[d.index("MP_calcPixelSepia")];
    float values[256];
    sepia.colorPickers[0]->GetValues(values);
    EXPECT_EQ(static_cast<int>(values[2] * 255.0f + 0.5f), 229);
    EXPECT_EQ(static_cast<int>(values[3] * 255.0f + 0.5f), 204);
    EXPECT_EQ(static_cast<int>(values[4] * 255.0f + 0.5f), 153);
    // Boxes are drawn when a page is first seen, not while the dock is built.
    EXPECT_TRUE(sepia.colorPickers[0]->Display()->pixmap().isNull());
    d.dock->ShowParameterPage(d.index("MP_calcPixelSepia"));
    d.dock->show();
    EXPECT_FALSE(sepia.colorPickers[0]->Display()->pixmap().isNull());
    EXPECT_FALSE(sepia.splinePickers[0]->Display()->pixmap().isNull());
    const auto& flare = sets[d.index("MP_calcPixelLensFlare")];
    flare.positionPickers[0]->GetValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.75f);
    EXPECT_FLOAT_EQ(values[1], 0.35f);
    const auto& tilt = sets[d.index("MP_calcPixelTiltShift")];
    tilt.linePickers[0]->GetValues(values);
    EXPECT_FLOAT_EQ(values[2], 0.9f);
    EXPECT_FLOAT_EQ(values[3], 0.6f);
    // Negative has no control besides the combo and the shape areas: no "no parameters" label.
    const QWidget* negative = d.dock->ParameterStack()->widget(d.index("MP_calcPixelNegative"));
    for (const QLabel* l : negative->findChildren<QLabel*>()) EXPECT_NE(l->text(), "keine Parameter verfügbar");
}

TEST(HDRPostProcessingDockWidget, AddonsAreReadAfterTheBuiltInFileAndBrokenOnesReported)
{
    QTemporaryDir home;
    const QString folder = home.path() + "/";
    QDir().mkpath(folder + "Addons/xml");
    writeFile(folder + "Addons/xml/good.xml",
              "<operators><operator visible=\"1\" version=\"0\" name=\"Fremd\" kernel=\"MP_calcPixelSharpen\" "
              "type=\"enhance\"/><operator visible=\"1\" version=\"0\" name=\"Neu\" kernel=\"MP_calcPixelAddonNew\" "
              "type=\"exposure\"/><operator visible=\"1\" version=\"0\" name=\"Popart\" kernel=\"MP_calcPixelPopart\" "
              "type=\"exposure\"/><operator visible=\"1\" name=\"Leer\" kernel=\"MP_calcPixelAddonEmpty\" "
              "type=\"artwork\"/></operators>");
    writeFile(folder + "Addons/xml/broken.xml", "<operators>\n<operator visible=\"1\" kernel=\"MP_calcPixelX\">\n");
    writeFile(home.path() + "/outside.xml", "<operators/>");
    Addons addons;
    addons.table[0] = {"good.xml", true};
    addons.table[1] = {"broken.xml", true};
    addons.table[2] = {"../../outside.xml", true};
    addons.table[3] = {"good.xml", false};
    addons.table[5] = {"missing.xml", true};
    Dock d(&addons, folder);
    const QString log = d.log.join('\n');
    EXPECT_TRUE(log.contains("Addon XML " + folder + "Addons/xml/good.xml successful"));
    EXPECT_TRUE(QRegularExpression("ERROR in " + QRegularExpression::escape(folder + "Addons/xml/broken.xml") +
                                   ": .+ at line \\d+ column \\d+")
                    .match(log)
                    .hasMatch())
        << log.toStdString();
    EXPECT_TRUE(log.contains("ERROR in Addons/xml/../../outside.xml"));
    EXPECT_FALSE(log.contains("missing.xml"));
    // The broken file's operator before the error is taken as well; an add-on offers a kernel that the built-in
    // file has only in a later version, which then is not among the known entries.
    const auto& entries = d.dock->Catalogue().Entries();
    ASSERT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.offered; }), 92);
    EXPECT_EQ(entries.size(), 92 + 147);
    EXPECT_TRUE(d.dock->IsKernelInWidgetList("MP_calcPixelX"));
    EXPECT_TRUE(entries[d.index("MP_calcPixelPopart")].offered);
    EXPECT_EQ(entries[d.index("MP_calcPixelPopart")].op.m_sName, "Popart");
    EXPECT_EQ(d.dock->OperatorItems()[d.index("MP_calcPixelSharpen")]->text(), QString::fromUtf8("Schärfen"));
    EXPECT_EQ(d.dock->Catalogue().TypeEntries().value("exposure").size(), 23);
    EXPECT_EQ(d.dock->PostProcessList()->count(), 83);
    // An operator without controls says so on its page.
    bool label = false;
    for (const QLabel* l : d.dock->ParameterStack()->widget(d.index("MP_calcPixelAddonEmpty"))->findChildren<QLabel*>())
        label = label || l->text() == QString::fromUtf8("keine Parameter verfügbar");
    EXPECT_TRUE(label);
}

TEST(HDRPostProcessingDockWidget, FiltersAndSearchShowOnlyTheChosenOperators)
{
    Dock d;
    HDRPostProcessListWidget* list = d.dock->PostProcessList();
    // Panorama through the context entry, then importance 2, then all again.
    list->FilterAction(HDRPostProcessListWidget::ePANORAMA)->trigger();
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (59/79)");
    list->FilterAction(HDRPostProcessListWidget::ePANORAMA)->trigger();
    d.dock->ImportanceButton(2)->click();
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (29/79)");
    d.dock->ImportanceButton(2)->click();
    EXPECT_TRUE(d.dock->ImportanceButton(2)->isChecked());
    EXPECT_FALSE(d.dock->ImportanceButton(0)->isChecked());
    d.dock->ImportanceButton(0)->click();
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (79/79)");
    // None hides every category; all brings them back, but not past the panorama filter.
    list->FilterAction(HDRPostProcessListWidget::eNONE)->trigger();
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (0/79)");
    list->FilterAction(HDRPostProcessListWidget::ePANORAMA)->trigger();
    list->FilterAction(HDRPostProcessListWidget::eALL)->trigger();
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (59/79)");
    d.dock->FilterButton(7)->click();
    // The search ignores case and leaves the tone-mapping list alone.
    d.dock->SearchField()->setText("ENTRAUSCHEN");
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (7/79)");
    d.dock->SearchField()->setText("tone");
    EXPECT_EQ(d.filterHeader(), "Post-Processing Filter (0/79)");
    for (int r = 0; r < d.dock->ToneMappingList()->count(); ++r)
        EXPECT_FALSE(d.dock->ToneMappingList()->item(r)->isHidden());
    EXPECT_EQ(d.dock->SearchField()->maxLength(), 100);
    // The menu below the last item has no add entry; over an item it has.
    EXPECT_FALSE(list->MenuActions(nullptr).contains(list->AddAction()));
    EXPECT_EQ(list->MenuActions(list->item(0)).front(), list->AddAction());
    // The help text of the operator under the mouse becomes the list's tool tip.
    emit d.dock->ToneMappingList()->itemEntered(d.dock->ToneMappingList()->item(0));
    EXPECT_TRUE(d.dock->ToneMappingList()->toolTip().contains("tooltip MP_calcPixel"));
}

TEST(HDRPostProcessingDockWidget, SwitchesSetTheEngineModesAndPanoramaMergesOnEveryChange)
{
    ModelTest::LoadedSession loaded(3, 64, 48);
    ASSERT_TRUE(loaded.Loaded());
    BrelvioInitResources();
    ScriptedPrompt prompt;
    testing::internal::CaptureStdout();
    HDRPostProcessingDockWidget dock(loaded.Session(), prompt, nullptr);
    testing::internal::GetCapturedStdout();
    QSignalSpy requests(&dock, &HDRPostProcessingDockWidget::postProcessingRequested);
    QSignalSpy merges(&loaded.Session(), &CDocumentSession::resultChanged);
    const bool panorama = CEngineState::PanoramaMode(), radius = CEngineState::RadiusDisplayMode();

    dock.UpdatePostProcessing(true, true);  // no preset yet: nothing
    EXPECT_EQ(requests.count(), 0);
    CPostProcessing preset;
    dock.SetCurrentPostProcessing(&preset);
    dock.PanoramaCheckBox()->click();
    EXPECT_TRUE(CEngineState::PanoramaMode());
    dock.PanoramaCheckBox()->click();
    EXPECT_FALSE(CEngineState::PanoramaMode());
    EXPECT_EQ(merges.count(), 2);
    EXPECT_EQ(requests.count(), 2);
    EXPECT_TRUE(preset.m_bRecalcRequested);
    EXPECT_TRUE(preset.m_bParametersChanged);
    // The radius display serves the selected operator's radius slider: off without one.
    EXPECT_FALSE(dock.RadiusDisplayButton()->isEnabled());
    dock.addNewOperator(dock.FindOperatorListItem(COperatorCatalogue::OperatorId("MP_calcPixelEnhance")));
    ASSERT_TRUE(dock.RadiusDisplayButton()->isEnabled());
    dock.RadiusDisplayButton()->click();
    EXPECT_TRUE(CEngineState::RadiusDisplayMode());
    EXPECT_EQ(requests.count(), 4);
    CEngineState::SetPanoramaMode(panorama);
    CEngineState::SetRadiusDisplayMode(radius);
}
