#pragma once
// The value box of the compound slider: a spin box without buttons that announces each new value
// once, can return to a reset value and shows its digits in a warning colour while the value
// differs from its neutral value. Takes wheel turns only while focused, as every kit spin box.
#include <QColor>

#include "CSpinBoxBase.h"

namespace GUI {

class CSpinBoxExt : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    // Starts at the mean of the ends (halved toward zero), which is also the reset and neutral value.
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);

    int GetValue() const { return value(); }
    void SetValue(int v, bool silent);
    void Reset(bool silent);
    void SetResetValue(int v);
    void SetNeutralValue(int v);
    bool HasResetValue() const { return value() == m_iResetValue; }
    bool HasNeutralValue() const { return m_bNeutralValueEnabled && value() == m_iNeutralValue; }
    // These three take effect at the next UpdateStyleSheet (a value change or a show).
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    void SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }
    void SetStyleSheet(const QString& styleSheet) { m_sStyleSheet = styleSheet; }
    void EmitSigValueChanged(bool silent);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastEmittedValue;
    bool m_bNeutralValueEnabled = false;
    QColor m_cModifiedColor;
    QString m_sStyleSheet;
};

}  // namespace GUI
