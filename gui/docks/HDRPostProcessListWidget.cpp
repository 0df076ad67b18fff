/*
 * Builds the list's context menu from one table of filter actions and turns a chosen entry into a
 * signal. The constructor creates the actions once; each opening of the menu refreshes their
 * icons, arranges them and remembers the item under the mouse. All actions share one slot, which
 * identifies its sender by position in the action array, so table, array and EFilter must keep the
 * same order.
 */
#include "HDRPostProcessListWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

namespace {

struct SFilterAction {
    const char* text;      // translation key
    const char* iconOn;    // icon while the filter is on (all and none: their only icon)
    const char* iconOff;
};
// Indexed by EFilter, so row i must describe filter i. The texts are only marked for translation
// here; tr() looks them up in the constructor.
const SFilterAction kActions[HDRPostProcessListWidget::eFILTERS] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterAllAct"), "FilterListAllActive", nullptr},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterEnhanceAct"), "FilterListEnhanceActive",
     "FilterListEnhanceInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterGeometryAct"), "FilterListGeometryActive",
     "FilterListGeometryInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterExposureAct"), "FilterListLuminanceActive",
     "FilterListLuminanceInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterColorizeAct"), "FilterListColorActive",
     "FilterListColorInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterSmoothAct"), "FilterListSmoothActive",
     "FilterListSmoothInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterArtisticAct"), "FilterListArtisticActive",
     "FilterListArtisticInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterPanoramaAct"), "FilterListPanoramaActive",
     "FilterListPanoramaInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterNoneAct"), "FilterListAllInActive", nullptr},
};

}  // namespace

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent) : HDRTonemappingListWidget(parent)
{
    for (int i = 0; i < eFILTERS; ++i) {
        m_apFilterActs[i] = new QAction(tr(kActions[i].text), this);
        // Only all and none have no off icon; theirs is set once here, since updateIcons() never
        // touches them.
        if (!kActions[i].iconOff) m_apFilterActs[i]->setIcon(QIcon::fromTheme(kActions[i].iconOn));
        connect(m_apFilterActs[i], &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
}

void HDRPostProcessListWidget::updateIcons() const
{
    // Relies on the categories and panorama being contiguous in EFilter (1 to 7).
    for (int i = eENHANCE; i <= ePANORAMA; ++i) {
        // Without a state callback every filter shows as off.
        const bool on = m_filterState && m_filterState(static_cast<EFilter>(i));
        m_apFilterActs[i]->setIcon(QIcon::fromTheme(on ? kActions[i].iconOn : kActions[i].iconOff));
    }
}

// A null entry in the result stands for a separator, so callers must test each pointer before
// using it.
QList<QAction*> HDRPostProcessListWidget::MenuActions(QListWidgetItem* item) const
{
    updateIcons();
    QList<QAction*> actions;
    if (item) actions << m_pAddAct << nullptr;
    actions << m_apFilterActs[eALL] << m_apFilterActs[eNONE] << nullptr;
    for (int i = eENHANCE; i <= eARTISTIC; ++i) actions << m_apFilterActs[i];
    actions << nullptr << m_apFilterActs[ePANORAMA];
    return actions;
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Must be stored before the menu runs, because contextClick() passes it on with the add
    // signal; it is null below the last item.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    for (QAction* a : MenuActions(m_pContextItem)) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    QObject* s = sender();
    if (s == m_pAddAct) emit contextItemAdd(m_pContextItem);
    // The add action matches no filter, so the search ends at eFILTERS and the switch does nothing
    // more. The geometry action stops it at 2.
    int chosen = 0;
    while (chosen < eFILTERS && s != m_apFilterActs[chosen]) ++chosen;
    switch (chosen) {
    case eALL: emit contextFilterAll(); break;
    case eENHANCE: emit contextFilterEnhance(); break;
    case eGEOMETRY: emit contextFilterGeometry(); break;
    case eEXPOSURE: emit contextFilterExposure(); break;
    case eCOLORIZE: emit contextFilterColorize(); break;
    case eSMOOTH: emit contextFilterSmooth(); break;
    case eARTISTIC: emit contextFilterArtistic(); break;
    case ePANORAMA: emit contextFilterPanorama(); break;
    case eNONE: emit contextFilterNone(); break;
    default: break;
    }
}
