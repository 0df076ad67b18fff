#pragma once
// CRawDevSettings: rawdev.ini, the stored options of the load-options dialog. The file is a QSettings INI
// file with every key in its general section: the 48 controls' keys (their member names) in a fixed order.
// Check boxes and buttons are stored as bools, combo boxes as indices, the scale as a double, the three
// sliders as float variants (CIniFloatVariants). The white balance (list selection and temperature) and the
// two alignment sliders are not stored: they start from their defaults in every run.
//
// Reading keeps a control's value when its key is missing, when its text is not of its form (a bool
// "true"/"false", a whole number, a finite number) or when an index lies outside its range; each such key is
// named once on standard output and the rest of the file still reads. Keys of no control (such as a
// temperature an earlier version stored) are not read, and writing leaves them after the 48.
//
// Threading: GUI thread (the dialog's), one call at a time.
#include <QString>
#include <QStringList>

#include "SRawDevState.h"

class CRawDevSettings {
public:
    CRawDevSettings() = delete;

    // The keys in the order the file holds them (the 48 controls).
    static const QStringList& Keys();

    // Reads path into state. A missing file leaves state as it is. Returns the keys that were present but
    // unusable.
    static QStringList Read(const QString& path, SRawDevState& state);
    // Writes every key of state to path (its folder is made when missing). False when it could not be written.
    static bool Write(const QString& path, const SRawDevState& state);
};
