/*
 * Compares a picker's curve with the built-in presets and moves its six points to and from an INI
 * file. Points lie in the value array as x, y pairs, so point n sits at 2(n - 1) and the index
 * after it.
 */
#include "CSplineCurve.h"

#include <QSettings>
#include <cmath>

#include "CPathGuard.h"
#include "CPickerValues.h"

unsigned CSplineCurve::MatchingPreset(unsigned family, const float* values)
{
    for (unsigned e = 1; e <= 11; ++e) {
        float preset[12];
        // A family or entry without a preset ends the search as "custom".
        if (!CPickerValues::SplinePreset(family, e, preset)) return 0;
        bool match = true;
        for (int i = 0; i < CPickerValues::kValueCount && match; ++i) {
            const float p = i < 12 ? preset[i] : 0.0f;
            // A preset value of 0.50 accepts 0.54 but not 0.56. A not-a-number value fails the
            // comparison and so matches no preset.
            match = std::fabs(p - values[i]) <= kMatchTolerance;
        }
        if (match) return e;
    }
    return 0;
}

int CSplineCurve::Read(const QString& path, float* values)
{
    const QSettings file(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    int read = 0;
    for (int n = 1; n <= kPoints; ++n) {
        const QString xKey = QString("x%1").arg(n), yKey = QString("y%1").arg(n);
        if (!file.contains(xKey) || !file.contains(yKey)) continue;
        bool okX = false, okY = false;
        const float x = file.value(xKey).toFloat(&okX);
        const float y = file.value(yKey).toFloat(&okY);
        if (!okX || !okY) continue;  // a value that is no number is as good as a missing key
        // Both numbers are stored together, so a point never mixes a new x with an old y.
        values[2 * (n - 1)] = x;
        values[2 * (n - 1) + 1] = y;
        ++read;
    }
    return read;
}

bool CSplineCurve::Write(const QString& path, const float* values, std::ostream& out)
{
    // The file is not cleared first: other keys in it stay, and only the twelve point keys are
    // replaced.
    QSettings file(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    for (int n = 1; n <= kPoints; ++n) {
        const float x = values[2 * (n - 1)], y = values[2 * (n - 1) + 1];
        file.setValue(QString("x%1").arg(n), QVariant::fromValue(x));
        file.setValue(QString("y%1").arg(n), QVariant::fromValue(y));
        out << "x" << n << ": " << static_cast<double>(x) << " - y" << n << ": " << static_cast<double>(y) << "\n";
    }
    file.sync();
    return file.status() == QSettings::NoError;
}
