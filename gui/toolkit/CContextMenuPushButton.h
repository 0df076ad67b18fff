#pragma once
// A push button that asks for context menu number n at the mouse position (optionally only while
// checked); the request itself still travels on to the parent.
#include <QPoint>
#include <QPushButton>

namespace GUI {

class CContextMenuPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent = nullptr);
    // -1: no context menu.
    void SetContextMenuId(int id) { m_iContextMenuId = id; }
    void SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

signals:
    void SigContextMenu(int, QPoint);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

}  // namespace GUI
