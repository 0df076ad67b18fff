// The import report: sections in their fixed order with their colours and separators, the names
// shown after the last slash or backslash and escaped, and failed copies listed as faulty.
#include <gtest/gtest.h>

#include "CPresetImportCheck.h"
#include "CPresetImportReport.h"

// Files are added one by one with the import check's codes, and the text is put together only when
// asked for, so the order of adding does not decide the order of sections. Code 0 goes to the
// imported presets, 5 to those already present, 4 to the incompatible, 1 to 3 and failed copies to
// the faulty, and 6 to the add-on presets. A section without files leaves no trace, and a report
// without files is an empty string.
TEST(PresetImportReport, SectionsInOrderOnlyWhenUsed)
{
    // Each string is a section's opening up to its heading. The font tag stays open here and is
    // closed after the section's last name, so the names take the heading's colour.
    const QString imported = R"(<font color="#5fbf5f">Importierte Presets:)";
    const QString present = R"(<font color="#bf5f5f">Bereits vorhandene Presets:)";
    const QString incompatible = R"(<font color="#bf5f5f">Inkompatible Presets:)";
    const QString faulty = R"(<font color="#bf5f5f">Fehlerhafte Presets:)";
    const QString addon = R"(<font color="#bf5f5f">Zu Addons gehörende Presets:)";
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> files;  // code, shown name; -1: a failed copy
        QString text;
    };
    // Two line breaks stand between sections and none after the last. Within a section, files keep
    // the order in which they were added: d1.ini (code 1) comes before d2.ini (code 2) under one
    // heading. The text is compared exactly, including the two spaces after the dash in the
    // incompatible section.
    const Case cases[] = {
        {"new, duplicate, no Category (added out of order)",
         {{3, "c.ini"}, {0, "a.ini"}, {5, "b.ini"}},
         imported + "<br/> - a.ini</font><br/><br/>" + present + "<br/> - b.ini</font><br/><br/>" + faulty +
             "<br/> - c.ini</font>"},
        {"every section",
         {{6, "f.ini"}, {4, "e.ini"}, {1, "d1.ini"}, {2, "d2.ini"}, {5, "b.ini"}, {0, "a.ini"}, {0, "a2.ini"}},
         imported + "<br/> - a.ini<br/> - a2.ini</font><br/><br/>" + present + "<br/> - b.ini</font><br/><br/>" +
             incompatible + "<br/> -  e.ini</font><br/><br/>" + faulty +
             "<br/> - d1.ini<br/> - d2.ini</font><br/><br/>" + addon + "<br/> - f.ini</font>"},
        {"only refused files", {{4, "e.ini"}}, incompatible + "<br/> -  e.ini</font>"},
        {"a failed copy and a name with markup",
         {{-1, "<b>x</b>.ini"}, {0, "a&b.ini"}},
         imported + "<br/> - a&amp;b.ini</font><br/><br/>" + faulty +
             "<br/> - &lt;b&gt;x&lt;/b&gt;.ini (No space left on device)</font>"},
        {"nothing", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPresetImportReport report;
        for (const auto& [code, name] : c.files) {
            // -1 is only this table's mark for a failed copy. Such files go in through AddFailed,
            // whose reason appears in brackets after the name.
            if (code < 0)
                report.AddFailed(name, "No space left on device");
            else
                report.Add(code, name);
        }
        EXPECT_EQ(report.Text(), c.text);
    }
}

TEST(PresetImportReport, ShownNameIsTheTextAfterTheLastSeparator)
{
    // Whichever separator comes last decides, on every platform: "back\slash.ini" is shown as
    // "slash.ini" even where a backslash may be part of a file name. A path without a separator is
    // shown whole.
    const std::pair<QString, QString> cases[] = {{"/home/a/presets/hell.ini", "hell.ini"},
                                                 {R"(C:\Users\a\hell.ini)", "hell.ini"},
                                                 {R"(/home/a/mixed\sub/hell.ini)", "hell.ini"},
                                                 {R"(/home/a/back\slash.ini)", "slash.ini"},
                                                 {"hell.ini", "hell.ini"}};
    for (const auto& [path, shown] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(CPresetImportReport::ShownName(path), shown);
    }
}
