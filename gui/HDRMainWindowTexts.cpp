// HDRMainWindow: the window title, the start-page texts, the links and the downloaded texts.
#include <QCoreApplication>

#include "HDRMainWindow.h"

void HDRMainWindow::updateWindowTitle() { setWindowTitle(QCoreApplication::translate("Program", "VERSION_NAME")); }

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    m_sDefaultWelcomeText = "<h2>" + QCoreApplication::translate("Program", "VERSION_NAME") + "</h2>";
}

// Filled with the links file, the downloads and the help.
void HDRMainWindow::LoadAllLinkIniInformation() {}
void HDRMainWindow::vardalenLogo() {}
void HDRMainWindow::homepage() {}
void HDRMainWindow::updatePage() {}
void HDRMainWindow::getDownloadedWelcomeText() {}
void HDRMainWindow::getDownloadedVersionText() {}
void HDRMainWindow::getDownloadedStatText() {}
