// HDRMainWindow: the window layout. restoreDefaultWindowState builds the default layout,
// persistentWindowState stores it in window.ini or restores it from there.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

#include "CDockLayoutCheck.h"
#include "HDRPresetsDockWidget.h"
#include "CWindowRegistry.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRWelcomeWindow.h"

// Arranges the window's tool bars and docks, sizes and centres the window, and carries that layout
// between runs. Saving writes Qt's geometry and state data plus some dock sizes and check marks to
// window.ini. Restoring applies each value read here only if its key exists, so an absent key
// leaves the current setting alone. A reset builds the default layout first and then clears the
// side widths and the welcome window. The default and the restored layout both show the start info
// dock exactly while showInfoAct is disabled.
void HDRMainWindow::restoreDefaultWindowState()
{
    countUsage("m_iWindowsResetted");
    d->toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, d->toolBar);
    addToolBar(Qt::TopToolBarArea, d->toolBarImage);

    // Areas and floating states come from the registry's rows; the order of placing decides how
    // docks of one area stack.
    using R = CWindowRegistry;
    for (R::EWindow id : {R::eHDROperatorDock, R::eExposureSeriesDock, R::ePresetsDock, R::ePostProcessingDock,
                          R::eExifDock, R::eHistogramDock, R::eInfoDock, R::eInfoDockStart})
        d->m_pWindows->PlaceDock(id);
    d->m_pWindows->ShowAsAction(R::eExifDock);
    // Qt bounds a resize by the widget's minimum size, so 0 x 0 asks for the smallest size the
    // dock allows. The positions computed below use the width and height that result.
    d->m_pExifDock->resize(0, 0);
    d->m_pWindows->ShowAsAction(R::eHistogramDock);
    d->showInfoAct->setChecked(false);
    d->m_pWindows->ShowAsAction(R::eInfoDock);
    d->m_pInfoDockWidget->EnableFixedSize(series() != nullptr);
    d->m_pInfoDockWidgetStart->setVisible(!d->showInfoAct->isEnabled());

    if (d->frameColorAct->isChecked()) d->frameColorAct->toggle();
    if (d->m_pImagePreview) d->m_pImagePreview->AdditionalButton()->setChecked(false);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen->geometry();
    // The size is 80 percent of the full screen, cut to whole pixels: 1920 x 1080 gives 1536 x
    // 864.
    resize(static_cast<int>(screenRect.width() * 0.8f), static_cast<int>(screenRect.height() * 0.8f));
    const QRect avail = screen->availableGeometry();
    // Read after the resize, so the rectangle has the new size and includes the title bar and
    // borders. move() also takes the frame's corner, so the two match.
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((avail.left() + avail.right()) / 2, (avail.top() + avail.bottom()) / 2));
    move(frame.topLeft());

    // The break starts a new row, which puts the paint bar below the other two tool bars.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, d->toolBarPaint);

    // Taken after the move above: the floating docks are placed relative to the centred window.
    const QPoint p = pos();
    const int w = geometry().width();
    // The dock's right edge ends 40 pixels inside the window: at x 192 and width 1536, a 300 wide
    // dock starts at 192 + 1536 - 300 - 40 = 1388.
    d->m_pExifDock->move(p.x() + w - d->m_pExifDock->width() - 40, p.y() + 120);
    // The EXIF dock starts at 120, so 170 plus its height leaves a gap of 50 pixels between the
    // two.
    d->m_pHistogramDock->move(p.x() + w - d->m_pHistogramDock->width() - 40, p.y() + d->m_pExifDock->height() + 170);

    d->m_pWindows->PlaceDock(R::eCompareDock);
    d->m_pWindows->ShowAsAction(R::eCompareDock);
    d->m_pCompareDock->move(p.x() + 40, p.y() + 120);
    d->m_pCompareDock->SetDefaultSizing(true);

    d->m_pWindows->PlaceDock(R::eTimelineDock);
    d->m_pWindows->ShowAsAction(R::eTimelineDock);
    d->m_pTimelineDock->move(p.x() + 40, p.y() + 120);
    d->m_pTimelineDock->SetDefaultSizing(true);

    // Qt moves the second dock onto the first, so the info dock joins the timeline's place as a
    // tab. The timeline must be placed before this call.
    tabifyDockWidget(d->m_pTimelineDock, d->m_pInfoDockWidget);
}

// Both directions share the same key strings, so a key renamed in one branch must be renamed in
// the other.
void HDRMainWindow::persistentWindowState(bool save)
{
    QSettings settings(d->m_sSettingsPath + "window.ini", QSettings::IniFormat);
    if (save) {
        settings.setValue("window/geometry", saveGeometry());
        // The 0 is a layout version and must equal the one given to restoreState below; on a
        // mismatch Qt refuses the data and leaves the layout as it is.
        settings.setValue("window/state", saveState(0));
        settings.setValue("presetsdock/width", d->m_pPresetsDockWidget->geometry().width());
        settings.setValue("presetsdock/height", d->m_pPresetsDockWidget->geometry().height());
        settings.setValue("infodock/width", d->m_pInfoDockWidget->geometry().width());
        settings.setValue("infodock/height", d->m_pInfoDockWidget->geometry().height());
        d->m_pWindows->SaveActionStates(settings);
        settings.setValue("framecoloract/checked", d->frameColorAct->isChecked());
        settings.setValue("imagepreview/additional/checked",
                          d->m_pImagePreview && d->m_pImagePreview->AdditionalButton()->isChecked());
        settings.sync();
        return;
    }

    if (settings.contains("window/geometry")) restoreGeometry(settings.value("window/geometry").toByteArray());
    // A file written on another screen, or with other docks, may hold a layout that does not fit.
    CDockLayoutCheck::FitToScreen(this);
    if (settings.contains("window/state")) restoreState(settings.value("window/state").toByteArray(), 0);
    // Explicit sizes come after restoreState, which sets dock sizes itself and would overwrite
    // them. Both keys are needed, as half a size is not applied.
    if (settings.contains("presetsdock/width") && settings.contains("presetsdock/height"))
        d->m_pPresetsDockWidget->resize(static_cast<int>(settings.value("presetsdock/width").toUInt()),
                                        static_cast<int>(settings.value("presetsdock/height").toUInt()));
    if (settings.contains("infodock/width") && settings.contains("infodock/height"))
        d->m_pInfoDockWidget->resize(settings.value("infodock/width").toInt(),
                                     settings.value("infodock/height").toInt());
    d->m_pWindows->RestoreActionStates(settings);
    d->showHistogramAct->setChecked(d->showHistogramMenuAct->isChecked());  // the tool-bar twin
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != d->frameColorAct->isChecked())
        d->frameColorAct->toggle();
    if (settings.contains("imagepreview/additional/checked") && d->m_pImagePreview)
        d->m_pImagePreview->AdditionalButton()->setChecked(settings.value("imagepreview/additional/checked").toBool());
    d->m_pWindows->ShowAsAction(CWindowRegistry::eInfoDock, d->showInfoAct->isEnabled());
    d->m_pInfoDockWidgetStart->setVisible(!d->showInfoAct->isEnabled());
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    // Docks that are added again keep the widths they had: the default layout asks for new ones.
    CDockLayoutCheck::ResetSideWidths(this);
    if (auto* welcome = qobject_cast<HDRWelcomeWindow*>(d->m_pWelcomeWindow)) welcome->Reset();
}
