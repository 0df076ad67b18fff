/*
 * Builds the row of five check boxes with the picture label under it and keeps that picture in
 * step with the session. The session's signals and a toggled box both end in Redraw, which
 * collects the boxes through Switches and hands them to the session's ShownHistogram. The check
 * boxes are the dock's own store of the switch states, so Switches and SetSwitches only convert
 * between them and an array of five.
 */
#include "CHistogramDock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "HDRPixmapCreator.h"
#include "_QLabel.h"

namespace {

struct SSwitch {
    const char* text;
    const char* tooltip;
    bool checked;
    const char* style;
};
// The row's index is also the index in m_apSwitches and in the array passed to ShownHistogram, so
// reordering the rows changes which channel a box controls. The texts are only marked for
// translation here; tr() looks them up when the dock is built.
const SSwitch kSwitches[5] = {
    {QT_TRANSLATE_NOOP("CHistogramDock", "Luminanz"), QT_TRANSLATE_NOOP("CHistogramDock", "tooltip Histogramm Luminanz"),
     true, nullptr},
    {QT_TRANSLATE_NOOP("CHistogramDock", "R"), QT_TRANSLATE_NOOP("CHistogramDock", "tooltip Histogramm Rotanteil"), true,
     "QCheckBox { color: red; }"},
    {QT_TRANSLATE_NOOP("CHistogramDock", "G"), QT_TRANSLATE_NOOP("CHistogramDock", "tooltip Histogramm Grünanteil"),
     true, "QCheckBox { color: green; }"},
    {QT_TRANSLATE_NOOP("CHistogramDock", "B"), QT_TRANSLATE_NOOP("CHistogramDock", "tooltip Histogramm Blauanteil"),
     true, "QCheckBox { color: blue; }"},
    {QT_TRANSLATE_NOOP("CHistogramDock", "kumulativ"), QT_TRANSLATE_NOOP("CHistogramDock", "tooltip Histogramm kumulativ"),
     false, nullptr},
};

}  // namespace

CHistogramDock::CHistogramDock(CDocumentSession& session, IPrompt&, const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent), m_session(session)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);
    Content()->setFixedWidth(kDockWidth - 10);
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    ContentLayout()->addLayout(row);
    for (int i = 0; i < 5; ++i) {
        const SSwitch& s = kSwitches[i];
        auto* box = new QCheckBox(tr(s.text));
        row->addWidget(box);
        box->setToolTip("<H3><p>" + tr(s.tooltip) + "</p></H3><p></p>");
        box->setChecked(s.checked);
        if (s.style) box->setStyleSheet(QString::fromLatin1(s.style));
        // Connected last: building the dock asks for no drawing.
        connect(box, &QCheckBox::toggled, this, &CHistogramDock::checkBoxToggled);
        m_apSwitches[std::size_t(i)] = box;
    }
    m_pHistogramLabel = new _QLabel(this);
    m_pHistogramLabel->setFixedSize(kLabelWidth, kLabelHeight);
    ContentLayout()->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &CHistogramDock::labelClicked);
    // The height is read from the content after both the row and the label are in its layout; a
    // content 200 pixels high gives a dock of 225.
    Content()->adjustSize();
    setFixedHeight(Content()->height() + 25);
    connect(&m_session, &CDocumentSession::viewChanged, this, &CHistogramDock::Redraw);
    connect(&m_session, &CDocumentSession::documentChanged, this, &CHistogramDock::Redraw);
}

void CHistogramDock::Redraw()
{
    if (!m_session.Series()) {
        m_pHistogramLabel->clear();
        emit iconDrawn(QPixmap());
        return;
    }
    const std::array<bool, 5> on = Switches();
    const QPixmap histogram = HDRPixmapCreator::FromPicture(m_session.ShownHistogram(kLabelWidth, kLabelHeight, on));
    // A null picture leaves before the label or the icon is touched, so the two keep showing the
    // same earlier state.
    if (histogram.isNull()) return;
    m_pHistogramLabel->setPixmap(histogram);
    // The icon is a second drawing at 32 x 28 with the same switch states, not a scaled copy of
    // the label's picture.
    emit iconDrawn(HDRPixmapCreator::FromPicture(m_session.ShownHistogram(kIconWidth, kIconHeight, on)));
}

void CHistogramDock::checkBoxToggled()
{
    Redraw();
    emit updateHistogram();
}

std::array<bool, 5> CHistogramDock::Switches() const
{
    std::array<bool, 5> on{};
    for (std::size_t i = 0; i < 5; ++i) on[i] = m_apSwitches[i]->isChecked();
    return on;
}

void CHistogramDock::SetSwitches(const std::array<bool, 5>& on)
{
    for (std::size_t i = 0; i < 5; ++i) {
        // With the box's signals blocked, setChecked does not reach checkBoxToggled, so neither a
        // drawing nor updateHistogram follows. The earlier blocking state is put back rather than
        // simply set to false, which keeps a block that a caller had already placed.
        const bool blocked = m_apSwitches[i]->blockSignals(true);
        m_apSwitches[i]->setChecked(on[i]);
        m_apSwitches[i]->blockSignals(blocked);
    }
}

void CHistogramDock::SetPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

void CHistogramDock::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so listeners run while the dock is still open.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
