#pragma once
// The super-resolution compare window: a modal window that compares an enlarged picture with the
// picture it was made from in one pannable view (CSuRe_Image), with the control bar above, the
// captions of the two sides and the discard and save buttons below. Show is its whole interface:
// 0 saved, 1 discarded or closed by the user, 2 closed by the program.
#include <QSize>

#include "CDialog.h"
#include "CSRCompareViewLink.h"

class CDocumentSession;
class CSuRe_Image;
class CSuRe_InfoAera;
class CSuRe_PageControls;
class CSuRe_TopControls;
class IPrompt;

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    // The window's fixed size is 0.85 x the screen's width and height, each truncated.
    CSRCompareWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screenSize);

    // Runs the window on the record (copied; the caller keeps both pictures alive until it returns).
    unsigned int Show(const MP_SRCOMPARE_DATA& data);
    // Rebuilds what the flags name (the view's update flags), then sets the control bar.
    void Update(unsigned int uiUpdateFlags);

    // What the view reads of the control bar.
    int DisplayMode() const;
    int QualityMode() const;
    bool IsRadarEnabled() const;
    bool IsRadarNeeded() const;

    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoAera() const { return m_pInfoAera; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }
    CSuRe_Image* Image() const { return m_pImage; }

public slots:
    void OnDiscard();
    void OnSave();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSize m_FixedSize;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoAera = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
    CSuRe_Image* m_pImage = nullptr;
};
