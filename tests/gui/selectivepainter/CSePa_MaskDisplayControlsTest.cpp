// The selective painter's mask display panel: the colour table, the opacity slider's groove per
// colour, the overlay colour refreshed only on a change, Clear, the opacity overwrite and its
// shortcuts with and without Shift.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <string>
#include <vector>

#include "COpacitySlider.h"
#include "CSePa_MaskDisplayControls.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "FakeViewOwner.h"
#include "TestSupport.h"

namespace {

using Flags = std::vector<quint32>;

// The panel over a 32 x 24 picture whose selected mask is fully set; every update comes back to the
// panel's Update, as the window does.
struct Panel {
    FakeViewOwner owner{32, 24};
    CSePa_MaskDisplayControls panel{&owner};
    Flags flags;

    Panel()
    {
        owner.OpenMasks();
        CSePa_MaskContainer::Buffer& mask = owner.masks.AccessSelectedMask();
        std::fill(mask.Data(), mask.Data() + std::size_t(mask.Width()) * mask.Height(), 65535);
        QObject::connect(&panel, &CSePa_MaskDisplayControls::SigUpdate, [this](quint32 f) {
            flags.push_back(f);
            panel.Update(f);
        });
        panel.Update(3);
        panel.show();  // the slider applies its groove while shown
    }
    QString groove() const { return panel.OpacitySlider()->Slider()->styleSheet(); }
    QRgb overlayPixel() const { return owner.masks.GetSelectedMaskImage().pixel(5, 5) & 0xFFFFFF; }
};

TEST(CSePa_MaskDisplayControls, ColoursAndTheirGrooves)
{
    struct Case {
        int index;
        QColor colour;
        const char* grooveEnd;  // each channel x 0.75, truncated
    };
    const Case cases[] = {
        {0, QColor(255, 255, 255), "bfbfbf"}, {1, QColor(255, 0, 0), "bf0000"},   {2, QColor(255, 165, 0), "bf7b00"},
        {3, QColor(255, 255, 0), "bfbf00"},   {4, QColor(0, 255, 0), "00bf00"},   {5, QColor(0, 255, 255), "00bfbf"},
        {6, QColor(0, 0, 255), "0000bf"},     {7, QColor(128, 0, 128), "600060"},
    };
    Panel p;
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColor(2), QColor("orange"));
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColor(7), QColor("purple"));
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColor(8), QColor(Qt::white));
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColor(-1), QColor(Qt::white));
    EXPECT_EQ(p.panel.GetMaskColor(), QColor(Qt::white));
    EXPECT_TRUE(p.panel.ColourButton(0)->isChecked());
    EXPECT_EQ(p.panel.ColourButton(7)->size(), QSize(16, 16));
    EXPECT_EQ(p.panel.OpacitySlider()->width(), 226);
    EXPECT_TRUE(p.groove().contains("stop:1 #bfbfbf")) << p.groove().toStdString();
    // From the last colour back to the first, so that each click is a change.
    for (int k = 7; k >= 0; --k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.index);
        if (c.index == 0) p.panel.ColourButton(1)->click();
        p.flags.clear();
        p.panel.ColourButton(c.index)->click();
        EXPECT_EQ(p.panel.MaskColorIndex(), c.index);
        EXPECT_EQ(p.panel.GetMaskColor(), c.colour);
        EXPECT_TRUE(p.groove().contains(QString("stop:0 #3f3f3f, stop:1 #") + c.grooveEnd)) << p.groove().toStdString();
        EXPECT_EQ(p.flags, Flags{0});
        EXPECT_TRUE(p.panel.ColourButton(c.index)->isChecked());
    }
}

TEST(CSePa_MaskDisplayControls, OverlayRefreshedOnlyWhenTheColourChanges)
{
    Panel p;
    // The window hands the panel's colour to the mask container; the fake owner's colour stands in.
    p.owner.containerOwner.colour = QColor("orange");
    p.panel.ColourButton(2)->click();
    // Orange, within the premultiplied overlay's rounding.
    const QColor shown(p.overlayPixel());
    EXPECT_NEAR(shown.red(), 255, 1);
    EXPECT_NEAR(shown.green(), 165, 1);
    EXPECT_EQ(shown.blue(), 0);
    // The same colour again: no refresh, no update.
    p.owner.containerOwner.colour = QColor(Qt::blue);
    p.flags.clear();
    p.panel.ColourButton(2)->click();
    EXPECT_EQ(QColor(p.overlayPixel()), shown);
    EXPECT_TRUE(p.flags.empty());

    // Clear returns to white whatever was chosen, with the white groove.
    p.panel.OpacitySlider()->SetValue(20, false);
    p.panel.Clear();
    EXPECT_EQ(p.panel.MaskColorIndex(), 0);
    EXPECT_TRUE(p.panel.ColourButton(0)->isChecked());
    EXPECT_FALSE(p.panel.ColourButton(2)->isChecked());
    EXPECT_TRUE(p.groove().contains("stop:1 #bfbfbf"));
    EXPECT_FLOAT_EQ(p.panel.GetMaskOpacity(), 0.5f);
}

TEST(CSePa_MaskDisplayControls, OpacityOverwriteHidesShowsAndRestores)
{
    Panel p;
    GUI::CSlider* slider = p.panel.OpacitySlider();
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_EQ(slider->Slider()->GetResetValue(), 50);
    slider->SetValue(30, false);
    EXPECT_FLOAT_EQ(p.panel.GetMaskOpacity(), 0.3f);
    EXPECT_EQ(p.flags, Flags{0});

    struct Step {
        const char* name;
        bool shift;  // the Shift shortcut (fully opaque) or the plain one (hidden)
        float opacity;
        bool sliderEnabled;
    };
    const Step steps[] = {
        {"hidden", false, 0.0f, false},
        {"again: the slider's opacity", false, 0.3f, true},
        {"Shift: fully opaque", true, 1.0f, false},
        {"the other one switches directly: hidden", false, 0.0f, false},
        {"Shift from hidden: opaque", true, 1.0f, false},
        {"Shift again: the slider's opacity", true, 0.3f, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        p.flags.clear();
        testing::internal::CaptureStdout();
        if (s.shift)
            p.panel.OnOpacityOverwriteMax();
        else
            p.panel.OnOpacityOverwriteMin();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(s.shift ? "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "
                                   : "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "),
                  std::string::npos);
        EXPECT_FLOAT_EQ(p.panel.GetMaskOpacity(), s.opacity);
        EXPECT_EQ(slider->IsEnabled(), s.sliderEnabled);
        // The slider keeps the user's opacity throughout.
        EXPECT_EQ(slider->GetValue(), 30);
        EXPECT_EQ(p.flags, Flags{0});
    }
    // The panel stays enabled while the selector is shown (it does not follow the central area).
    p.owner.imageActive = false;
    p.panel.Update(0);
    EXPECT_TRUE(p.panel.isEnabled());
}

TEST(CSePa_MaskDisplayControls, ToggleShortcutWithAndWithoutShift)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("shortcuts.ini").string());
    const auto shortcuts = [&path](const char* text) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    {
        shortcuts("[SelectivePainter]\n");
        CShortcutHelper helper(path);
        helper.SetCategory("SelectivePainter");
        Panel p;
        p.panel.CreateShortcuts(&helper);
        EXPECT_TRUE(p.panel.findChildren<QShortcut*>().isEmpty());
    }
    shortcuts("[SelectivePainter]\ntoggleMaskOpacity=M\n");
    CShortcutHelper helper(path);
    helper.SetCategory("SelectivePainter");
    Panel p;
    p.panel.CreateShortcuts(nullptr);
    EXPECT_TRUE(p.panel.findChildren<QShortcut*>().isEmpty());
    p.panel.CreateShortcuts(&helper);
    QShortcut *plain = nullptr, *shift = nullptr;
    for (QShortcut* sc : p.panel.findChildren<QShortcut*>()) {
        if (sc->key() == QKeySequence("M")) plain = sc;
        if (sc->key() == QKeySequence("Shift+M")) shift = sc;
    }
    ASSERT_TRUE(plain && shift);
    emit plain->activated();
    EXPECT_FLOAT_EQ(p.panel.GetMaskOpacity(), 0.0f);
    emit shift->activated();
    EXPECT_FLOAT_EQ(p.panel.GetMaskOpacity(), 1.0f);
    emit shift->activated();
    EXPECT_FLOAT_EQ(p.panel.GetMaskOpacity(), 0.5f);
}

}  // namespace
