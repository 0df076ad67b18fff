#pragma once
// CWebAnimationPanel: the group "Web-Animationen" of the post-processing dock: title and author fields, the JPEG
// quality slider and the button "Web-Animation speichern". It is built hidden and neither mode of the dock shows
// it, so no web animation is exported from the dock.
#include <QGroupBox>

class CWebAnimationPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CWebAnimationPanel(QWidget* parent);
};
