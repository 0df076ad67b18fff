#pragma once
// CExpertInfoPanel: the group "Informations-Assistent" that expert mode shows in place of the assistant panels.
// One row for each special function still switched on (film type, optimizer, analogue grain, fractal grain),
// each with a button back to finalise mode and a clear button that switches the function off through its own
// panel's control; "keine Sonderfunktionen aktiv" when none is. The panel changes nothing of its own and is
// refreshed only when asked (RecalcExpertInfoArea).
#include <array>
#include <functional>

#include "CPanelSection.h"

class QLabel;
class QPushButton;

class CExpertInfoPanel : public CPanelSection {
    Q_OBJECT
public:
    enum ERow { eFilmType = 0, eOptimizer, eAnalogGrain, eFractalGrain, eRows };

    explicit CExpertInfoPanel(QWidget* parent);

    // What a row watches: whether its function is on, and how its clear button switches it off (empty: the
    // click only refreshes the panel). The watched panels are built after this one.
    void Watch(ERow row, std::function<bool()> active, std::function<void()> clear);

    // Shows each row while its function is on, the closing label while none is.
    void RecalcExpertInfoArea();

    QPushButton* FeatureButton(ERow row) const { return m_rows[row].feature; }
    QPushButton* ClearButton(ERow row) const { return m_rows[row].clear; }
    QLabel* RowLabel(ERow row) const { return m_rows[row].label; }
    QLabel* NothingLabel() const { return m_pNothingLabel; }

signals:
    // A feature button: back to finalise mode, where the function's panel is.
    void finishModeRequested();

public slots:
    void infoAreaClearButtonClicked();

private:
    struct SRow {
        QPushButton* feature = nullptr;
        QLabel* label = nullptr;
        QPushButton* clear = nullptr;
        std::function<bool()> active;
        std::function<void()> switchOff;
    };
    std::array<SRow, eRows> m_rows;
    QLabel* m_pNothingLabel = nullptr;
};
