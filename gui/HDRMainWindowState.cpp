// HDRMainWindow: the window layout. restoreDefaultWindowState builds the default layout,
// persistentWindowState stores it in window.ini or restores it from there.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

#include "CPlaceholderDock.h"
#include "CWindowRegistry.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"

namespace {
// Shared by the saving and the restoring branch, so both use the same key.
constexpr const char* pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";
}

// The order matters: docks and toolbars are placed first, then the window gets its size and
// position, and only then are the floating docks moved, because their places are computed from the
// window's.
void HDRMainWindow::restoreDefaultWindowState()
{
    countUsage("m_iWindowsResetted");
    toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    // Areas and floating states come from the registry's rows; the order of placing decides how
    // docks of one area stack.
    using R = CWindowRegistry;
    for (R::EWindow id : {R::eHDROperatorDock, R::eExposureSeriesDock, R::ePresetsDock, R::ePostProcessingDock,
                          R::eExifDock, R::eHistogramDock, R::eInfoDock, R::eInfoDockStart})
        m_pWindows->PlaceDock(id);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // Asks for the smallest size the dock's limits allow. The moves further down read the width
    // and height that result.
    m_pExifDock->resize(0, 0);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidget->EnableFixedSize(series() != nullptr);
    // The start dock takes the info dock's place as long as the info action is disabled.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    // toggle() flips the state, so it may run only when the action is checked; the action ends up
    // unchecked either way.
    if (frameColorAct->isChecked()) frameColorAct->toggle();
    if (m_pImagePreview) m_pImagePreview->AdditionalButton()->setChecked(false);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen->geometry();
    // Takes 80 percent of the full screen: 1920 x 1080 gives a window of 1536 x 864.
    resize(static_cast<int>(screenRect.width() * 0.8f), static_cast<int>(screenRect.height() * 0.8f));
    const QRect avail = screen->availableGeometry();
    // Centres the frame, title bar included, in the area left free by task bars. It is read after
    // resize() so that it has the new size.
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((avail.left() + avail.right()) / 2, (avail.top() + avail.bottom()) / 2));
    move(frame.topLeft());

    // The break starts a new row, so the paint toolbar lands below the two toolbars added at the
    // top.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolBarPaint);

    // Must follow move(), or the docks would be placed relative to the old window position.
    const QPoint p = pos();
    const int w = geometry().width();
    // Keeps 40 pixels from the right edge. With the window at x = 192, a width of 1536 and a dock
    // 300 wide, the dock starts at 1388.
    m_pExifDock->move(p.x() + w - m_pExifDock->width() - 40, p.y() + 120);
    // The EXIF dock starts 120 below the window's top, so 170 plus its height leaves a gap of 50
    // between the two.
    m_pHistogramDock->move(p.x() + w - m_pHistogramDock->width() - 40, p.y() + m_pExifDock->height() + 170);

    m_pWindows->PlaceDock(R::eCompareDock);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(p.x() + 40, p.y() + 120);
    m_pCompareDock->SetDefaultSizing(true);

    m_pWindows->PlaceDock(R::eTimelineDock);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    m_pTimelineDock->move(p.x() + 40, p.y() + 120);
    m_pTimelineDock->SetDefaultSizing(true);

    // Puts the info dock as a tab on the timeline dock; it comes last because both must have been
    // placed already.
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
}

// With save set it writes and returns; otherwise it restores. Each value is applied only if its
// key exists, so a first start without window.ini keeps the present layout.
void HDRMainWindow::persistentWindowState(bool save)
{
    // The file name is appended directly, so the settings path has to end with a separator.
    QSettings settings(m_sSettingsPath + "window.ini", QSettings::IniFormat);
    if (save) {
        settings.setValue("window/geometry", saveGeometry());
        // The version number must equal the one given to restoreState below, which otherwise
        // refuses the stored layout. Qt identifies docks and toolbars in it by their object names.
        settings.setValue("window/state", saveState(0));
        settings.setValue("presetsdock/width", m_pPresetsDockWidget->geometry().width());
        settings.setValue("presetsdock/height", m_pPresetsDockWidget->geometry().height());
        settings.setValue("infoact/checked", showInfoAct->isChecked());
        settings.setValue("infodock/width", m_pInfoDockWidget->geometry().width());
        settings.setValue("infodock/height", m_pInfoDockWidget->geometry().height());
        settings.setValue("exifact/checked", showExifAct->isChecked());
        settings.setValue("histogramact/checked", showHistogramAct->isChecked());
        settings.setValue("framecoloract/checked", frameColorAct->isChecked());
        // Without a preview the condition stops early and false is stored.
        settings.setValue("imagepreview/additional/checked",
                          m_pImagePreview && m_pImagePreview->AdditionalButton()->isChecked());
        settings.setValue(pcCOMPARE_WINDOW_CHECKED_ID, compareWindowAct->isChecked());
        settings.setValue("timelinewindowact/checked", timelineWindowAct->isChecked());
        // Writes the file at once instead of leaving it to a later point.
        settings.sync();
        return;
    }

    if (settings.contains("window/geometry")) restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state")) restoreState(settings.value("window/state").toByteArray(), 0);
    // The size is used only when both keys exist; a width alone changes nothing.
    if (settings.contains("presetsdock/width") && settings.contains("presetsdock/height"))
        m_pPresetsDockWidget->resize(static_cast<int>(settings.value("presetsdock/width").toUInt()),
                                     static_cast<int>(settings.value("presetsdock/height").toUInt()));
    if (settings.contains("infoact/checked")) showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    if (settings.contains("infodock/width") && settings.contains("infodock/height"))
        m_pInfoDockWidget->resize(settings.value("infodock/width").toInt(), settings.value("infodock/height").toInt());
    if (settings.contains("exifact/checked")) showExifAct->setChecked(settings.value("exifact/checked").toBool());
    // One stored value serves two actions, which have to show the same state.
    if (settings.contains("histogramact/checked")) {
        const bool on = settings.value("histogramact/checked").toBool();
        showHistogramAct->setChecked(on);
        showHistogramMenuAct->setChecked(on);
    }
    // Toggles only on a difference: stored true with an unchecked action flips it, equal states
    // leave it alone.
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (settings.contains("imagepreview/additional/checked") && m_pImagePreview)
        m_pImagePreview->AdditionalButton()->setChecked(settings.value("imagepreview/additional/checked").toBool());
    // Comes after restoreState, which also restores dock visibility. These two lines have the last
    // word for the info docks, so at most one of them is shown.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (settings.contains(pcCOMPARE_WINDOW_CHECKED_ID))
        compareWindowAct->setChecked(settings.value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (settings.contains("timelinewindowact/checked"))
        timelineWindowAct->setChecked(settings.value("timelinewindowact/checked").toBool());
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::resetWindowState() { restoreDefaultWindowState(); }
