#pragma once
// Names derived from the exposures of a series: the proposed base name of everything saved from
// the merged picture, and the camera profile name (camera and ISO of the master exposure).
// Both only read the exposures.
#include <QString>
#include <QVector>

class CExposure;
class CExposureSeries;

class CResultNames {
public:
    CResultNames() = delete;

    // The base names (file name up to its last ".") of the exposures that are not synthetic,
    // sorted case-insensitively (descending when the images were handed over by "Lightroom"),
    // joined with "_" after the first with their common prefix removed; "_HDR" added to a single
    // name when addSuffix is set; longer than maxLength: first, "_" second, "___" last. Empty
    // when no exposure was decoded from a file. Each file name is taken as a plain file name (a
    // folder part dropped, empty names and "." or ".." left out) and the result is one too ("" for "..").
    static QString GetMergedFilename(const QVector<const CExposure*>& exposures, int maxLength, bool addSuffix,
                                     const QString& importApplication);
    // The same of every exposure of a series (none: empty).
    static QString GetMergedFilename(const CExposureSeries* series, int maxLength, bool addSuffix,
                                     const QString& importApplication);
    // "<Maker> <Model> - ISO <n>" of the master exposure with well-known maker names in their
    // usual spelling and the maker left out when the model names it; "Unknown" without one.
    // restrict replaces characters outside letters, digits and "-+()_ " by "_".
    static QString GetProfileName(const QVector<const CExposure*>& exposures, bool restrict);

    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);
};
