/*
 * Loads a list of film types from XML and answers lookups by index. Read opens the file and hands
 * its bytes to Parse, which refills two lists: m_entries holds the lines to show, m_records the
 * numbers. An entry's index is the position of its record, so both lists must be emptied and
 * filled together. Values goes through Find, which alone checks the index range.
 */
#include "CFilmTypes.h"

#include <ostream>

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>

// The position in this table is the position in a record: Parse stores the attribute named at i in
// r[i]. kGrainStrength relies on "grainstrength" staying at position 6.
const std::array<const char*, CFilmTypes::kValues>& CFilmTypes::AttributeNames()
{
    static const std::array<const char*, kValues> kNames = {
        "gradation", "brightness", "contrast",   "denoisesharp", "saturation", "temperature", "grainstrength",
        "grainsize", "pal_red",    "pal_ora",    "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
        "pal_pur",   "pal_mag",    "infrared",   "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
        "aura",      "vignette",   "blackpoint", "whitepoint"};
    return kNames;
}

void CFilmTypes::Read(const QString& path, std::ostream& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Told apart from an empty installation: the list stays empty and no film look is ever applied.
        out << "ERROR in filmtypes.xml: cannot open " << path.toStdString() << ": " << file.errorString().toStdString()
            << "\n";
        // This path never reaches Parse, so the lists are emptied here; otherwise entries of an
        // earlier read would survive.
        m_entries.clear();
        m_records.clear();
        out << "filmtypes: " << std::endl;
        return;
    }
    Parse(file.readAll(), out);
}

void CFilmTypes::Parse(const QByteArray& xml, std::ostream& out)
{
    m_entries.clear();
    m_records.clear();
    std::string names;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // End tags must be counted before the next line skips every token that is not a start tag,
        // or depth would only grow.
        if (token == QXmlStreamReader::EndElement) --depth;
        if (token != QXmlStreamReader::StartElement) continue;
        ++depth;
        if (depth < 2 || reader.name() != QLatin1String("operator")) continue;  // the document element is no entry
        const QXmlStreamAttributes a = reader.attributes();
        bool numeric = false;
        int version = a.value(QLatin1String("version")).toInt(&numeric);
        if (!numeric) version = 0;
        if (a.value(QLatin1String("visible")) != QLatin1String("1") || version > 200 || Count() >= kMaxTypes) continue;
        const QString name = a.value(QLatin1String("name")).toString();
        if (name.contains(QLatin1String("Separator"))) {
            m_entries.append({name, -1});
        } else {
            Record r{};
            for (int i = 0; i < kValues; ++i) {
                bool ok = false;
                const float v = a.value(QLatin1String(AttributeNames()[static_cast<size_t>(i)])).toFloat(&ok);
                r[static_cast<size_t>(i)] = ok ? v : 0.0f;
            }
            // Count() is taken before the record is appended: with two records present the entry
            // gets index 2 and its record lands at m_records[2].
            m_entries.append({name, Count()});
            m_records.append(r);
        }
        names += name.toStdString() + ", ";
    }
    if (reader.hasError())
        out << "ERROR in filmtypes.xml: " << reader.errorString().toStdString() << " at line " << reader.lineNumber()
            << " column " << reader.columnNumber() << "\n";
    out << "filmtypes: " << names << std::endl;
}

// The pointer leads into m_records, so it must not be kept across another Read or Parse.
const CFilmTypes::Record* CFilmTypes::Find(int index) const
{
    return index >= 0 && index < Count() ? &m_records[index] : nullptr;
}

bool CFilmTypes::Values(int index, float values[kValues]) const
{
    const Record* r = Find(index);
    for (int i = 0; i < kValues; ++i) values[i] = r ? (*r)[static_cast<size_t>(i)] : 0.0f;
    return r != nullptr;
}
