#pragma once
// CFilmTypes: the film types of the post-processing dock's film type panel, read once from "filmtypes.xml":
// the list's lines (film types with their index, and separator lines) and one record of 25 values per film
// type, which the pipeline's film-type step reads by index. Every "operator" element below the document element
// is an entry; it is used only when "visible" is exactly "1" and "version" is at most 200 (missing or not a
// number: 0, accepted); a "name" containing "Separator" (case-sensitive) is a separator line without index or
// record. The first accepted film type is index 0, which stands for no film type, whatever it holds. At most 512
// film types are read; every later entry, separators included, is ignored. A value that is missing or not a
// number reads as 0. A damaged file keeps the entries before the damage.
#include <QString>
#include <QVector>
#include <array>
#include <iosfwd>

class QByteArray;

class CFilmTypes {
public:
    static constexpr int kMaxTypes = 512;
    static constexpr int kValues = 25;
    using Record = std::array<float, kValues>;

    // One line of the list: a film type (index 0..511) or a separator (index -1).
    struct SEntry {
        QString name;
        int index = -1;
    };

    // The attribute names of a record's 25 values, in record order ("gradation" .. "whitepoint").
    static const std::array<const char*, kValues>& AttributeNames();
    // Position of "grainstrength", the graining slider's default.
    static constexpr int kGrainStrength = 6;

    // Reads path and writes to out: "ERROR in filmtypes.xml: <message> at line L column C" for damaged XML, or the
    // path and the reason when the file cannot be opened; then "filmtypes: " with every accepted name (separators
    // included), each followed by ", ", and the end of the line.
    void Read(const QString& path, std::ostream& out);
    void Parse(const QByteArray& xml, std::ostream& out);

    const QVector<SEntry>& Entries() const { return m_entries; }
    int Count() const { return static_cast<int>(m_records.size()); }
    // The record of a film type; false (values all 0) for an index that no film type has.
    bool Values(int index, float values[kValues]) const;
    const Record* Find(int index) const;

private:
    QVector<SEntry> m_entries;
    QVector<Record> m_records;
};
