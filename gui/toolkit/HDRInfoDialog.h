#pragma once
// HDRInfoDialog: the base of the program's tool windows, with an optional help column (the info
// area) that shows the information dock's help text and follows the main window's information
// switch. The main window is reached through GUI::IInfoHost, which it implements; without one the
// dialog has no help text and centres on the screen.
#include <QDialog>
#include <QRect>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class _QTextBrowser;

namespace GUI {

// What the tool windows need of the main window.
class IInfoHost {
public:
    virtual ~IInfoHost() = default;
    // The main window's information action.
    virtual bool InfoShown() const = 0;
    // Sets it (showing the information dock again when on and enabled).
    virtual void SetInfoShown(bool shown) = 0;
    // The information dock's current help text (HTML).
    virtual QString InfoText() const = 0;
    virtual void HideInfoDock() = 0;
    // Shows a dock's help text in the information dock (nothing without one).
    virtual void ShowInfoText(const QString&) {}
    virtual QRect MainWindowGeometry() const = 0;
    // The code put into the home-page address ("CODE_HOMEPAGEURL"); empty until the links are read.
    virtual QString HomepageCode() const { return {}; }

    static IInfoHost* Get();
    static IInfoHost* Set(IInfoHost* host);  // returns the previous one
};

}  // namespace GUI

class HDRInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent);

    // Appends the help column to the right of the content; called by a subclass after its content.
    void CreateInfoArea();
    // Fits the size; with centre, centres the dialog on the main window.
    void Resize(bool centre);

    // The program's tool-tip frame around an already translated text.
    static QString ToolTipFrame(const QString& text);
    // Appends to column a row with one button, width x 34 pixels (wider when its text needs more
    // room in this font), aligned right and bottom, with the framed tool tip; the caller connects it.
    static QPushButton* AddButtonRow(QBoxLayout* column, const QString& text, int width, const QString& toolTip);

    QHBoxLayout* RowLayout() const { return m_pRowLayout; }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    _QTextBrowser* InfoArea() const { return m_pInfoArea; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;

protected slots:
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* m_pRowLayout;
    QVBoxLayout* m_pInfoColumn = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoArea = nullptr;
};
