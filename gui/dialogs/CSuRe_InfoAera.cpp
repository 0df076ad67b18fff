/*
 * Labels the two sides of the compare view. The display mode is not stored: OnSetInfo reads it
 * from the window whenever it runs, which showEvent ensures on showing, so a mode change while the
 * bar is visible has to trigger the slot.
 */
#include "CSuRe_InfoAera.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

#include "CSRCompareWindow.h"

namespace {

// Shown literally, and not passed through tr; the labels also carry it until the first OnSetInfo.
const char* const kEmpty = "___EMPTY___";

QLabel* caption(QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(kEmpty), parent);
    // Maximum keeps the height at the size hint, so spare height goes to other widgets.
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setFont(QFont("Arial", 20));
    return label;
}

}  // namespace

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    m_pLeftLabel = caption(this);
    m_pRightLabel = caption(this);
    m_pLeftLabel->setObjectName("left_caption");
    m_pRightLabel->setObjectName("right_caption");
    layout->addWidget(m_pLeftLabel);
    layout->addWidget(m_pRightLabel);
}

QString CSuRe_InfoAera::LeftCaption() const { return m_pLeftLabel->text(); }

QString CSuRe_InfoAera::RightCaption() const { return m_pRightLabel->text(); }

void CSuRe_InfoAera::OnSetInfo()
{
    const QString zoomed = tr("Gezoomtes Bild"), original = tr("Originales Bild");
    // A missing window counts as -1 and so reaches the default branch.
    switch (m_pWindow ? m_pWindow->DisplayMode() : -1) {
    case 0:
    case 2:
        m_pLeftLabel->setText(zoomed);
        m_pRightLabel->setText(original);
        break;
    case 1:
    case 3:
        m_pLeftLabel->setText(original);
        m_pRightLabel->setText(zoomed);
        break;
    default:
        m_pLeftLabel->setText(QString::fromLatin1(kEmpty));
        m_pRightLabel->setText(QString::fromLatin1(kEmpty));
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    if (layout()) {
        QMargins m = layout()->contentsMargins();
        // Only the bottom margin is dropped, which brings the captions close to whatever lies
        // below; the other three keep their values.
        m.setBottom(0);
        layout()->setContentsMargins(m);
    }
    OnSetInfo();
    QWidget::showEvent(event);
}
