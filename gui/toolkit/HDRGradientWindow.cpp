/*
 * Shows a grid of preset buttons and leaves the picked one's index in SelectedIndex. The index is
 * reset at each show, so callers read it after the window closes and before it is shown again.
 */
#include "HDRGradientWindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "Platform.h"

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    RowLayout()->addLayout(column);

    const QString presetTip = ToolTipFrame(tr("Tooltip GradientButtonPreset auswählen"));
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kPresetCount; ++i) {
        if (i % kPresetsPerRow == 0) {
            row = new QHBoxLayout;
            column->addLayout(row);
        }
        auto* button = new QPushButton;
        button->setFixedSize(72, 72);
        button->setIconSize(QSize(64, 64));
        button->setToolTip(presetTip);
        // Icon names count from 1 with two digits: index 0 loads "Gradient01".
        button->setIcon(QIcon::fromTheme(QString::asprintf("Gradient%02d", i + 1)));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        // Appended in creation order, so a button's position in this list is its preset index.
        m_vPresetButtons.append(button);
    }

    m_pCloseButton =
        AddButtonRow(column, tr("Schließen"), Platform::kWindowsSizes ? 106 : 136, tr("Fenster schließen"));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

void HDRGradientWindow::CloseControlled() { reject(); }

void HDRGradientWindow::showEvent(QShowEvent* event)
{
    SelectedIndex = -1;
    QDialog::showEvent(event);  // no help column: the base's handling does not apply
}

// Goes straight to QDialog, bypassing whatever HDRInfoDialog does on closing.
void HDRGradientWindow::done(int r) { QDialog::done(r); }

void HDRGradientWindow::gradientButtonClicked()
{
    const int index = m_vPresetButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0) return;
    // Stored before closing, because a pick ends through close() just like the close button: the
    // dialog's result code cannot tell them apart, only SelectedIndex can.
    SelectedIndex = index;
    close();
}

void HDRGradientWindow::confirmClicked() { close(); }
