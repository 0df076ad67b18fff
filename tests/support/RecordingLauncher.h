// A program launcher that starts nothing: it records every start it was asked for and answers with a
// set result.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "IProgramLauncher.h"

class RecordingLauncher : public IProgramLauncher {
public:
    struct SStart {
        QString program;
        QStringList arguments;
    };

    explicit RecordingLauncher(bool starts = true) : m_bStarts(starts) {}
    void SetStarts(bool starts) { m_bStarts = starts; }

    bool StartDetached(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        return m_bStarts;
    }

    std::vector<SStart> starts;

private:
    bool m_bStarts;
};
