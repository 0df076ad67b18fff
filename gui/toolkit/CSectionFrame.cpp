/*
 * Gives a panel its border on each show, so a changed theme colour is picked up the next time the
 * panel appears.
 */
#include "CSectionFrame.h"

#include <QStyle>

#include "CStyleSheetCodes.h"

namespace GUI {

CSectionFrame::CSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    // The #Frame selector in showEvent matches this name; under another name the border would be
    // lost.
    setObjectName("Frame");
}

void CSectionFrame::showEvent(QShowEvent* event)
{
    const QString wanted = CStyleSheetCodes::Replace("#Frame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    if (styleSheet() != wanted) setStyleSheet(wanted);
    QFrame::showEvent(event);
}

}  // namespace GUI
