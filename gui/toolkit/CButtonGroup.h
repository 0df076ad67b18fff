#pragma once
// An exclusive group of checkable kit push buttons with caller-chosen ids that also allows no
// selection: clicking the checked button unchecks it and reports -1.
#include <QObject>
#include <QVector>

namespace GUI {

class CPushButton;

class CButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit CButtonGroup(QObject* parent = nullptr);

    // Ignored for a null button, a negative id, a button already in the group or an id in use.
    void AddButton(CPushButton* button, int id);
    // Unchecks every button silently, then checks the one at index (if valid) silently.
    void UpdateButtonStates(int index);
    void ReleaseButtons(bool silent);
    void SetEnabled(bool enabled);

signals:
    void SigButtonPressed(int iButtonId);

public slots:
    void OnButtonClicked();

private:
    QVector<CPushButton*> m_vButtons;
    QVector<int> m_vButtonIds;
};

}  // namespace GUI
