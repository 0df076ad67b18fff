#pragma once
// CWebAnimationPanel: the group "Web-Animationen" of the post-processing dock: title and author fields, the JPEG
// quality slider and the button "Web-Animation speichern". It is built hidden and neither mode of the dock shows
// it; the main window's File menu takes its current values for the web and video animations.
#include <QGroupBox>
#include <QString>

class HDRSlider;
class QLineEdit;
class QPushButton;

class CWebAnimationPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CWebAnimationPanel(QWidget* parent);

    QString Title() const;
    QString Author() const;
    // The slider's value, 10 ("gering") to 100 ("hoch"): 100 leaves the quality to the options.
    int Quality() const;
    QLineEdit* TitleField() const { return m_pTitle; }
    QLineEdit* AuthorField() const { return m_pAuthor; }
    HDRSlider* QualitySlider() const { return m_pQuality; }
    QPushButton* SaveButton() const { return m_pSave; }

private:
    QLineEdit* m_pTitle;
    QLineEdit* m_pAuthor;
    HDRSlider* m_pQuality;
    QPushButton* m_pSave;
};
