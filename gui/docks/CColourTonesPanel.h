#pragma once
// CColourTonesPanel: the group "Farbtonungen" of the post-processing dock: a reset button, eight colour-tone
// preset buttons and the sliders "Farbton", "Sättigung" and "Deckkraft". It is built hidden and neither mode of
// the dock shows it; no processing run reads it and project files do not carry it.
#include <QGroupBox>

class CColourTonesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CColourTonesPanel(QWidget* parent);
};
