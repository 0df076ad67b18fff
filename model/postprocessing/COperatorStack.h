#pragma once
// COperatorStack: the rules of the operator stack of the current preset, without widgets. Row i of the stack
// list stands for operator i of the preset and its check box for the operator's active flag; this class changes
// the preset's operator vector and the row activity cache (each row's checked state as last taken over) and
// answers whether a change must recalculate the post-processing. With no current preset every operation
// changes nothing and asks for nothing. It also builds a new operator from its catalogue entry, the context menu
// of the stack list, the bulk activation states and the order after a move.
#include <QVector>

#include "COperatorCatalogue.h"
#include "SOperator.h"

class CPostProcessing;

class COperatorStack {
public:
    // The context menu's entries, in menu order where they appear.
    enum EMenuEntry {
        eACTIVATE,
        eDEACTIVATE,
        eALL_ACTIVATE,
        eALL_UP_TO_THIS,
        eALL_ONLY_THIS,
        eALL_DEACTIVATE,
        eCOPY,
        eRESET,
        eTO_TOP,
        eTO_BOTTOM,
        eREMOVE,
        eREMOVE_ALL,
        eSEPARATOR
    };
    // The four bulk activations of the stack command buttons.
    enum EBulk { eBULK_ALL_ON, eBULK_UP_TO_SELECTED, eBULK_ONLY_SELECTED, eBULK_ALL_OFF };

    // The stack list's context menu: row is the row under the mouse (-1 below the last row), checked its check
    // state, count the number of rows.
    static QVector<EMenuEntry> ContextMenu(int row, bool checked, int count);
    // A new operator of a catalogue entry: names, id, type and flags from the entry, active, and one parameter
    // row per control in row order (sliders, positions, lines, splines, colours, blend parameters, geometry)
    // holding the control's defaults.
    static SOperator NewOperator(const COperatorCatalogue::SEntry& entry);
    // The 256 default values of a control's parameter row.
    static void DefaultValues(const COperatorCatalogue::SControl& control, float* values);
    // After moving row to the top or the bottom of count rows: entry i is the old row of the operator now in row i.
    static QVector<int> MovedOrder(int count, int row, bool toTop);
    // Whether an old-row list differs from 0, 1, 2, ...
    static bool IsReordered(const QVector<int>& oldRows);
    // The checked state of every row after a bulk activation; selected: the selected rows.
    static QVector<bool> BulkStates(EBulk bulk, int count, const QVector<int>& selected);

    // The preset being edited (not owned; null: none); the cache takes its active flags.
    void SetPreset(CPostProcessing* preset);
    CPostProcessing* Preset() const { return m_pPreset; }
    int Count() const;
    const SOperator* Operator(int row) const;
    SOperator* Operator(int row);
    // The row activity cache entry of row (false outside the stack).
    bool CachedActive(int row) const { return row >= 0 && row < m_vActive.size() && m_vActive[row]; }

    // Each of these returns true when the post-processing must be recalculated.
    // Appends an operator (active): always.
    bool Append(const SOperator& op);
    // Takes a check state into row's active flag: when it differs from the cache.
    bool SetActive(int row, bool active);
    // Removes row: when it was active.
    bool Remove(int row);
    // Removes every operator: always (once), also on an empty stack.
    bool RemoveAll();
    // Reorders the operators by an old-row list (see MovedOrder); currentRow is the list's current row after the
    // move: when that row is active. A list that does not name every row once changes nothing.
    bool Reorder(const QVector<int>& oldRows, int currentRow);
    // Restores row's parameter rows from its entry's defaults: when it is active. Rows of kinds the entry lacks
    // keep their values.
    bool Reset(int row, const COperatorCatalogue::SEntry& entry);
    // Sets every row's active flag as given: always, also when nothing changed.
    bool SetAllActive(const QVector<bool>& active);

private:
    void rebuildCache();

    CPostProcessing* m_pPreset = nullptr;
    QVector<bool> m_vActive;
};
