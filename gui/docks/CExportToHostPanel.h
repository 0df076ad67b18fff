#pragma once
// CExportToHostPanel: the hand-back buttons of a dock, shown while an image editor has handed its picture over.
// Three green buttons name the host application ("Lightroom", "Photoshop", "Photoshop Elements", compared
// exactly) and all send the result back alike; a red "Abbrechen" is shown for a hand-over from the host's filter
// plug-in (plug-in type "FILTER") and ends the program without the question about saving the project (the host
// receives no picture). All four are hidden until a hand-over names its host.
#include <QWidget>
#include <array>
#include <functional>

class IHostHandBack;
class QPushButton;

class CExportToHostPanel : public QWidget {
    Q_OBJECT
public:
    enum EButton { eLightroom = 0, ePhotoshop, ePhotoshopElements, eCancel, eButtonCount };
    // Gives a button the theme's green (true) or red (false) button style.
    using ButtonStyler = std::function<void(QPushButton*, bool green)>;

    explicit CExportToHostPanel(QWidget* parent);

    // The window's hand-back (not owned; null: the buttons do nothing).
    void SetHost(IHostHandBack* host) { m_pHost = host; }
    // The window's button styles; applied at once and by every SetDynamicStyleSheets.
    void SetButtonStyler(ButtonStyler styler);
    void SetDynamicStyleSheets();
    // Shows the button of the host application and, for plug-in type "FILTER", the cancel button.
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);

    QPushButton* Button(EButton b) const { return m_apButtons[b]; }

public slots:
    void exportButtonClicked();
    void exportCancelButtonClicked();

private:
    std::array<QPushButton*, eButtonCount> m_apButtons{};
    IHostHandBack* m_pHost = nullptr;
    ButtonStyler m_styler;
};
