#include "CSRCompareWindow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "CSuRe_Image.h"
#include "CSuRe_InfoAera.h"
#include "CSuRe_PageControls.h"
#include "CSuRe_TopControls.h"
#include "HelperLog.h"

CSRCompareWindow::CSRCompareWindow(CDocumentSession&, IPrompt&, QWidget* parent, const QSize& screenSize)
    : GUI::CDialog(parent),
      m_FixedSize(int(0.85 * screenSize.width()), int(0.85 * screenSize.height()))
{
    setWindowTitle(tr("SRCompare Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_FixedSize);
    setWindowOpacity(1.0);

    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoAera = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pPageControls = new CSuRe_PageControls(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoAera);
    layout->addWidget(m_pImage);
    layout->addWidget(m_pPageControls);

    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
    connect(m_pPageControls->DiscardButton(), &QPushButton::clicked, this, &CSRCompareWindow::OnDiscard);
    connect(m_pPageControls->SaveButton(), &QPushButton::clicked, this, &CSRCompareWindow::OnSave);
}

unsigned int CSRCompareWindow::Show(const MP_SRCOMPARE_DATA& data)
{
    m_pTopControls->Init();
    m_pImage->Init(data);
    const int result = GUI::CDialog::Show();
    m_pImage->Exit();
    return unsigned(result);
}

void CSRCompareWindow::Update(unsigned int uiUpdateFlags)
{
    m_pImage->Update(uiUpdateFlags);
    m_pTopControls->Update(uiUpdateFlags);
}

int CSRCompareWindow::DisplayMode() const { return m_pTopControls ? m_pTopControls->GetDisplayMode() : 0; }

int CSRCompareWindow::QualityMode() const { return m_pTopControls ? m_pTopControls->GetQualityMode() : 0; }

bool CSRCompareWindow::IsRadarEnabled() const { return m_pTopControls && m_pTopControls->IsRadarEnabled(); }

bool CSRCompareWindow::IsRadarNeeded() const { return m_pImage && m_pImage->IsRadarNeeded(); }

void CSRCompareWindow::OnDiscard()
{
    Helper::WriteLine("CSRCompareWindow::OnDiscard()");
    reject();
}

void CSRCompareWindow::OnSave()
{
    Helper::WriteLine("CSRCompareWindow::OnSave()");
    accept();
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    adjustSize();
    Update(31);
    GUI::CDialog::showEvent(event);
}
