#include "CProgramLauncher.h"

#include <QProcess>

bool CProgramLauncher::StartDetached(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty()) return false;
    // The child reports a failed execution back before the call returns.
    return QProcess::startDetached(program, arguments);
}
