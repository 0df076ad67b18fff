// The button group, push button, combo box, line edit, section frame and hide capsules, driven with
// real clicks, keys and wheel turns.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "CButtonGroup.h"
#include "CComboBox.h"
#include "CHideCapsule.h"
#include "CPushButton.h"
#include "CSectionFrame.h"
#include "CStyleSheetCodes.h"
#include "WidgetEvents.h"
#include "QLineEditExt.h"

using namespace GUI;

namespace {

// Counts style changes, i.e. style sheets actually set.
class StyleChanges : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::StyleChange) ++count;
        // Returning false lets the event travel on to the watched widget, so counting changes
        // nothing about how it is handled.
        return false;
    }
};

TEST(ButtonGroup, ExclusiveWithNoSelectionAllowed)
{
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    CPushButton *b10 = new CPushButton(&panel), *b20 = new CPushButton(&panel), *rejected = new CPushButton(&panel);
    for (CPushButton* b : {b10, b20, rejected}) {
        // A button that is not checkable would never change isChecked() on a click.
        b->setCheckable(true);
        layout->addWidget(b);
    }
    CButtonGroup group;
    group.AddButton(b10, 10);
    group.AddButton(b20, 20);
    // Both tries to add this button must fail, since the click on it and the SetEnabled(false)
    // further down expect it outside the group.
    group.AddButton(rejected, 20);  // id in use
    group.AddButton(rejected, -1);
    // A second connection would report a click on b10 twice, and a changed id would report 30; the
    // checks below expect one signal with 10.
    group.AddButton(b10, 30);  // already in the group
    group.AddButton(nullptr, 40);
    QSignalSpy pressed(&group, &CButtonGroup::SigButtonPressed);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    QTest::mouseClick(b20, Qt::LeftButton);
    EXPECT_TRUE(b20->isChecked());
    EXPECT_FALSE(b10->isChecked());
    // Moving from b20 to b10 gives a single signal with 10; the release of b20 is not reported.
    QTest::mouseClick(b10, Qt::LeftButton);
    EXPECT_TRUE(b10->isChecked());
    EXPECT_FALSE(b20->isChecked());
    // Clicking the checked button releases it and reports -1, where Qt's own exclusive group would
    // keep it checked.
    QTest::mouseClick(b10, Qt::LeftButton);
    EXPECT_FALSE(b10->isChecked());
    QTest::mouseClick(rejected, Qt::LeftButton);  // not connected
    // Fatal, because the at() calls below need three recorded signals.
    ASSERT_EQ(pressed.count(), 3);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 20);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 10);
    EXPECT_EQ(pressed.at(2).at(0).toInt(), -1);

    QSignalSpy toggled(b20, &QPushButton::toggled);
    // The argument is a position, not an id: 1 is b20, the second button added, while the ids here
    // are 10 and 20.
    group.UpdateButtonStates(1);
    EXPECT_TRUE(b20->isChecked());
    EXPECT_EQ(toggled.count(), 0);  // silently
    // With true the release is silent and the count stays at 3; with false it reports -1, even
    // though no button is checked any more.
    group.ReleaseButtons(true);
    EXPECT_FALSE(b20->isChecked());
    EXPECT_EQ(pressed.count(), 3);
    group.ReleaseButtons(false);
    EXPECT_EQ(pressed.count(), 4);
    EXPECT_EQ(pressed.at(3).at(0).toInt(), -1);
    // Only members are switched off: the rejected button has the same parent widget but stays
    // enabled.
    group.SetEnabled(false);
    EXPECT_FALSE(b10->isEnabled());
    EXPECT_TRUE(rejected->isEnabled());
}

TEST(PushButton, ModifiedFrameIsSetOnlyWhenItChanges)
{
    CPushButton button;
    StyleChanges changes;
    button.installEventFilter(&changes);
    button.SetModified(false);
    EXPECT_EQ(changes.count, 0);
    button.SetModifiedColor(QColor(0, 255, 0));
    button.SetModified(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #00ff00; }");
    // One new style sheet may cause more than one StyleChange event, so the repeated call is
    // measured against this reading, not against 1.
    const int afterSet = changes.count;
    button.SetModified(true);
    EXPECT_EQ(changes.count, afterSet);
    button.SetModified(false);
    EXPECT_EQ(button.styleSheet(), "");
}

TEST(ComboBox, WheelOnlyWithFocusAndSilentIndex)
{
    QWidget panel;
    auto* combo = new CComboBox(&panel);
    combo->addItems({"a", "b", "c"});
    ASSERT_TRUE(ShowWithFocusElsewhere(panel));
    testing::internal::CaptureStdout();
    // Minus 120 is one wheel notch towards the user (Qt counts eighths of a degree, so 15
    // degrees). It would select the next item, yet the index must stay 0 until the box has the
    // focus.
    EXPECT_FALSE(SendWheel(combo, -120));
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setFocus();
    QApplication::processEvents();
    SendWheel(combo, -120);
    EXPECT_EQ(combo->currentIndex(), 1);
    // The capture spans both wheel turns, so the log holds the ignored and the accepted one.
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("GUI::CComboBox::wheelEvent -> Ignored."), std::string::npos);
    EXPECT_NE(log.find("GUI::CComboBox::wheelEvent -> Proceed."), std::string::npos);

    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    combo->SetCurrentIndex(2, true);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    // From 2 to 0 is a real change; QComboBox emits nothing when the index stays the same, so the
    // silent call had to move it elsewhere first.
    combo->SetCurrentIndex(0, false);
    EXPECT_EQ(changed.count(), 1);
}

TEST(LineEditExt, FinishesOnReturnAndTabButNotOnFocusLoss)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEditExt("text", &dialog);
    auto* other = new QLineEditExt(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // If the line edit let Return through, QDialog would click this default button and close; the
    // last two checks depend on that.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(edit);
    layout->addWidget(other);
    layout->addWidget(ok);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(edit, &QLineEditExt::SigEditingFinished);

    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    other->setFocus();  // focus taken away, as by a mouse click elsewhere
    QApplication::processEvents();
    // QLineEdit's own editingFinished would fire on this loss of focus.
    EXPECT_EQ(finished.count(), 0);

    edit->setFocus();
    QTest::keyClicks(edit, "d");
    QTest::keyClick(edit, Qt::Key_Tab);
    // Tab finishes the edit and also moves the focus on, but the two together count once.
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_TRUE(dialog.isVisible());  // the default button was not pressed
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SectionFrame, ThemedBorderOnShow)
{
    // The replacer is shared by the whole program, so the earlier one is kept and put back at the
    // end. Only EXPECT checks stand in between, so a failed one still reaches that line.
    const auto previous = CStyleSheetCodes::SetReplacer(
        [](const QString& t) { return QString(t).replace("STYLE_BORDERCOLOR", "404040"); });
    CSectionFrame frame;
    // The style sheet below selects #Frame, so the border depends on this name and does not spread
    // to child widgets with other names.
    EXPECT_EQ(frame.objectName(), "Frame");
    EXPECT_EQ(frame.frameStyle(), 54);
    frame.show();
    EXPECT_EQ(frame.styleSheet(), "#Frame { border: 1px solid; border-color: #404040; }");
    CStyleSheetCodes::SetReplacer(previous);
}

TEST(HideCapsule, ShowsAndActivatesOneSlider)
{
    CSliderHideCapsule capsule;
    CSlider* sliders[3];
    for (int i = 0; i < 3; ++i) {
        sliders[i] = new CSlider(nullptr, "Size", "small", "large", "px", 0, 100, 40);
        // Only the first slider has a minimum size; the capsule and its page 0 must both take it
        // over.
        if (i == 0) sliders[i]->setMinimumSize(150, 40);
        EXPECT_EQ(capsule.AddObject(sliders[i]), i);
    }
    EXPECT_EQ(capsule.AddObject(sliders[1]), 1);  // held already
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    // One page more than the three sliders: page 0 is what shows when no slider is active, while
    // object indexes still start at 0 with the first slider.
    EXPECT_EQ(capsule.count(), 4);
    EXPECT_EQ(capsule.minimumSize(), QSize(150, 40));
    EXPECT_EQ(capsule.widget(0)->minimumSize(), QSize(150, 40));

    capsule.SetActiveObject(1);
    EXPECT_EQ(capsule.currentWidget(), sliders[1]);
    EXPECT_TRUE(sliders[1]->IsEnabled());
    EXPECT_FALSE(sliders[0]->IsEnabled());
    EXPECT_FALSE(sliders[2]->IsEnabled());
    capsule.SetActiveObject(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    for (CSlider* s : sliders) EXPECT_FALSE(s->IsEnabled());

    testing::internal::CaptureStdout();
    // 3 is the first invalid object index, although the capsule counts four pages.
    EXPECT_EQ(capsule.GetObject(3), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    EXPECT_EQ(capsule.GetObject(2), sliders[2]);

    CPushButtonHideCapsule buttons;
    auto* a = new QPushButton("a");
    auto* b = new QPushButton("b");
    buttons.AddObject(a);
    buttons.AddObject(b);
    buttons.SetActiveObject(0);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(buttons.currentWidget(), a);
}

}  // namespace
