#include "CRawModuleTopControls.h"

#include <QVBoxLayout>

#include "CRawModuleHistogramm.h"

CRawModuleTopControls::CRawModuleTopControls(QWidget* parent) : GUI::CSectionFrame(parent)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), m.top(), m.right(), std::max(0, m.bottom() - 12));
    m_pHistogramm = new CRawModuleHistogramm(QSize(356, 142), this);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
}

void CRawModuleTopControls::Init() { m_pHistogramm->Init(); }

void CRawModuleTopControls::UpdateHistogramm(const SRawModuleImageParam& picture) { m_pHistogramm->Update(picture); }
