// The selective painter's main panel and page panel: the 1:1 button and the zoom slider against the
// painting view (set silently from wheel and radar zooms), the panels disabled while the texture
// selector shows, and the close button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <vector>

#include "BrelvioTestPaths.h"
#include "COpacitySlider.h"
#include "CSePa_Image.h"
#include "CSePa_MainControls.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PageControls.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Radar.h"
#include "CPushButton.h"
#include "CSlider.h"
#include "FakeViewOwner.h"
#include "WidgetEvents.h"

namespace {

// A painting view of 400 x 300 over an 800 x 600 picture (fitted at 0.5) and the main panel, wired
// as the window wires them: the view's updates go to both, the radar's wheel to the view.
struct Scene {
    FakeViewOwner owner{800, 600};
    CSePa_Image view{&owner};
    CSePa_MainControls main{&owner};

    Scene()
    {
        owner.view = &view;
        view.setFixedSize(400, 300);
        view.show();
        main.show();
        QObject::connect(&view, &CSePa_Image::SigUpdate, [this](quint32 f) { update(f); });
        QObject::connect(main.Radar(), &CSePa_Radar::SigWheel, &view, &CSePa_Image::OnWheel);
        QObject::connect(main.Radar(), &CSePa_Radar::SigSetZoomCenter, &view, &CSePa_Image::OnSetZoomCenter);
        view.Init();
        main.Init();
        update(3);
    }
    void update(quint32 f)
    {
        view.Update(f);
        main.Update(f);
    }
};

TEST(CSePa_MainControls, OneToOneButtonAndZoomSlider)
{
    Scene s;
    EXPECT_EQ(s.main.ZoomSlider()->GetValue(), 0);
    EXPECT_EQ(s.main.ZoomSlider()->Slider()->GetResetValue(), 0);
    EXPECT_TRUE(s.main.ZoomButton()->isEnabled());
    EXPECT_EQ(s.main.Radar()->size(), QSize(226, 169));
    EXPECT_EQ(s.main.ZoomButton()->size(), QSize(26, 26));
    EXPECT_EQ(s.main.ZoomSlider()->width(), 184);

    emit s.main.ZoomButton()->pressed();
    EXPECT_TRUE(s.view.Is1To1Zoom());
    EXPECT_FALSE(s.main.ZoomButton()->isEnabled());
    EXPECT_EQ(s.main.ZoomSlider()->GetValue(), qRound(s.view.GetZoomStrengthRel() * 100));

    // The slider drives the view: its end is the largest zoom, its start the fitted view.
    s.main.ZoomSlider()->SetValue(100, false);
    EXPECT_FLOAT_EQ(s.view.GetZoomStrengthRel(), 1.0f);
    EXPECT_TRUE(s.main.ZoomButton()->isEnabled());
    s.main.ZoomSlider()->SetValue(0, false);
    EXPECT_FLOAT_EQ(s.view.GetZoomStrengthRel(), 0.0f);
}

TEST(CSePa_MainControls, SliderFollowsWheelAndRadarSilently)
{
    Scene s;
    QSignalSpy changed(s.main.ZoomSlider(), &GUI::CSlider::SigValueChanged);
    for (int i = 0; i < 4; ++i) SendWheel(s.main.Radar(), 120);
    const float strength = s.view.GetZoomStrengthRel();
    EXPECT_GT(strength, 0.0f);
    EXPECT_EQ(s.main.ZoomSlider()->GetValue(), qRound(strength * 100));
    // Set without a change signal: the view keeps its own zoom rather than the slider's rounding.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FLOAT_EQ(s.view.GetZoomStrengthRel(), strength);
    SendWheel(s.main.Radar(), -120);
    EXPECT_LT(s.view.GetZoomStrengthRel(), strength);
    EXPECT_EQ(s.main.ZoomSlider()->GetValue(), qRound(s.view.GetZoomStrengthRel() * 100));
    EXPECT_EQ(changed.count(), 0);
}

TEST(CSePa_MainControls, PanelsFollowThePaintingViewPage)
{
    Scene s;
    CSePa_PageControls page(&s.owner);
    struct Case {
        bool imageActive;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.imageActive);
        s.owner.imageActive = c.imageActive;
        s.main.Update(0);
        page.Update();
        EXPECT_EQ(s.main.isEnabled(), c.imageActive);
        EXPECT_EQ(page.isEnabled(), c.imageActive);
    }
}

TEST(CSePa_PageControls, CloseButtonAcceptsTheWindow)
{
    FakeViewOwner owner(8, 8);
    CSePa_PageControls page(&owner);
    EXPECT_EQ(page.width(), 250);
    EXPECT_EQ(page.CloseButton()->text(), QString::fromUtf8("Schließen"));
    EXPECT_EQ(page.CloseButton()->size(), QSize(230, 34));
    EXPECT_EQ(owner.accepted, 0);
    page.CloseButton()->click();
    EXPECT_EQ(owner.accepted, 1);
}

// The panels' texts in each shipped language, tool tips framed as everywhere in the program.
TEST(CSePa_PageControls, PanelTextsInEveryLanguage)
{
    struct Case {
        const char* locale;
        const char* close;
        const char* pick;      // the pick tool's tip
        const char* oneToOne;  // the 1:1 button's tip
        const char* colour;    // a colour button's tip
    };
    const Case cases[] = {
        {"de_DE", "Schließen", "Maske aus dem Bild wählen: Klick auf eine Farbe oder Helligkeit",
         "Bild in Originalgröße zeigen (1:1)", "Farbe, in der die gewählte Maske gezeigt wird"},
        {"en_GB", "Close", "Pick a mask from the picture: click a colour or brightness",
         "Show the picture at its actual size (1:1)", "Colour in which the selected mask is shown"},
        {"fr_FR", "Fermer", "Choisir un masque dans l'image : cliquer sur une couleur ou une luminosité",
         "Afficher l'image à sa taille réelle (1:1)", "Couleur dans laquelle le masque choisi est affiché"},
    };
    const auto framed = [](const char* text) { return "<H4><p>" + QString::fromUtf8(text) + "</p></H4><p></p>"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load((QString(BRELVIO_DATA_DIR) + "/translations/brelvio_%1.qm").arg(c.locale)));
        QCoreApplication::installTranslator(&translator);
        FakeViewOwner owner(8, 8);
        CSePa_PageControls page(&owner);
        CSePa_PaintControls paint(&owner);
        CSePa_MainControls main(&owner);
        CSePa_MaskDisplayControls display(&owner);
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(page.CloseButton()->text(), QString::fromUtf8(c.close));
        EXPECT_EQ(paint.ToolButton(CSePa_PaintControls::ePICK)->toolTip(), framed(c.pick));
        EXPECT_EQ(main.ZoomButton()->toolTip(), framed(c.oneToOne));
        EXPECT_EQ(display.ColourButton(3)->toolTip(), framed(c.colour));
    }
}

}  // namespace
