// The film type file: which entries are used, separators, indices and records, the standard output line, damaged
// and missing files, the 512-type limit, and the shipped file.
#include "BrelvioTestPaths.h"
#include "CFilmTypes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>

namespace {

QByteArray doc(const QByteArray& entries)
{
    return "<?xml version=\"1.0\"?>\n<filmtypes>\n" + entries + "</filmtypes>\n";
}

// The second argument replaces the visible attribute instead of adding to it, so a caller that
// passes other attributes must repeat visible="1" to have the entry accepted.
QByteArray entry(const QByteArray& name, const QByteArray& more = "visible=\"1\"")
{
    return "  <operator " + more + " name=\"" + name + "\"/>\n";
}

// Flattens the entries to name:index, so one list comparison covers order, names, indices and
// separators.
QStringList lines(const CFilmTypes& t)
{
    QStringList out;
    for (const CFilmTypes::SEntry& e : t.Entries()) out << QString("%1:%2").arg(e.name).arg(e.index);
    return out;
}

}  // namespace

TEST(FilmTypes, EntriesAreKeptByVisibilityVersionAndName)
{
    struct Case {
        const char* name;
        QByteArray xml;
        QStringList entries;  // name:index, -1 a separator
    };
    // Only accepted film types use up an index. Hidden entries leave no gap, and separators stay
    // in the list with -1: in the second case "B" is the fifth entry but has index 2, after "A"
    // with 0 and the lower-case "separator", which is an ordinary film type with 1.
    const Case cases[] = {
        {"first accepted entry is index 0",
         doc(entry("Hidden", "visible=\"0\"") + entry("A", "visible=\"1\" brightness=\"0.9\"") + entry("B")),
         {"A:0", "B:1"}},
        {"Separator anywhere in the name, case-sensitive",
         doc(entry("A") + entry("Separator Farbe") + entry("XSeparatorY") + entry("separator") + entry("B")),
         {"A:0", "Separator Farbe:-1", "XSeparatorY:-1", "separator:1", "B:2"}},
        {"visible exactly 1",
         doc(entry("A") + entry("spaces", "visible=\" 1\"") + entry("word", "visible=\"ja\"") + entry("none", "") +
             entry("B", "visible=\"1\"")),
         {"A:0", "B:1"}},
        {"version at most 200, missing or not a number accepted",
         doc(entry("v200", "visible=\"1\" version=\"200\"") + entry("v201", "visible=\"1\" version=\"201\"") +
             entry("none") + entry("text", "visible=\"1\" version=\"neu\"")),
         {"v200:0", "none:1", "text:2"}},
        {"an entry without a name is an empty item", doc("  <operator visible=\"1\"/>\n" + entry("B")), {":0", "B:1"}},
        {"entries anywhere below the document element, not the element itself",
         "<operator visible=\"1\" name=\"root\"><group>" + entry("A") + "</group>" + entry("B") + "</operator>",
         {"A:0", "B:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFilmTypes t;
        std::ostringstream out;
        t.Parse(c.xml, out);
        EXPECT_EQ(lines(t), c.entries);
        EXPECT_EQ(out.str().find("ERROR"), std::string::npos) << out.str();
    }
}

TEST(FilmTypes, RecordsReadEveryAttributeAndMissingValuesAsZero)
{
    // Gives each attribute its own value, 0.01 * (i + 1), so that two swapped attributes would
    // show: brightness at position 1 gets 0.02 and whitepoint at position 24 gets 0.25.
    QByteArray values;
    for (int i = 0; i < CFilmTypes::kValues; ++i)
        values += QByteArray(" ") + CFilmTypes::AttributeNames()[static_cast<size_t>(i)] + "=\"" +
                  QByteArray::number(0.01 * (i + 1)) + "\"";
    CFilmTypes t;
    std::ostringstream out;
    // The leading entry takes index 0, which puts the full record at 1 and the sparse one at 2.
    t.Parse(doc(entry("None") + entry("Full", "visible=\"1\"" + values) +
                entry("Sparse", "visible=\"1\" brightness=\"0.7\" contrast=\"viel\" whitepoint=\"0.95\"")),
            out);
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(QString(CFilmTypes::AttributeNames()[0]), "gradation");
    EXPECT_EQ(QString(CFilmTypes::AttributeNames()[CFilmTypes::kGrainStrength]), "grainstrength");
    EXPECT_EQ(QString(CFilmTypes::AttributeNames()[24]), "whitepoint");
    float v[CFilmTypes::kValues];
    ASSERT_TRUE(t.Values(1, v));
    for (int i = 0; i < CFilmTypes::kValues; ++i) EXPECT_FLOAT_EQ(v[i], 0.01f * float(i + 1)) << i;
    ASSERT_TRUE(t.Values(2, v));
    EXPECT_FLOAT_EQ(v[1], 0.7f);
    EXPECT_FLOAT_EQ(v[2], 0.0f);  // not a number
    EXPECT_FLOAT_EQ(v[0], 0.0f);  // missing
    EXPECT_FLOAT_EQ(v[24], 0.95f);
    // An index no film type has: no record, nothing for the pipeline to apply.
    for (int index : {3, 511, -1}) {
        // The 9 proves that a refused index still clears the array, so no values of an earlier
        // film type remain in it. Index 3 equals the count and is thus the first one past the end.
        v[0] = 9.0f;
        EXPECT_FALSE(t.Values(index, v)) << index;
        EXPECT_EQ(v[0], 0.0f) << index;
    }
}

TEST(FilmTypes, StandardOutputListsEveryNameAndDamageKeepsWhatWasRead)
{
    CFilmTypes t;
    std::ostringstream out;
    t.Parse(doc(entry("A") + entry("Separator X") + entry("B", "visible=\"0\"") + entry("C")), out);
    // Separators are listed and hidden entries are not; every name is followed by a comma and a
    // space, the last one too.
    EXPECT_EQ(out.str(), "filmtypes: A, Separator X, C, \n");

    std::ostringstream damaged;
    // Parses into the same object again: the entries of the first text must be gone. The tag of
    // "C" is never closed, so the parser stumbles only over the next line's opening bracket, and
    // the two entries completed before it are kept.
    t.Parse("<filmtypes>\n" + entry("A") + entry("B") + "  <operator visible=\"1\" name=\"C\"\n</filmtypes>", damaged);
    EXPECT_EQ(lines(t), (QStringList{"A:0", "B:1"}));
    const std::string text = damaged.str();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // error comes first.
    EXPECT_EQ(text.rfind("ERROR in filmtypes.xml: ", 0), 0u) << text;
    EXPECT_NE(text.find(" at line 5 column 1\n"), std::string::npos) << text;  // where the unclosed tag is found out
    EXPECT_NE(text.find("\nfilmtypes: A, B, \n"), std::string::npos) << text;
}

TEST(FilmTypes, AMissingFileSaysWhereAndWhy)
{
    QTemporaryDir dir;
    // The settings folder is never created in the temporary folder, so opening must fail.
    const QString path = dir.path() + "/settings/filmtypes.xml";
    CFilmTypes t;
    std::ostringstream out;
    t.Read(path, out);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_TRUE(t.Entries().isEmpty());
    const std::string text = out.str();
    EXPECT_NE(text.find("ERROR in filmtypes.xml: cannot open " + path.toStdString() + ": "), std::string::npos) << text;
    // The list line follows even after an error, here without names.
    EXPECT_NE(text.find("\nfilmtypes: \n"), std::string::npos) << text;
}

TEST(FilmTypes, AtMost512FilmTypesAndNothingAfterThem)
{
    QByteArray entries;
    // T0 to T511 fill the limit of 512. The remaining eight types, and also the separator behind
    // them, must appear neither in the entries nor in the output line.
    for (int i = 0; i < 520; ++i) entries += entry("T" + QByteArray::number(i));
    entries += entry("Separator late") + entry("late");
    CFilmTypes t;
    std::ostringstream out;
    t.Parse(doc(entries), out);
    EXPECT_EQ(t.Count(), CFilmTypes::kMaxTypes);
    EXPECT_EQ(t.Entries().size(), CFilmTypes::kMaxTypes);
    EXPECT_EQ(t.Entries().back().name, "T511");
    EXPECT_EQ(out.str().find("late"), std::string::npos);
}

TEST(FilmTypes, TheShippedFileReadsCompletely)
{
    QFile file(QString(BRELVIO_DATA_DIR) + "/settings/filmtypes.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    CFilmTypes t;
    std::ostringstream out;
    t.Parse(xml, out);
    EXPECT_EQ(out.str().find("ERROR"), std::string::npos) << out.str();
    // The equality holds only while the shipped file stays within the limit of 512 film types,
    // because entries past it are dropped.
    EXPECT_EQ(t.Entries().size(), xml.count("<operator"));  // every entry is visible and of a current version
    ASSERT_GT(t.Count(), 1);
    float v[CFilmTypes::kValues];
    ASSERT_TRUE(t.Values(0, v));
    // Index 0 is no film type: neutral values.
    EXPECT_FLOAT_EQ(v[1], 0.5f);
    EXPECT_FLOAT_EQ(v[24], 1.0f);
}
