/*
 * Derives names from the exposures of a series: GetMergedFilename() condenses their file names
 * into one base name, and GetProfileName() describes the camera of the master exposures. Null
 * exposures are skipped in both. File names pass through CPathGuard on the way in and the merged
 * name again on the way out, because joining and cutting can produce a new special name.
 */
#include "CResultNames.h"

#include <algorithm>

#include <QStringList>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CPathGuard.h"

namespace {
// Serves both for recognising a maker in any letter case and as the spelling written to the
// profile name.
const char* const kMakers[] = {
    "Canon",           "Fujifilm", "Leica",    "Nikon", "Olympus",       "Panasonic", "Pentax",         "Ricoh",
    "Samsung",         "Sigma",    "Sony",     "Apple", "Asus",          "BenQ",      "Casio",          "Epson",
    "Hewlett Packard", "HTC",      "JVC",      "Kodak", "Konica",        "Kyocera",   "LG Electronics", "Maxell",
    "Medion",          "Minolta",  "Motorola", "Sanyo", "Sony Ericsson", "Toshiba"};
const QString kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ";
}  // namespace

// Strictly less, so equal names compare false both ways, as std::stable_sort requires.
bool CResultNames::caseInsensitiveLessThan(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

bool CResultNames::caseInsensitiveGreaterThan(const QString& a, const QString& b) { return a.toLower() > b.toLower(); }

QString CResultNames::GetMergedFilename(const CExposureSeries* series, int maxLength, bool addSuffix,
                                        const QString& importApplication)
{
    QVector<const CExposure*> exposures;
    // A null series leaves the list empty, and the result is then an empty string.
    if (series)
        for (int i = 0; i < series->Count(); ++i) exposures << series->At(i);
    return GetMergedFilename(exposures, maxLength, addSuffix, importApplication);
}

QString CResultNames::GetMergedFilename(const QVector<const CExposure*>& exposures, int maxLength, bool addSuffix,
                                        const QString& importApplication)
{
    QStringList names;
    for (const CExposure* e : exposures) {
        if (!e || e->m_bSynthetic) continue;
        // The name of everything saved from the result: only the exposures' plain file names go in.
        const QString file = CPathGuard::PlainFileName(e->m_sFileName);
        if (file.isEmpty()) continue;
        const int dot = file.lastIndexOf('.');
        names.append(dot < 0 ? file : file.left(dot));
    }
    if (names.isEmpty()) return QString();
    // For "Lightroom" the order is descending, so the highest name comes first and is the one kept
    // in full. Names differing only in case keep their order in the list.
    std::stable_sort(names.begin(), names.end(),
                     importApplication == "Lightroom" ? caseInsensitiveGreaterThan : caseInsensitiveLessThan);

    int shortest = names.first().size();
    for (const QString& n : names) shortest = std::min(shortest, int(n.size()));
    // Finds the longest start shared by all names, case-sensitively: "IMG_1001", "IMG_1002" and
    // "IMG_1003" share "IMG_100", 7 characters.
    int prefix = 0;
    for (int i = 1; i <= shortest; ++i) {
        const QString start = names.first().left(i);
        if (std::all_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(start); }))
            prefix = i;
        else
            break;
    }
    // The first name stays whole and the others lose the shared start, so the example becomes
    // "IMG_1001_2_3".
    for (int i = 1; i < names.size(); ++i) names[i] = names[i].mid(prefix);

    QString result = names.join('_');
    if (addSuffix && names.size() == 1) result += "_HDR";
    // Too long a result is rebuilt from the first, second and last names, with three underscores
    // marking the gap: five such names give "IMG_1001_2___5". The "_HDR" suffix is dropped here as
    // well.
    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2) result += "_" + names[1];
        if (names.size() >= 3) result += "___" + names.last();
    }
    // Base names such as ".." (of a file "...") would name a folder.
    return CPathGuard::PlainFileName(result);
}

QString CResultNames::GetProfileName(const QVector<const CExposure*>& exposures, bool restrict)
{
    QString result;
    for (const CExposure* e : exposures) {
        if (!e || !e->m_bMaster) continue;
        QString model = e->m_sCameraModel.trimmed();
        QString maker = e->m_sCameraMaker.trimmed();
        // Reduces a long company name to the listed spelling: "NIKON CORPORATION" becomes "Nikon".
        for (const char* m : kMakers)
            if (maker.contains(m, Qt::CaseInsensitive)) maker = m;
        // A model that already names a listed maker makes the separate maker redundant, so "NIKON
        // D750" isn't preceded by "Nikon".
        for (const char* m : kMakers)
            if (model.contains(m, Qt::CaseInsensitive)) maker.clear();
        model = model.left(25);
        maker = maker.left(20);
        if (maker.size() > 1) result += maker + " ";
        if (model.size() > 1) {
            result += model;
            if (e->m_iISOSpeedRatings > 0) result += QString::asprintf(" - ISO %d", e->m_iISOSpeedRatings);
        }
        // Turns makers in capitals into the listed spelling, also inside the model: "NIKON D750 -
        // ISO 100" becomes "Nikon D750 - ISO 100".
        for (const char* m : kMakers) result.replace(QString(m).toUpper(), m, Qt::CaseSensitive);
    }
    if (result.isEmpty()) return "Unknown";
    if (restrict) {
        for (QChar& c : result)
            if (!kAllowed.contains(c)) c = '_';
        // A maker without a usable model leaves a space at the end, which goes here.
        result = result.trimmed();
    }
    return result;
}
