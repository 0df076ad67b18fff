#pragma once
// The merge operator list of the operator dock: a list whose context menu on a row offers only
// "zurücksetzen", reported with the row's item; a click on the empty area shows no menu.
#include <QListWidget>

class QAction;

class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent = nullptr);
    QAction* ResetAction() const { return m_pResetAction; }
    // The item under the pointer at the last context-menu request; null when it held none.
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* m_pResetAction;
    QListWidgetItem* m_pContextItem = nullptr;
};
