#pragma once
// The parameter slider of the operator panels: end words, an optional middle area (name, value box,
// unit) and an inner slider mirroring the control's own integer value model. Panels work on the
// relative scale 0..1; programmatic setters are silent. A second press on the handle within 200 ms
// returns to the centre value; in radius mode the range follows the calculation quality and the
// value is published as the current radius.
#include <functional>

#include <QAbstractSlider>
#include <QSlider>

#include "CSpinBoxBase.h"

class QLabel;
class QHBoxLayout;
class QSpacerItem;

// The inner slider: clicks on the groove jump to the clicked value, keys are throttled and the
// wheel is taken only with focus.
class _QSlider : public QSlider {
    Q_OBJECT
public:
    explicit _QSlider(QWidget* parent = nullptr);

    double m_dKeyInterval = 0.0;  // milliseconds between two handled key presses
    double m_dLastKeyTime = 0.0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_bPressedOnHandle = false;
};

class HDRSlider : public QAbstractSlider {
    Q_OBJECT
public:
    using Clock = std::function<double()>;
    using RadiusTextSink = std::function<void(const QString&)>;

    HDRSlider(QWidget* parent, const QString& lowWord, const QString& highWord, int minimum, int maximum);
    HDRSlider(QWidget* parent, const QString& lowWord, const QString& highWord);
    HDRSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord,
              const QString& unit, int minimum, int maximum, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord,
              const QString& unit, int minimum, int maximum, int singleStep, unsigned int grating,
              bool updateWhileDragging, const QString& gradient, bool centred);

    // Milliseconds of the engine's clock; tests replace it. Returns the previous clock.
    static Clock SetClock(Clock clock);
    // Where radius mode shows the radius slider's name (the image preview); none until set.
    static RadiusTextSink SetRadiusTextSink(RadiusTextSink sink);

    int GetValueInt() const { return value(); }
    // (value - minimum) / range; 0 for an empty range.
    float GetValueF() const;
    float GetValueFloat() const;
    // Rounds to the grating, then sets model, value box and inner slider silently.
    void SetValueInt(int v);
    // minimum + trunc((range + 1) x x): both ends are reached.
    void SetValueF(float x);
    // minimum + round(range x x).
    void SetValueFloat(float x);
    void SetResetToValueF(float x);
    int GetCenterValueInt() const { return m_iCenterValue; }
    float GetCenterValueF() const;
    float GetCenterValueFloat() const;
    void SetCenterValueInt(int c);
    // minimum + trunc(range x x).
    void SetCenterValueF(float x);
    void SetCenterValueFloat(float x);
    void SetToCenterValue();

    void SetName(const QString& name);
    const QString& Name() const { return m_sName; }
    const QString& Unit() const { return m_sUnit; }
    void SetValueWidth(int width);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    void SetStyleSheet(const QString& stops);
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetConstantStyleSheets();
    void EmitValueUpdated();

    _QSlider* InnerSlider() const { return m_pSlider; }
    GUI::CSpinBox* ValueBox() const { return m_pSpinBox; }
    unsigned int GetGrating() const { return m_uGrating; }

    bool m_bUpdateWhileDragging = false;
    bool m_bResetOnDoubleClick = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Construct(const QString& name, const QString& lowWord, const QString& highWord, const QString& unit,
                   int minimum, int maximum, int singleStep, unsigned int grating, const QString& gradient,
                   bool midArea, bool centred);
    void CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit);
    void createValueBox();
    void followCalculationQuality();
    int range() const { return maximum() - minimum(); }

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bConstantStyleSheetsSet = false;
    double m_dLastPressTime = 0.0;
    int m_iCenterValue = 0;
    unsigned int m_uGrating = 1;
    QLabel* m_pLowLabel = nullptr;
    QLabel* m_pHighLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_sName;
    QString m_sUnit;
    QSpacerItem* m_pLeftSpacer = nullptr;
    QSpacerItem* m_pRightSpacer = nullptr;
    int m_iInitialMinimum = 0;
    int m_iInitialMaximum = 0;
    int m_iLastEmittedValue = 2147483647;

    static Clock s_Clock;
    static RadiusTextSink s_RadiusTextSink;
    friend class _QSlider;
};
