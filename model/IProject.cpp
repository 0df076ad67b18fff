/*
 * Keeps the participants in a fixed table of pointers it does not own and passes Save and Load on
 * to them, with a flag raised for the duration.
 */
#include "IProject.h"

IProject* IProject::s_ppPtr[IProject::kSlots] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

IProject::IProject(bool registerParticipant)
{
    if (!registerParticipant) return;
    for (IProject*& slot : s_ppPtr) {
        if (!slot) {
            slot = this;
            return;
        }
    }
}

IProject::~IProject()
{
    // An object that never got a slot matches none here, so its destruction changes nothing.
    for (IProject*& slot : s_ppPtr) {
        if (slot == this) {
            slot = nullptr;
            return;
        }
    }
}

void IProject::Save(QSettings& settings, const QString& dataFolder)
{
    s_bSaving = true;
    for (IProject* p : s_ppPtr)
        if (p) p->SaveProject(settings, dataFolder);
    s_bSaving = false;
}

void IProject::Load(QSettings& settings, const QString& dataFolder)
{
    s_bLoading = true;
    for (IProject* p : s_ppPtr)
        if (p) p->LoadProject(settings, dataFolder);
    s_bLoading = false;
}
