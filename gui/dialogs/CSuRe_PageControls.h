#pragma once
// The page bar of the super-resolution compare window: "Verwerfen" (red) and "Speichern" (green),
// their style sheets themed at each show.
#include <QWidget>

class QPushButton;

class CSuRe_PageControls : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_PageControls(QWidget* parent);

    QPushButton* DiscardButton() const { return m_pDiscardButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
};
