/*
 * The control holds one integer in three places: its own QAbstractSlider value, an inner slider
 * and a value box. User input on the slider or box arrives in the slots, goes through SetValueInt,
 * which rounds it and writes the three with signals blocked, and then through EmitValueUpdated,
 * which announces it unless it equals the last announced value. SetValueInt must run before
 * EmitValueUpdated, since the latter reads the inner slider. Setters called by a panel stop after
 * the first half and so stay silent. The clock and the radius text sink are static and shared by
 * the sliders. In radius mode, painting also rescales the range and publishes the radius.
 */
#include "HDRSlider.h"

#include <cmath>
#include <limits>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include "CEngineLink.h"
#include "HelperLog.h"
#include "HelperMath.h"

namespace {

// A label of a text from an operator definition file (an add-on's too): plain text, never markup that would load
// the style sheets and pictures it names.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// Stands in m_iLastEmittedValue for "nothing announced yet", so that the next EmitValueUpdated
// emits even if the value has not changed.
constexpr int kNoneEmitted = std::numeric_limits<int>::max();
const char* const kValueBoxStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Rounds v to the nearest multiple of g, halves upward, in signed arithmetic (so negative values
// land on multiples too).
int roundToGrating(int v, unsigned int g)
{
    // With g = 5, 7 gives 9 / 5 = 1 and so 5, while 8 gives 10 / 5 = 2 and so 10. For -8 the sum
    // is -6, which C++ division truncates to -1; the negative remainder lowers it to -2, giving
    // -10. Multiples count from zero, not from the slider's minimum, so the result may lie outside
    // the range and relies on setValue to bound it.
    if (g <= 1) return v;
    const long long h = g / 2;
    const long long s = static_cast<long long>(v) + h;
    long long q = s / static_cast<long long>(g);
    if (s % static_cast<long long>(g) < 0) --q;  // floor division
    const long long r = q * static_cast<long long>(g);
    if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// The automatic single step for a range: about a twentieth of it, on a 1-2-5 scale.
int autoSingleStep(int minimum, int maximum)
{
    // The added 0.1 keeps a quotient that falls just below a whole number from being truncated one
    // too low. A range of 100 gives 5.1, so 5 and a step of 5; a range of 200 gives 10 and a step
    // of 10; a range of 30 gives 1 and a step of 1.
    const int s = static_cast<int>(static_cast<float>(maximum - minimum) / 20.0f + 0.1f);
    if (s <= 1) return 1;
    if (s == 2) return 2;
    if (s <= 7) return 5;
    if (s <= 15) return 10;
    if (s <= 36) return 25;
    if (s <= 74) return 50;
    if (s <= 174) return 100;
    if (s <= 374) return 250;
    if (s <= 749) return 500;
    return 1000;
}

}  // namespace

// Empty until the first Construct or SetClock fills it; calling an empty std::function would
// throw.
HDRSlider::Clock HDRSlider::s_Clock;
HDRSlider::RadiusTextSink HDRSlider::s_RadiusTextSink;

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::mousePressEvent(QMouseEvent* event)
{
    // The hit test comes before the base handler, which may change the slider's state. The result
    // is kept for the release, so that letting go of a dragged handle does not also count as a
    // groove click.
    QStyleOptionSlider option;
    initStyleOption(&option);
    m_bPressedOnHandle = style()
                             ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)
                             .contains(event->position().toPoint());
    QSlider::mousePressEvent(event);
}

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bPressedOnHandle && width() > 0) {
        // A click on the groove: the span runs from minimum - 1 to maximum + 1 so that both ends
        // are reached before the groove's edges.
        const float x = static_cast<float>(event->position().x());
        // For 0..100 on a width of 204 the span is 102: x = 102 gives -1 + 51 = 50, x = 0 gives
        // -1, clamped to 0, and x = 204 gives 101, clamped to 100. The difference is taken in long
        // long because it may not fit an int.
        const float span = static_cast<float>(static_cast<long long>(maximum()) - minimum() + 2);
        const int v = static_cast<int>(static_cast<float>(minimum() - 1) + span * x / static_cast<float>(width()));
        setValue(Helper::MathClamp(v, minimum(), maximum()));
    }
    m_bPressedOnHandle = false;
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent HDRSlider, which applies the same focus rule to
    // itself, so scrolling a panel does not change the parameters under the pointer.
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    // With the interval of 100 that Construct sets, presses at 1000, 1040, 1080 and 1120 ms let
    // the first and the last through. A dropped press does not renew m_dLastKeyTime, so a held key
    // keeps stepping. It is accepted because the parent is a QAbstractSlider too, and would move
    // its own value if the key reached it.
    const double now = HDRSlider::s_Clock();
    if (now - m_dLastKeyTime < m_dKeyInterval) {
        event->accept();  // dropped: a held key would otherwise race through the range
        return;
    }
    m_dLastKeyTime = now;
    QSlider::keyPressEvent(event);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& lowWord, const QString& highWord, int minimum, int maximum)
    : QAbstractSlider(parent)
{
    // The name and unit texts are placeholders in a hidden middle area. The value box is still
    // created, because the setters use it without a null check. The one-character gradient means
    // none.
    Construct("UNDEFINED", lowWord, highWord, "UNDEFINED", minimum, maximum, 5, 1, " ", false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& lowWord, const QString& highWord) : QAbstractSlider(parent)
{
    Construct("UNDEFINED", lowWord, highWord, "UNDEFINED", 0, 100, 5, 1, " ", false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord,
                     bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, lowWord, highWord, tr("%"), 0, 100, 5, 1, " ", true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord,
                     const QString& unit, int minimum, int maximum, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, lowWord, highWord, unit, minimum, maximum, 5, 1, " ", true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord,
                     const QString& unit, int minimum, int maximum, int singleStep, unsigned int grating,
                     bool updateWhileDragging, const QString& gradient, bool centred)
    : QAbstractSlider(parent)
{
    // Set before Construct, which leaves this flag alone but does reset m_bIsRadius; radius mode
    // must therefore be switched on after construction.
    m_bUpdateWhileDragging = updateWhileDragging;
    Construct(name, lowWord, highWord, unit, minimum, maximum, singleStep, grating, gradient, true, centred);
}

HDRSlider::Clock HDRSlider::SetClock(Clock clock)
{
    Clock previous = std::move(s_Clock);
    // An empty clock selects the engine's clock. The returned previous clock can be empty if no
    // slider existed yet, and may still be passed back here.
    s_Clock = clock ? std::move(clock) : Clock(&CEngineLink::ActualTime);
    return previous;
}

HDRSlider::RadiusTextSink HDRSlider::SetRadiusTextSink(RadiusTextSink sink)
{
    RadiusTextSink previous = std::move(s_RadiusTextSink);
    s_RadiusTextSink = std::move(sink);
    return previous;
}

void HDRSlider::Construct(const QString& name, const QString& lowWord, const QString& highWord, const QString& unit,
                          int minimum, int maximum, int singleStep, unsigned int grating, const QString& gradient,
                          bool midArea, bool centred)
{
    if (!s_Clock) s_Clock = &CEngineLink::ActualTime;
    // The range comes first: the centre value, the automatic step and the value box below are
    // derived from it.
    setRange(minimum, maximum);
    m_bConstantStyleSheetsSet = false;
    m_dLastPressTime = 0.0;
    m_iLastEmittedValue = kNoneEmitted;
    m_iInitialMinimum = minimum;
    m_iInitialMaximum = maximum;
    m_bIsRadius = false;

    // A single step of 5 is the request for an automatic step, also when a caller passes it
    // explicitly; other values are taken as they are.
    setSingleStep(singleStep == 5 ? autoSingleStep(minimum, maximum) : singleStep);
    // With a page step of zero, the paging of the base class moves nothing on a groove press,
    // which leaves the jump to _QSlider::mouseReleaseEvent. The page keys have no effect either.
    setPageStep(0);
    SetCenterValueF(0.5f);
    m_uGrating = grating == 0 ? 1 : grating;

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    m_pLowLabel = plainLabel(lowWord, this);
    top->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centred)
        CreateMidAreaCentered(top, name, unit);
    else
        CreateMidArea(top, name, unit);
    if (!midArea) SetMidAreaVisible(false);
    m_pHighLabel = plainLabel(highWord, this);
    top->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(top);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->m_dKeyInterval = 100.0;
    m_pSlider->m_dLastKeyTime = 0.0;
    m_pSlider->setRange(minimum, maximum);
    m_pSlider->setSingleStep(this->singleStep());
    m_pSlider->setPageStep(pageStep());
    // Tracking makes the inner slider report values during a drag, which lets the value box follow
    // it.
    m_pSlider->setTracking(true);
    bottom->addWidget(m_pSlider);
    column->addLayout(bottom);

    if (gradient.length() > 1) SetStyleSheet(gradient);

    // The order of these two connections matters, as slots run in the order they were connected.
    // With a grating of 5, a move to 13 first puts 13 in the box, then sliderUpdated rounds it to
    // 15; the other way round, the box would be left at 13.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::createValueBox()
{
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setFixedWidth(40);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(minimum(), maximum());
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Without keyboard tracking the box reports a typed number when it is complete, not after each
    // digit; typing 150 would otherwise commit 1 and 15 on the way.
    m_pSpinBox->setKeyboardTracking(false);
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
}

void HDRSlider::CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit)
{
    // This layout leaves the two spacer pointers null, which SetValueVisible checks for.
    m_sName = name;
    m_pNameLabel = plainLabel(name, this);
    m_pNameLabel->setMinimumWidth(90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    createValueBox();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_sUnit = unit;
    m_pUnitLabel = plainLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_sUnit = unit;
    auto* mid = new QHBoxLayout;
    mid->setSpacing(0);
    mid->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the group in the middle. The spacers are remembered so
    // that SetValueVisible can collapse them when the name stands alone.
    mid->addStretch(8);
    m_pNameLabel = plainLabel(name, this);
    mid->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
    m_pLeftSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pLeftSpacer);
    createValueBox();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pSpinBox, 0, Qt::AlignVCenter);
    m_pRightSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pRightSpacer);
    m_pUnitLabel = plainLabel(unit, this);
    mid->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
    mid->addStretch(8);
    row->addLayout(mid);
}

float HDRSlider::GetValueF() const
{
    if (range() == 0) return 0.0f;  // no position inside an empty range
    return static_cast<float>(value() - minimum()) / static_cast<float>(range());
}

float HDRSlider::GetValueFloat() const
{
    if (range() <= 0) return 0.0f;
    return Helper::MathClamp(static_cast<float>(value() - minimum()) / static_cast<float>(range()), 0.0f, 1.0f);
}

void HDRSlider::SetValueInt(int v)
{
    // Each write is made with that object's signals blocked. Otherwise the box would call
    // spinboxUpdated and the inner slider sliderUpdated, and a programmatic change would be
    // announced as the user's. Values outside the range are bounded by the setValue calls.
    // m_iLastEmittedValue stays as it was.
    v = roundToGrating(v, m_uGrating);
    {
        const QSignalBlocker block(this);
        setValue(v);
    }
    {
        const QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(v);
    }
    {
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(v);
    }
}

void HDRSlider::SetValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    // Truncating over range + 1 gives each integer a nearly equal share of 0..1 and returns a
    // value read by GetValueF unchanged: on 0..100, 0.99 gives 99.99, so 99. An x of 1 gives 101,
    // which SetValueInt brings back to 100.
    SetValueInt(minimum() + static_cast<int>(static_cast<float>(range() + 1) * x));
}

void HDRSlider::SetValueFloat(float x)
{
    // Rounding differs from the truncation in SetValueF: on 0..10, 0.06 gives 1 here and 0 there.
    // The result is clamped rather than x.
    SetValueInt(
        Helper::MathClamp(minimum() + Helper::MathRound(static_cast<float>(range()) * x), minimum(), maximum()));
}

void HDRSlider::SetResetToValueF(float x)
{
    SetValueF(x);
    // Counts the new value as already announced, so a release of the slider at this value emits no
    // valueUpdated.
    m_iLastEmittedValue = m_pSlider->value();
}

float HDRSlider::GetCenterValueF() const
{
    if (range() == 0) return 0.0f;
    return static_cast<float>(m_iCenterValue - minimum()) / static_cast<float>(range());
}

float HDRSlider::GetCenterValueFloat() const
{
    if (range() <= 0) return 0.0f;
    return Helper::MathClamp(static_cast<float>(m_iCenterValue - minimum()) / static_cast<float>(range()), 0.0f, 1.0f);
}

void HDRSlider::SetCenterValueInt(int c) { m_iCenterValue = std::min(std::max(c, minimum()), maximum()); }

void HDRSlider::SetCenterValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    // Truncates over the range without the extra one, unlike SetValueF: on 0..5, 0.5 gives a
    // centre of 2, whereas SetValueF gives 3.
    SetCenterValueInt(minimum() + static_cast<int>(static_cast<float>(range()) * x));
}

void HDRSlider::SetCenterValueFloat(float x)
{
    SetCenterValueInt(
        Helper::MathClamp(minimum() + Helper::MathRound(static_cast<float>(range()) * x), minimum(), maximum()));
}

void HDRSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
    // The move itself is silent. Clearing the last announced value makes the release that follows
    // a double press emit valueUpdated, even if the centre was the value announced last.
    m_iLastEmittedValue = kNoneEmitted;
}

void HDRSlider::SetName(const QString& name)
{
    m_sName = name;
    if (m_pNameLabel) m_pNameLabel->setText(name);
}

void HDRSlider::SetValueWidth(int width) { m_pSpinBox->setFixedWidth(width); }

void HDRSlider::SetValueVisible(bool visible)
{
    m_pSpinBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
    if (m_pLeftSpacer && m_pRightSpacer) {
        const int w = visible ? 4 : 0;
        m_pLeftSpacer->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pRightSpacer->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A layout does not notice a changed spacer size until it is invalidated.
        if (layout()) layout()->invalidate();
    }
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetStyleSheet(const QString& stops)
{
    if (stops.length() <= 1) return;
    m_pSlider->setStyleSheet("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " +
                             stops + "); }");
}

void HDRSlider::SetEnabled(bool enabled)
{
    {
        const QSignalBlocker block(this);
        QWidget::setEnabled(enabled);
    }
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle()
{
    // Enabled or not, the digits keep the theme's colours for the value box: disabled, the theme dims them
    // and keeps them readable (digits in the box's own background colour would leave a blank box).
    m_pSpinBox->setStyleSheet(kValueBoxStyle);
}

void HDRSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    // The action goes to the inner slider, not to this control, so that its valueChanged signal
    // takes the same path as user input.
    if (isEnabled()) m_pSlider->triggerAction(action);
}

void HDRSlider::SetConstantStyleSheets()
{
    m_pNameLabel->setStyleSheet("font: 10px;");
    m_pSpinBox->setStyleSheet(kValueBoxStyle);
    m_pUnitLabel->setStyleSheet("font: 11px;");
    m_pLowLabel->setStyleSheet("font: 9px;");
    m_pHighLabel->setStyleSheet("font: 9px;");
    m_bConstantStyleSheetsSet = true;
}

void HDRSlider::EmitValueUpdated()
{
    if (m_pSlider->value() == m_iLastEmittedValue) return;
    m_iLastEmittedValue = m_pSlider->value();
    emit valueUpdated();
}

void HDRSlider::spinboxUpdated()
{
    SetValueInt(m_pSpinBox->value());
    // The box stays blocked while listeners run, so a listener that writes to it does not re-enter
    // this slot. controlFinished follows even when the value was already announced.
    const QSignalBlocker block(m_pSpinBox);
    EmitValueUpdated();
    emit controlFinished();
}

void HDRSlider::sliderUpdated()
{
    // Reached on value changes and on release. During a drag without m_bUpdateWhileDragging
    // nothing is committed: the box shows the new number while value() keeps the old one until the
    // release, when the slider is no longer down. Keys and groove jumps normally find it not down
    // and finish at once.
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bUpdateWhileDragging) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (down) {
        if (m_bUpdateWhileDragging) emit controlUpdated();
    } else {
        emit controlFinished();
    }
}

void HDRSlider::sliderClicked()
{
    if (!m_bResetOnDoubleClick) return;
    const double now = s_Clock();
    // Presses at 1000 and 1150 ms are 150 apart and return to the centre; at 1000 and 1300 ms they
    // are two single presses.
    if (now - m_dLastPressTime <= 200.0) SetToCenterValue();
    m_dLastPressTime = now;
}

void HDRSlider::updateSpinBoxValue(int value)
{
    // Unblocked, the box would call spinboxUpdated and commit each step of a drag.
    const QSignalBlocker block(m_pSpinBox);
    m_pSpinBox->setValue(value);
}

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();  // on to the enclosing scroll area
        return;
    }
    // Comparing before and after tells a real step from a wheel turn at the end of the range,
    // which must not announce anything.
    const int before = value();
    QAbstractSlider::wheelEvent(event);
    if (value() == before) return;
    // The control's own value moved: mirror it into the inner slider and the value box.
    SetValueInt(value());
    EmitValueUpdated();
    emit controlFinished();
}

void HDRSlider::followCalculationQuality()
{
    const float q = CEngineLink::CalculationQuality();
    // A quality of 0.5 reproduces the initial maximum. At 1.0 an initial 0..100 becomes 0..200: a
    // value of 25 is kept as 0.25 and becomes 50, and a centre of 50 becomes 100.
    const int newMaximum = static_cast<int>(static_cast<float>(m_iInitialMaximum) * q * 2.0f + 0.5f);
    const int oldMaximum = maximum();
    // This runs on each paint in radius mode; the early return keeps an unchanged quality from
    // setting ranges again.
    if (oldMaximum == newMaximum) return;
    Helper::WriteLine(QString("SliderMax from %1 to %2").arg(oldMaximum).arg(newMaximum));
    const QSignalBlocker blockSelf(this), blockSlider(m_pSlider), blockBox(m_pSpinBox);
    // Read before setRange, which changes the scale and may bound the value. SetValueF comes last,
    // once the inner slider and the box have the new range too.
    const float f = GetValueF();
    const int c = m_iCenterValue;
    setRange(m_iInitialMinimum, newMaximum);
    if (oldMaximum > 0)
        SetCenterValueInt(static_cast<int>(static_cast<float>(c - m_iInitialMinimum) *
                                               (static_cast<float>(newMaximum) / static_cast<float>(oldMaximum)) +
                                           static_cast<float>(m_iInitialMinimum) + 0.5f));
    m_pSlider->setRange(m_iInitialMinimum, newMaximum);
    m_pSpinBox->setRange(m_iInitialMinimum, newMaximum);
    SetValueF(f);
}

void HDRSlider::paintEvent(QPaintEvent* event)
{
    if (m_bIsRadius) {
        // The range is adjusted first, so that the published radius is already on the new scale.
        // As publishing happens in painting, a hidden slider publishes nothing.
        followCalculationQuality();
        if (s_RadiusTextSink) s_RadiusTextSink(m_sName);
        CEngineLink::SetActualRadiusSize(static_cast<float>(minimum()) + GetValueF() * static_cast<float>(range()));
    }
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent* event)
{
    if (!m_bConstantStyleSheetsSet) SetConstantStyleSheets();
    QAbstractSlider::showEvent(event);
}
