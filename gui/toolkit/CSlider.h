#pragma once
// The kit's compound slider: end words, a name, an optional value box with unit, and an opacity
// slider below them. It keeps its own integer value on an optional grating (minimum + k x grating),
// picks the slider's single step from the range, and reports SigValueChanged (a new value) and
// SigControlFinished (the interaction that produced it ended).
#include <QAbstractSlider>
#include <QWidget>

namespace GUI {

class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

class CSlider : public QWidget {
    Q_OBJECT
public:
    // With a value box of the given fixed width (none when width <= 0 keeps the layout's width).
    CSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord, const QString& unit,
            int minimum, int maximum, int width);
    // Without a value box, range 0..100.
    CSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord);
    explicit CSlider(QWidget* parent = nullptr);

    int GetValue() const { return m_iValue; }
    float GetValueFloat() const;
    void SetValue(int v, bool silent);
    // minimum + (maximum - minimum) x x, rounded half away from zero and clamped to the range.
    void SetValueFloat(float x, bool silent);
    // s <= 0 picks the step from the range; any call removes the grating.
    void SetSingleStep(int s);
    // Values snap to minimum + k x g (g clamped to 1..1000); the single step follows the grating.
    void SetGrating(int g);
    int GetGrating() const { return m_iGrating; }
    int GetSingleStep() const;
    int CalcSingleStep() const;
    int ApplyGrating(int v) const;
    void CommitValue(int v);
    void SetSmoothUpdate(bool smooth) { m_bSmoothUpdate = smooth; }

    void SetNeutralValue(int v);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetResetValue(int v);
    void SetNeutralValueFloat(float x);
    void SetResetValueFloat(float x);
    void SetQuantisationEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);
    void SetStyleSheet(const QString& colors);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // Fades the words, the name and the slider; a control with a value box always stays opaque.
    void SetOpacity(float opacity);
    void TriggerAction(QAbstractSlider::SliderAction action);

    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepPlus();
    void SingleStepMinus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    void Construct(const QString& name, const QString& lowWord, const QString& highWord, const QString& unit,
                   int minimum, int maximum, bool valueBox, int width);
    void EmitSigValueChanged(bool silent);
    void EmitSigControlFinished(bool silent);

    int m_iMinimum = 0;
    int m_iMaximum = 0;
    int m_iGrating = 1;
    int m_iValue = 0;
    int m_iLastEmittedValue = 0;
    bool m_bHasValueBox = false;
    bool m_bSmoothUpdate = false;
    bool m_bControlFinishedPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pLowLabel = nullptr;
    COpacityLabel* m_pNameLabel = nullptr;
    COpacityLabel* m_pHighLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

}  // namespace GUI
