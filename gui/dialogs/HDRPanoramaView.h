#pragma once
// HDRPanoramaView: the modal 360-degree viewer of the current result, taken as an equirectangular
// picture (the full circle across, the half circle down). A timer renders a perspective view while
// the user steers it like a joystick (the offset of a drag from its press point sets the turning
// speeds, which die away after release), zooms with the wheel or lets it swing by itself
// (CPanoramaMotion holds the rules). The two mouse-invert switches are kept in "panorama.ini" in the
// settings folder; everything else lasts until a reset (the reset button, or a new document).
#include <QSize>
#include <functional>

#include "CPanoramaMotion.h"
#include "HDRInfoDialog.h"

class CDocumentSession;
class IPrompt;
class IResultPicture;
class QPushButton;
class QTimer;
class panoviewQLabel;
class panoviewQScrollArea;

class HDRPanoramaView : public HDRInfoDialog {
    Q_OBJECT
public:
    using Clock = std::function<double()>;  // wall-clock milliseconds

    // screen: the size of the screen the view is fitted to; picture: where the result comes from
    // (null: the session's, as the shown view, merge or tone mapping, has it).
    HDRPanoramaView(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen,
                    const IResultPicture* picture = nullptr);

    // The program's close (a new document): rejects the dialog.
    void CloseControlled() { reject(); }
    // The clock that times each render (the engine's by default).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // Shows the pixmap in the picture label.
    void SetPixmap(const QPixmap& pixmap);
    // Reads the invert switches from "panorama.ini" when it is a readable file; otherwise they stay.
    void MouseInvertFromSettings();
    void MouseInvertToSettings();
    QString SettingsFile() const;

    const SPanoramaMotion& Motion() const { return m_Motion; }
    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    float TimerInterval() const { return m_fTimerInterval; }
    // The interval the ticks advance the motion by (set at each show from the measured render).
    void SetTimerInterval(float ms) { m_fTimerInterval = ms; }
    QTimer* Timer() const { return m_pTimer; }
    panoviewQScrollArea* ScrollArea() const { return m_pScrollArea; }
    panoviewQLabel* Label() const { return m_pLabel; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* VertikalInvertButton() const { return m_pMouseVertikalInvertButton; }
    QPushButton* HorizontalInvertButton() const { return m_pMouseHorizontalInvertButton; }
    QPushButton* AutoButton() const { return m_pAutoButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    bool MouseVertikalInvert() const { return m_bMouseVertikalInvert; }
    bool MouseHorizontalInvert() const { return m_bMouseHorizontalInvert; }
    // Frames rendered since construction.
    int Renders() const { return m_iRenders; }

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const unsigned short* picture(int* width, int* height) const;
    void automaticOff();

    CDocumentSession& m_session;
    const IResultPicture* m_pPicture;
    Clock m_clock;
    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pMouseVertikalInvertButton = nullptr;
    QPushButton* m_pMouseHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;  // made at each show, deleted in done
    int m_iViewWidth = 0, m_iViewHeight = 0;
    SPanoramaMotion m_Motion;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fTimerInterval = 1.0f;  // ms
    int m_iRenders = 0;
};
