#pragma once
// CSequencePlayer: the modal "Sequence Player". It plays the exposures of the open series back and
// forth, forward or backward at a chosen speed, cross-fading each pair of neighbours and shading
// them by their merge weights (CSequenceImageLabel), with a film strip to scrub (CSequenceTimelineLabel).
// The play logic lives in SPlayParam and SSequenceMetric; the player changes nothing in the document.
// Mode, speed, display settings and position survive closing and reopening; the session's
// documentClosing returns them to their defaults.
#include <QSize>
#include <functional>

#include "CDialog.h"
#include "SPlayParam.h"
#include "SSequenceMetric.h"

class CDocumentSession;
class CExposureSeries;
class CSequenceImageLabel;
class CSequenceTimelineLabel;
class HDRSlider;
class IPrompt;
class QButtonGroup;
class QPushButton;
class QTimer;

class CSequencePlayer : public GUI::CDialog {
    Q_OBJECT
public:
    using Clock = std::function<double()>;  // milliseconds
    static constexpr float fWINDOW_SCALE = 0.8f;

    // screen: the size of the screen the window takes 80 % of.
    CSequencePlayer(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen);
    ~CSequencePlayer() override;

    // The play parameters to their defaults, then Reset().
    void Clear();
    // Paused, image time 0, the position invalid.
    void Reset();
    // Fits speed range and position to the open series (nothing for fewer than two exposures).
    void InitSequence();
    void Update(bool updateControls, bool updateImage);
    void UpdateControls();
    void StartTimer();
    void StopTimer();

    // The timer's clock (the engine's wall clock unless replaced); tests drive time with it.
    void SetClock(Clock clock);

    // What the labels read.
    CExposureSeries* Series() const;
    // Exposures of the open series; 0 without one.
    int ExposureCount() const;
    // The series' picture size at the size shown (preview or full); empty when unknown.
    QSize SourceSize() const;
    const SPlayParam& PlayParam() const { return m_PlayParam; }
    const SSequenceMetric& Metric() const { return m_SequenceMetric; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsTimelineDragging() const;

    CSequenceImageLabel* ImageLabel() const { return m_pImageLabel; }
    CSequenceTimelineLabel* TimelineLabel() const { return m_pTimelineLabel; }
    QTimer* Timer() const { return m_pTimer; }
    QPushButton* ImageBlendButton() const { return m_pImageBlendButton; }
    QPushButton* PlayButton() const { return m_pPlayButton; }
    QPushButton* DefaultButton() const { return m_pDefaultButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    QPushButton* ModeButton(int i) const { return m_apModeButtons[i]; }
    HDRSlider* WeightBlendSlider() const { return m_pWeightBlendSlider; }
    HDRSlider* SpeedSlider() const { return m_pSpeedSlider; }

signals:
    void SigUpdateTimeline();

public slots:
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* squareButton(const char* icon, const char* toolTip);
    HDRSlider* playerSlider(const QString& name, const QString& toolTip);

    CDocumentSession& m_session;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fImageTime = 0.0f;
    SPlayParam m_PlayParam;
    SSequenceMetric m_SequenceMetric;
    Clock m_Clock;

    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pImageBlendButton = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QPushButton* m_apModeButtons[3] = {};
    HDRSlider* m_pWeightBlendSlider = nullptr;
    HDRSlider* m_pSpeedSlider = nullptr;
};
