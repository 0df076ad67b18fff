#pragma once
// CUndoTimeline: the restore points of the open document as the timeline and the undo commands see
// them: the level of the newest one, the limits of the automatic deletion (read from the session's
// options when it runs: "maximale Undo-Stufen", "minimal freier Speicherplatz" and
// "Sicherheitsabfragen immer anzeigen"),
// writing one, taking the newest back, the automatic deletion of the oldest ones and the timeline a
// project brings along. The folders and the list are CRestorePoints'. The Run... forms are the
// session's runs of one step the window starts; a refused one changes nothing.
//
// Threading: GUI thread only.
#include <QObject>
#include <QString>
#include <functional>

#include "CDocumentSession.h"
#include "CProjectFile.h"

class IPrompt;

class CUndoTimeline : public QObject {
    Q_OBJECT
public:
    explicit CUndoTimeline(CDocumentSession& session, QObject* parent = nullptr);

    // The level of the newest restore point of the running program; -1 without one.
    int Level() const { return m_iLevel; }
    // Sets the level (below 0: -1) and emits levelChanged.
    void SetLevel(int level);

    // The timeline a project of the open document writes: whether restore points go with it (the
    // engine's switch), the level and the settings folder they live in.
    CProjectFile::STimeline Timeline() const;

    // Writes the open document as restore point Level() + 1 (frame marked as a restore point, no
    // restore points inside it, picture boxed into width x height on background). The level rises
    // only for one written in full; a folder that could not be made is reported in category 9.
    // Emits entriesChanged.
    CDocumentSession::ERestorePoint Save(CProjectFile::SFrame frame, int width, int height, int background);
    CDocumentSession::ERestorePoint RunSave(const CProjectFile::SFrame& frame, int width, int height, int background);
    // After the newest restore point was gone back to: it is deleted and the level falls by one.
    void DropNewest();
    // Deletes restore point i (the later ones move down) and lowers the level by one; false, with
    // every folder, entry and the level as before, when it could not be deleted in full. Emits
    // entriesChanged after a deletion.
    bool DeleteItem(int i);
    // Deletes every restore point and empties the list (progress category 17). Emits entriesChanged.
    void Clear();
    bool RunClear();

    // Automatic deletion: how many of the oldest restore points the limits ask to go (below 1: none).
    int AutoDeleteAmount() const;
    // The question before the automatic deletion, when the options ask it: true to go on.
    bool ConfirmAutoDelete(IPrompt& prompt) const;
    // Deletes up to amount of the oldest restore points (progress category 17); the level falls with
    // each. Emits entriesChanged.
    void DeleteOldest(int amount);
    bool RunDeleteOldest(int amount);

    // Takes over the restore points a project carries (its data folder's "temp<i>" folders for the
    // levels 0 .. level) into the settings folder and lists them with their thumbnails and dates
    // (progress category 16). Emits levelChanged and entriesChanged.
    void RestoreFromProject(const QString& dataFolder, int level);
    bool RunRestoreFromProject(const QString& dataFolder, int level);

signals:
    void levelChanged(int level);
    // The number of entries of the list the timeline shows.
    void entriesChanged(int amount);

private:
    // work as a run of one step; false when the run was refused.
    bool oneStep(const std::function<void()>& work);

    CDocumentSession& m_session;
    int m_iLevel = -1;
};
