#pragma once
// HDRDockWidget: the base of the program's side docks. Left or right dock areas only, movable and
// floatable without a close button, of fixed width, with its content in a vertical scroll area.
// The active dock is marked by ">> title <<" and puts its help text into the information dock.
#include <QDockWidget>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    // Deletes the second layout when no layout took it over.
    ~HDRDockWidget() override;

    // Highlighted: ">> title <<" and the help text in the information dock; else the plain title
    // (the information dock keeps its text).
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_bHighlighted; }
    // The dock's help text (HTML).
    virtual void GetInfoText(QString& text) = 0;

    QWidget* Content() const { return m_pContent; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    // A layout of no widget yet: a dock adds it where it needs it (the layout it is added to then
    // owns it); the dock deletes it when it was never added.
    QVBoxLayout* SecondLayout() const { return m_pSecondLayout; }

    // Widths of the Windows build: the dock and its content.
    static constexpr int kDockWidth = 282;
    static constexpr int kContentWidth = kDockWidth - 10;

protected:
    QString m_sTitle;

private:
    QWidget* m_pContent;
    QScrollArea* m_pScrollArea;
    QVBoxLayout* m_pContentLayout;
    QVBoxLayout* m_pSecondLayout;
    bool m_bHighlighted = false;
};
