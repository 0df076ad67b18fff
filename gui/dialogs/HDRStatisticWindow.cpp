/*
 * Shows a report of usage counters in a read-only browser. The constructor builds the widgets and
 * leaves the browser empty; each show event asks the statistic object for fresh text, so counters
 * that change while the window is open appear at the next show.
 */
#include "HDRStatisticWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "CSealedTextDocument.h"
#include "HDRStatistic.h"
#include "Platform.h"

// The statistic object is only pointed to and never deleted here, so it must outlive the window or
// be taken away with SetStatistic(nullptr).
HDRStatisticWindow::HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic)
    : HDRInfoDialog(parent), m_pStatistic(statistic)
{
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    CSealedTextDocument::Seal(m_pTextBrowser);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(false);  // the report holds no links

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pExitButton->setFixedSize(Platform::kWindowsSizes ? 76 : 106, 34);
    m_pExitButton->setToolTip(ToolTipFrame(tr("tooltip StatistikWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

// Without a help column the base's show and close handling does not apply.
void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // Filled before the base event runs, so the window comes up with the current report; without a
    // statistic object an empty string clears an earlier one.
    m_pTextBrowser->setHtml(m_pStatistic ? m_pStatistic->CreateText() : QString());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::done(int r) { QDialog::done(r); }

void HDRStatisticWindow::exitClicked() { close(); }
