#pragma once
// _QListWidget: the stack list of the post-processing dock. Row i is operator i of the current preset, its check
// box the operator's active flag. Its context menu (contents from COperatorStack::ContextMenu) switches the row
// under the mouse, all rows, copies, resets, moves to the top or bottom, and removes; entries that concern the
// dock are reported as signals. Moves by menu and by drag and drop fill OldIndexList (entry i: the row that the
// item now in row i had before) and emit orderChanged() only when the order really changed; a menu move keeps the
// list's signals blocked, so the dock's shown page stays.
#include <QListWidget>
#include <QVector>
#include <array>

#include "COperatorStack.h"

class QAction;
class QMenu;

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr);

    // Shared by all instances; written by a move and read by the dock's handling of its orderChanged().
    static QVector<int> OldIndexList;

    QAction* Action(COperatorStack::EMenuEntry entry) const;
    // The menu as it opens over item (null: below the last row); the caller owns it.
    QMenu* CreateContextMenu(QListWidgetItem* item);
    QListWidgetItem* ContextItem() const { return m_pContextItem; }
    void SetContextItem(QListWidgetItem* item) { m_pContextItem = item; }
    // Moves item to row 0 or after the last row and makes it current, signals blocked.
    void MoveItem(QListWidgetItem* item, bool toTop);
    // Moves item to row to (counted without it) and makes it current, signals blocked: the order a drop leaves.
    void MoveItemTo(QListWidgetItem* item, int to);

signals:
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextRemoveAllClicked();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void orderChanged();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<QListWidgetItem*> rows() const;
    // Fills OldIndexList from the order before and emits orderChanged() when it changed.
    void takeOrder(const QList<QListWidgetItem*>& before);

    std::array<QAction*, COperatorStack::eSEPARATOR> m_apActions{};
    QListWidgetItem* m_pContextItem = nullptr;
};
