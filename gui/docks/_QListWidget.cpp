/*
 * Offers a context menu for the rows of an operator list and reports changes of their order.
 * COperatorStack decides which entries a menu gets; a chosen one reaches contextClick, which
 * changes the item itself or emits a signal for the owner to act on. Moves by menu and by drag and
 * drop both take a snapshot of the rows first and end in takeOrder, which records the permutation
 * and emits orderChanged.
 */
#include "_QListWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>

namespace {

struct SAction {
    const char* text;  // translation source; the member-named entries get their words from the translations
    const char* icon;
};
// Indexed by COperatorStack::EMenuEntry, so the rows must keep the order of that enumeration;
// eSEPARATOR serves as the number of real actions.
const SAction kActions[COperatorStack::eSEPARATOR] = {
    {QT_TRANSLATE_NOOP("_QListWidget", "aktivieren"), "KontextMenuInactive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "deaktivieren"), "KontextMenuActive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllActivateAct"), "StacklistAllActive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllToggleAct"), "StacklistUptothis"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllSingleAct"), "StacklistOnlythis"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllDeactivateAct"), "StacklistAllInActive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "kopieren"), "KontextMenuDuplicate"},
    {QT_TRANSLATE_NOOP("_QListWidget", "zurücksetzen"), "KontextMenuToDefault"},
    {QT_TRANSLATE_NOOP("_QListWidget", "zum Listenanfang"), "KontextMenuTop"},
    {QT_TRANSLATE_NOOP("_QListWidget", "zum Listenende"), "KontextMenuBottom"},
    {QT_TRANSLATE_NOOP("_QListWidget", "entfernen"), "KontextMenuDelete"},
    {QT_TRANSLATE_NOOP("_QListWidget", "alle entfernen"), "KontextMenuDeleteAll"},
};

}  // namespace

// For each new row the row its item had before. Being static, it is shared by all lists of this
// class and describes the latest move in any of them.
QVector<int> _QListWidget::OldIndexList;

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    // The actions are made once and belong to the list, so deleting a menu leaves them usable for
    // the next one.
    for (int i = 0; i < COperatorStack::eSEPARATOR; ++i) {
        m_apActions[i] = new QAction(QIcon::fromTheme(kActions[i].icon), tr(kActions[i].text), this);
        connect(m_apActions[i], &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

QAction* _QListWidget::Action(COperatorStack::EMenuEntry entry) const
{
    return entry >= 0 && entry < COperatorStack::eSEPARATOR ? m_apActions[entry] : nullptr;
}

QMenu* _QListWidget::CreateContextMenu(QListWidgetItem* item)
{
    // contextClick acts on this item, so it has to be set before the menu runs. It is null for a
    // click below the rows, and row is then -1.
    m_pContextItem = item;
    auto* menu = new QMenu(this);
    const int row = item ? this->row(item) : -1;
    for (COperatorStack::EMenuEntry e : COperatorStack::ContextMenu(row, item && item->checkState() == Qt::Checked,
                                                                   count())) {
        if (e == COperatorStack::eSEPARATOR)
            menu->addSeparator();
        else
            menu->addAction(m_apActions[e]);
    }
    return menu;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu(itemAt(event->pos()));
    menu->exec(event->globalPos());
    // exec returns after the menu has closed, so the menu is no longer needed here; it would
    // otherwise live as long as the list, its parent.
    delete menu;
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    // A sender that is none of the actions leaves chosen at eSEPARATOR, which ends in the default
    // branch without effect.
    int chosen = 0;
    while (chosen < COperatorStack::eSEPARATOR && sender() != m_apActions[chosen]) ++chosen;
    QListWidgetItem* item = m_pContextItem;
    switch (chosen) {
    case COperatorStack::eACTIVATE:
        if (item) item->setCheckState(Qt::Checked);
        break;
    case COperatorStack::eDEACTIVATE:
        if (item) item->setCheckState(Qt::Unchecked);
        break;
    case COperatorStack::eALL_ACTIVATE: emit contextFilterAllActivate(); break;
    case COperatorStack::eALL_UP_TO_THIS: emit contextFilterAllToggle(); break;
    case COperatorStack::eALL_ONLY_THIS: emit contextFilterAllSingle(); break;
    case COperatorStack::eALL_DEACTIVATE: emit contextFilterAllDeactivate(); break;
    case COperatorStack::eCOPY:
        if (item) emit itemContextCopyClicked(item);
        break;
    case COperatorStack::eRESET:
        if (item) emit itemContextResetClicked(item);
        break;
    case COperatorStack::eTO_TOP:
    case COperatorStack::eTO_BOTTOM:
        if (item) MoveItem(item, chosen == COperatorStack::eTO_TOP);
        break;
    case COperatorStack::eREMOVE:
        if (item) emit itemContextRemoveClicked(item);
        break;
    case COperatorStack::eREMOVE_ALL: emit itemContextRemoveAllClicked(); break;
    default: break;
    }
}

QList<QListWidgetItem*> _QListWidget::rows() const
{
    QList<QListWidgetItem*> items;
    for (int r = 0; r < count(); ++r) items << item(r);
    return items;
}

void _QListWidget::takeOrder(const QList<QListWidgetItem*>& before)
{
    // Moving C to the top of A, B, C gives C, A, B and the list 2, 0, 1. An item absent from the
    // snapshot gets -1.
    OldIndexList.clear();
    for (int r = 0; r < count(); ++r) OldIndexList << before.indexOf(item(r));
    if (COperatorStack::IsReordered(OldIndexList)) emit orderChanged();
}

void _QListWidget::MoveItem(QListWidgetItem* item, bool toTop) { MoveItemTo(item, toTop ? 0 : count() - 1); }

void _QListWidget::MoveItemTo(QListWidgetItem* item, int to)
{
    const QList<QListWidgetItem*> before = rows();
    const int from = row(item);
    // An item that is not in this list has row -1 and is left alone.
    if (from < 0) return;
    {
        // Keeps the list's signals quiet while the item is briefly out of it. The block has to end
        // before takeOrder, or orderChanged would be swallowed too.
        const QSignalBlocker block(this);
        takeItem(from);
        // Clamped after the removal, when count() is one lower. In a list of 3, a target of 7
        // becomes 2, which puts the item last.
        to = std::clamp(to, 0, count());
        insertItem(to, item);
        setCurrentRow(to);
    }
    takeOrder(before);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    // Must be taken before the base class handles the drop, since the old order cannot be read
    // from the list afterwards.
    const QList<QListWidgetItem*> before = rows();
    QListWidget::dropEvent(event);
    takeOrder(before);
}
