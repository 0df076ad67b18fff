// The selective painter's central area: the painting view and the texture selector on one stack,
// opening the selector (the chosen slot framed, painting stopped, Escape enabled), closing it by a
// choice or by Escape, and Escape doing nothing while the painting view shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QShortcut>
#include <QTest>
#include <vector>

#include "CSePa_CentralControls.h"
#include "CSePa_Image.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Selector.h"
#include "CSePa_Thumbnail.h"
#include "CPushButton.h"
#include "FakeViewOwner.h"

namespace {

using Flags = std::vector<quint32>;

// The central area and the paint panel over one fake window, wired as the window wires them; the
// fake's painting view and image state are the central area's.
struct Window {
    FakeViewOwner owner{80, 60};
    QWidget top;
    CSePa_CentralControls* central;
    CSePa_PaintControls* paint;
    Flags flags;

    Window()
    {
        owner.OpenMasks();
        central = new CSePa_CentralControls(&owner, &top);
        paint = new CSePa_PaintControls(&owner, &top);
        paint->move(0, 420);
        central->resize(400, 400);
        owner.view = central->View();
        QObject::connect(central, &CSePa_CentralControls::SigStopPainting, paint, &CSePa_PaintControls::OnStopPainting);
        QObject::connect(central, &CSePa_CentralControls::SigUpdate, [this](quint32 f) { update(f); });
        QObject::connect(paint, &CSePa_PaintControls::SigUpdate, [this](quint32 f) { update(f); });
        top.resize(1200, 500);
        top.show();
        QApplication::setActiveWindow(&top);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
        central->Init();
        paint->Init();
        update(3);
        flags.clear();
    }
    void update(quint32 f)
    {
        flags.push_back(f);
        owner.imageActive = central->IsImageActive();
        central->Update(f);
        paint->Update();
    }
};

TEST(CSePa_CentralControls, SelectorOpensStopsPaintingAndCloses)
{
    Window w;
    EXPECT_TRUE(w.central->IsImageActive());
    EXPECT_FALSE(w.central->EscapeShortcut()->isEnabled());
    w.paint->ToolButton(CSePa_PaintControls::eADD)->click();
    ASSERT_EQ(w.owner.paintModes.back(), 1);
    w.flags.clear();

    w.central->OnOpenSelector(805);
    EXPECT_FALSE(w.central->IsImageActive());
    EXPECT_TRUE(w.central->EscapeShortcut()->isEnabled());
    EXPECT_EQ(w.central->Selector()->Thumbnail(5)->TextureSlot(), 805);
    // The paint panel released its tool (flags 0 from it), then the area's own update.
    EXPECT_EQ(w.owner.paintModes.back(), 0);
    EXPECT_EQ(w.flags, (Flags{0, 0}));
    for (int id = 0; id < CSePa_PaintControls::eTOOL_COUNT; ++id)
        EXPECT_FALSE(w.paint->ToolButton(id)->isEnabled()) << id;

    // A choice closes the selector.
    w.flags.clear();
    w.central->Selector()->OnThumbnailSelected(3);
    EXPECT_TRUE(w.central->IsImageActive());
    EXPECT_FALSE(w.central->EscapeShortcut()->isEnabled());
    EXPECT_EQ(w.flags, Flags{0});
    EXPECT_TRUE(w.paint->ToolButton(0)->isEnabled());
}

TEST(CSePa_CentralControls, EscapeClosesOnlyAnOpenSelector)
{
    Window w;
    // On the painting view Escape does nothing.
    QTest::keyClick(&w.top, Qt::Key_Escape);
    EXPECT_TRUE(w.central->IsImageActive());
    EXPECT_TRUE(w.flags.empty());

    w.central->OnOpenSelector(-1);
    w.flags.clear();
    QTest::keyClick(&w.top, Qt::Key_Escape);
    EXPECT_TRUE(w.central->IsImageActive());
    EXPECT_EQ(w.flags, Flags{0});
    // And once closed, no more.
    w.flags.clear();
    QTest::keyClick(&w.top, Qt::Key_Escape);
    EXPECT_TRUE(w.flags.empty());
}

TEST(CSePa_CentralControls, InitShowsThePaintingViewAgain)
{
    Window w;
    w.central->OnOpenSelector(810);
    w.central->Init();
    EXPECT_TRUE(w.central->IsImageActive());
    EXPECT_FALSE(w.central->EscapeShortcut()->isEnabled());
    // The view starts without a picture and builds it from the window's update through the area.
    EXPECT_TRUE(w.central->View()->Picture().isNull());
    w.update(1);
    EXPECT_EQ(w.central->View()->Picture().size(), QSize(80, 60));
}

}  // namespace
