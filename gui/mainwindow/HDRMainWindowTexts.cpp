// HDRMainWindow: the window title, the start-page texts, the links and the downloaded texts. The
// online texts live in an HDRDownloadedTexts child of the window.
#include <iostream>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "HDRDownloadedTexts.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRWelcomeWindow.h"
#include "HDRStartupFiles.h"
#include "HDRWindowTitle.h"

namespace {

// Composes the window title and connects the window with the object that holds the online texts.
// That object is created on first use, found again by this name, and acts on the window through
// hooks for prompts, the logo icon, the welcome window and usage counters. Most slots here just
// forward to it, so whichever runs first creates it. HomepageCode is the exception: it looks
// without creating.
const char* const kDownloadedTextsName = "m_pDownloadedTexts";

}  // namespace

// The window is passed as parent, so Qt deletes the object together with it and no member has to
// hold the pointer.
HDRDownloadedTexts* HDRMainWindow::downloadedTexts()
{
    auto* texts = findChild<HDRDownloadedTexts*>(QString::fromLatin1(kDownloadedTextsName), Qt::FindDirectChildrenOnly);
    if (texts != nullptr) return texts;
    texts = new HDRDownloadedTexts(HDRDownloadedTexts::DefaultServer(), d->m_sSettingsPath, dataFolder(),
                                   COptions::getInstance()->GetLocale(), this);
    // Without the name, the search above would miss the object and the next call would create a
    // second one.
    texts->setObjectName(QString::fromLatin1(kDownloadedTextsName));
    HDRDownloadedTexts::SHooks hooks;
    hooks.showInformation = [this](const QString& title, const QString& html) {
        IPrompt::SQuestion question;
        question.icon = IPrompt::EIcon::eInformation;
        question.title = title;
        question.text = html;
        question.buttons = {tr("Ok")};
        question.defaultButton = 0;
        question.styleSheet =
            QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
        d->m_pPrompt->Ask(question);
    };
    hooks.setLogoIcon = [this](const QString& icon) {
        if (d->vardalenLogoButton != nullptr) d->vardalenLogoButton->setIcon(QIcon::fromTheme(icon));
    };
    // With no welcome window the answer is true, the same as for a ticked box.
    hooks.welcomeShowAlways = [this] {
        const auto* welcome = qobject_cast<HDRWelcomeWindow*>(d->m_pWelcomeWindow);
        return !welcome || welcome->ShowAlwaysCheckBox()->isChecked();
    };
    hooks.showWelcome = [this](const QString& html) {
        auto* welcome = qobject_cast<HDRWelcomeWindow*>(d->m_pWelcomeWindow);
        if (!welcome || d->m_bWelcomeShown) return;  // at most once, and never after data were handed over
        welcome->AppendText(html);
        showWelcomeWindow();
    };
    // The temporary byte array lives until the call returns, so the pointer is valid only during
    // countUsage.
    hooks.countUsage = [this](const QString& counter) { countUsage(counter.toLatin1().constData()); };
    texts->setHooks(hooks);
    return texts;
}

void HDRMainWindow::updateWindowTitle()
{
    SWindowTitleInput input = SWindowTitleInput::FromTranslations();
    input.captionSuffix = downloadedTexts()->captionSuffix();
    input.pluginType = PluginType();
    input.projectPath = d->m_sProjectPath;
    // The save action's enabled state serves as the modified flag, so code that changes it has to
    // call this method again for the title to follow. Without the action the project counts as
    // unmodified.
    input.projectModified = d->saveProjectAct != nullptr && d->saveProjectAct->isEnabled();
    // The open series names its reference image and how many images it holds.
    input.hasSeries = series() != nullptr;
    if (series()) {
        if (series()->Master()) input.masterPath = series()->Master()->m_sFilePath;
        // Synthetic images are left out: a series of four with one synthetic image counts as
        // three.
        for (int i = 0; i < series()->Count(); ++i) input.exposureCount += series()->At(i)->m_bSynthetic ? 0 : 1;
    }
    setWindowTitle(HDRWindowTitle::Compose(input));
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    // The text is built with the background colour of the moment, so a theme change calls this
    // method again before it hands the text to the start dock.
    d->m_sDefaultWelcomeText =
        HDRDownloadedTexts::DefaultStartText(static_cast<unsigned>(CEngineState::DisplayColors().background));
    // The start screen is being built: the welcome page is asked for now (once per run).
    downloadedTexts()->RequestWelcomePage();
}

void HDRMainWindow::LoadAllLinkIniInformation() { downloadedTexts()->LoadAllLinkIniInformation(); }

void HDRMainWindow::vardalenLogo() { downloadedTexts()->vardalenLogo(); }

void HDRMainWindow::homepage()
{
    countUsage("m_iHomepageOpened");
    // The address goes through the translation of "Homepage URL", so a language can lead to a page
    // of its own.
    const QString address = HDRWindowTitle::HomepageAddress(tr("Homepage URL"), downloadedTexts()->homepageCode());
    HDRStartupFiles::OpenWebAddress(QUrl(address));
}

void HDRMainWindow::help()
{
    countUsage("m_iHelpOpened");
    const QString path = HDRWindowTitle::HelpFilePath(dataFolder(), COptions::getInstance()->GetLocale());
    std::cout << "Öffne: " << path.toLocal8Bit().constData() << std::endl;
    // fromLocalFile escapes characters such as spaces or # that would otherwise break the address;
    // the desktop's default program opens the file.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRMainWindow::updatePage() { downloadedTexts()->updatePage(); }

void HDRMainWindow::getDownloadedWelcomeText() { downloadedTexts()->getDownloadedWelcomeText(); }

void HDRMainWindow::getDownloadedVersionText() { downloadedTexts()->getDownloadedVersionText(); }

void HDRMainWindow::getDownloadedStatText() { downloadedTexts()->getDownloadedStatText(); }

// Being const, this cannot create the child with the window as parent. Until downloadedTexts() has
// run, the result is an empty string.
QString HDRMainWindow::HomepageCode() const
{
    const auto* texts =
        findChild<HDRDownloadedTexts*>(QString::fromLatin1(kDownloadedTextsName), Qt::FindDirectChildrenOnly);
    return texts ? texts->homepageCode() : QString();
}
