#pragma once
// CRawDevSettings: rawdev.ini, the stored options of the load-options dialog. The file is a QSettings INI
// file with every key in its general section: the 48 controls' keys (their member names) in a fixed order,
// then "m_fWhiteBalanceTemperature", the chosen white balance in kelvin (negative: automatic). Check boxes and
// buttons are stored as bools, combo boxes as indices, the scale as a double, the three sliders and the
// temperature as float variants (CIniFloatVariants).
//
// Reading keeps a control's value when its key is missing, when its text is not of its form (a bool
// "true"/"false", a whole number, a finite number) or when an index or temperature lies outside its range;
// each such key is named once on standard output and the rest of the file still reads.
//
// Threading: GUI thread (the dialog's), one call at a time.
#include <QString>
#include <QStringList>

#include "SRawDevState.h"

class CRawDevSettings {
public:
    CRawDevSettings() = delete;

    // The keys in the order the file holds them (48 controls, then the temperature).
    static const QStringList& Keys();

    // Reads path into state. A missing file leaves state as it is. Returns the keys that were present but
    // unusable.
    static QStringList Read(const QString& path, SRawDevState& state);
    // Writes every key of state to path (its folder is made when missing). False when it could not be written.
    static bool Write(const QString& path, const SRawDevState& state);
};
