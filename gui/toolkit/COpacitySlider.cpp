/*
 * Extends a horizontal slider with announcements, styling, key throttling and a reset by double
 * click. Changes by Qt's own handling arrive through ValueChanged, while SetValue blocks that
 * route and does the same work itself. Both end in EmitSigValueChanged, which compares with the
 * last recorded value. Styling of a hidden slider set through SetValue or SetStyleSheet waits for
 * showEvent.
 */
#include "COpacitySlider.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include "HelperLog.h"
#include "HelperMath.h"

namespace GUI {

// The range's middle serves as reset, neutral and last announced value, so a range of 0 to 100
// starts at 50. The later initialisers read m_iResetValue, which must therefore stay declared
// before them.
COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(Qt::Horizontal, parent),
      m_iResetValue(Helper::MathMean(minimum, maximum)),
      m_iNeutralValue(m_iResetValue),
      m_iLastEmittedValue(m_iResetValue),
      m_cModifiedColor(Qt::red)
{
    // The range comes before the value, which QSlider would otherwise clamp to its default range.
    // The signals are connected last, so the starting value is not announced.
    setRange(minimum, maximum);
    setValue(m_iResetValue);
    setSingleStep(1);
    setPageStep(0);
    // Makes Qt send the hover events that event() uses to track the handle.
    setAttribute(Qt::WA_Hover);
    // The timer has no slot; keyPressEvent only asks whether it is still running.
    m_InputDelay.setSingleShot(true);
    m_InputDelay.setInterval(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::SetValue(int v, bool silent)
{
    v = Helper::MathClamp(v, minimum(), maximum());
    {
        // Keeps ValueChanged from announcing a silent set. Listeners to Qt's own valueChanged hear
        // nothing of it either.
        const QSignalBlocker block(this);
        setValue(v);
    }
    EmitSigValueChanged(silent);
    if (isVisible()) UpdateStyleSheet();
}

void COpacitySlider::EmitSigValueChanged(bool silent)
{
    if (value() == m_iLastEmittedValue) return;
    // A silent set is recorded as well: after a silent 30, setting 30 again aloud emits nothing.
    m_iLastEmittedValue = value();
    if (!silent) emit SigValueChanged();
}

void COpacitySlider::EmitSigSliderReleased(bool silent)
{
    if (!silent) emit SigSliderReleased();
}

// Clamped to the range of the moment, so a new range has to be set first. The handle's colour
// follows at the next style update.
void COpacitySlider::SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum()); }

void COpacitySlider::SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, minimum(), maximum()); }

void COpacitySlider::SetInputDelay(int milliseconds)
{
    m_InputDelay.setInterval(Helper::MathClamp(milliseconds, 0, 1000));
}

void COpacitySlider::SetStyleSheet(const QString& colors)
{
    m_sBaseStyleSheet = colors.isEmpty() ? QString()
                                         : "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                                           "x2:1, y2:0, " +
                                               colors + "); }";
    if (isVisible()) UpdateStyleSheet();
}

QString COpacitySlider::GetModifiedStyle() const
{
    QString style =
        "QSlider::handle:horizontal { background: COLOR_TAG0; }QSlider::handle:horizontal:hover { background: "
        "COLOR_TAG1; }";
    style.replace("COLOR_TAG0", m_cModifiedColor.name());
    style.replace("COLOR_TAG1", m_cModifiedColor.lighter(130).name());
    return style;
}

void COpacitySlider::UpdateStyleSheet()
{
    QString wanted = m_sBaseStyleSheet;
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue) wanted += GetModifiedStyle();
    // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped; this runs
    // on every value change.
    if (styleSheet() != wanted) setStyleSheet(wanted);
}

QRect COpacitySlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

bool COpacitySlider::IsOnHandle(const QPoint& pos) const { return handleRect().contains(pos); }

void COpacitySlider::UpdateActiveSubconstrols(const QPoint& pos)
{
    const QStyle::SubControl active = IsOnHandle(pos) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    // Hover moves come in quick succession, so a repaint is requested only when the pointer enters
    // or leaves the handle.
    if (active == m_ActiveSubControl) return;
    m_ActiveSubControl = active;
    update();
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled()) return;
    Helper::WriteLine("GUI::COpacitySlider::SingleStepMinus()");
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled()) return;
    Helper::WriteLine(QString("GUI::COpacitySlider::SingleStepPlus() -> Quantisation: ") +
                      (m_bQuantisationEnabled ? "Enabled" : "Disabled"));
    const int step = singleStep();
    int v = value() + step;
    // Applies only to the first step away from the minimum, to bring the value onto multiples of
    // the step. With minimum 1 and step 10, 1 + 10 = 11 becomes 10, and the next steps give 20 and
    // 30; without it they would be 11, 21 and 31.
    if (m_bQuantisationEnabled && step != 0 && value() == minimum() && v % step != 0) {
        v = (v / step) * step;
        Helper::WriteLine("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.");
    }
    SetValue(v, false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

bool COpacitySlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: UpdateActiveSubconstrols(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
    default: break;
    }
    return QSlider::event(event);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    // The style draws the hover look only while the pointer is on the handle, not anywhere on the
    // slider.
    if (m_ActiveSubControl == QStyle::SC_SliderHandle) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_MouseOver;
    } else {
        option.activeSubControls = QStyle::SC_None;
    }
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

void COpacitySlider::showEvent(QShowEvent* event)
{
    UpdateStyleSheet();
    QSlider::showEvent(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event)
{
    // Left and right are handled before the throttle, so each press or repeat of them moves one
    // step.
    if (event->key() == Qt::Key_Left) {
        SingleStepMinus();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Right) {
        SingleStepPlus();
        event->accept();
        return;
    }
    if (m_InputDelay.isActive()) {
        event->accept();  // dropped: a held key would otherwise flood the receivers
        return;
    }
    QSlider::keyPressEvent(event);
    // Started after a key has passed. With 100 ms, a key repeating every 30 ms passes at 0, is
    // dropped at 30, 60 and 90, and passes again at 120.
    m_InputDelay.start();
}

void COpacitySlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();  // left to the parent, e.g. a scrolling panel
}

void COpacitySlider::focusInEvent(QFocusEvent* event)
{
    // While focused the slider accepts focus by wheel; focusOutEvent takes that away, so that
    // scrolling past does not focus it and wheelEvent can leave the turn to the parent.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (IsOnHandle(pos)) {
        // Signals stay on here, so the reset is announced through ValueChanged if it changes the
        // value.
        setValue(m_iResetValue);
        // The handle may have moved away from under the pointer, so its hover state is worked out
        // again.
        UpdateActiveSubconstrols(pos);
        // Must be set before the base call: Qt's default double click handler calls
        // mousePressEvent, which would otherwise treat the old position as a new press and could
        // move the slider off its reset value. The next release lifts the block.
        m_bPressBlocked = true;
    }
    QSlider::mouseDoubleClickEvent(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent* event)
{
    if (m_bPressBlocked) {
        event->accept();
        return;
    }
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressBlocked = false;
    QSlider::mouseReleaseEvent(event);
}

}  // namespace GUI
