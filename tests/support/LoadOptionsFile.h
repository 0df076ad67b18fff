// rawdev.ini in a test's home folder. Suites that load series through the main window start from a file
// that switches "Fenster immer anzeigen" off, so the modal load-options dialog does not stop the load (its
// options still apply); the dialog's own suite tests that path.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

inline bool SkipLoadOptionsDialog(const QString& home)
{
    const QString folder = home + QStringLiteral("/Brelvio 5");
    QFile file(folder + QStringLiteral("/rawdev.ini"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
           file.write("[General]\nm_pShowAgainCheckBox=false\n") > 0;
}
