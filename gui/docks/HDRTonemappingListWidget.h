#pragma once
// HDRTonemappingListWidget: the catalogue list of the tone-mapping operators in the post-processing dock. Its
// context menu on an item offers "hinzufügen", which emits contextItemAdd with the item under the mouse at the time
// of the right click (not the selected one).
#include <QListWidget>

class QAction;

class HDRTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent);
    QAction* AddAction() const { return m_pAddAct; }
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QAction* m_pAddAct;
    QListWidgetItem* m_pContextItem = nullptr;
};
