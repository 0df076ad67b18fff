#pragma once
// A check box that announces each new state once and colours its indicator while the state differs
// from its neutral state.
#include <QCheckBox>
#include <QColor>

namespace GUI {

class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr);

    bool GetValue() const { return isChecked(); }
    void SetValue(bool value, bool silent);
    void EmitSigValueChanged(bool silent);
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    void SetNeutralValue(bool value) { m_bNeutralValue = value; }
    void SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }
    bool HasNeutralValue() const { return m_bNeutralValueEnabled && isChecked() == m_bNeutralValue; }
    QString GetModifiedStyle() const;
    void Update();

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bState);

private:
    QColor m_cModifiedColor;
    bool m_bNeutralValueEnabled = false;
    bool m_bNeutralValue = false;
    bool m_bLastEmittedValue = false;
};

}  // namespace GUI
