/*
 * Keeps the fixed table of project participants and runs a save or a load over it. Constructors
 * take the slots and destructors free them; Save and Load both go through runAll, which turns the
 * reported failures into one result. Save also publishes a journal while the participants run, and
 * commits or cleans up only when it made that journal itself.
 */
#include "IProject.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "CProgress.h"
#include "CSaveJournal.h"

IProject* IProject::s_ppPtr[IProject::kSlots] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;
bool IProject::s_bFailed = false;
int IProject::s_iLeftOut = 0;
CSaveJournal* IProject::s_pJournal = nullptr;

IProject::IProject(bool registerParticipant)
{
    if (!registerParticipant) return;
    for (IProject*& slot : s_ppPtr) {
        if (!slot) {
            slot = this;
            return;
        }
    }
    // Lets the destructor lower the count again, so that saves can succeed once the surplus object
    // is gone. The object does not move into a slot freed later.
    m_bLeftOut = true;
    ++s_iLeftOut;
    std::fprintf(stderr, "Project registry full: a participant of the project is left out\n");
}

IProject::~IProject()
{
    if (m_bLeftOut) --s_iLeftOut;
    for (IProject*& slot : s_ppPtr) {
        if (slot == this) {
            slot = nullptr;
            return;
        }
    }
}

bool IProject::runAll(bool saving, QSettings& settings, const QString& dataFolder)
{
    bool& running = saving ? s_bSaving : s_bLoading;
    running = true;
    // Cleared first, so a failure of an earlier run does not count against this one.
    s_bFailed = false;
    // Destroyed participants leave gaps, so null slots are skipped rather than ending the loop. A
    // failure does not stop it either: the remaining participants still run.
    for (IProject* p : s_ppPtr) {
        if (!p) continue;
        if (saving)
            p->SaveProject(settings, dataFolder);
        else
            p->LoadProject(settings, dataFolder);
    }
    running = false;
    if (s_iLeftOut > 0) {
        // More objects want to take part than the registry holds: the project would be incomplete.
        CProgress::AddMessage(saving ? 9 : 10,
                              QCoreApplication::translate("IProject",
                                                          "Projektfehler: %1 Teil(e) des Projekts "
                                                          "wurden nicht berücksichtigt")
                                  .arg(s_iLeftOut),
                              2);
        return false;
    }
    return !s_bFailed;
}

bool IProject::Save(QSettings& settings, const QString& dataFolder, CSaveJournal* journal)
{
    CSaveJournal own(JournalPath(dataFolder), QFileInfo(dataFolder).absolutePath());
    s_pJournal = journal ? journal : &own;
    bool ok = runAll(true, settings, dataFolder);
    s_pJournal = nullptr;
    if (!journal) {
        if (ok && !own.Commit()) {
            CProgress::AddMessage(9, QCoreApplication::translate("IProject", "Dateifehler:") + " " + JournalPath(dataFolder),
                                  2);
            ok = false;
        }
        // A journal in place finishes the save at the next open; without one nothing was replaced.
        if (!ok && !QFileInfo::exists(JournalPath(dataFolder)))
            for (const QString& pending : own.Pending()) QFile::remove(pending);
    }
    return ok;
}

bool IProject::Load(QSettings& settings, const QString& dataFolder) { return runAll(false, settings, dataFolder); }
