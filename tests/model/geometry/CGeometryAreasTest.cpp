#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "CGeometryAreas.h"
#include "RowPicker.h"

namespace {

using E = CGeometryArea::SEdges;

// 32 areas over a 400 x 300 image frame at (5, 5).
struct Fixture {
    Fixture() { areas.SetFrames(E{5, 5, 405, 305}, E{0, 0, 410, 310}); }
    CGeometryAreas areas;
};

CGeometryArea::SMouse mouse(QPoint p, bool left = false, bool held = false) { return {p, left, held}; }

}  // namespace

TEST(CGeometryAreas, PickerValuesLoadClamped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    RowPicker picker;
    picker.Area(0, {1.6f, 1.5f, -0.5f, nan, inf, -inf, 0.5f, 0.5f});
    picker.Area(1, {0.4f, 0.2f, 0.2f, 0, 0, 1, 0.5f, 0.5f});
    picker.Area(2, {3.0f, 0.2f, 0.2f, 0, 0, 1, 0.5f, 0.5f});
    picker.Area(3, {nan, 0.2f, 0.2f, 0, 0, 1, 0.5f, 0.5f});
    picker.Area(4, {1.0f, nan, 0.1f, 0.5f, 0.5f, 1, nan, inf});
    Fixture f;
    f.areas.SetGeometries(&picker);
    const SGeometryData& a = f.areas.Area(0).GetData();
    EXPECT_EQ(a.m_iMode, 2) << "1.6 reads negative";
    EXPECT_EQ(float(a.m_fRadiusX), 1.0f);
    EXPECT_EQ(float(a.m_fRadiusY), 0.0f);
    EXPECT_EQ(float(a.m_fSharpness), 0.0f) << "NaN reads 0";
    EXPECT_EQ(float(a.m_fExponent), 0.0f) << "infinity reads 0";
    EXPECT_EQ(float(a.m_fIntensity), 0.0f);
    for (unsigned unused : {1u, 2u, 3u}) EXPECT_FALSE(f.areas.Area(unused).IsInUse()) << unused;
    // A damaged area still places inside the frame: centre (0, 0) relative, radius 0.
    EXPECT_EQ(f.areas.Area(4).GetCenter(), QPoint(5, 5));
    EXPECT_EQ(f.areas.Area(4).GetRadius(), QPoint(0, 30));
    f.areas.Update();
    EXPECT_EQ(f.areas.GetNumGeometries(), 2u);
}

TEST(CGeometryAreas, HandlesAppearWithRoom)
{
    struct Case {
        const char* name;
        float rx, ry, cx, cy;         // relative to the 400 x 300 frame
        std::array<bool, 8> visible;  // alignments 3, 6, 12, 9, 1, 2, 4, 8
    };
    const Case cases[] = {
        {"half width 9: none", 9 / 400.0f, 30 / 300.0f, 0.5f, 0.5f, {}},
        {"30 x 30: corners only", 30 / 400.0f, 30 / 300.0f, 0.5f, 0.5f, {1, 1, 1, 1, 0, 0, 0, 0}},
        {"half height 43: left and right sides too", 30 / 400.0f, 43 / 300.0f, 0.5f, 0.5f, {1, 1, 1, 1, 1, 0, 1, 0}},
        // On the left image edge the left side needs 22: a half width of 20 shows only the right.
        {"left edge needs 22", 20 / 400.0f, 50 / 300.0f, 20 / 400.0f, 0.5f, {0, 1, 1, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        CGeometryArea& a = f.areas.Area(0);
        a.SetDefaults(true);
        SGeometryData d = a.GetData();
        d.m_fRadiusX = c.rx;
        d.m_fRadiusY = c.ry;
        d.m_fCenterX = c.cx;
        d.m_fCenterY = c.cy;
        a.SetData(d);
        a.Update();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(a.Handle(i).visible, c.visible[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(CGeometryAreas, ResizeAndMoveWithTheMouse)
{
    Fixture f;
    int finished = 0;
    QObject::connect(&f.areas, &CGeometryAreas::geometryFinished, [&finished] { ++finished; });
    CGeometryArea& a = f.areas.Area(0);
    a.SetDefaults(true);  // centre (205, 155), radius 100 x 75
    f.areas.Update();
    f.areas.SelectGeometry(0);
    // The left side handle dragged past the centre keeps a half width of 11 pixels.
    const QPoint left = a.Handle(4).pos;
    ASSERT_EQ(left, QPoint(105, 155));
    f.areas.MouseMove(mouse(left));
    f.areas.MousePress(mouse(left, true, true));
    EXPECT_EQ(a.State(), CGeometryArea::eRESIZING);
    f.areas.MouseMove(mouse({300, 155}, false, true));
    f.areas.MouseRelease(mouse({300, 155}, true));
    EXPECT_EQ(a.GetRadius(), QPoint(11, 75));
    EXPECT_EQ(a.State(), CGeometryArea::eSELECTED);
    EXPECT_EQ(finished, 1) << "one write-back per finished change";

    // Two hovered centres within reach: the lower slot is selected and moved, the other stays idle.
    a.SetDefaults(true);
    CGeometryArea& b = f.areas.Area(1);
    b.SetDefaults(false);
    f.areas.Update();
    f.areas.MouseMove(mouse({210, 155}));
    ASSERT_EQ(a.State(), CGeometryArea::eHOVERED);
    ASSERT_EQ(b.State(), CGeometryArea::eHOVERED);
    f.areas.MousePress(mouse({210, 155}, true, true));
    EXPECT_EQ(a.State(), CGeometryArea::eMOVING);
    f.areas.MouseMove(mouse({250, 175}, false, true));
    f.areas.MouseRelease(mouse({250, 175}, true));
    EXPECT_EQ(a.GetCenter(), QPoint(245, 175));
    EXPECT_EQ(b.State(), CGeometryArea::eIDLE);
    EXPECT_EQ(b.GetCenter(), QPoint(205, 155));
    EXPECT_EQ(finished, 2);
}

TEST(CGeometryAreas, EditingOperations)
{
    RowPicker picker;
    for (unsigned slot : {0u, 5u, 9u}) picker.Area(slot, {1, 0.1f, 0.1f, 0.5f, 0.5f, 1, 0.1f * slot, 0.5f});
    Fixture f;
    f.areas.SetGeometries(&picker);
    // Next and previous reach every area in use, skipping the empty slots between them.
    struct Step {
        bool next;
        unsigned selected;
    };
    f.areas.SelectGeometry(0);
    for (const Step& s : {Step{true, 5}, Step{true, 9}, Step{true, 0}, Step{false, 9}, Step{false, 5}}) {
        f.areas.SelectOther(s.next);
        EXPECT_EQ(f.areas.GetSelectedGeometry(), s.selected) << (s.next ? "next" : "previous");
    }
    f.areas.DeselectGeometries();
    f.areas.SelectOther(true);
    EXPECT_EQ(f.areas.GetSelectedGeometry(), 0u) << "next without a selection: the first area";

    // Duplicate: the lowest free slot, centred, same record otherwise.
    f.areas.SelectGeometry(9);
    f.areas.DuplicateSelectedGeometry();
    EXPECT_EQ(f.areas.GetSelectedGeometry(), 1u);
    EXPECT_EQ(float(f.areas.Area(1).GetData().m_fCenterX), 0.5f);
    EXPECT_EQ(float(f.areas.Area(1).GetData().m_fRadiusX), 0.1f);

    // Delete slot 2 of four packed areas: slot 3 moves down, slot 2 is selected.
    Fixture g;
    for (int i = 0; i < 4; ++i) g.areas.AddGeometry(i % 2 == 0);
    g.areas.SelectGeometry(2);
    g.areas.DeleteSelectedGeometry();
    EXPECT_EQ(g.areas.GetNumGeometries(), 3u);
    EXPECT_EQ(g.areas.GetSelectedGeometry(), 2u);
    EXPECT_EQ(g.areas.Area(2).GetData().m_iMode, 2) << "slot 3's record moved into slot 2";
    g.areas.InvertAll();
    EXPECT_EQ(g.areas.Area(0).GetData().m_iMode, 2);

    // A full editor adds nothing; writing back resets the picker first.
    for (int i = 0; i < 40; ++i) g.areas.AddGeometry(true);
    EXPECT_EQ(g.areas.GetNumGeometries(), 32u);
    RowPicker out;
    out.row.fill(9.0f);
    g.areas.GetGeometries(&out);
    EXPECT_EQ(out.row[0], 2.0f);
    EXPECT_EQ(out.row[8 * 31 + 6], 0.5f);
}
