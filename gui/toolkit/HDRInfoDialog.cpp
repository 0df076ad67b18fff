/*
 * Builds a dialog from one horizontal row: a subclass adds its content first, then
 * CreateInfoArea() puts the help column to its right. Showing the dialog copies the host's switch
 * and help text into that column and hides the dock; done() writes the button's state back. In
 * between, a click on the button changes the dialog and emits showInfo. The host pointer is one
 * program-wide value, read anew at each use and checked for null.
 */
#include "HDRInfoDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "HDRInputDialog.h"
#include "Platform.h"

namespace {
// Not owned: whoever installs a host has to replace it through Set() before that host is
// destroyed.
GUI::IInfoHost* g_host = nullptr;
}

GUI::IInfoHost* GUI::IInfoHost::Get() { return g_host; }

GUI::IInfoHost* GUI::IInfoHost::Set(IInfoHost* host)
{
    IInfoHost* previous = g_host;
    g_host = host;
    return previous;
}

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pRowLayout = new QHBoxLayout(this);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ties the dialog to its size hint, so the user cannot resize it and it refits when the help
    // column appears or goes.
    m_pRowLayout->setSizeConstraint(QLayout::SetFixedSize);
}

QString HDRInfoDialog::ToolTipFrame(const QString& text)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + text + "</p></H4><p></p>" : "<H3><p>" + text + "</p></H3><p></p>";
}

QPushButton* HDRInfoDialog::AddButtonRow(QBoxLayout* column, const QString& text, int width, const QString& toolTip)
{
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* button = new QPushButton(text);
    // With width 80, a text that needs 97 pixels gives a button of 97, one that needs 60 keeps 80.
    button->setFixedSize(std::max(width, button->sizeHint().width()), 34);
    button->setToolTip(ToolTipFrame(toolTip));
    row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    return button;
}

void HDRInfoDialog::CreateInfoArea()
{
    if (m_pInfoArea) return;
    auto* separator = new QWidget;
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pRowLayout->addWidget(separator);
    m_pInfoColumn = new QVBoxLayout;
    m_pInfoColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pRowLayout->addLayout(m_pInfoColumn);
    m_pInfoButton = new QPushButton;
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setIcon(QIcon::fromTheme("help"));
    m_pInfoButton->setToolTip(ToolTipFrame(QCoreApplication::translate("HDRInfoDialog", "Informationen")));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoColumn->addWidget(m_pInfoButton);
    m_pInfoArea = new _QTextBrowser;
    m_pInfoArea->setFixedWidth(300);
    m_pInfoColumn->addWidget(m_pInfoArea);
    // The main window follows the button (its slot showInfoClickedExternal), when it is the parent.
    if (parent() && parent()->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), parent(), SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::Resize(bool centre)
{
    adjustSize();
    if (!centre) return;
    adjustSize();
    QRect area;
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get())
        area = host->MainWindowGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // For a 1000 x 800 area at (0, 0) the centre is (499, 399); a 400 x 300 frame then gets its
    // top left corner at (300, 250).
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    if (m_pInfoArea) {
        GUI::IInfoHost* host = GUI::IInfoHost::Get();
        const bool shown = host && host->InfoShown();
        // setChecked() does not emit clicked, so infoButtonClicked() does not run and showInfo is
        // not emitted here.
        m_pInfoButton->setChecked(shown);
        m_pInfoArea->setHtml(host ? host->InfoText() : QString());
        m_pInfoArea->setVisible(shown);
        if (host) host->HideInfoDock();  // the help text is not shown twice
        Resize(true);
    }
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int r)
{
    // accept(), reject() and the title bar's close button all end here; a dialog without the help
    // column leaves the host's switch alone.
    if (m_pInfoButton)
        if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->SetInfoShown(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::infoButtonClicked()
{
    const bool on = m_pInfoButton->isChecked();
    m_pInfoArea->setVisible(on);
    emit showInfo(on);
    // No centring here: the dialog stays where the user has put it.
    Resize(false);
}
