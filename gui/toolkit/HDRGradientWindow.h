#pragma once
// HDRGradientWindow: a modal chooser of the 56 gradient presets of the geometry masks, shown as
// 72 x 72 picture buttons in seven rows of eight (icons "Gradient01" .. "Gradient56"). The caller
// runs exec() and reads SelectedIndex: the index 0 .. 55 of the clicked preset, or -1 when the
// window was closed without a pick.
#include <QVector>

#include "HDRInfoDialog.h"

class QPushButton;

class HDRGradientWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kPresetCount = 56;
    static constexpr int kPresetsPerRow = 8;

    explicit HDRGradientWindow(QWidget* parent);

    // Closes the window by program (a new project starts); the selected index stays as it is.
    void CloseControlled();

    QPushButton* PresetButton(int index) const { return m_vPresetButtons.value(index); }
    QPushButton* CloseButton() const { return m_pCloseButton; }

    // -1 while nothing is picked, else 0 .. 55; set to -1 whenever the window is shown.
    int SelectedIndex = -1;

public slots:
    void done(int r) override;

protected slots:
    void gradientButtonClicked();
    void confirmClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVector<QPushButton*> m_vPresetButtons;
    QPushButton* m_pCloseButton = nullptr;
};
