#pragma once
// The kit's horizontal slider: paints with an opacity, resets to its reset value on a double click
// on the handle, announces each new value once (SigValueChanged), marks a value away from its
// neutral value by colouring the handle, and throttles keys other than left and right.
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include "COpacityBase.h"

namespace GUI {

class COpacitySlider : public COpacityBase<QSlider> {
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent = nullptr);

    int GetValue() const { return value(); }
    // v clamped to the range and set with signals blocked; then announced unless silent (a silent
    // set still counts as announced).
    void SetValue(int v, bool silent);
    void EmitSigValueChanged(bool silent);
    void EmitSigSliderReleased(bool silent);

    void SetNeutralValue(int v);
    void SetResetValue(int v);
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    void SetQuantisationEnabled(bool enabled) { m_bQuantisationEnabled = enabled; }
    void SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }
    bool HasNeutralValue() const { return m_bNeutralValueEnabled && value() == m_iNeutralValue; }
    int GetResetValue() const { return m_iResetValue; }
    int GetNeutralValue() const { return m_iNeutralValue; }
    // Interval in which keys other than left and right are dropped, clamped to 0..1000 ms.
    void SetInputDelay(int milliseconds);
    int GetInputDelay() const { return m_InputDelay.interval(); }

    // Gradient stops of the groove ("stop:0 #3f3f3f, stop:1 #bfbfbf"); empty clears the groove style.
    void SetStyleSheet(const QString& colors);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

    bool IsOnHandle(const QPoint& pos) const;
    void UpdateActiveSubconstrols(const QPoint& pos);

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect handleRect() const;

    bool m_bQuantisationEnabled = false;
    bool m_bPressBlocked = false;
    bool m_bNeutralValueEnabled = false;
    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastEmittedValue;
    QTimer m_InputDelay;
    QStyle::SubControl m_ActiveSubControl = QStyle::SC_None;
    QColor m_cModifiedColor;
    QString m_sBaseStyleSheet;
};

}  // namespace GUI
