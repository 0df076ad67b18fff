// The timeline dock on a session's restore points in real temporary folders: the strip of dated
// thumbnails with their buttons, the title with the disk figures, deletion that renumbers the folders
// (asked first while the safety questions are on, refused with a word when a folder is locked), the
// automatic clean-up seen in the strip, the load request and the selection, and the reset.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "CExposureLabel.h"
#include "COptionsStore.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "HDRTimelineDockWidget.h"
#include "LoadedSession.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr qint64 kGiB = qint64(1) << 30;
const QString kBase = QStringLiteral("Timeline Window");

fs::path path(const QString& s) { return fs::path(s.toStdString()); }

// The free space the restore points see, restored afterwards.
struct FreeSpace {
    explicit FreeSpace(qint64 bytes) : free(bytes)
    {
        CRestorePoints::SetFreeSpaceSource([this](const QString&) { return free; });
    }
    ~FreeSpace() { CRestorePoints::SetFreeSpaceSource({}); }
    qint64 free;
};

// The colour of restore point k's thumbnail and picture, as 8 bits per channel.
QRgb colourOf(int k) { return qRgb(40 + 50 * k % 200, 200 - 25 * k % 180, 30 + 70 * k % 220); }

}  // namespace

class TimelineDock : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        QIcon::setThemeName(QStringLiteral("silk"));
    }
    void SetUp() override
    {
        ASSERT_TRUE(loaded.Loaded());
        options().m_bAutoSafeBox = false;
        dock = std::make_unique<HDRTimelineDockWidget>(loaded.Session(), prompt, kBase);
    }
    CRestorePoints& points() { return loaded.Session().RestorePoints(); }
    CUndoTimeline& undo() { return loaded.Session().Undo(); }
    COptionsStore& options() { return loaded.Session().Options(); }
    fs::path folder(int i) { return path(points().Folder(i)); }

    // n restore points as the window writes them, point k captioned "Punkt k" with a thumbnail and a
    // picture "undo.png" of its own colour and a file "mark<k>" that tells its folder's contents.
    void write(int n)
    {
        for (int k = 0; k < n; ++k) {
            const int i = points().EntryAmount();
            ASSERT_TRUE(points().PrepareFolder(i));
            const QRgb c = colourOf(k);
            QImage picture(36, 27, QImage::Format_RGB32);
            picture.fill(c);
            ASSERT_TRUE(picture.save(points().Folder(i) + "undo.png"));
            std::ofstream(folder(i) / ("mark" + std::to_string(k))) << k;
            const unsigned short rgb[3] = {static_cast<unsigned short>(qRed(c) * 257),
                                           static_cast<unsigned short>(qGreen(c) * 257),
                                           static_cast<unsigned short>(qBlue(c) * 257)};
            std::vector<unsigned short> thumb(CRestorePoints::kThumbValues);
            for (std::size_t p = 0; p < thumb.size(); ++p) thumb[p] = rgb[p % 3];
            points().AddItem(thumb.data(), i, QString("Punkt %1").arg(k));
            undo().SetLevel(i);
            emit undo().entriesChanged(points().EntryAmount());
        }
    }
    // The captions of the entries shown, in order.
    QStringList captions() const
    {
        QStringList list;
        for (int i = 0; i < dock->GetEntryAmount(); ++i) list << dock->EntryBox(i)->title();
        return list;
    }
    // The restore point whose picture entry i shows, by its colour.
    QRgb thumbnailColour(int i) const { return dock->Thumbnail(i)->pixmap().toImage().pixel(80, 60) | 0xFF000000; }
    std::vector<bool> selection() const
    {
        std::vector<bool> on;
        for (int i = 0; i < dock->GetEntryAmount(); ++i) on.push_back(dock->IsSelected(i));
        return on;
    }

    ModelTest::LoadedSession loaded;
    FreeSpace free{500 * kGiB};
    ScriptedPrompt prompt;
    std::unique_ptr<HDRTimelineDockWidget> dock;
};

TEST_F(TimelineDock, RestorePointsShowAsDatedThumbnailsWithTheirButtons)
{
    EXPECT_EQ(dock->allowedAreas(), Qt::BottomDockWidgetArea);
    EXPECT_EQ(dock->features(),
              QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock->minimumWidth(), 640);
    EXPECT_EQ(dock->minimumHeight(), 193);
    EXPECT_EQ(dock->maximumHeight(), 193);
    EXPECT_EQ(dock->windowTitle(), kBase);
    EXPECT_EQ(dock->GetEntryAmount(), 0);
    EXPECT_EQ(dock->LastIndex(), -1);

    // Points written by the session itself: dated, with the document's thumbnail.
    QSignalSpy amounts(dock.get(), &HDRTimelineDockWidget::entryAmountChanged);
    for (int k = 0; k < 2; ++k)
        ASSERT_EQ(undo().Save({}, 120, 90, 0x202020), CDocumentSession::ERestorePoint::eWritten);
    ASSERT_EQ(dock->GetEntryAmount(), 2);
    EXPECT_EQ(amounts.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dock->EntryBox(i)->title(), points().Entry(i).dateTime);
        EXPECT_TRUE(dock->EntryBox(i)->title().contains(" - "));
        CExposureLabel* label = dock->Thumbnail(i);
        EXPECT_EQ(label->size(), QSize(160, 120));
        EXPECT_FALSE(label->pixmap().isNull());
        EXPECT_TRUE(label->hasScaledContents());
        struct Button {
            QPushButton* button;
            const char* icon;
            QString tip;
        };
        const Button buttons[] = {
            {dock->LoadButton(i), "TimelineLoad", "<H4><p>tooltip Timeline-Punkt einladen</p></H4><p></p>"},
            {dock->DeleteButton(i), "TimelineDelete", "<H4><p>tooltip Timeline-Punkt löschen</p></H4><p></p>"}};
        for (const Button& b : buttons) {
            EXPECT_EQ(b.button->size(), QSize(24, 24));
            EXPECT_FALSE(b.button->isCheckable());
            EXPECT_EQ(b.button->toolTip(), b.tip);
            EXPECT_EQ(b.button->icon().name(), b.icon);
            EXPECT_FALSE(QIcon::fromTheme(b.icon).isNull()) << b.icon;
        }
        // The large preview is the dock's own, not the label's tool tip.
        EXPECT_TRUE(label->toolTip().isEmpty());
        EXPECT_EQ(dock->PreviewText(i),
                  "<H3>" + points().Entry(i).dateTime + "<br/></H3><img src = '" + points().Folder(i) + "undo.png'>");
    }
    EXPECT_EQ(selection(), (std::vector<bool>{false, true}));
    EXPECT_EQ(dock->LastIndex(), 1);

    // More entries than the strip shows: the newest is scrolled into view and selected alone.
    dock->resize(640, 193);
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock.get()));
    write(4);
    const QScrollBar* bar = dock->Strip()->horizontalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false, false, true}));

    // Clicks and double clicks on a thumbnail change nothing.
    QSignalSpy restores(dock.get(), &HDRTimelineDockWidget::restoreRequested);
    QTest::mouseClick(dock->Thumbnail(1), Qt::LeftButton);
    QTest::mouseDClick(dock->Thumbnail(1), Qt::LeftButton);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(restores.size(), 0);

    // Hovering shows the entry's large preview.
    emit dock->Thumbnail(3)->entered();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), dock->PreviewText(3));
    QToolTip::hideText();

    // The default layout sizes a floating dock to its contents only when asked; closing it is told.
    dock->setFloating(true);
    dock->resize(900, 193);
    dock->SetDefaultSizing(false);
    EXPECT_EQ(dock->width(), 900);
    dock->SetDefaultSizing(true);
    EXPECT_EQ(dock->width(), std::max(640, dock->sizeHint().width()));
    QSignalSpy closed(dock.get(), &HDRTimelineDockWidget::SigClosed);
    dock->close();
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(TimelineDock, TheTitleCountsTheEntriesAndTellsTheirDiskSpaceAndTheFreeSpace)
{
    write(3);
    // The points' files and a sparse file (no disk taken) together take 1.25 GB.
    const fs::path pad = folder(2) / "undo.data" / "pad.dat";
    fs::create_directories(pad.parent_path());
    std::ofstream(pad).put('x');
    fs::resize_file(pad, std::uintmax_t(1.25 * double(kGiB)) - std::uintmax_t(points().UsedBytes() - 1));
    ASSERT_EQ(points().UsedBytes(), qint64(1.25 * double(kGiB)));
    // A link in a folder to a large file elsewhere is no part of the point.
    const fs::path elsewhere = path(loaded.SettingsPath()) / ".." / "elsewhere.dat";
    std::ofstream(elsewhere).put('x');
    fs::resize_file(elsewhere, std::uintmax_t(7) * std::uintmax_t(kGiB));
    fs::create_symlink(elsewhere, folder(0) / "elsewhere.dat");

    struct Case {
        const char* name;
        qint64 free;
        int entries;
        QString title;
    };
    const Case cases[] = {
        {"three entries", qint64(85.4 * double(kGiB)), 3,
         "Timeline Window - 3 Undo-Einträge - 1.25 GB (85.40 GB verfügbar)"},
        {"free space unknown", -1, 3, "Timeline Window - 3 Undo-Einträge - 1.25 GB "},
        {"one entry", 0, 1, "Timeline Window - 1 Undo-Eintrag(0.00 GB verfügbar)"},
        {"none", 20 * kGiB, 0, kBase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        free.free = c.free;
        // The disk figures are measured anew at every call: the oldest go until the entries are left,
        // and the last of them takes no space of its own.
        while (dock->GetEntryAmount() > c.entries) ASSERT_TRUE(dock->DeleteItem(0));
        if (c.entries == 1) fs::remove_all(folder(0));
        dock->SetTitle();
        EXPECT_EQ(dock->windowTitle(), c.title);
    }
    EXPECT_TRUE(fs::exists(elsewhere));
}

TEST_F(TimelineDock, DeletingAnEntryRenumbersTheFoldersAndEachKeepsItsOwnPicture)
{
    write(4);
    ASSERT_EQ(undo().Level(), 3);
    QSignalSpy amounts(dock.get(), &HDRTimelineDockWidget::entryAmountChanged);
    dock->DeleteButton(1)->click();
    EXPECT_TRUE(prompt.asked.empty());  // the safety questions are off
    ASSERT_EQ(dock->GetEntryAmount(), 3);
    EXPECT_EQ(captions(), QStringList({"Punkt 0", "Punkt 2", "Punkt 3"}));
    const int was[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(fs::exists(folder(i) / ("mark" + std::to_string(was[i]))));
        EXPECT_EQ(dock->PreviewText(i),
                  QString("<H3>Punkt %1<br/></H3><img src = '%2undo.png'>").arg(was[i]).arg(points().Folder(i)));
        EXPECT_EQ(QImage(points().Folder(i) + "undo.png").pixel(5, 5), colourOf(was[i]));
        EXPECT_EQ(thumbnailColour(i), colourOf(was[i]));
    }
    EXPECT_FALSE(fs::exists(folder(3)));
    EXPECT_EQ(dock->LastIndex(), 2);
    EXPECT_EQ(undo().Level(), 2);
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 3 Undo-Einträge - "));
    ASSERT_EQ(amounts.size(), 1);
    EXPECT_EQ(amounts[0][0].toInt(), 3);

    // With the safety questions on, "Nein" (and closing the question) keeps the entry, "Ja" deletes it.
    options().m_bAutoSafeBox = true;
    prompt.Script({1, -1, 0});
    for (int answer = 0; answer < 3; ++answer) dock->DeleteButton(0)->click();
    ASSERT_EQ(prompt.asked.size(), 3u);
    const IPrompt::SQuestion& q = prompt.asked[0];
    EXPECT_EQ(q.title, "Löschen eines Undo-Punktes");
    EXPECT_EQ(q.text, "Soll dieser Undo-Punkt wirklich gelöscht werden?");
    EXPECT_EQ(q.buttons, QStringList({"Ja", "Nein"}));
    EXPECT_EQ(q.icon, IPrompt::EIcon::eQuestion);
    EXPECT_EQ(q.styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(captions(), QStringList({"Punkt 2", "Punkt 3"}));

    // The only entry deleted: nothing left, and the window is told so that it hides the dock.
    options().m_bAutoSafeBox = false;
    ASSERT_TRUE(dock->DeleteItem(0));
    ASSERT_TRUE(dock->DeleteItem(0));
    EXPECT_EQ(dock->GetEntryAmount(), 0);
    EXPECT_EQ(dock->LastIndex(), -1);
    EXPECT_EQ(undo().Level(), -1);
    EXPECT_EQ(dock->windowTitle(), kBase);
    EXPECT_EQ(amounts.last()[0].toInt(), 0);
    EXPECT_FALSE(dock->DeleteItem(0));
    EXPECT_EQ(prompt.asked.size(), 3u);  // out of range: nothing to tell
}

// A folder that can be neither removed nor renamed: every entry, number and folder stays, and the
// user hears of it.
TEST_F(TimelineDock, AFolderThatCannotBeChangedKeepsEveryEntryAndTellsTheUser)
{
    write(3);
    const std::pair<const char*, bool> cases[] = {{"the entry's folder", true}, {"the settings folder", false}};
    for (const auto& [name, entryFolder] : cases) {
        SCOPED_TRACE(name);
        prompt.asked.clear();
        std::vector<QGroupBox*> boxes;
        for (int i = 0; i < 3; ++i) boxes.push_back(dock->EntryBox(i));
        const QString title = dock->windowTitle();
        {
            TestSupport::LockedFolder lock(entryFolder ? folder(1) : path(loaded.SettingsPath()));
            ASSERT_TRUE(lock.Locked());
            dock->DeleteButton(1)->click();
        }
        ASSERT_EQ(dock->GetEntryAmount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dock->EntryBox(i), boxes[std::size_t(i)]);
            EXPECT_TRUE(fs::exists(folder(i) / ("mark" + std::to_string(i))));
            EXPECT_EQ(thumbnailColour(i), colourOf(i));
        }
        EXPECT_EQ(dock->LastIndex(), 2);
        EXPECT_EQ(undo().Level(), 2);
        EXPECT_EQ(dock->windowTitle(), title);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
        EXPECT_EQ(prompt.asked[0].title, "Löschen eines Undo-Punktes");
        EXPECT_TRUE(prompt.asked[0].text.contains(points().Folder(1))) << prompt.asked[0].text.toStdString();
    }
    // Unlocked again, the deletion goes through.
    EXPECT_TRUE(dock->DeleteItem(1));
    EXPECT_EQ(captions(), QStringList({"Punkt 0", "Punkt 2"}));
}

TEST_F(TimelineDock, TheAutomaticCleanUpIsSeenInTheStrip)
{
    write(7);
    options().m_iUndoMaxAmount = 1;  // 5
    options().m_dUndoSafetyMemGB = 0;
    ModelTest::RecordingProgress progress;
    ASSERT_EQ(undo().AutoDeleteAmount(), 2);
    undo().DeleteOldest(undo().AutoDeleteAmount());
    EXPECT_EQ(captions(), QStringList({"Punkt 2", "Punkt 3", "Punkt 4", "Punkt 5", "Punkt 6"}));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dock->PreviewText(i).contains(points().Folder(i) + "undo.png"));
        EXPECT_TRUE(fs::exists(folder(i) / ("mark" + std::to_string(i + 2))));
        EXPECT_EQ(thumbnailColour(i), colourOf(i + 2));
    }
    EXPECT_EQ(dock->LastIndex(), 4);
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 5 Undo-Einträge - "));
    EXPECT_NE(std::find(progress.categories.begin(), progress.categories.end(), 17), progress.categories.end());
    ASSERT_FALSE(progress.progress_.empty());
    EXPECT_FLOAT_EQ(progress.progress_.back(), 1.0f);
}

TEST_F(TimelineDock, ALoadAsksTheWindowAndShowsTheEntryAloneSelected)
{
    write(3);
    std::vector<int> asked;
    QObject::connect(dock.get(), &HDRTimelineDockWidget::restoreRequested, [&](int i) {
        asked.push_back(i);
        // Going back runs a new document, which resets the dock; the window keeps the entries.
        points().SetKeep(true);
        loaded.Session().Close();
    });
    const std::vector<QGroupBox*> boxes = {dock->EntryBox(0), dock->EntryBox(1), dock->EntryBox(2)};
    dock->LoadButton(0)->click();
    EXPECT_EQ(asked, (std::vector<int>{0}));
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ((std::vector<QGroupBox*>{dock->EntryBox(0), dock->EntryBox(1), dock->EntryBox(2)}), boxes);
    EXPECT_EQ(dock->LastIndex(), -1);  // until the window restores it
    EXPECT_FALSE(points().Keep());

    // A later change of the document shows none selected.
    dock->SetAllUnselected();
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
    dock->SetSelectedByIndex(2);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));

    // A reset that keeps the entries keeps every widget yet forgets the newest index; a plain one empties
    // the strip and leaves the folders.
    points().SetNewestIndex(2);
    points().SetKeep(true);
    dock->Reset();
    EXPECT_EQ(dock->GetEntryAmount(), 3);
    EXPECT_EQ(dock->EntryBox(2), boxes[2]);
    EXPECT_EQ(dock->LastIndex(), -1);
    EXPECT_FALSE(points().Keep());
    dock->Reset();
    EXPECT_EQ(dock->GetEntryAmount(), 0);
    EXPECT_EQ(dock->windowTitle(), kBase);
    EXPECT_TRUE(fs::exists(folder(2) / "mark2"));
}
