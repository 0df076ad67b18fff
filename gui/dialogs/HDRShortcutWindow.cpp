/*
 * Builds a page of keyboard shortcuts from a fixed table of categories and keys, shows it in a
 * read-only browser and can save it as HTML. CreateText() walks the table, asks the registry for
 * the sequences of each key and collects the HTML in m_sText, the text that both the widget and
 * the saved file are fed from. AddShortcutEntryToText() appends one entry, and KeyText() turns a
 * sequence into readable words. The constructor only lays out the widgets, so CreateText() has to
 * run before there is anything to show or save.
 */
#include "HDRShortcutWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <vector>

#include "CShortcutHelper.h"
#include "GuiDrawing.h"
#include "CSealedTextDocument.h"
#include "Platform.h"

namespace {

// Both kinds of string serve twice: they address the registry and they form the translation
// source, so a changed spelling affects the lookup as well as the label. The pointers are not
// owned; string literals stay valid as long as the table does.
struct SCategory {
    const char* name;
    std::vector<const char*> keys;
};

// The categories and names under which the windows look up their shortcuts, in page order.
const std::vector<SCategory>& categories()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A key may recur, as zoomIn does in four categories; only category and key together
    // name a shortcut.
    static const std::vector<SCategory> kCategories = {
        {"Menu",
         {"newProjectAct",
          "openProjectAct",
          "saveProjectAct",
          "saveProjectAsAct",
          "loadImageAct",
          "loadExposureLatitudeAct",
          "saveResultImageAct",
          "sendResultImageToAct",
          "exportExposureSeriesAct",
          "setUndoAct",
          "getUndoAct",
          "timelineWindowAct",
          "exitAct",
          "rawModuleAct",
          "editExposureLatitudeAct",
          "editWeightMapsAct",
          "postProcessingAct",
          "rawDevelopmentAct",
          "restoreDefaultWindowStateAct",
          "propertiesAct",
          "batchProcessingAct",
          "homepageAct",
          "helpAct",
          "aboutAct",
          "showInfoAct",
          "showExifAct",
          "showHistogramMenuAct",
          "showFullscreenAct",
          "frameColorAct"}},
        {"Other", {"zoomIn", "zoomOut", "zoomActualSize", "magnifierLock"}},
        {"RawModule", {"zoomIn", "zoomOut"}},
        {"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
        {"PaintToolBar",
         {"paintColorRedAct", "paintColorGreenAct", "paintColorBlueAct", "paintBrushAct", "paintStampAct",
          "paintSoftenAct", "paintFlatAct", "paintEraseAct", "paintSizeMinusAct", "paintSizePlusAct",
          "paintSizeSmallAct", "paintSizeSmallMediumAct", "paintSizeMediumAct", "paintSizeMediumLargeAct",
          "paintSizeLargeAct", "paintFullDeGhostAct", "paintFullEraseAct"}},
        {"SelectivePainter",
         {"zoomIn",
          "zoomOut",
          "zoom1To1",
          "paintModeAdd",
          "paintModeAddClip",
          "paintModeSubtract",
          "paintModeSubtractClip",
          "paintModeSmooth",
          "paintModePick",
          "paintModeFill",
          "brushModeFill",
          "brushModeRaycast",
          "brushSizeMinusB",
          "brushSizePlusB",
          "brushOpacityMinus",
          "brushOpacityPlus",
          "brushEdgeDetectMinus",
          "brushEdgeDetectPlus",
          "brushSoftnessMinus",
          "brushSoftnessPlus",
          "undo",
          "toggleMaskOpacity"}},
        {"StencilPainter",
         {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
          "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
        {"GeometryPainter",
         {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "deleteSelected",
          "displayNone", "displaySelected", "displayAll"}},
        {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
    };
    return kCategories;
}

// Looks the source up in the window's own translation context. A source without a translation
// comes back unchanged, so an untranslated KEY_Home would appear on the page as exactly that.
QString t(const char* source) { return HDRShortcutWindow::tr(source); }

// The nine headings and 107 label sources are looked up by composed names; these lines let the
// translation tools find the headings (the labels are listed in the translation files).
[[maybe_unused]] constexpr const char* kHeadings[] = {
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [PaintToolBar]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
};

}  // namespace

// The browser's size is taken from the screen handed in here and does not follow a later change of
// screen.
HDRShortcutWindow::HDRShortcutWindow(QWidget* parent, const QSize& screen, const QString& settingsFolder)
    : HDRInfoDialog(parent), m_sSettingsFolder(settingsFolder), m_Opener(CBrowserPage::OpenWithSystem)
{
    setWindowTitle(tr("Shortcut Window Title"));
    const QSize browser = CBrowserPage::TextSize(screen);
    m_iBrowserWidth = browser.width();
    m_iBrowserHeight = browser.height();

    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pTextBrowser = new QTextBrowser(this);
    CSealedTextDocument::Seal(m_pTextBrowser);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bars are widgets of their own with their own context menus, so the policy set on
    // the browser does not cover them.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    const int buttonWidth = Platform::kWindowsSizes ? 126 : 156;
    m_pOpenInBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    row->addWidget(m_pOpenInBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pOpenInBrowserButton->setFixedHeight(34);
    GUI::FixWidthForTexts(m_pOpenInBrowserButton, buttonWidth);
    m_pOpenInBrowserButton->setToolTip(ToolTipFrame(tr("Tooltip im Browser öffnen")));
    connect(m_pOpenInBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedHeight(34);
    GUI::FixWidthForTexts(m_pCloseButton, buttonWidth);
    m_pCloseButton->setToolTip(ToolTipFrame(tr("Shortcut Window verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

QString HDRShortcutWindow::KeyText(const QKeySequence& sequence)
{
    // PortableText gives the same English names on every platform and in every language, which the
    // searches below depend on; NativeText would vary with both.
    QString text = sequence.toString(QKeySequence::PortableText);
    // The order matters. A modifier loses its plus sign only together with its name, so "Ctrl++"
    // becomes "Ctrl +" and the plus key survives. PgUp and PgDown become KEY_PgU and KEY_PgD
    // before Up and Down are searched, because those words would otherwise match inside them. The
    // table is built on each call, so the names follow the translation in force at that moment.
    const std::pair<QString, QString> steps[] = {
        {"Ctrl+", "Ctrl "},
        {"Shift+", "Shift "},
        {"Alt+", "Alt "},
        {"Cmd+", "Cmd "},
        {"PgUp", "KEY_PgU"},
        {"PgDown", "KEY_PgD"},
        {"Up", "KEY_Up"},
        {"Down", "KEY_Down"},
        {"Left", "KEY_Left"},
        {"Right", "KEY_Right"},
        {"KEY_PgU", t("KEY_PgU")},
        {"KEY_PgD", t("KEY_PgD")},
        {"KEY_Up", t("KEY_Up")},
        {"KEY_Down", t("KEY_Down")},
        {"KEY_Left", t("KEY_Left")},
        {"KEY_Right", t("KEY_Right")},
        {"Shift", t("KEY_Shift")},
        {"Alt", t("KEY_Alt")},
        {"Ctrl", t("KEY_Ctrl")},
        {"Del", t("KEY_Del")},
        {"Space", t("KEY_Space")},
        {"Enter", t("KEY_Enter")},
        {"Home", t("KEY_Home")},
        {"End", t("KEY_End")},
    };
    // Each step works on the result of the one before. "Shift+PgUp" becomes "Shift PgUp", then
    // "Shift KEY_PgU", and then the texts for KEY_PgU and Shift are put in. Later steps also
    // search texts already translated, so a translation must not contain a word that a later step
    // looks for.
    for (const auto& [from, to] : steps) text.replace(from, to, Qt::CaseInsensitive);
    return text;
}

void HDRShortcutWindow::CreateText(CShortcutHelper* shortcuts)
{
    // Starting from an empty text lets a repeated call replace the page instead of appending a
    // second one.
    m_sText = QString();
    if (!shortcuts) return;
    m_sText += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
    m_sText += "<center><p><font size=5>" + QCoreApplication::translate("Program", "VERSION_NAME") + " " +
               QCoreApplication::translate("Program", "VERSION_NORMAL") + " - " +
               QString::fromLatin1(Platform::kVersionText) + "</font></p></center>";
    for (const SCategory& category : categories()) {
        const QString name = QString::fromLatin1(category.name);
        // The heading is written before its entries are known, so a category appears even if none
        // of its keys has a shortcut. The UTF-8 buffer is a temporary that lives until the end of
        // the full statement, long enough for tr() to read it.
        m_sText += "<br><center><p><font size=6><u>" + tr(("Category [" + name + "]").toUtf8().constData()) +
                   "</u></font></p></center>";
        for (const char* key : category.keys) {
            const QString keyName = QString::fromLatin1(key);
            // A label's source is the category in brackets followed by the key, for example
            // "[Other]zoomIn". newProjectAct is the one exception, as its source is spelled in
            // lower case; the registry is still asked for the name as the table has it.
            const QString source = keyName == QLatin1String("newProjectAct") ? QStringLiteral("[Menu]newprojectact")
                                                                             : "[" + name + "]" + keyName;
            AddShortcutEntryToText(name, keyName, tr(source.toUtf8().constData()), shortcuts);
        }
    }
    m_sText += QStringLiteral("<br>");
    m_pTextBrowser->setText(m_sText);
}

// Only appends to m_sText; the browser shows the entry once CreateText() hands over the finished
// text.
void HDRShortcutWindow::AddShortcutEntryToText(const QString& category, const QString& name, const QString& label,
                                               CShortcutHelper* shortcuts)
{
    // A null registry counts as zero sequences, and returning before the label is written keeps
    // names without a key off the page.
    const int n = shortcuts ? shortcuts->GetNumberOfShortcuts(category, name) : 0;
    if (n <= 0) return;
    m_sText += "<center><p><font size=5>" + label + "</font><br><font size=4><b>";
    for (int i = 0; i < n; ++i) {
        m_sText += KeyText(shortcuts->GetShortcut(category, name, i));
        // The separator goes only between sequences: with n = 2 it follows index 0 and not index
        // 1.
        if (i + 1 < n) m_sText += QStringLiteral(", ");
    }
    m_sText += QStringLiteral("</b></font></p></center>");
}

// Leaves through reject(), while the close button goes through close().
void HDRShortcutWindow::CloseControlled() { reject(); }

// Saves m_sText as CreateText() composed it, not the HTML the browser would give back. Writing
// comes first in the condition, so with an empty opener the file is still written but nothing is
// opened.
void HDRShortcutWindow::browserClicked()
{
    // A page that cannot be written is not opened.
    if (CBrowserPage::Write(HtmlFilePath(), m_sText) && m_Opener) m_Opener(QUrl::fromLocalFile(HtmlFilePath()));
}

void HDRShortcutWindow::confirmClicked() { close(); }

// Without a help column the base's show and close handling does not apply.
void HDRShortcutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRShortcutWindow::done(int r) { QDialog::done(r); }
