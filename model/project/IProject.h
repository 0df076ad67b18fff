#pragma once
// IProject: a participant of project files. A project is one INI file and a data folder beside
// it; each participant writes and reads its own keys and files. Participants enter a registry of
// 8 slots when they are constructed (the lowest free slot; none when all are taken) and leave it
// when destroyed; Save and Load hand the project to every registered participant in slot order.
//
// Threading: GUI thread only; the registry and the two flags have no lock.
#include <QString>

class CSaveJournal;
class QSettings;

class IProject {
public:
    static constexpr int kSlots = 8;

    // registerParticipant false keeps the object out of the registry: a series that batch
    // processing keeps for itself must not write or read the document's project keys and files.
    explicit IProject(bool registerParticipant = true);
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // Writes the participant's keys into the project and its files into the data folder: each new
    // file under a pending name, entered into Journal() to replace the old one when the save
    // commits. A participant that fails removes its pending files and calls ReportFailure.
    virtual void SaveProject(QSettings& settings, const QString& dataFolder) const = 0;
    // Reads them back.
    virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

    // The data folder is the project file's folder, "/", its base name and ".data", without a
    // trailing separator. s_bSaving / s_bLoading are set while the calls run. Both return true
    // when every participant was registered and none reported a failure (ReportFailure); a left
    // out participant is also posted as an error of the progress category (9 saving, 10 loading).
    // Save commits the participants' files through journal when one is given (the caller commits
    // it with its own files); without one it makes its own, "save.journal" in the data folder, and
    // commits it when every participant succeeded.
    static bool Save(QSettings& settings, const QString& dataFolder, CSaveJournal* journal = nullptr);
    static bool Load(QSettings& settings, const QString& dataFolder);

    // Called by a participant whose SaveProject / LoadProject failed (it has posted its message).
    static void ReportFailure() { s_bFailed = true; }
    // Participants constructed while every slot was taken and still alive.
    static int LeftOut() { return s_iLeftOut; }
    // The journal of the running save; nullptr outside Save.
    static CSaveJournal* Journal() { return s_pJournal; }
    // The journal file of the project whose data folder is dataFolder.
    static QString JournalPath(const QString& dataFolder) { return dataFolder + "/save.journal"; }

    static IProject* s_ppPtr[kSlots];
    static bool s_bSaving;
    static bool s_bLoading;

private:
    static bool runAll(bool saving, QSettings& settings, const QString& dataFolder);
    static CSaveJournal* s_pJournal;

    bool m_bLeftOut = false;
    static bool s_bFailed;
    static int s_iLeftOut;
};
