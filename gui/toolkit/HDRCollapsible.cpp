/*
 * Builds a group box with a clickable header row and folds its content by hiding widgets and
 * zeroing layout margins. A press on the header emits clicked(), which collapseClicked() turns
 * into Collapse() with the opposite state. Collapse() applies that state to the lists filled by
 * the Add and Insert methods, then refreshes the arrow.
 */
#include "HDRCollapsible.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "CStyleSheetCodes.h"

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    // A plain QLabel leaves mouse presses unhandled, so presses on the arrow and the title arrive
    // here too.
    QWidget::mousePressEvent(event);
    emit clicked();  // every mouse button
}

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags flags) : QGroupBox(parent)
{
    setWindowFlags(windowFlags() | flags);
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(3);
    m_pMainLayout->setContentsMargins(11, 2, 11, 11);
    m_pHeader = new HDRCollapsibleHeader;
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);
    m_pArrow = new QLabel;
    m_pArrow->setFixedSize(22, 22);
    m_pArrow->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrow);
    m_pTitle = new QLabel;
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitle->setFixedWidth(200);
    setTitleStyle(true);
    headerLayout->addWidget(m_pTitle);
    updateArrow();
}

void HDRCollapsible::setTitleStyle(bool hover)
{
    QString sheet = "QLabel { font-size: 11px; font-weight: bold; }";
    if (hover) sheet += " QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
    m_pTitle->setStyleSheet(GUI::CStyleSheetCodes::Replace(sheet));
}

QString HDRCollapsible::ArrowIconName() const
{
    return QString(m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown") + (m_bModified ? "_Changed" : "");
}

void HDRCollapsible::updateArrow() { m_pArrow->setPixmap(QIcon::fromTheme(ArrowIconName()).pixmap(16, 16)); }

void HDRCollapsible::SetHeader(const QString& text) { m_pTitle->setText(text); }

void HDRCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool addToHideList)
{
    // The current state is not applied here: a widget added to a collapsed section keeps its own
    // visibility until the next Collapse().
    if (addToLayout) m_pMainLayout->addWidget(widget);
    if (addToHideList) m_HideList.append(widget);
}

void HDRCollapsible::AddWidgetToHideList(QWidget* widget) { m_HideList.append(widget); }

void HDRCollapsible::InsertLayout(QLayout* layout, bool zeroMarginsWhenCollapsed)
{
    m_pMainLayout->addLayout(layout);
    if (zeroMarginsWhenCollapsed) {
        // Both lists grow together, so entry i of one belongs to entry i of the other. The margins
        // are read now because Collapse() later overwrites them with zeros.
        m_LayoutList.append(layout);
        m_MarginList.append(layout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled) return;
    for (QWidget* w : m_HideList) w->setVisible(open);
    for (int i = 0; i < m_LayoutList.size(); ++i)
        m_LayoutList[i]->setContentsMargins(open ? m_MarginList[i] : QMargins(0, 0, 0, 0));
    m_bOpened = open;
    updateArrow();
    QMargins margins = m_pMainLayout->contentsMargins();
    margins.setBottom(open ? 11 : 2);
    m_pMainLayout->setContentsMargins(margins);
    // Also emitted when the state stays the same, such as Collapse(true) on an open section.
    emit collapse();
}

void HDRCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified) return;
    m_bModified = modified;
    updateArrow();
}

void HDRCollapsible::EnableCollapse(bool enable)
{
    if (enable == m_bCollapseEnabled) return;
    if (!enable) {
        m_bRememberedOpen = m_bOpened;
        // Must run before the flag is cleared, since Collapse() returns at once without it. A
        // section that was collapsed is opened here, and the remembered false folds it again when
        // collapsing is allowed.
        Collapse(true);
        m_bCollapseEnabled = false;
        m_pArrow->hide();
        setTitleStyle(false);
    } else {
        m_bCollapseEnabled = true;
        Collapse(m_bRememberedOpen);
        m_pArrow->show();
        setTitleStyle(true);
    }
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled) Collapse(!m_bOpened);
}
