/*
 * Edits the preset's operator vector and keeps m_vActive parallel to it, entry for entry. Each
 * change either touches both at the same index or ends in rebuildCache, and the returned flag is
 * mostly read from the cache, not from the operator. Rows are checked against the preset's vector
 * but also index the cache, so SetPreset must run again after the vector's length changes
 * elsewhere. The static functions hold no state; MovedOrder and BulkStates produce the lists that
 * Reorder and SetAllActive take.
 */
#include "COperatorStack.h"

#include <algorithm>

#include "CPickerValues.h"
#include "CPostProcessing.h"

namespace {

constexpr EParameterType kRowOrder[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

}  // namespace

QVector<COperatorStack::EMenuEntry> COperatorStack::ContextMenu(int row, bool checked, int count)
{
    const bool onRow = row >= 0 && row < count;
    QVector<EMenuEntry> menu;
    if (onRow) menu << (checked ? eDEACTIVATE : eACTIVATE) << eSEPARATOR;
    menu << eALL_ACTIVATE;
    if (onRow) menu << eALL_UP_TO_THIS << eALL_ONLY_THIS;
    menu << eALL_DEACTIVATE;
    // Off a row only the entries that concern the whole stack remain.
    if (!onRow) return menu << eSEPARATOR << eREMOVE_ALL;
    menu << eSEPARATOR << eCOPY << eRESET << eSEPARATOR;
    const bool top = row > 0 && count > 1;
    const bool bottom = row < count - 1;
    if (top) menu << eTO_TOP;
    if (bottom) menu << eTO_BOTTOM;
    // This separator depends on the move entries, so a single-row stack does not get two
    // separators in a row.
    if (top || bottom) menu << eSEPARATOR;
    return menu << eREMOVE << eREMOVE_ALL;
}

void COperatorStack::DefaultValues(const COperatorCatalogue::SControl& c, float* values)
{
    // Clearing all kValueCount floats first means no old value survives when Reset calls this on a
    // used row; values must have room for that many.
    std::fill(values, values + CPickerValues::kValueCount, 0.0f);
    switch (c.kind) {
    case eSLIDER:
        values[0] = c.SliderRowValue();
        return;
    case eCOMBO:
        values[1] = 100.0f;  // blend mode 0 at full opacity
        return;
    case eGEO:
        return;  // no shape area in use
    case ePOS:
    case eLINE:
    case eSPLINE:
    case eCOLOR:
        break;
    }
    const auto mode = c.kind == ePOS    ? CPickerValues::eMODE_POSITION
                      : c.kind == eLINE ? CPickerValues::eMODE_LINE
                      : c.kind == eSPLINE ? CPickerValues::eMODE_SPLINE
                                          : CPickerValues::eMODE_COLOR;
    // The remaining kinds take their defaults from a temporary picker, so the row has the layout
    // CPickerValues itself uses.
    CPickerValues picker(mode);
    if (c.kind == eSPLINE) {
        picker.SetSplinePreset(c.category == 1 ? 1u : 0u, c.preset);
    } else if (c.kind == eCOLOR) {
        picker.SetDefaultColor(c.red, c.green, c.blue);
    } else {
        picker.SetDefaultValue(c.x1, c.y1, 0);
        // A line has a second point, stored at index 1; a position sets only index 0.
        if (c.kind == eLINE) picker.SetDefaultValue(c.x2, c.y2, 1);
    }
    std::copy(picker.Defaults(), picker.Defaults() + CPickerValues::kValueCount, values);
}

SOperator COperatorStack::NewOperator(const COperatorCatalogue::SEntry& entry)
{
    SOperator op = entry.op;
    op.m_bActive = true;
    // Parameters copied along with entry.op are dropped, so that the rows match the entry's
    // controls one to one.
    op.m_vParameters.clear();
    for (EParameterType kind : kRowOrder) {
        for (const COperatorCatalogue::SControl* c : entry.OfKind(kind)) {
            SParameter p;
            p.m_eType = kind;
            DefaultValues(*c, p.m_afValues);
            op.m_vParameters.push_back(p);
        }
    }
    return op;
}

// With 4 rows, moving row 2 to the top gives 2, 0, 1, 3 and to the bottom 0, 1, 3, 2. A row out of
// range gives the unchanged order, which IsReordered reports as false.
QVector<int> COperatorStack::MovedOrder(int count, int row, bool toTop)
{
    QVector<int> order;
    for (int i = 0; i < count; ++i) order << i;
    if (row < 0 || row >= count) return order;
    order.removeAt(row);
    if (toTop)
        order.prepend(row);
    else
        order.append(row);
    return order;
}

bool COperatorStack::IsReordered(const QVector<int>& oldRows)
{
    for (int i = 0; i < oldRows.size(); ++i)
        if (oldRows[i] != i) return true;
    return false;
}

QVector<bool> COperatorStack::BulkStates(EBulk bulk, int count, const QVector<int>& selected)
{
    QVector<bool> states(count, bulk == eBULK_ALL_ON);
    if (bulk == eBULK_UP_TO_SELECTED) {
        // Without a selection last is 0, so just the first row is switched on; rows 1 and 3
        // selected switch on rows 0 to 3.
        const int last = selected.isEmpty() ? 0 : *std::max_element(selected.begin(), selected.end());
        for (int r = 0; r < count; ++r) states[r] = r <= last;
    } else if (bulk == eBULK_ONLY_SELECTED) {
        for (int r : selected)
            if (r >= 0 && r < count) states[r] = true;
    }
    return states;
}

void COperatorStack::SetPreset(CPostProcessing* preset)
{
    m_pPreset = preset;
    rebuildCache();
}

// A null preset counts as 0 rows, which makes the range checks in both Operator functions fail
// before the pointer is used.
int COperatorStack::Count() const { return m_pPreset ? m_pPreset->m_vOperators.size() : 0; }

const SOperator* COperatorStack::Operator(int row) const
{
    return row >= 0 && row < Count() ? &m_pPreset->m_vOperators[row] : nullptr;
}

SOperator* COperatorStack::Operator(int row) { return row >= 0 && row < Count() ? &m_pPreset->m_vOperators[row] : nullptr; }

void COperatorStack::rebuildCache()
{
    m_vActive.clear();
    for (int r = 0; r < Count(); ++r) m_vActive << m_pPreset->m_vOperators[r].m_bActive;
}

bool COperatorStack::Append(const SOperator& op)
{
    if (!m_pPreset) return false;
    m_pPreset->m_vOperators.push_back(op);
    m_pPreset->m_vOperators.back().m_bActive = true;
    m_vActive << true;
    return true;
}

bool COperatorStack::SetActive(int row, bool active)
{
    SOperator* op = Operator(row);
    if (!op) return false;
    op->m_bActive = active;
    // The comparison is with the cache because the operator's own flag has just been overwritten.
    const bool changed = m_vActive[row] != active;
    m_vActive[row] = active;
    return changed;
}

bool COperatorStack::Remove(int row)
{
    const SOperator* op = Operator(row);
    if (!op) return false;
    // Read before the removal, after which this index belongs to the following row.
    const bool wasActive = m_vActive[row];
    m_pPreset->m_vOperators.removeAt(row);
    m_vActive.removeAt(row);
    return wasActive;
}

bool COperatorStack::RemoveAll()
{
    if (!m_pPreset) return false;
    m_pPreset->m_vOperators.clear();
    m_vActive.clear();
    return true;
}

bool COperatorStack::Reorder(const QVector<int>& oldRows, int currentRow)
{
    const int n = Count();
    if (!m_pPreset || oldRows.size() != n) return false;
    // The list is checked completely before anything moves: right length, in range and no
    // duplicates together make it a permutation, so no operator can be lost or doubled.
    QVector<bool> seen(n, false);
    for (int r : oldRows) {
        if (r < 0 || r >= n || seen[r]) return false;
        seen[r] = true;
    }
    // The copy is needed because writing in place would overwrite operators that later rows still
    // have to read. For 2, 0, 1 the new row 0 gets old operator 2.
    const QVector<SOperator> old = m_pPreset->m_vOperators;
    for (int i = 0; i < n; ++i) m_pPreset->m_vOperators[i] = old[oldRows[i]];
    // The cache must follow the new order before currentRow, which is a row of that order, is
    // looked up.
    rebuildCache();
    return CachedActive(currentRow);
}

bool COperatorStack::Reset(int row, const COperatorCatalogue::SEntry& entry)
{
    SOperator* op = Operator(row);
    if (!op) return false;
    // One counter per kind pairs the k-th parameter row of a kind with the entry's k-th control of
    // that kind, so the second slider row gets the second slider's defaults wherever it stands.
    int counter[7] = {};
    for (SParameter& p : op->m_vParameters) {
        if (p.m_eType < 0 || p.m_eType > 6) continue;
        const QVector<const COperatorCatalogue::SControl*> controls = entry.OfKind(static_cast<EParameterType>(p.m_eType));
        const int k = counter[p.m_eType]++;
        if (k < controls.size()) DefaultValues(*controls[k], p.m_afValues);
    }
    return m_vActive[row];
}

bool COperatorStack::SetAllActive(const QVector<bool>& active)
{
    if (!m_pPreset) return false;
    // A shorter list leaves the remaining rows as they are, and surplus entries are ignored.
    for (int r = 0; r < Count() && r < active.size(); ++r) m_pPreset->m_vOperators[r].m_bActive = active[r];
    rebuildCache();
    return true;
}
