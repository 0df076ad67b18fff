/*
 * Builds and owns the strip's boxes, keeps one of them selected and passes refreshes on to them.
 * Init discards the old boxes, makes new ones from the series, selects one and then decides
 * whether the strip is shown. Two index spaces are in play: positions in the box list, used for
 * selection and clicks, and positions in the series, which the boxes carry and the dialog asks
 * for. Clicks and scrolling calculate nothing here; they emit SigUpdate.
 */
#include "CRawModuleExposureSeries.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CRawModule.h"
#include "CRawModuleExposure.h"
#include "GuiDrawing.h"
#include "Platform.h"

CRawModuleExposureSeries::CRawModuleExposureSeries(CRawModule& dialog, QWidget* parent)
    : QScrollArea(parent), m_Dialog(dialog)
{
    setFixedWidth(Platform::kWindowsSizes ? 210 : 222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget;
    m_pLayout = new QVBoxLayout(inner);
    if (!Platform::kWindowsSizes) GUI::AdjustLayout(m_pLayout);
    // Makes the inner widget follow the layout's size hint as boxes come and go; the scroll area
    // itself does not resize it.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Exit(); }

void CRawModuleExposureSeries::Init()
{
    Exit();
    if (const CExposureSeries* series = m_Dialog.Session().Series()) {
        int master = -1;
        for (int i = 0; i < series->m_vExposures.size(); ++i) {
            const CExposure* e = series->m_vExposures[i];
            // Skipped entries make the two index spaces differ: with a synthetic exposure at 0 and
            // real ones at 1 and 2, boxes 0 and 1 carry source indices 1 and 2.
            if (!e || e->m_bSynthetic) continue;
            auto* box = new CRawModuleExposure(m_Dialog, this);
            box->SetSourceIdx(static_cast<unsigned int>(i));
            box->SetMaster(e->m_bMaster);
            // The list size before the append is the index this box is about to get. With several
            // masters the first one counts.
            if (e->m_bMaster && master < 0) master = static_cast<int>(m_vExposures.size());
            m_pLayout->addWidget(box);
            m_vExposures.append(box);
        }
        for (int k = 0; k < m_vExposures.size(); ++k) {
            const int index = k;
            // The captured index stays right because boxes are appended and cleared as a whole,
            // never reordered.
            connect(m_vExposures[k], &CRawModuleExposure::SigClicked, this,
                    [this, index] { OnExposureClicked(index); });
        }
        // Without a master box the first one is previewed, so the large preview never stays empty.
        SelectExposure(master < 0 ? 0 : master);
    }
    // A single box is still selected while the strip is hidden, so the dialog can ask for its
    // source index.
    setVisible(m_vExposures.size() > 1);
}

void CRawModuleExposureSeries::Exit()
{
    while (!m_vExposures.isEmpty()) {
        CRawModuleExposure* box = m_vExposures.first();
        // Removing a widget from a layout does not delete it, hence the separate delete below.
        m_pLayout->removeWidget(box);
        m_vExposures.remove(0);
        delete box;
    }
}

void CRawModuleExposureSeries::Update(bool recalc, const SRawModuleData& data)
{
    // A hidden strip drops the refresh entirely, so its boxes are not even marked pending.
    if (!isVisible()) return;
    for (CRawModuleExposure* box : m_vExposures) box->Update(recalc, data);
}

void CRawModuleExposureSeries::SelectExposure(int index)
{
    if (index < 0 || index >= m_vExposures.size()) return;
    // Clearing the others first keeps at most one box selected; an index out of range has returned
    // before and leaves the selection as it was.
    DeselectAll();
    m_vExposures[index]->Select(true);
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure* box : m_vExposures) box->Select(false);
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int i = 0; i < m_vExposures.size(); ++i)
        if (m_vExposures[i]->m_bSelected) return i;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int i = GetSelectedExposureIdx();
    // Translates the box position into the series position; -1 means that no box is selected.
    return i < 0 ? -1 : static_cast<int>(m_vExposures[i]->m_uiSourceIdx);
}

int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    int n = 0;
    // Counts boxes scrolled out of view too, as these are the ones that scrolling may bring in.
    for (const CRawModuleExposure* box : m_vExposures) n += box->NeedsCalc() ? 1 : 0;
    return n;
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    SelectExposure(iIdx);
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Once no picture is pending, scrolling causes no further refreshes.
    if (GetNumNeedsCalc() != 0) emit SigUpdate(4);
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int i = GetSelectedExposureIdx();
    if (i < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    // Starting from the bottom makes the result independent of the earlier scroll position: the
    // view then moves up just far enough to show the selected box with a 50-pixel margin.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    ensureWidgetVisible(m_vExposures[i], 50, 50);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    // The selection may have been made while the strip was hidden, so the scroll position is set
    // on showing.
    AdjustScrollAera();
    QScrollArea::showEvent(event);
}
