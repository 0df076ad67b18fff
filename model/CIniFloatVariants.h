#pragma once
// CIniFloatVariants: single-precision floats of an INI file in the serialised variant form older
// readers of our files expect, "@Variant(" + type 135 (32-bit big-endian) + the IEEE value
// (4 bytes big-endian) + ")", escaped as QSettings escapes INI values:
// 0.5f is stored as @Variant(\0\0\0\x87?\0\0\0). QSettings of Qt 6 writes a float as decimal text
// and cannot produce this form, so the keys are written as usual and their values replaced in the
// file once it is complete. Reading needs nothing of this: QSettings reads both forms as floats.
//
// Threading: the calls on one settings object come from the thread that owns it.
#include <QByteArray>
#include <QString>

class QSettings;

class CIniFloatVariants {
public:
    // Writes value under key and remembers it for Apply. Keys are "Group/Name" or "Name"
    // (section General) or "Group/Sub/Name", of letters, digits and underscores; inside beginGroup
    // they lie below the open group, as QSettings' own keys do.
    static void Set(QSettings& settings, const QString& key, float value);

    // Writes the settings to their file and gives every key set through Set its variant form
    // there. Call it after the last change of the settings: a later change makes QSettings write
    // the whole file again, as decimal text. False when the file could not be read or written.
    static bool Apply(QSettings& settings);

    // The value's text in the file, escaped: @Variant(\0\0\0\x87?\0\0\0) for 0.5f.
    static QByteArray Text(float value);
};
