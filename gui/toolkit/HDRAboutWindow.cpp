#include "HDRAboutWindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "CSealedTextDocument.h"
#include "Platform.h"

namespace {

// A group box of the given title holding one read-only text area of the given height.
QTextBrowser* addTextBox(QVBoxLayout* column, const QString& title, int height, const QString& html)
{
    auto* box = new QGroupBox(title);
    box->setFixedWidth(Platform::kWindowsSizes ? 500 : 520);
    auto* layout = new QVBoxLayout(box);
    auto* text = new QTextBrowser;
    CSealedTextDocument::Seal(text);
    text->setFixedHeight(height);
    text->setReadOnly(true);
    text->setOpenExternalLinks(true);
    text->setHtml(html);
    layout->addWidget(text);
    column->addWidget(box);
    return text;
}

}  // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme("About"));
    setWindowTitle(tr("Über Brelvio"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    RowLayout()->addLayout(column);

    // The home-page code is read now, so the main window reads its links before it builds this window.
    const GUI::IInfoHost* host = GUI::IInfoHost::Get();
    QString copyright = tr("About copyright text & links");
    copyright.replace("CODE_HOMEPAGEURL", host ? host->HomepageCode() : QString(), Qt::CaseInsensitive);
    const QString version = "<H4>" + QCoreApplication::translate("Program", "VERSION_NAME") + " " +
                            QCoreApplication::translate("Program", "VERSION_NORMAL") + " - " + kVersion + " - " +
                            copyright;
    m_pVersionText = addTextBox(column, tr("About Groupbox Version"), 80, version);
    m_pCreditsText = addTextBox(column, tr("About Groupbox Credits"), 120, tr("About credits Liste"));
    m_pLicenseText = addTextBox(column, tr("About Groupbox License"), 80, tr("About License Liste"));

    m_pOkButton = AddButtonRow(column, tr("OK"), Platform::kWindowsSizes ? 76 : 106, tr("About verlassen"));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::CloseControlled() { reject(); }

// Without a help column the base's show and close handling does not apply.
void HDRAboutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRAboutWindow::done(int r) { QDialog::done(r); }

void HDRAboutWindow::confirmClicked() { close(); }
