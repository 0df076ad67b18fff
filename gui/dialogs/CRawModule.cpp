#include "CRawModule.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CRawModuleImage.h"
#include "CRawModuleOptions.h"
#include "CRawModuleTopControls.h"
#include "CRawModuleValueContainer.h"
#include "CShortcutHelper.h"
#include "GuiDrawing.h"
#include "IRawModulePanels.h"

CRawModule::CRawModule(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen)
    : GUI::CDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_iWidth(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE)),
      m_iHeight(static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowTitle(tr("Raw Adjust Window Title"));

    m_pValueContainer = std::make_unique<CRawModuleValueContainer>(session);
    m_Data = m_pValueContainer->DefaultData();

    auto* columns = new QHBoxLayout(this);
    GUI::AdjustLayout(columns);
    m_pImage = new CRawModuleImage(*this, this);
    columns->addWidget(m_pImage, 1);
    auto* right = new QVBoxLayout();
    m_pOptions = new CRawModuleOptions(*this, this);
    right->addWidget(m_pOptions);
    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls);
    right->addStretch(1);
    columns->addLayout(right);

    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pTopControls, &CRawModuleTopControls::SigUpdate, this, &CRawModule::OnUpdate);
}

CRawModule::~CRawModule()
{
    if (m_bControlsDisabled) EnableControls();
}

bool CRawModule::DisableControls(QObject* receiver)
{
    if (m_bControlsDisabled) return false;
    m_pAbortReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (receiver) connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bControlsDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    if (!m_bControlsDisabled) return;  // an unpaired call must not restore someone else's cursor
    if (m_pAbortReceiver) disconnect(this, SIGNAL(SigAbort()), nullptr, nullptr);
    m_pAbortReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bControlsDisabled = false;
}

bool CRawModule::eventFilter(QObject* object, QEvent* event)
{
    if (!m_bControlsDisabled || !object->isWidgetType()) return QDialog::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_pAbortReceiver) return true;
        if (object == m_pAbortReceiver) break;
        emit SigAbort();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (object == m_pAbortReceiver) break;
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(object, event);
}

bool CRawModule::PreviewMode() const { return !m_pOptions || m_pOptions->m_bPreviewMode; }

void CRawModule::Update(quint32 uiUpdateFlags)
{
    m_pOptions->Update();
    if (m_pControls) m_pControls->Update((uiUpdateFlags & 4u) != 0);
    // Without a strip the first exposure of the series is the one previewed.
    const int index = m_pExposureStrip ? m_pExposureStrip->GetSelectedExposureSourceIdx() : 0;
    m_pImage->Update((uiUpdateFlags & 1u) != 0, static_cast<unsigned int>(index), m_Data);
    if (m_pExposureStrip) m_pExposureStrip->Update((uiUpdateFlags & 2u) != 0, m_Data);
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CRawModule::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper) return;
    helper->SetCategory(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(helper);
}

void CRawModule::showEvent(QShowEvent* event)
{
    // Every opening starts in preview mode with smooth display, fitted, with an empty histogram,
    // and calculates the previews of the record.
    m_pOptions->Init();
    m_pImage->Init();
    m_pTopControls->Init();
    GUI::CDialog::showEvent(event);
    Update(3);
}

void CRawModule::hideEvent(QHideEvent* event)
{
    m_pImage->Exit();
    GUI::CDialog::hideEvent(event);
}

void CRawModule::accept()
{
    if (m_bControlsDisabled) return;
    QDialog::accept();
}

void CRawModule::reject()
{
    if (m_bControlsDisabled) return;  // a calculation or the pipette is running: closing is refused
    QDialog::reject();
}
