/*
 * Builds one thumbnail box and forwards calculation and painting to the label inside it, keeping
 * for itself just the selected and master flags and the index of its source exposure. The
 * constructor ends in Init, which clears those three, so the strip sets index and master flag
 * after construction. The title is looked up through that index at show and resize, not when the
 * index is set.
 */
#include "CRawModuleExposure.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CRawModule.h"
#include "CRawModuleExposureLabel.h"
#include "GuiDrawing.h"
#include "Platform.h"

CRawModuleExposure::CRawModuleExposure(CRawModule& dialog, QWidget* strip) : QGroupBox(strip), m_Dialog(dialog)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    if (!Platform::kWindowsSizes) GUI::AdjustLayout(layout);
    m_pLabel = new CRawModuleExposureLabel(dialog, this);
    m_pLabel->setFixedSize(160, 120);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    connect(m_pLabel, &CRawModuleLabel::SigUpdate, &dialog, &CRawModule::OnUpdate);
    m_pMasterLabel = new QLabel(tr("Masterbild"));
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    if (!Platform::kWindowsSizes) setStyleSheet(QStringLiteral("QGroupBox { margin-top: 8px; }"));
    // As wide as the picture needs: a long file name is shortened to this width, it never widens the box.
    const QMargins m = layout->contentsMargins();
    // Picture width plus both side margins plus 2: with margins of 9 on either side the box is 160
    // + 9 + 9 + 2 = 180 wide.
    setFixedWidth(m_pLabel->width() + m.left() + m.right() + 2);
    Init();
}

void CRawModuleExposure::Init()
{
    Exit();
    m_bSelected = m_bMaster = false;
    m_uiSourceIdx = kNoSource;
    m_pLabel->Init();
    m_pMasterLabel->hide();
    setTitle(QString::fromLatin1(SRawModuleData::pcEMPTY));
}

void CRawModuleExposure::Exit() { m_pLabel->Exit(); }

bool CRawModuleExposure::NeedsCalc() const { return m_pLabel->NeedsCalc(); }

void CRawModuleExposure::Update(bool recalc, const SRawModuleData& data) { m_pLabel->Update(recalc, data); }

void CRawModuleExposure::UpdateTitle()
{
    const CExposureSeries* series = m_Dialog.Session().Series();
    // kNoSource is the largest unsigned value, so it fails this range check and the box keeps its
    // placeholder title.
    if (!series || m_uiSourceIdx >= static_cast<unsigned int>(series->m_vExposures.size()) ||
        !series->m_vExposures[m_uiSourceIdx])
        return;
    const QString name = CExposure::ExtractFileName(series->m_vExposures[m_uiSourceIdx]->m_sFileName);
    // The shortening depends on the current width, which is why resizeEvent runs this again.
    setTitle(GUI::TruncateString(name, QStringLiteral("..."), font(), width()));
    setToolTip(GUI::ToolTipHeading(name.toHtmlEscaped()));  // a file name is text, even one that looks like markup
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    if (GUI::IsActionButton(event->button())) emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    UpdateTitle();
    // SetMaster merely stores the flag; the caption follows it here, at the next show.
    m_pMasterLabel->setVisible(m_bMaster);
    QGroupBox::showEvent(event);
}
