/*
 * Shows a start page with a box that decides whether it is to appear always, and stores that
 * choice in welcome.ini. m_sText holds the whole page, which AppendText() extends and sets again.
 * The box is read once during construction and written at each click or by Reset(). Link clicks
 * come to linkClicked(), which passes on web addresses and drops the rest.
 */
#include "HDRWelcomeWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <iostream>

#include "HDRStartupFiles.h"
#include "CSealedTextDocument.h"
#include "Platform.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& iniPath, QWidget* parent)
    : HDRInfoDialog(parent), m_Opener([](const QUrl& url) { HDRStartupFiles::OpenWebAddress(url); })
{
    setWindowTitle(tr("Willkommen"));
    // Has to come before ShowAlwaysFromSettings() below, which builds the file's path from it.
    SetIniPath(iniPath);
    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_sText = text;

    m_pTextBrowser = new QTextBrowser(this);
    CSealedTextDocument::Seal(m_pTextBrowser);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setText(text);
    m_pTextBrowser->setFixedSize(640, 670);
    // The start page brings its own light background ("#b0b0c0"); the themes' light text would vanish on it.
    m_pTextBrowser->setStyleSheet(QStringLiteral("QTextBrowser { color: #1e1e1e; }"));
    // Links go to the system's browser, and only web addresses: the page may come from the server.
    m_pTextBrowser->setOpenLinks(false);
    m_pTextBrowser->setOpenExternalLinks(false);
    // The browser still emits anchorClicked with link opening switched off, so linkClicked() alone
    // decides what happens.
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this, &HDRWelcomeWindow::linkClicked);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"));
    row->addWidget(m_pShowAlwaysCheckBox, 0);
    m_pShowAlwaysCheckBox->setToolTip(ToolTipFrame(tr("tooltip Checkbox immer anzeigen")));
    ShowAlwaysFromSettings();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedSize(Platform::kWindowsSizes ? 76 : 106, 34);
    m_pCloseButton->setToolTip(ToolTipFrame(tr("Welcome verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

void HDRWelcomeWindow::AppendText(const QString& text)
{
    // The source text is kept here because the browser would return its own rewritten HTML; the
    // page is therefore rebuilt from the full text each time.
    m_sText += text;
    m_pTextBrowser->setText(m_sText);
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    QSettings ini(m_sIniPath + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    if (!ini.contains(QStringLiteral("ShowAlways"))) {
        m_pShowAlwaysCheckBox->setChecked(true);
        return;
    }
    // The ini file holds text, and toBool() takes "false", "0" and an empty value as off and other
    // text as on.
    const bool on = ini.value(QStringLiteral("ShowAlways")).toBool();
    std::cout << "WelcomeShowAlways " << (on ? 1 : 0) << std::endl;
    m_pShowAlwaysCheckBox->setChecked(on);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    // The settings object is local, so its destructor writes the change to the file when the
    // function ends.
    QSettings ini(m_sIniPath + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ShowAlways"), m_pShowAlwaysCheckBox->isChecked());
}

void HDRWelcomeWindow::Reset()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    // setChecked() does not emit clicked, so the value has to be stored explicitly.
    ShowAlwaysToSettings();
}

void HDRWelcomeWindow::showAlwaysClicked() { ShowAlwaysToSettings(); }

void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::linkClicked(const QUrl& url)
{
    // Other links are ignored without a message, as is a click while no opener is set.
    if (HDRStartupFiles::IsWebAddress(url) && m_Opener) m_Opener(url);
}

// Without a help column the base's show and close handling does not apply.
void HDRWelcomeWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRWelcomeWindow::done(int r) { QDialog::done(r); }
