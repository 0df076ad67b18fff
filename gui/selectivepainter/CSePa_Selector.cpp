/*
 * Builds a fixed grid of thumbnail buttons once, in the constructor, and ties each button to a
 * texture slot by its index. Init gives the buttons their slots and frame, a resize gives them a
 * new common size, and a release turns the button's index back into a slot number.
 */
#include "CSePa_Selector.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "CSePa_Thumbnail.h"
#include "HelperMath.h"

CSePa_Selector::CSePa_Selector(QWidget* parent)
    : QWidget(parent), m_iRows(Helper::MathRound(8.0f)), m_iColumns(Helper::MathRound(8.0f))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Must exist before CreateGrid, which adds its container through layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    CreateGrid();
}

void CSePa_Selector::CreateGrid()
{
    if (m_iRows < 1 || m_iColumns < 1) return;
    auto* container = new QWidget(this);
    container->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    layout()->addWidget(container);
    layout()->setAlignment(container, Qt::AlignHCenter | Qt::AlignVCenter);
    auto* grid = new QGridLayout(container);
    grid->setSpacing(kSpacing);
    for (int r = 0; r < m_iRows; ++r)
        for (int c = 0; c < m_iColumns; ++c) {
            auto* thumbnail = new CSePa_Thumbnail(false, container);
            // The size before appending is the index, so it runs row by row: row 2, column 3 is
            // 19, slot 819.
            const int index = int(m_vThumbnails.size());
            m_vThumbnails.append(thumbnail);
            grid->addWidget(thumbnail, r, c);
            connect(thumbnail, &QPushButton::released, this, [this, index] { OnThumbnailSelected(index); });
        }
}

CSePa_Thumbnail* CSePa_Selector::Thumbnail(int index) const
{
    return Helper::MathIsIndexValid(index, Count()) ? m_vThumbnails[index] : nullptr;
}

void CSePa_Selector::ResizeGrid()
{
    const QRect contents = contentsRect();
    const int w = contents.width(), h = contents.height();
    if (w <= 0 || h <= 0 || m_iRows < 1 || m_iColumns < 1) return;
    // The tighter direction decides: contents of 400 x 480 with a spacing of 5 give min(50, 60) -
    // 5 = 45. The thumbnail itself raises anything below 20 to 20.
    const int e = std::min(w / m_iColumns, h / m_iRows) - kSpacing;
    // Too small for the spacing: the thumbnails keep their size rather than shrinking to nothing.
    if (e <= 0) return;
    for (CSePa_Thumbnail* t : m_vThumbnails) t->SetFixedSize(Helper::CSize(e, e));
}

void CSePa_Selector::resizeEvent(QResizeEvent* event)
{
    ResizeGrid();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::Init(int selectedSlot)
{
    for (int i = 0; i < Count(); ++i) {
        const int slot = kFirstSlot + i;
        CSePa_Thumbnail* t = m_vThumbnails[i];
        // Index 63 is slot 863, so the 8 x 8 grid just fits; a larger one would get disabled,
        // empty buttons at its end.
        if (slot <= kLastSlot) {
            t->Set(slot, slot == selectedSlot);
            t->setEnabled(true);
        } else {
            t->Clear();
            t->setEnabled(false);
        }
    }
}

void CSePa_Selector::OnThumbnailSelected(int iIdx)
{
    // The slot goes out before the close, so directly connected receivers get them in that order.
    if (Helper::MathIsIndexValid(iIdx, Count())) emit SigTextureSelected(kFirstSlot + iIdx);
    emit SigClose();
}
