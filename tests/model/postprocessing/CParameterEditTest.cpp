// Which widget changes set the recalculation flag, and which parameter row a page widget writes.
#include "CParameterEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Each row alters one value in two otherwise equal arrays, so the answer depends on the kind, the
// index and the size of the step. A slider going from 0.5 to 0.50015 moves by 0.00015 and must not
// count, while 0.5003 moves by 0.0003 and must.
TEST(CParameterEdit, ThresholdsByKind)
{
    struct Case {
        const char* name;
        EParameterType kind;
        int index;      // the value changed
        float stored, now;
        bool change;
    };
    // Comparisons with a NaN are false except "not equal", so a test for a difference above some
    // limit would miss it. The ePOS row requires that it counts as a change.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"slider below 0.0002", eSLIDER, 0, 0.5f, 0.50015f, false},
        {"slider by 0.0002", eSLIDER, 0, 0.5f, 0.5003f, true},
        {"position exact", ePOS, 1, 0.25f, std::nextafter(0.25f, 1.0f), true},
        {"position same", ePOS, 0, 0.25f, 0.25f, false},
        {"position not a number", ePOS, 0, 0.25f, nan, true},
        {"line fourth value", eLINE, 3, 0.1f, 0.2f, true},
        {"line beyond its values", eLINE, 4, 0.1f, 0.2f, false},
        {"spline last point", eSPLINE, 11, 1.0f, 0.99f, true},
        {"colour blue", eCOLOR, 4, 0.5f, 0.51f, true},
        {"colour beyond its values", eCOLOR, 5, 0.5f, 0.51f, false},
        {"blend id below 0.002", eCOMBO, 0, 3.0f, 3.001f, false},
        {"blend id", eCOMBO, 0, 3.0f, 4.0f, true},
        {"opacity below 0.001", eCOMBO, 1, 50.0f, 50.0005f, false},
        {"opacity by 0.001", eCOMBO, 1, 50.0f, 50.002f, true},
        {"geometry last value", eGEO, 255, 0.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 256 entries keep index 255 of the eGEO row inside the arrays.
        float stored[256] = {}, now[256] = {};
        stored[c.index] = c.stored;
        now[c.index] = c.now;
        EXPECT_EQ(CParameterEdit::IsChange(c.kind, stored, now), c.change);
    }
}

TEST(CParameterEdit, RowOfTheKthWidgetFollowsTheOperatorsRows)
{
    SOperator op;
    // The two sliders sit at rows 0 and 2 with a combo between them, so counting within a kind and
    // counting rows give different answers.
    for (EParameterType kind : {eSLIDER, eCOMBO, eSLIDER, eGEO, eCOMBO}) {
        SParameter p;
        p.m_eType = kind;
        op.m_vParameters.push_back(p);
    }
    EXPECT_EQ(CParameterEdit::RowOf(op, eSLIDER, 0), 0);
    EXPECT_EQ(CParameterEdit::RowOf(op, eSLIDER, 1), 2);
    EXPECT_EQ(CParameterEdit::RowOf(op, eCOMBO, 1), 4);
    EXPECT_EQ(CParameterEdit::RowOf(op, eGEO, 0), 3);
    // Asking for one more widget than the operator has of that kind gives -1, as does a kind it
    // lacks.
    EXPECT_EQ(CParameterEdit::RowOf(op, eGEO, 1), -1);
    EXPECT_EQ(CParameterEdit::RowOf(op, eSPLINE, 0), -1);
}
