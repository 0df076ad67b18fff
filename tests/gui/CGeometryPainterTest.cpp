// The shape-area editor offscreen on a picture of its own with a scripted picker: what Show prints
// and returns, write-backs after finished changes, the intensity menu, the reset question and the
// view it renders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "CDocumentSession.h"
#include "CGeometryLabel.h"
#include "CGeometryPainter.h"
#include "COptionsStore.h"
#include "FlatResultPicture.h"
#include "RowPicker.h"
#include "ScriptedPrompt.h"

namespace {

// The editor is declared last because it is given the session, the prompt and the picture's
// address; it is thus destroyed before them.
struct Fixture {
    Fixture()
        : session(dir.path() + "/"),
          picture(600, 400, 0xFFFF),
          editor(session, prompt, nullptr, QSize(1000, 800), &picture)
    {}
    // Runs the editor; action runs once it is open and ends it.
    bool run(RowPicker* p, const std::function<void()>& action)
    {
        // Show blocks until the editor is closed, so the action is queued beforehand and runs from
        // the event loop inside Show. An action that does not close the editor would leave the
        // test hanging.
        QTimer::singleShot(0, &editor, action);
        return editor.Show(p, QStringLiteral("Tonwert"));
    }
    QTemporaryDir dir;
    CDocumentSession session;
    ScriptedPrompt prompt;
    FlatResultPicture picture;
    CGeometryPainter editor;
};

}  // namespace

TEST(CGeometryPainter, ShowPrintsItsResultAndChangesAreWrittenBackOnce)
{
    Fixture f;
    RowPicker picker;
    testing::internal::CaptureStdout();
    // Without a picker Show returns at once, so no queued action is needed to end it. This call
    // accounts for the printed 0, the later one for the 1.
    EXPECT_FALSE(f.editor.Show(nullptr, QString()));
    // Starting at -1 tells an action that never ran from one that ran without a write-back.
    // Capturing by reference works because run returns after the action has finished.
    int afterAdd = -1, afterDuplicate = -1, afterMove = -1, afterDelete = -1;
    const bool shown = f.run(&picker, [&] {
        f.editor.Button("m_pAddPositiveButton")->click();
        afterAdd = picker.updates;
        f.editor.Button("m_pDuplicateButton")->click();
        afterDuplicate = picker.updates;
        f.editor.OnMoveGeometry(9);  // 10 pixels to the right
        afterMove = picker.updates;
        f.editor.Button("m_pDeleteButton")->click();
        afterDelete = picker.updates;
        f.editor.Button("m_pFinishButton")->click();
    });
    // Capturing ends before the first check on the results, as gtest prints its failures to stdout
    // too and they would be swallowed.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(shown);
    EXPECT_NE(out.find("CGeometryPainter::Show() -> Return value: 0"), std::string::npos);
    EXPECT_NE(out.find("CGeometryPainter::Show() -> Return value: 1"), std::string::npos);
    EXPECT_EQ(afterAdd, 1);
    EXPECT_EQ(afterDuplicate, 2);
    EXPECT_EQ(afterMove, 3);
    EXPECT_EQ(afterDelete, 4);
    EXPECT_EQ(picker.row[0], 1.0f) << "one positive area left in slot 0";
    EXPECT_EQ(picker.row[8], 0.0f);
}

TEST(CGeometryPainter, IntensityMenuAndResetQuestion)
{
    Fixture f;
    RowPicker picker;
    // The row is filled before the editor opens, so there is already a positive area to open the
    // menu on and to reset.
    picker.row[0] = 1.0f;
    picker.row[1] = picker.row[2] = 0.2f;
    picker.row[5] = 1.0f;
    picker.row[6] = picker.row[7] = 0.5f;
    std::vector<bool> checkedNextTime;
    int updatesAfterNo = -1;
    f.run(&picker, [&] {
        // The menu opens modally: the entries are picked once it is up.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) menu->actions().at(0)->trigger();
            if (menu) menu->close();
        });
        f.editor.OnContextmenu(0, QPoint(300, 300));
        // The second opening changes nothing and just reads the check marks: the first of three
        // entries must still be marked from the first opening. If no menu came up, the list stays
        // empty and the comparison fails instead of the test crashing.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu)
                for (QAction* a : menu->actions()) checkedNextTime.push_back(a->isChecked());
            if (menu) menu->close();
        });
        f.editor.OnContextmenu(0, QPoint(300, 300));
        f.prompt.Script({1});  // "Nein"
        f.editor.OnReset();
        updatesAfterNo = picker.updates;
        f.prompt.Script({0});  // "Ja"
        f.editor.OnReset();
        f.session.Options().m_bAutoSafeBox = false;  // safety questions off: reset at once
        // This reset adds no question, so two stay recorded. It still writes back although the
        // area is already gone: 0 updates after no, 1 after yes and 2 after this one.
        f.editor.OnReset();
        f.editor.close();
    });
    EXPECT_FLOAT_EQ(f.editor.DisplayGeometriesIntensity(), 0.7f);
    EXPECT_EQ(checkedNextTime, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(f.prompt.asked.size(), 2u);
    EXPECT_EQ(f.prompt.asked[0].title, QStringLiteral("Alle Geometrien löschen"));
    EXPECT_EQ(updatesAfterNo, 0) << "answering no changes nothing";
    EXPECT_EQ(picker.updates, 2);
    EXPECT_EQ(picker.row[0], 0.0f);
}

TEST(CGeometryPainter, ViewIsShadedOnlyWhileAreasShow)
{
    Fixture f;
    RowPicker picker;
    // The views are copied inside the action, while the editor is open, and compared after it has
    // closed.
    std::vector<QImage> views;
    int insideLeft = 0;
    f.run(&picker, [&] {
        f.editor.OnAddNeg();
        views.push_back(f.editor.Label()->pixmap().toImage());  // areas hidden: the plain picture
        f.editor.SetShowGeometries(true);
        f.editor.OnDisplayGeometriesChanged(2);
        views.push_back(f.editor.Label()->pixmap().toImage());
        // The frame is measured in the label, whose margin is not part of the picture, so the
        // margin is taken off to get a column of the view. The 3 moves it just inside the left
        // edge, well away from the area in the middle.
        insideLeft = f.editor.Label()->Areas().ImageFrame().left - CGeometryLabel::kMargin + 3;
        f.editor.close();
    });
    // These have to be assertions that stop the test, since the code below indexes both views and
    // reads pixels from them.
    ASSERT_EQ(views.size(), 2u);
    ASSERT_FALSE(views[0].isNull());
    const QPoint centre(views[0].width() / 2, views[0].height() / 2);
    EXPECT_EQ(views[0].pixel(centre), 0xFFFFFFFFu);
    // A negative area in the middle: the centre shows the dimmed picture, (128 x 65535) >> 17 = 63.
    EXPECT_EQ(views[1].pixel(centre), 0xFF3F3F3Fu);
    // 0x7F is 127, half of full white at 255: while areas show, the picture is dimmed outside them
    // as well, and the negative area halves it once more to 63.
    EXPECT_EQ(views[1].pixel(insideLeft, centre.y()), 0xFF7F7F7Fu) << "outside the area: weight 1";
}
