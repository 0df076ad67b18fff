/*
 * Builds a two-page stack from the painting view and the texture selector and passes the
 * lifecycle, update and shortcut calls on to the view. Switching goes through ShowArea, which
 * moves the stack and the Escape shortcut together. Opening and closing the selector switch the
 * page first and emit their signals afterwards, so a slot connected directly already sees the new
 * page through IsImageActive.
 */
#include "CSePa_CentralControls.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CSePa_Image.h"
#include "CSePa_Selector.h"
#include "ISePa_PanelOwner.h"

CSePa_CentralControls::CSePa_CentralControls(ISePa_PanelOwner* owner, QWidget* parent)
    : GUI::CSectionFrame(parent), m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack);
    // The creation order fixes the page indexes: ShowArea passes the EArea value straight to the
    // stack, so the image page must be added first (0) and the selector second (1).
    CreateImageArea();
    CreateSelectorArea();
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context lets Escape work wherever the focus is in the window; it starts disabled
    // because the image page is in front.
    m_pEscape->setContext(Qt::WindowShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseSelector);
}

void CSePa_CentralControls::CreateImageArea()
{
    m_pImageArea = new QWidget();
    m_pImageArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(m_pImageArea);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(m_pOwner, m_pImageArea);
    layout->addWidget(m_pImage);
    m_pStack->addWidget(m_pImageArea);
}

void CSePa_CentralControls::CreateSelectorArea()
{
    // Created without a parent, since addWidget hands the page to the stack, which then owns it.
    m_pSelector = new CSePa_Selector();
    m_pStack->addWidget(m_pSelector);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseSelector);
}

void CSePa_CentralControls::ShowArea(EArea area)
{
    m_pEscape->setEnabled(area == eSELECTOR);
    m_pStack->setCurrentIndex(area);
}

bool CSePa_CentralControls::IsImageActive() const { return m_pStack->currentIndex() == eIMAGE; }

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    ShowArea(eSELECTOR);
    m_pSelector->Init(iSelectedTextureIdx);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseSelector()
{
    ShowArea(eIMAGE);
    emit SigUpdate(0);
}

void CSePa_CentralControls::Init()
{
    ShowArea(eIMAGE);
    m_pImage->Init();
}

void CSePa_CentralControls::Exit() { m_pImage->Exit(); }

void CSePa_CentralControls::Update(unsigned int flags) { m_pImage->Update(flags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper* shortcuts)
{
    if (shortcuts) m_pImage->CreateShortcuts(shortcuts);
}
