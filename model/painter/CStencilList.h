#pragma once
// The list of 200 clone stencils of the retouch edit view: valid stencils stand in slots 0..n-1
// without gaps (a slot is its place in the packed arrays), sorted by radius, largest first, so the
// engine applies large stencils before small ones. Adding, resizing, moving or releasing a stencil
// searches its source again when its search is on, and so does every stencil whose source a moved
// destination comes to cover. The view owns the list and answers its questions (IStencilListOwner).
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <memory>
#include <vector>

#include "CStencil.h"
#include "SStencilData.h"

class IStencilListOwner;

class CStencilList : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kSlots = 200;
    static constexpr unsigned kNone = ~0u;

    explicit CStencilList(IStencilListOwner* owner, QObject* parent = nullptr);
    ~CStencilList() override;

    IStencilListOwner& Owner() const { return *m_pOwner; }
    CStencil& Slot(unsigned index) { return *m_vStencils[index]; }
    const CStencil& Slot(unsigned index) const { return *m_vStencils[index]; }

    unsigned GetNumStencils() const;
    bool IsStencilValid(unsigned index) const { return index < kSlots && m_vStencils[index]->IsValid(); }
    // The slot's record; for a free slot the defaults.
    SStencilData GetStencilData(unsigned index) const;
    // Marks the slot valid with the record, its radius and positions clamped to their ranges.
    void SetStencilData(unsigned index, const SStencilData& data);
    void Clear();
    // The valid stencils packed in slot order; the list's own record, valid until the next call.
    const SStencilRawData& GetStencilRawData();

    bool Select(unsigned index);
    void Deselect();
    unsigned SelectedIdx() const;
    unsigned MouseOverIdx() const;
    bool IsSelected() const { return SelectedIdx() != kNone; }
    bool IsMouseOver() const { return MouseOverIdx() != kNone; }
    // The next (or previous) valid slot from `from`, wrapping round; at most 200 steps.
    void SelectOther(int from, bool forward);

    // A new stencil from the owner's template with its destination at pos: the slot it stands at
    // after sorting, or a value above 199 when the list is full.
    unsigned AddStencil(const QPointF& pos);
    void DeleteSelected();
    void MoveSelected(const QPoint& by);
    void SortStencils();
    void DetectCollisions(unsigned index);
    void FindBestMatch(unsigned index);
    bool UpdateStencilData(unsigned index, bool sort);

signals:
    void SigCreatePixmap();

private:
    IStencilListOwner* m_pOwner;
    std::vector<std::unique_ptr<CStencil>> m_vStencils;
    SStencilRawData m_Raw;
};
