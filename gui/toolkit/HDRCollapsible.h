#pragma once
// HDRCollapsible: a group box whose content folds away under a clickable header line with an
// arrow icon ("CollapsableArrowUp"/"Down", "_Changed" while modified). Widgets of the hide list are
// hidden while collapsed and the listed layouts lose their margins; opening restores the margins
// each layout had when it was added. Collapsing can be forbidden (the section then stays open).
#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QHBoxLayout;
class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetHeader(const QString& text);
    void AddWidget(QWidget* widget, bool addToLayout, bool addToHideList);
    void AddWidgetToHideList(QWidget* widget);
    void InsertLayout(QLayout* layout, bool zeroMarginsWhenCollapsed);
    // true opens, false collapses; nothing while collapsing is forbidden. Emits collapse().
    void Collapse(bool open);
    bool IsOpened() const { return m_bOpened; }
    void SetModified(bool modified);
    bool IsModified() const { return m_bModified; }
    void EnableCollapse(bool enable);

    QLabel* ArrowLabel() const { return m_pArrow; }
    QLabel* TitleLabel() const { return m_pTitle; }
    QVBoxLayout* MainLayout() const { return m_pMainLayout; }
    // The icon name now shown by the arrow.
    QString ArrowIconName() const;

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void updateArrow();
    void setTitleStyle(bool hover);

    QVBoxLayout* m_pMainLayout;
    HDRCollapsibleHeader* m_pHeader;
    QLabel* m_pTitle;
    QLabel* m_pArrow;
    bool m_bOpened = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bRememberedOpen = true;
    QVarLengthArray<QWidget*, 256> m_HideList;
    QVarLengthArray<QLayout*, 256> m_LayoutList;
    QVarLengthArray<QMargins, 256> m_MarginList;
};
