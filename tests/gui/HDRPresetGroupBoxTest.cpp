// The preset tile offscreen: its buttons by kind of preset, the reload, delete, rename, copy and
// search-tag questions through the scripted prompt with their counters, a save that fails, and the
// preview computed from a loaded series.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPresetFavourites.h"
#include "HDRPixmapCreator.h"
#include "HDRPresetGroupBox.h"
#include "LoadedSession.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"

namespace {

// The members are built first; the constructor body then writes the preset and only after that
// hands its path to the box, which loads it from there.
struct Tile {
    explicit Tile(const QString& file)
    {
        path = folders.User() + file;
        PresetTest::WritePreset(path, "Eigen", "user", "hell");
        box.SetSettingsPath(path);
    }
    // The value comes from the preset file and not from the tile's memory, so a test can tell an
    // edit from a save.
    QString fileValue(const char* key) const { return QSettings(path, QSettings::IniFormat).value(key).toString(); }

    PresetTest::Folders folders;
    CDocumentSession session{folders.User()};
    ScriptedPrompt prompt;
    CPresetFavourites favourites{folders.User()};
    // The last argument asks for the editing buttons, among them save, rename and delete.
    HDRPresetGroupBox box{session, prompt, favourites, nullptr, true};
    PresetTest::RecordedCounters counters;
    QString path;
};

// The box is never shown here, so isVisible() would be false for all of its buttons; isHidden()
// reports only those hidden on purpose. Buttons a tile was built without are null and are skipped.
// The fixed order of the table lets callers compare the joined names with one string.
QStringList visibleButtons(const HDRPresetGroupBox& box)
{
    const std::pair<const char*, QPushButton*> buttons[] = {
        {"favourite", box.FavouriteButton()}, {"copy", box.CopyButton()},     {"reload", box.ReloadButton()},
        {"save", box.SaveButton()},           {"rename", box.RenameButton()}, {"delete", box.DeleteButton()},
        {"tag", box.SearchTagButton()}};
    QStringList shown;
    for (const auto& [name, b] : buttons)
        if (b && !b->isHidden()) shown.append(name);
    return shown;
}

}  // namespace

TEST(HDRPresetGroupBox, ButtonsFollowTheKindOfPreset)
{
    PresetTest::Folders folders;
    CDocumentSession session(folders.User());
    ScriptedPrompt prompt;
    CPresetFavourites favourites(folders.User());
    // The full list serves twice: as the expected buttons of an own preset and, compared with a
    // case's list, as the mark that the case is one.
    const QString all = "favourite copy reload save rename delete tag";
    struct Case {
        const char* name;
        QString path;
        bool editButtons;
        QString visible;
    };
    const Case cases[] = {
        {"system preset", folders.System() + "pp_v2_a.ini", false, "favourite copy reload"},
        {"add-on preset", folders.User() + "Addons/settings/P1.ini", true, "favourite copy reload"},
        {"own preset", folders.User() + "pp_vu_000001.ini", true, all},
        {"_VU_ in capitals", folders.User() + "PP_VU_000002.ini", true, "favourite copy reload"},
    };
    // The path is stored in capitals while the box gets it in its normal spelling, so the checked
    // star shows that letter case does not count here. This is the only favourite, which is why
    // the check below can reuse the condition for the own preset.
    ASSERT_TRUE(favourites.Add((folders.User() + "pp_vu_000001.ini").toUpper()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetTest::WritePreset(c.path, "Weich", "natural");
        HDRPresetGroupBox box(session, prompt, favourites, nullptr, c.editButtons);
        box.SetSettingsPath(c.path);
        EXPECT_EQ(visibleButtons(box).join(' '), c.visible);
        // The editing buttons are created whenever they are asked for. For the add-on preset they
        // exist but stay hidden, so existence and visibility are checked separately.
        EXPECT_EQ(box.SaveButton() != nullptr, c.editButtons);
        EXPECT_EQ(box.m_bUserPreset, c.visible == all);
        // A preset just loaded has no edits, so there is nothing to go back to.
        EXPECT_FALSE(box.ReloadButton()->isEnabled());
        EXPECT_EQ(box.title(), box.m_pPostProcessing->GetDisplayNameWithCategory());
        EXPECT_EQ(box.FavouriteButton()->isChecked(), c.visible == all) << "listed in other letter case";
        EXPECT_EQ(box.PreviewLabel()->size(), QSize(230, 160));
    }
}

TEST(HDRPresetGroupBox, ReloadAsksOnlyWithTheSafetyQuestionsAndNeinKeepsTheEdits)
{
    struct Case {
        const char* name;
        bool safeBox;
        // An answer is the index of the button pressed: 0 is "Ja", 1 is "Nein", and -1 stands for
        // closing the question without a choice, which has to count as a refusal.
        std::deque<int> answers;
        bool reloaded;
    };
    const Case cases[] = {
        {"Nein", true, {1}, false},
        {"closed", true, {-1}, false},
        {"Ja", true, {0}, true},
        {"no safety questions", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile t("pp_vu_000001.ini");
        t.session.Options().m_bAutoSafeBox = c.safeBox;
        t.prompt.Script(c.answers);
        // Only the memory changes; the file still says "Eigen". Which of the two names the tile
        // has after the click tells whether the file was read again.
        t.box.m_pPostProcessing->m_sDisplayName = "bearbeitet";
        // Writing to the member directly does not enable the buttons, so the state after an edit
        // is set up by hand.
        t.box.SetReloadButtonEnabledState(true);
        t.box.SaveButton()->setEnabled(true);
        QSignalSpy current(&t.box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));
        t.box.ReloadButton()->click();
        ASSERT_EQ(t.prompt.asked.size(), c.safeBox ? 1u : 0u);
        if (c.safeBox) {
            EXPECT_EQ(t.prompt.asked[0].title, "Voreinstellung zurücksetzen");
            // The question uses the edited name, not the one in the file.
            EXPECT_EQ(t.prompt.asked[0].text, "Soll die Voreinstellung \"bearbeitet\" wirklich zurückgesetzt werden?");
            EXPECT_EQ(t.prompt.asked[0].buttons, QStringList({"Ja", "Nein"}));
            // The default is "Nein", so confirming without a look does not throw the edits away.
            EXPECT_EQ(t.prompt.asked[0].defaultButton, 1);
        }
        EXPECT_EQ(t.box.m_pPostProcessing->m_sDisplayName, c.reloaded ? "Eigen" : "bearbeitet");
        EXPECT_EQ(t.box.ReloadButton()->isEnabled(), !c.reloaded);
        EXPECT_EQ(t.box.SaveButton()->isEnabled(), !c.reloaded);
        // A reload also makes the tile the current one: it emits labelClicked once and highlights
        // itself. A refusal does neither.
        EXPECT_EQ(current.count(), c.reloaded ? 1 : 0);
        EXPECT_EQ(t.box.IsLabelHighlighted(), c.reloaded);
        EXPECT_EQ(t.box.m_pPostProcessing->m_bRecalcRequested, c.reloaded) << "a reload forces the recalculation";
    }
}

TEST(HDRPresetGroupBox, DeleteAsksThenRemovesTheFavouriteBeforeItSignals)
{
    struct Case {
        const char* name;
        bool safeBox;
        std::deque<int> answers;
        bool deleted;
    };
    const Case cases[] = {
        {"Nein", true, {1}, false},
        {"Ja", true, {0}, true},
        {"no safety questions", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile t("pp_vu_000001.ini");
        t.session.Options().m_bAutoSafeBox = c.safeBox;
        t.prompt.Script(c.answers);
        // The favourite is set through the button, as a user would do it, and the ASSERT makes
        // sure that there is an entry to remove.
        t.box.FavouriteButton()->click();
        ASSERT_TRUE(t.favourites.Contains(t.path));
        // It starts as true, so only a signal that arrives after the removal can turn it to false.
        // When nothing is deleted the value says nothing and is not checked.
        bool listedAtSignal = true;
        // The connected function runs inside the emission, so it sees the favourites exactly as
        // they are when the signal goes out.
        QObject::connect(&t.box, &HDRPresetGroupBox::deletePresetClicked,
                         [&](HDRPresetGroupBox*) { listedAtSignal = t.favourites.Contains(t.path); });
        QSignalSpy spy(&t.box, &HDRPresetGroupBox::deletePresetClicked);
        t.box.DeleteButton()->click();
        ASSERT_EQ(t.prompt.asked.size(), c.safeBox ? 1u : 0u);
        if (c.safeBox) {
            EXPECT_EQ(t.prompt.asked[0].title, "Voreinstellung löschen");
            EXPECT_EQ(t.prompt.asked[0].text, "Soll die Voreinstellung \"Eigen\" wirklich gelöscht werden?");
        }
        EXPECT_EQ(spy.count(), c.deleted ? 1 : 0);
        EXPECT_EQ(t.favourites.Contains(t.path), !c.deleted);
        if (c.deleted) {
            EXPECT_FALSE(listedAtSignal);
        }
        // The whole list is compared, which also shows that the click on the favourite button
        // counted nothing.
        EXPECT_EQ(t.counters.keys, c.deleted ? QStringList({"m_iPresetDeleted"}) : QStringList());
    }
}

TEST(HDRPresetGroupBox, RenameCopyAndTagTakeTheEnteredText)
{
    struct Case {
        const char* name;
        // A pointer to the getter lets the table name a button before there is a tile to ask.
        QPushButton* (HDRPresetGroupBox::*button)() const;
        QString title, label, proposed, counter;
    };
    // The proposed text differs by action: renaming starts from the current name, copying adds "
    // (Kopie)" to it, and the tag question shows the present tag. An empty counter means that the
    // action is not counted.
    const Case cases[] = {
        {"rename", &HDRPresetGroupBox::RenameButton, "Voreinstellung umbenennen",
         "Vergeben sie einen neuen Namen:", "Eigen", "m_iPresetRenamed"},
        {"copy", &HDRPresetGroupBox::CopyButton, "Voreinstellung kopieren",
         "Vergeben sie einen Namen:", "Eigen (Kopie)", "m_iPresetCreated"},
        {"tag", &HDRPresetGroupBox::SearchTagButton, "Suchfilter setzen",
         "Vergeben Sie einen Suchfilter für diese Voreinstellung.", "hell", ""},
    };
    for (const Case& c : cases) {
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (accept ? " accepted" : " cancelled"));
            // Each of the six runs gets a new tile, so an accepted rename cannot leak into the
            // next action.
            Tile t("pp_vu_000001.ini");
            // With no text scripted the prompt acts as cancelled.
            if (accept) t.prompt.texts = {"Neu"};
            QSignalSpy copies(&t.box, &HDRPresetGroupBox::copyPresetClicked);
            QSignalSpy tags(&t.box, &HDRPresetGroupBox::searchTagChanged);
            (t.box.*c.button)()->click();
            ASSERT_EQ(t.prompt.textAsked.size(), 1u);
            EXPECT_EQ(t.prompt.textAsked[0].title, c.title);
            EXPECT_EQ(t.prompt.textAsked[0].label, c.label);
            EXPECT_EQ(t.prompt.textAsked[0].text, c.proposed);
            EXPECT_EQ(t.prompt.textAsked[0].buttons, QStringList({"OK", "Abbrechen"}));
            // The expected effects are derived from the title, so every run also checks what must
            // not happen: a rename leaves the tag "hell" alone, and setting a tag leaves the name
            // "Eigen".
            const bool renamed = accept && c.title.endsWith("umbenennen");
            const bool tagged = accept && c.title == "Suchfilter setzen";
            // The new name is expected in the file straight away, without a click on save.
            EXPECT_EQ(t.fileValue("DisplayName"), renamed ? "Neu" : "Eigen");
            EXPECT_EQ(t.box.title().endsWith("Neu"), renamed);
            EXPECT_EQ(t.fileValue("SearchTag"), tagged ? "Neu" : "hell");
            EXPECT_EQ(tags.count(), tagged ? 1 : 0);
            // Copying changes neither this tile nor its file. It only emits the request, with the
            // new name as the second argument.
            EXPECT_EQ(copies.count(), accept && c.title.endsWith("kopieren") ? 1 : 0);
            // Without an emission the spy is empty and copies[0] would be out of range.
            if (copies.count()) {
                EXPECT_EQ(copies[0][1].toString(), "Neu");
            }
            EXPECT_EQ(t.counters.keys, accept && !c.counter.isEmpty() ? QStringList({c.counter}) : QStringList());
        }
    }
}

TEST(HDRPresetGroupBox, FailedSaveKeepsReloadAndSaveEnabledAndTellsTheUser)
{
    // Both passes share one tile, the failing one first, so the second also shows that saving
    // works again after a failure.
    Tile t("pp_vu_000001.ini");
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "fails" : "written");
        // The recorded questions would otherwise add up over the two passes.
        t.prompt.asked.clear();
        // The blocked path uses the existing preset file as if it were a folder, so nothing can be
        // created beneath it and the write fails.
        t.box.m_pPostProcessing->m_sSettingsPath = fails ? t.path + "/blocked.ini" : t.path;
        t.box.m_pPostProcessing->m_sDisplayName = "Gespeichert";
        t.box.SetReloadButtonEnabledState(true);
        t.box.SaveButton()->setEnabled(true);
        t.box.SaveButton()->click();
        EXPECT_EQ(t.box.ReloadButton()->isEnabled(), fails);
        EXPECT_EQ(t.box.SaveButton()->isEnabled(), fails);
        ASSERT_EQ(t.prompt.asked.size(), fails ? 1u : 0u);
        if (fails) {
            EXPECT_EQ(t.prompt.asked[0].title, "Voreinstellung speichern");
        }
        // fileValue() always reads the real preset, even while the tile points to the blocked
        // path. After the failure it still has to hold the old name.
        EXPECT_EQ(t.fileValue("DisplayName"), fails ? "Eigen" : "Gespeichert");
    }
}

TEST(HDRPresetGroupBox, PreviewIsTheSeriesPreviewFittedToTheLabelAndProcessed)
{
    // Pictures of 480 by 320 are wider in proportion than the label's 230 by 160, so the width is
    // what limits the fitted preview.
    ModelTest::LoadedSession loaded(3, 480, 320);
    ASSERT_TRUE(loaded.Loaded());
    CDocumentSession& session = loaded.Session();
    ASSERT_NE(session.Series()->m_pusPreviewBuffer, nullptr);
    ScriptedPrompt prompt;
    CPresetFavourites favourites(loaded.SettingsPath());
    HDRPresetGroupBox box(session, prompt, favourites, nullptr, false);
    box.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/pp_v2_dramatisch.ini");
    ASSERT_FALSE(box.m_bMissingEffects);
    // The preview is computed right here by a direct call, so the label can be read on the next
    // line.
    box.UpdatePostProcessingInternal();
    const QPixmap shown = box.PreviewLabel()->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown.width() == 230 || shown.height() == 160) << shown.width() << " x " << shown.height();
    EXPECT_LE(shown.width(), 230);
    EXPECT_LE(shown.height(), 160);
    // With a width of 230 this is 230 * 320 / 480 = 153 in whole numbers, which is below the
    // label's height of 160.
    EXPECT_EQ(shown.width() * 320 / 480, shown.height()) << "the series' aspect kept";

    // The same fitted picture without the preset differs: the preview is processed.
    CPostProcessingBuffers plain;
    const CExposureSeries& s = *session.Series();
    // Source picture and target size are the same as for the tile, so the only difference left is
    // the preset.
    ASSERT_TRUE(plain.Init(s.m_pusPreviewBuffer, QSize(int(s.m_uiPreviewWidth), int(s.m_uiPreviewHeight)),
                           QSize(230, 160), true));
    const QImage unprocessed =
        HDRPixmapCreator::FromPicture(CPostProcessing().CreatePixmap(plain, false, true)).toImage();
    // The sizes are compared first, since images of different size are unequal whatever they show.
    EXPECT_EQ(unprocessed.size(), shown.size());
    EXPECT_NE(unprocessed, shown.toImage());

    // Without a picture to show the label keeps its previous one.
    const qint64 key = shown.cacheKey();
    // Freeing the buffers takes away the computed picture, while UpdateLabelPixmap() only shows
    // what is there and computes nothing new.
    session.WorkBuffers().Free();
    box.UpdateLabelPixmap();
    // The cache key identifies the pixmap itself, so an equal key means that the label was not
    // given another one.
    EXPECT_EQ(box.PreviewLabel()->pixmap().cacheKey(), key);
    // A preview that cannot be computed leaves the label empty: an older picture would pass for it.
    session.Close();
    // This call has to compute, and after Close() there is no series to compute from. Unlike the
    // plain label update above, it clears the old picture.
    box.UpdatePostProcessingInternal();
    EXPECT_TRUE(box.PreviewLabel()->pixmap().isNull());
}
