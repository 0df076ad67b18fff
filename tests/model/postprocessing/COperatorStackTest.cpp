// The stack rules without widgets: the context menu by row, new operators from the catalogue in row order, moves
// and bulk activation, the recalculation answers of each operation and the guard without a current preset.
#include "COperatorStack.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include "CPostProcessing.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"

namespace {

using E = COperatorStack::EMenuEntry;

// Only the id and the active flag are set here; the id lets a test follow an operator through
// moves and removals.
SOperator op(quint32 id, bool active = true)
{
    SOperator o;
    o.m_uiId = id;
    o.m_bActive = active;
    return o;
}

QVector<quint32> ids(const CPostProcessing& p)
{
    QVector<quint32> v;
    for (const SOperator& o : p.m_vOperators) v << o.m_uiId;
    return v;
}

}  // namespace

TEST(COperatorStack, ContextMenuByRow)
{
    // Row -1 stands for a click that hits no row; such a menu holds only the entries that act on
    // the whole list, even when the list is empty.
    struct Case {
        const char* name;
        int row, count;
        bool checked;
        QVector<E> menu;
    };
    // checked selects between the activate and deactivate entry. The row's position decides the
    // moves: no "to top" in row 0, no "to bottom" in the last row. A single row is both, so the
    // move block disappears together with its separator.
    const Case cases[] = {
        {"below the last row", -1, 3, false, {E::eALL_ACTIVATE, E::eALL_DEACTIVATE, E::eSEPARATOR, E::eREMOVE_ALL}},
        {"empty list", -1, 0, false, {E::eALL_ACTIVATE, E::eALL_DEACTIVATE, E::eSEPARATOR, E::eREMOVE_ALL}},
        {"one row", 0, 1, true,
         {E::eDEACTIVATE, E::eSEPARATOR, E::eALL_ACTIVATE, E::eALL_UP_TO_THIS, E::eALL_ONLY_THIS, E::eALL_DEACTIVATE,
          E::eSEPARATOR, E::eCOPY, E::eRESET, E::eSEPARATOR, E::eREMOVE, E::eREMOVE_ALL}},
        {"first of three", 0, 3, false,
         {E::eACTIVATE, E::eSEPARATOR, E::eALL_ACTIVATE, E::eALL_UP_TO_THIS, E::eALL_ONLY_THIS, E::eALL_DEACTIVATE,
          E::eSEPARATOR, E::eCOPY, E::eRESET, E::eSEPARATOR, E::eTO_BOTTOM, E::eSEPARATOR, E::eREMOVE,
          E::eREMOVE_ALL}},
        {"middle of three", 1, 3, true,
         {E::eDEACTIVATE, E::eSEPARATOR, E::eALL_ACTIVATE, E::eALL_UP_TO_THIS, E::eALL_ONLY_THIS, E::eALL_DEACTIVATE,
          E::eSEPARATOR, E::eCOPY, E::eRESET, E::eSEPARATOR, E::eTO_TOP, E::eTO_BOTTOM, E::eSEPARATOR, E::eREMOVE,
          E::eREMOVE_ALL}},
        {"last of three", 2, 3, true,
         {E::eDEACTIVATE, E::eSEPARATOR, E::eALL_ACTIVATE, E::eALL_UP_TO_THIS, E::eALL_ONLY_THIS, E::eALL_DEACTIVATE,
          E::eSEPARATOR, E::eCOPY, E::eRESET, E::eSEPARATOR, E::eTO_TOP, E::eSEPARATOR, E::eREMOVE, E::eREMOVE_ALL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ContextMenu takes checked before count, the reverse of the field order in Case.
        EXPECT_EQ(COperatorStack::ContextMenu(c.row, c.checked, c.count), c.menu);
    }
}

TEST(COperatorStack, NewOperatorsTakeTheirRowsInTheCataloguesRowOrder)
{
    BrelvioInitResources();
    COperatorCatalogue catalogue;
    ASSERT_GT(catalogue.AddDocument(ModelTest::BuiltInOperatorDefinitions(), "PPOperators.xml"), 0);
    int withBlendAndGeometry = 0;
    for (const COperatorCatalogue::SEntry& e : catalogue.Entries()) {
        SCOPED_TRACE(e.op.m_sKernel.toStdString());
        const SOperator o = COperatorStack::NewOperator(e);
        // Asserted rather than expected, because the checks below index the parameters by c.row.
        ASSERT_EQ(o.m_vParameters.size(), e.controls.size());
        EXPECT_TRUE(o.m_bActive);
        EXPECT_EQ(o.m_sKernel, e.op.m_sKernel);
        // The kernel reads parameter i from row i: every control's kind must sit in its row.
        for (const COperatorCatalogue::SControl& c : e.controls) {
            EXPECT_EQ(o.m_vParameters[c.row].m_eType, c.kind) << "row " << c.row;
            const float* v = o.m_vParameters[c.row].m_afValues;
            if (c.kind == eCOMBO) {
                // A new combo row starts with 0 and 100, the same pair that Reset restores.
                EXPECT_EQ(v[0], 0.0f);
                EXPECT_EQ(v[1], 100.0f);
            }
            if (c.kind == eSLIDER) EXPECT_EQ(v[0], c.SliderRowValue());
            if (c.kind == eLINE) EXPECT_EQ((std::array<float, 4>{v[0], v[1], v[2], v[3]}),
                                           (std::array<float, 4>{c.x1, c.y1, c.x2, c.y2}));
            // A new geometry row starts with all 256 of its values at zero.
            if (c.kind == eGEO) EXPECT_EQ(std::count(v, v + 256, 0.0f), 256);
        }
        // The flag stays set once a combo row has been passed, so a geometry row counts only if it
        // comes after a combo row of the same operator.
        bool combo = false;
        for (const SParameter& p : o.m_vParameters) {
            combo = combo || p.m_eType == eCOMBO;
            if (p.m_eType == eGEO && combo) ++withBlendAndGeometry;
        }
    }
    EXPECT_GT(withBlendAndGeometry, 0);  // the order matters for operators that have both
}

TEST(COperatorStack, MovesAndBulkActivation)
{
    // Position i of the result holds the old index of the row that ends up there: moving row 2 of
    // 4 to the top gives 2, 0, 1, 3, and the other rows keep their relative order.
    EXPECT_EQ(COperatorStack::MovedOrder(4, 2, true), (QVector<int>{2, 0, 1, 3}));
    EXPECT_EQ(COperatorStack::MovedOrder(4, 1, false), (QVector<int>{0, 2, 3, 1}));
    // Moving the top row up or the bottom row down yields the identity order, which does not count
    // as a reordering.
    EXPECT_FALSE(COperatorStack::IsReordered(COperatorStack::MovedOrder(3, 0, true)));
    EXPECT_FALSE(COperatorStack::IsReordered(COperatorStack::MovedOrder(3, 2, false)));

    using B = COperatorStack::EBulk;
    EXPECT_EQ(COperatorStack::BulkStates(B::eBULK_ALL_ON, 3, {}), (QVector<bool>{true, true, true}));
    EXPECT_EQ(COperatorStack::BulkStates(B::eBULK_ALL_OFF, 3, {1}), (QVector<bool>{false, false, false}));
    // The selected row itself is included: with row 1 selected, rows 0 and 1 go on and the rest go
    // off.
    EXPECT_EQ(COperatorStack::BulkStates(B::eBULK_UP_TO_SELECTED, 4, {1}), (QVector<bool>{true, true, false, false}));
    // Without a selection the result is the same as if row 0 were selected.
    EXPECT_EQ(COperatorStack::BulkStates(B::eBULK_UP_TO_SELECTED, 3, {}), (QVector<bool>{true, false, false}));
    EXPECT_EQ(COperatorStack::BulkStates(B::eBULK_ONLY_SELECTED, 3, {2}), (QVector<bool>{false, false, true}));
}

// The steps build on each other, so the row numbers refer to the list as the previous calls left
// it. Each returned bool tells whether the change calls for a recalculation.
TEST(COperatorStack, RecalculatesOnlyForChangesThatMatter)
{
    CPostProcessing preset;
    preset.m_vOperators = {op(10), op(11, false), op(12)};
    COperatorStack stack;
    // The stack works on the preset through this pointer and keeps no separate list, which is why
    // the checks below read the operators straight from preset.
    stack.SetPreset(&preset);

    EXPECT_TRUE(stack.SetActive(0, false));   // unchecking: once
    EXPECT_FALSE(stack.SetActive(0, false));  // a later data change of the same row: none
    EXPECT_FALSE(preset.m_vOperators[0].m_bActive);
    // Moving the unchecked row 1 to the top, it stays current: no recalculation, the vector follows.
    EXPECT_FALSE(stack.Reorder(COperatorStack::MovedOrder(3, 1, true), 0));
    // The order 1, 0, 2 was applied to ids 10, 11, 12. Operator 11 is current and inactive, hence
    // no recalculation although the vector changed.
    EXPECT_EQ(ids(preset), (QVector<quint32>{11, 10, 12}));
    // The order 1, 2, 0 turns 11, 10, 12 into 10, 12, 11. The second argument is the current row
    // after the move, here 12.
    EXPECT_TRUE(stack.Reorder(COperatorStack::MovedOrder(3, 0, false), 1));  // 12 now current and active
    EXPECT_EQ(ids(preset), (QVector<quint32>{10, 12, 11}));
    // Index 0 appears twice and 2 is absent, so the whole order is refused; applying it would
    // duplicate one operator and lose another.
    EXPECT_FALSE(stack.Reorder({0, 0, 1}, 0));  // not a permutation: nothing moves
    EXPECT_EQ(ids(preset), (QVector<quint32>{10, 12, 11}));

    COperatorCatalogue::SEntry entry;
    // The answer follows the active flag of the row: row 2 holds the inactive 11, row 1 the active
    // 12. The entry has no controls, so the defaults play no part.
    EXPECT_FALSE(stack.Reset(2, entry));  // unchecked
    EXPECT_TRUE(stack.Reset(1, entry));
    EXPECT_FALSE(stack.Remove(2));  // unchecked
    // 11 is already gone, so row 1 is the active 12. Only 10 remains, which is why the bulk calls
    // below pass a single state.
    EXPECT_TRUE(stack.Remove(1));
    // 10 is already inactive, so neither call changes a state, yet both ask for a recalculation,
    // unlike a repeated SetActive.
    EXPECT_TRUE(stack.SetAllActive({false}));  // bulk: always once
    EXPECT_TRUE(stack.SetAllActive({false}));
    // Operator 13 is handed over inactive, but appending switches it on, so the answer is true.
    EXPECT_TRUE(stack.Append(op(13, false)));
    EXPECT_TRUE(preset.m_vOperators.back().m_bActive);
    EXPECT_TRUE(stack.RemoveAll());
    EXPECT_EQ(stack.Count(), 0);
}

// Reset pairs the first stored combo with the entry's first combo control and the first stored
// slider with its first slider control, whatever rows they occupy. Pairing by row would write the
// slider's default into the blend parameter, since the entry lists the slider first.
TEST(COperatorStack, ResetRestoresDefaultsByRunningCounterPerKind)
{
    COperatorCatalogue::SEntry entry;
    COperatorCatalogue::SControl slider;
    slider.kind = eSLIDER;
    slider.maximum = 100;
    slider.defaultValue = 0.5f;
    COperatorCatalogue::SControl combo;
    combo.kind = eCOMBO;
    combo.row = 1;
    entry.controls = {slider, combo};

    CPostProcessing preset;
    SOperator o = op(1);
    SParameter blend, value;
    blend.m_eType = eCOMBO;
    blend.m_afValues[0] = 7;
    blend.m_afValues[1] = 40;
    value.m_eType = eSLIDER;
    value.m_afValues[0] = 0.9f;
    o.m_vParameters = {blend, value};  // stored in another order than a new operator's
    preset.m_vOperators = {o};
    COperatorStack stack;
    stack.SetPreset(&preset);
    EXPECT_TRUE(stack.Reset(0, entry));
    // Row 0 goes from 7 and 40 back to 0 and 100, and row 1 from 0.9 to 0.5. The slider default is
    // stored as it is, not multiplied by the maximum of 100.
    EXPECT_EQ(preset.m_vOperators[0].m_vParameters[0].m_afValues[0], 0.0f);
    EXPECT_EQ(preset.m_vOperators[0].m_vParameters[0].m_afValues[1], 100.0f);
    EXPECT_EQ(preset.m_vOperators[0].m_vParameters[1].m_afValues[0], 0.5f);
}

TEST(COperatorStack, WithoutAPresetNothingChangesAndNothingRecalculates)
{
    COperatorStack stack;
    COperatorCatalogue::SEntry entry;
    EXPECT_FALSE(stack.Append(op(1)));
    EXPECT_FALSE(stack.SetActive(0, false));
    EXPECT_FALSE(stack.Remove(0));
    EXPECT_FALSE(stack.RemoveAll());
    EXPECT_FALSE(stack.Reorder({}, 0));
    EXPECT_FALSE(stack.Reset(0, entry));
    // With a preset set, this call answers true even when no state changes, so the false here
    // comes from the missing preset alone.
    EXPECT_FALSE(stack.SetAllActive({}));
    EXPECT_EQ(stack.Count(), 0);
    // Callers have to check the returned pointer before using it.
    EXPECT_EQ(stack.Operator(0), nullptr);
}
