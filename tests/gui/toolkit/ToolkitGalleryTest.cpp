// One window holding the kit's controls as panels use them. The test checks that every control is
// laid out visibly and without overlap; with BRELVIO_GALLERY_HOLD_MS set it stays open that long so
// that the window can be looked at or photographed on a real display.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "CCheckBox.h"
#include "CComboBox.h"
#include "COpacitySlider.h"
#include "COpacityWidgets.h"
#include "CPushButton.h"
#include "CSectionFrame.h"
#include "CSlider.h"
#include "CSpinBoxBase.h"
#include "CSpinBoxExt.h"
#include "CStyleSheetCodes.h"
#include "HDRSlider.h"
#include "QLineEditExt.h"

using namespace GUI;

namespace {

// The slider rules of the program's theme: a groove styled by a gradient needs the theme's handle
// rule to keep a visible handle.
const char* const kThemeSliderRules =
    "QSlider::groove:horizontal { height: 6px; border: 1px solid #5a5a5a; border-radius: 3px; }"
    "QSlider::handle:horizontal { background: #e8e8e8; border: 1px solid #5a5a5a; width: 10px; margin: -4px 0; "
    "border-radius: 3px; }";

TEST(ToolkitGallery, EveryControlIsLaidOutVisibly)
{
    // Applies to the whole application, so it is cleared again at the end of the test.
    qApp->setStyleSheet(kThemeSliderRules);
    const auto previous = CStyleSheetCodes::SetReplacer(
        [](const QString& t) { return QString(t).replace("STYLE_BORDERCOLOR", "5a5a5a"); });
    QWidget window;
    window.setWindowTitle("Widget kit");
    auto* grid = new QGridLayout(&window);
    // Holds just the four section widgets given to add(), so the geometry checks compare sections
    // with each other, not the controls inside them.
    QList<QWidget*> controls;
    auto add = [&](QWidget* w, int row, int column) {
        grid->addWidget(w, row, column);
        controls << w;
    };

    auto* sliders = new CSectionFrame(&window);
    auto* sliderColumn = new QVBoxLayout(sliders);
    auto* plain = new HDRSlider(sliders, "Stärke", "schwach", "stark", "%", 0, 100, false);
    plain->SetValueF(0.7f);
    auto* centred = new HDRSlider(sliders, "Radius", "klein", "groß", "px", 1, 500, true);
    centred->SetValueInt(120);
    auto* gradient = new HDRSlider(sliders, "Farbton", "kalt", "warm", "K", 2000, 12000, 5, 100, true,
                                   "stop:0 #4060ff, stop:0.5 #ffffff, stop:1 #ffa030", false);
    gradient->SetValueInt(6500);
    // Built without a name or unit; this is the slider expected to show no value box.
    auto* bare = new HDRSlider(sliders, "dunkel", "hell", 0, 100);
    bare->SetValueF(0.3f);
    auto* disabled = new HDRSlider(sliders, "Gesperrt", "aus", "an", "%", 0, 100, false);
    disabled->SetValueF(0.4f);
    disabled->SetEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(plain), static_cast<QWidget*>(centred), static_cast<QWidget*>(gradient),
                       static_cast<QWidget*>(bare), static_cast<QWidget*>(disabled)})
        sliderColumn->addWidget(w);
    add(sliders, 0, 0);

    auto* compound = new CSectionFrame(&window);
    auto* compoundColumn = new QVBoxLayout(compound);
    auto* withBox = new CSlider(compound, "Deckkraft", "transparent", "deckend", "%", 0, 100, 40);
    // The neutral value is 50 and the value 75, so the slider is shown away from neutral.
    withBox->SetNeutralValueEnabled(true);
    withBox->SetNeutralValue(50);
    withBox->SetValue(75, true);
    auto* named = new CSlider(compound, "Härte", "weich", "hart");
    named->SetStyleSheet("stop:0 #3f3f3f, stop:1 #bfbfbf");
    auto* faded = new CSlider(compound, "Abstand", "nah", "fern");
    faded->SetOpacity(0.3f);
    for (QWidget* w : {static_cast<QWidget*>(withBox), static_cast<QWidget*>(named), static_cast<QWidget*>(faded)})
        compoundColumn->addWidget(w);
    add(compound, 0, 1);

    auto* boxes = new CSectionFrame(&window);
    auto* boxRow = new QGridLayout(boxes);
    auto* ext = new CSpinBoxExt(boxes, -100, 100);
    ext->SetNeutralValueEnabled(true);
    ext->SetNeutralValue(0);
    // 25 lies off the neutral value 0, which must turn the text red; the style sheet check near
    // the end looks for that colour.
    ext->SetValue(25, true);
    auto* spin = new CSpinBox(boxes);
    spin->setRange(0, 10);
    spin->setValue(4);
    auto* dspin = new CDoubleSpinBox(boxes);
    dspin->setValue(1.25);
    auto* check = new CCheckBox(boxes);
    check->setText("Schärfen");
    check->SetNeutralValueEnabled(true);
    check->SetValue(true, true);
    auto* neutral = new CCheckBox(boxes);
    neutral->setText("Entrauschen");
    auto* combo = new CComboBox(boxes);
    combo->addItems({"Linear", "Logarithmisch"});
    auto* edit = new QLineEditExt("Suche", boxes);
    auto* modified = new CPushButton(boxes);
    modified->setText("Geändert");
    modified->SetModified(true);
    int cell = 0;
    // The casts give the list one element type; from pointers to different classes the compiler
    // could not deduce it.
    for (QWidget* w : {static_cast<QWidget*>(ext), static_cast<QWidget*>(spin), static_cast<QWidget*>(dspin),
                       static_cast<QWidget*>(check), static_cast<QWidget*>(neutral), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(edit), static_cast<QWidget*>(modified)}) {
        // Two columns filled row by row: cell 5, the combo box, lands in row 2, column 1.
        boxRow->addWidget(w, cell / 2, cell % 2);
        ++cell;
    }
    add(boxes, 1, 0);

    auto* opacity = new COpacityGroupBox(&window);
    opacity->setTitle("Deckkraft 1.0 / 0.4");
    auto* opacityGrid = new QGridLayout(opacity);
    // The same three controls in two rows, opaque above and at 0.4 below, so that the fading can
    // be compared directly.
    for (int i = 0; i < 2; ++i) {
        const float o = i == 0 ? 1.0f : 0.4f;
        auto* label = new COpacityLabel("Beschriftung", opacity);
        auto* button = new COpacityPushButton(opacity);
        button->setText("Knopf");
        auto* slider = new COpacitySlider(0, 100, opacity);
        slider->SetValue(30, true);
        // Opacity is set on each control by itself; the group box around them is left as it is.
        label->SetOpacity(o);
        button->SetOpacity(o);
        slider->SetOpacity(o);
        opacityGrid->addWidget(label, i, 0);
        opacityGrid->addWidget(button, i, 1);
        opacityGrid->addWidget(slider, i, 2);
    }
    add(opacity, 1, 1);

    window.resize(860, 520);
    window.show();
    // The layouts must have run before positions mean anything, and isVisible() below is true only
    // while the window itself is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < controls.size(); ++i) {
        // The sections are direct children of the window, so their geometry uses the same
        // coordinates as window.rect().
        const QRect r = controls[i]->geometry();
        EXPECT_TRUE(window.rect().contains(r)) << i;
        // Starting at i + 1 tests each pair once, six pairs for four sections. Sections that
        // merely touch do not intersect, since QRect needs a shared pixel.
        for (int j = i + 1; j < controls.size(); ++j) EXPECT_FALSE(r.intersects(controls[j]->geometry())) << i << j;
    }
    for (HDRSlider* s : {plain, centred, gradient, disabled}) {
        EXPECT_TRUE(s->ValueBox()->isVisible());
        // Guards against the labels and the value box squeezing the slider itself until it is too
        // short to use.
        EXPECT_GT(s->InnerSlider()->width(), 100);
    }
    EXPECT_FALSE(bare->ValueBox()->isVisible());
    EXPECT_EQ(ext->styleSheet().contains("color: #ff0000"), true);

    // An unset or non-numeric variable reads as 0, so a normal run does not wait. qWait keeps
    // handling events, so the window still repaints and reacts, and it comes before the reset so
    // that the theme is still in place.
    if (const int hold = qEnvironmentVariableIntValue("BRELVIO_GALLERY_HOLD_MS"); hold > 0) QTest::qWait(hold);
    // Replacer and application style sheet outlive this window; left in place they would restyle
    // the widgets of later tests in the same process.
    CStyleSheetCodes::SetReplacer(previous);
    qApp->setStyleSheet(QString());
}

}  // namespace
