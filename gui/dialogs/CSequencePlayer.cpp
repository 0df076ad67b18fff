#include "CSequencePlayer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "CDocumentSession.h"
#include "CEngineLink.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "CSequenceImageLabel.h"
#include "CSequenceTimelineLabel.h"
#include "GuiDrawing.h"
#include "HDRSlider.h"

namespace {

constexpr int kButton = 34;
const char* const kSliderGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

QSpacerItem* expandingSpacer() { return new QSpacerItem(0, kButton, QSizePolicy::Expanding, QSizePolicy::Minimum); }

}  // namespace

CSequencePlayer::CSequencePlayer(CDocumentSession& session, IPrompt&, QWidget* parent, const QSize& screen)
    : GUI::CDialog(parent), m_session(session), m_Clock(&CEngineLink::ActualTime)
{
    m_iWidth = static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE);
    m_iHeight = static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);

    // Upper row: image blend and weight blend, centred.
    auto* upper = new QHBoxLayout();
    GUI::AdjustLayout(upper);
    upper->addItem(expandingSpacer());
    m_pImageBlendButton = squareButton("SequenceEnableBlend", "tooltip Sequence Player Window Enable Image Blend");
    m_pImageBlendButton->setCheckable(true);
    upper->addWidget(m_pImageBlendButton, 0, Qt::AlignHCenter);
    connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSequencePlayer::OnEnableImageBlend);
    upper->addSpacing(GUI::AdjustWidth(kButton));
    m_pWeightBlendSlider = playerSlider(tr("Gewichtung"), tr("tooltip Sequence Player Window Weight Blend"));
    m_pWeightBlendSlider->SetCenterValueFloat(SPlayParam::fDEFAULT_WEIGHT_BLEND_REL);
    upper->addWidget(m_pWeightBlendSlider, 0, Qt::AlignHCenter);
    connect(m_pWeightBlendSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnWeightBlendUpdated);
    upper->addItem(expandingSpacer());
    layout->addLayout(upper);

    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pImageLabel);

    // Play row: the three modes, play and speed, centred.
    auto* play = new QHBoxLayout();
    GUI::AdjustLayout(play);
    play->addItem(expandingSpacer());
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const char* const modeIcons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const char* const modeTips[3] = {QT_TR_NOOP("tooltip Sequence Player Window Mode PingPong"),
                                     QT_TR_NOOP("tooltip Sequence Player Window Mode Forward"),
                                     QT_TR_NOOP("tooltip Sequence Player Window Mode Backward")};
    for (int i = 0; i < 3; ++i) {
        m_apModeButtons[i] = squareButton(modeIcons[i], modeTips[i]);
        m_apModeButtons[i]->setCheckable(true);
        m_pModeGroup->addButton(m_apModeButtons[i], i);
        play->addWidget(m_apModeButtons[i], 0, Qt::AlignLeft);
    }
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    play->addSpacing(GUI::AdjustWidth(kButton));
    m_pPlayButton = squareButton("SequencePlay", "tooltip Sequence Player Window Play Pause");
    m_pPlayButton->setFixedSize(2 * kButton, kButton);
    play->addWidget(m_pPlayButton, 0, Qt::AlignHCenter);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    play->addSpacing(GUI::AdjustWidth(kButton));
    m_pSpeedSlider = playerSlider(tr("Geschwindigkeit"), tr("tooltip Sequence Player Window Speed"));
    play->addWidget(m_pSpeedSlider, 0, Qt::AlignHCenter);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated);
    play->addItem(expandingSpacer());
    layout->addLayout(play);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_pTimelineLabel);
    connect(this, &CSequencePlayer::SigUpdateTimeline, m_pTimelineLabel, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);

    layout->addSpacing(GUI::AdjustHeight(17));
    auto* page = new QHBoxLayout();
    m_pDefaultButton = squareButton("SetDefault", "tooltip Sequence Player Window Defaults");
    m_pDefaultButton->setFixedSize(106, kButton);
    page->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, kButton);
    m_pCloseButton->setToolTip(GUI::ToolTipHeading(tr("tooltip Sequence Player Window Close")));
    page->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    layout->addLayout(page);

    // A new document starts from the defaults; the labels drop the closing document's pictures.
    connect(&m_session, &CDocumentSession::documentClosing, this, [this] {
        Clear();
        m_pImageLabel->Reset();
        m_pTimelineLabel->Reset();
    });
    Clear();
}

CSequencePlayer::~CSequencePlayer() = default;

QPushButton* CSequencePlayer::squareButton(const char* icon, const char* toolTip)
{
    auto* b = new QPushButton(this);
    b->setFixedSize(kButton, kButton);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(GUI::ToolTipHeading(tr(toolTip)));
    return b;
}

HDRSlider* CSequencePlayer::playerSlider(const QString& name, const QString& toolTip)
{
    // 0..100, reporting while dragged, the value box hidden.
    auto* s = new HDRSlider(this, name, tr("-"), tr("+"), QString(), 0, 100, 5, 1, true,
                            QString::fromLatin1(kSliderGroove), false);
    s->setFixedWidth(136);
    s->SetValueVisible(false);
    s->setToolTip(GUI::ToolTipHeading(toolTip));
    return s;
}

void CSequencePlayer::SetClock(Clock clock) { m_Clock = clock ? std::move(clock) : Clock(&CEngineLink::ActualTime); }

CExposureSeries* CSequencePlayer::Series() const { return m_session.Series(); }

int CSequencePlayer::ExposureCount() const
{
    const CExposureSeries* series = m_session.Series();
    return series ? series->Count() : 0;
}

QSize CSequencePlayer::SourceSize() const
{
    const CExposureSeries* series = m_session.Series();
    if (!series) return QSize();
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    const unsigned int w = preview ? series->m_uiPreviewWidth : series->m_uiWidth;
    const unsigned int h = preview ? series->m_uiPreviewHeight : series->m_uiHeight;
    // An unknown size (all bits set) or one beyond int counts as none.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return QSize();
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

bool CSequencePlayer::IsTimelineDragging() const { return m_pTimelineLabel->IsDragging(); }

void CSequencePlayer::Clear()
{
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlaying = false;
    m_fImageTime = 0.0f;
    m_SequenceMetric.Reset();
}

void CSequencePlayer::InitSequence()
{
    const int n = ExposureCount();
    if (n <= 1) return;
    m_PlayParam.Init(n);
    m_pSpeedSlider->SetCenterValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeedDefault));
    m_SequenceMetric.Init(n);
    Update(true, true);
    emit SigUpdateTimeline();
}

void CSequencePlayer::Update(bool updateControls, bool updateImage)
{
    m_SequenceMetric.Update(m_PlayParam.fPosRel, ExposureCount());
    if (updateImage) m_pImageLabel->Update();
    m_pTimelineLabel->Update();
    if (updateControls) UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    {
        const QSignalBlocker block(m_pImageBlendButton);
        m_pImageBlendButton->setChecked(m_PlayParam.bImageBlend);
    }
    m_pWeightBlendSlider->SetValueFloat(m_PlayParam.fWeightBlendRel);
    const int mode = static_cast<int>(m_PlayParam.eMode);
    if (mode >= 0 && mode < 3) m_apModeButtons[mode]->setChecked(true);
    m_pSpeedSlider->SetValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeed));
    m_pDefaultButton->setEnabled(!m_PlayParam.IsDefault());
}

void CSequencePlayer::StartTimer()
{
    m_dLastTick = m_Clock();
    m_pTimer->start(static_cast<int>(SPlayParam::fREFRESH_INTERVAL));
}

void CSequencePlayer::StopTimer() { m_pTimer->stop(); }

void CSequencePlayer::showEvent(QShowEvent* event)
{
    Reset();
    InitSequence();
    Update(true, true);
    StartTimer();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    StopTimer();
    GUI::CDialog::hideEvent(event);
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible()) return;
    const double now = m_Clock();
    const float dt = static_cast<float>(now - m_dLastTick);
    m_dLastTick = now;
    if (m_bPlaying && !IsTimelineDragging()) {
        float p = m_PlayParam.fSpeed * m_SequenceMetric.fPosPerMs * dt * m_PlayParam.fDirection + m_PlayParam.fPosRel;
        const bool pingPong = m_PlayParam.eMode == SPlayParam::ePM_PINGPONG;
        if (p > 1.0f) {
            if (pingPong)
                m_PlayParam.fDirection = -1.0f;
            else
                p = 0.0f;
        } else if (p < 0.0f) {
            if (pingPong)
                m_PlayParam.fDirection = 1.0f;
            else
                p = 1.0f;
        }
        m_PlayParam.fPosRel = std::clamp(p, 0.0f, 1.0f);
    }
    m_fImageTime += dt;
    bool render = false;
    if (m_fImageTime >= SPlayParam::fIMAGE_INTERVAL) {
        m_fImageTime = std::max(m_fImageTime - SPlayParam::fIMAGE_INTERVAL, 0.0f);
        render = true;
    }
    Update(false, render);
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying) m_dLastTick = m_Clock();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    static const SPlayParam::EPlayMode modes[3] = {SPlayParam::ePM_PINGPONG, SPlayParam::ePM_FORWARD,
                                                   SPlayParam::ePM_BACKWARD};
    if (iButtonIdx >= 0 && iButtonIdx < 3) m_PlayParam.SetPlayMode(modes[iButtonIdx]);
    Update(true, true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    m_PlayParam.fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueF());
    Update(true, true);
}

void CSequencePlayer::OnWeightBlendUpdated()
{
    m_PlayParam.fWeightBlendRel = m_pWeightBlendSlider->GetValueF();
    Update(true, true);
}

void CSequencePlayer::OnEnableImageBlend(bool bState)
{
    m_PlayParam.bImageBlend = bState;
    Update(true, true);
    emit SigUpdateTimeline();
}

void CSequencePlayer::OnDefault()
{
    m_PlayParam.SetDefault();
    Update(true, true);
}

void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    if (m_SequenceMetric.IsValid(ExposureCount())) m_PlayParam.fPosRel = std::clamp(fPosRel, 0.0f, 1.0f);
}
