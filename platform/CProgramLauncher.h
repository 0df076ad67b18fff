#pragma once
// CProgramLauncher: the system's start of another program (IProgramLauncher) on Linux: a detached child
// process executing the program with its argument list, no shell between, standard streams shared.
#include "IProgramLauncher.h"

class CProgramLauncher : public IProgramLauncher {
public:
    // False for an empty program and when the system could not execute it (missing, not executable).
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};
