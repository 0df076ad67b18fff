#pragma once
// IProject: a participant of project files. A project is one INI file and a data folder beside
// it; each participant writes and reads its own keys and files. Participants enter a registry of
// 8 slots when they are constructed (the lowest free slot; none when all are taken) and leave it
// when destroyed; Save and Load hand the project to every registered participant in slot order.
//
// Threading: GUI thread only; the registry and the two flags have no lock.
#include <QString>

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

    // Writes the participant's keys into the project and its files into the data folder.
    virtual void SaveProject(QSettings& settings, const QString& dataFolder) const = 0;
    // Reads them back.
    virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

    // The data folder is the project file's folder, "/", its base name and ".data", without a
    // trailing separator. s_bSaving / s_bLoading are set while the calls run.
    static void Save(QSettings& settings, const QString& dataFolder);
    static void Load(QSettings& settings, const QString& dataFolder);

    static IProject* s_ppPtr[kSlots];
    static bool s_bSaving;
    static bool s_bLoading;
};
