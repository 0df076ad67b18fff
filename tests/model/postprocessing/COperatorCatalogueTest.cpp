// The operator catalogue: keep rules, offered and known entries, parameter rows and values of the definition files,
// the built-in file's counts, refused definitions, add-on names, and the installed presets that it knows.
#include "COperatorCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QMap>

#include "BrelvioTestPaths.h"
#include "CPostProcessing.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"

namespace {

// A fixture that does not parse is reported, but the test goes on with the document as it is. The
// cast accepts a plain bool as well as a result object that converts only explicitly.
QDomDocument parse(const QString& xml)
{
    QDomDocument doc;
    EXPECT_TRUE(static_cast<bool>(doc.setContent(xml)));
    return doc;
}

// An operator element with the given attributes and controls.
QString op(const QString& kernel, const QString& attributes, const QString& controls = {})
{
    // The three texts go in with one arg call, which replaces all places in a single pass. With
    // chained calls, a percent sign inside the controls, as in unit="%", could be taken for a
    // place to fill.
    return QString("<operator kernel=\"%1\" name=\"%1 name\" type=\"enhance\" %2>%3</operator>")
        .arg(kernel, attributes, controls);
}

QString file(const QString& operators) { return "<operators>" + operators + "</operators>"; }

QDomDocument builtIn()
{
    BrelvioInitResources();
    return ModelTest::BuiltInOperatorDefinitions();
}

// Records what a page builder is handed.
class RecordingBuilder : public COperatorCatalogue::IBuilder {
public:
    // One list for all three callbacks, so that their order can be checked as well as their
    // content; a control is logged as kind@row.
    QStringList calls;
    void BeginEntry(int index, const COperatorCatalogue::SEntry&) override { calls << QString("begin %1").arg(index); }
    void AddControl(int, const COperatorCatalogue::SControl& c) override
    {
        calls << QString("%1@%2").arg(c.kind).arg(c.row);
    }
    void EndEntry(int index, const COperatorCatalogue::SEntry&) override { calls << QString("end %1").arg(index); }
};

}  // namespace

TEST(COperatorCatalogueTest, BuiltInFileGivesTheOfferedOperatorsWithTheirCounts)
{
    COperatorCatalogue catalogue;
    COperatorCatalogue::SReadReport report;
    QStringList messages;
    // The return value counts the offered operators only, not all the definitions read.
    EXPECT_EQ(catalogue.AddDocument(builtIn(), "PPOperators.xml", &report, &messages), 88);
    EXPECT_TRUE(messages.isEmpty());
    // The first number counts every definition in the file: 88 offered ones and the 22 + 8 + 127 =
    // 157 of later versions make 245.
    const std::array<int, 9> want = {245, 88, 88, 88, 232, 43, 3, 13, 17};
    EXPECT_EQ(report.counts, want);
    // Nine lines with a count in brackets and a total line without one. The times differ from run
    // to run, so only the beginning and the end of a line are compared.
    const QStringList lines = report.TimingLines().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith(" init    ") && lines[0].endsWith(" ms (245)")) << lines[0].toStdString();
    EXPECT_TRUE(lines[4].startsWith(" eSLIDER ") && lines[4].endsWith(" ms (232)")) << lines[4].toStdString();
    EXPECT_TRUE(lines[9].startsWith(" total   ") && lines[9].endsWith(" ms")) << lines[9].toStdString();

    // Entries and kernel names agree index by index; ids are the hashes of the kernel names.
    ASSERT_EQ(catalogue.Entries().size(), 88);
    ASSERT_EQ(catalogue.KernelNames().size(), 88);
    // Entries and kernel names are parallel lists, and the id must lead back to the same index.
    // That also shows that no two kernel names share a hash, since one of them would then find the
    // other's entry.
    for (int i = 0; i < 88; ++i) {
        const SOperator& o = catalogue.Entries()[i].op;
        EXPECT_EQ(o.m_sKernel, catalogue.KernelNames()[i]);
        EXPECT_EQ(o.m_uiId, static_cast<quint32>(qHash(o.m_sKernel)));
        EXPECT_EQ(catalogue.IndexOfId(o.m_uiId), i);
        EXPECT_EQ(o.m_eType, COperatorCatalogue::TypeIndex(catalogue.Entries()[i].typeWord));
    }
    EXPECT_EQ(catalogue.OperatorTypes(),
              QStringList({"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
    // The sizes follow the order of TypeWords, not the order in which the types first occur in the
    // file, and add up to the 88 offered operators.
    const int perType[] = {9, 11, 5, 21, 21, 6, 15};
    for (int t = 0; t < 7; ++t)
        EXPECT_EQ(catalogue.TypeEntries().value(COperatorCatalogue::TypeWords()[t]).size(), perType[t]);
    EXPECT_TRUE(catalogue.IsKernelInList("MP_calcPixelSharpen"));
    EXPECT_TRUE(catalogue.IsKernelInList("mp_calcpixelSHARPEN"));
    EXPECT_FALSE(catalogue.IsKernelInList("MP_calcPixelPopart"));  // version 14
    // An unknown id gives 0, which is also the index of the first entry. The result alone
    // therefore does not tell a miss from a hit; IsKernelInList has to be asked first.
    EXPECT_EQ(catalogue.IndexOfId(12345u), 0);

    // The visible definitions of versions 3, 4 and 14 follow as known entries, behind the offered ones and in no
    // type list: they read, show and run, but are not offered.
    EXPECT_EQ(catalogue.AddKnownEntries(), 148);
    ASSERT_EQ(catalogue.Entries().size(), 88 + 148);
    ASSERT_EQ(catalogue.KernelNames().size(), 88 + 148);
    // The sum over all type lists must still be 88 after the 148 known entries were added, or a
    // known operator would have slipped into a list of offered ones.
    int listed = 0;
    for (const QString& type : catalogue.OperatorTypes()) listed += catalogue.TypeEntries().value(type).size();
    EXPECT_EQ(listed, 88);
    for (int i = 0; i < catalogue.Entries().size(); ++i) {
        const COperatorCatalogue::SEntry& e = catalogue.Entries()[i];
        // Offered entries keep the indices they had before AddKnownEntries, because the known ones
        // are only appended. Indices stored in the type lists thus stay valid.
        EXPECT_EQ(e.offered, i < 88) << i;
        EXPECT_EQ(e.op.m_sKernel, catalogue.KernelNames()[i]);
        EXPECT_EQ(catalogue.IndexOfId(e.op.m_uiId), i);
        EXPECT_EQ(catalogue.IsKernelOffered(e.op.m_sKernel), e.offered) << e.op.m_sKernel.toStdString();
    }
    EXPECT_TRUE(catalogue.IsKernelInList("mp_calcpixelPOPART"));
    EXPECT_FALSE(catalogue.IsKernelOffered("MP_calcPixelPopart"));
    EXPECT_TRUE(catalogue.IsKernelOffered("mp_calcpixelSHARPEN"));
    // If the kernel were missing, the lookup would end at entry 0; the checks of name and type
    // that follow would reveal it.
    const COperatorCatalogue::SEntry& percentile = catalogue.Entries()[catalogue.IndexOfId(
        COperatorCatalogue::OperatorId("MP_calcPixelpercentbwpoint"))];
    EXPECT_EQ(percentile.op.m_sName, "Percentile justieren");
    EXPECT_EQ(percentile.typeWord, "exposure");
    EXPECT_TRUE(percentile.op.m_bPano);
    ASSERT_EQ(percentile.OfKind(eSLIDER).size(), 3);
    EXPECT_TRUE(percentile.OfKind(eSLIDER)[1]->shown);
    EXPECT_EQ(percentile.OfKind(eSLIDER)[1]->minimum, 33);
    EXPECT_EQ(percentile.OfKind(eGEO).front()->row, 4);

    // The hidden radius keeps row 0, so the tone mapping intensity is row 1 and starts at 0.5; a position declared
    // after a colour takes the row before it.
    const COperatorCatalogue::SEntry& fattal = catalogue.Entries()[catalogue.IndexOfId(
        COperatorCatalogue::OperatorId("MP_calcPixelTMfattal"))];
    const COperatorCatalogue::SControl& intensity = fattal.controls[1];
    EXPECT_EQ(intensity.row, 1);
    EXPECT_FALSE(fattal.controls[0].shown);
    EXPECT_TRUE(intensity.shown);
    EXPECT_FLOAT_EQ(intensity.SliderRowValue(), 0.5f);
    const COperatorCatalogue::SEntry& flare = catalogue.Entries()[catalogue.IndexOfId(
        COperatorCatalogue::OperatorId("MP_calcPixelLensFlare"))];
    EXPECT_EQ(flare.OfKind(ePOS).front()->row, 5);
    EXPECT_EQ(flare.OfKind(eCOLOR).front()->row, 6);
    EXPECT_EQ(flare.OfKind(eGEO).front()->row, 8);
}

// The built-in file's radius sliders and curve presets among the offered operators, and the versions of the
// definitions it does not offer: 22 of version 3, 8 of version 4, 127 of version 14, of which the nine invisible
// ones are not even known.
TEST(COperatorCatalogueTest, BuiltInFileRadiusSlidersCurvePresetsAndVersionsNotOffered)
{
    COperatorCatalogue catalogue;
    ASSERT_EQ(catalogue.AddDocument(builtIn(), "PPOperators.xml"), 88);
    QStringList radius;
    QMap<QString, int> presets;  // "category/preset" -> curves
    QString elevenths;
    // Runs before AddKnownEntries, so radius sliders and curves of operators that are not offered
    // stay out of the counts.
    for (const COperatorCatalogue::SEntry& e : catalogue.Entries())
        for (const COperatorCatalogue::SControl& c : e.controls) {
            if (c.kind == eSLIDER && c.isRadius) radius << e.op.m_sKernel + " " + c.name;
            if (c.kind != eSPLINE) continue;
            // The index operator starts a new key at 0, so category and preset pairs need no
            // preparation. A pair that is not among the four expected ones fails the comparison of
            // the whole map.
            ++presets[QString("%1/%2").arg(c.category).arg(c.preset)];
            if (c.preset == 11) elevenths = e.op.m_sKernel + " " + c.name;
        }
    EXPECT_EQ(radius.size(), 20) << radius.join(", ").toStdString();
    // One radius slider bears another name than Radius, so radius sliders have to be recognised by
    // their isRadius flag and not by name.
    for (const QString& r : radius)
        EXPECT_TRUE(r.endsWith(" Radius") || r == "MP_calcPixelFocus Weichzeichnung") << r.toStdString();
    EXPECT_TRUE(radius.contains("MP_calcPixelLumRetinex Radius")) << "the hidden radius of the colour constancy";
    const QMap<QString, int> wantPresets = {{"1/1", 38}, {"0/1", 3}, {"1/10", 1}, {"1/11", 1}};
    EXPECT_EQ(presets, wantPresets);
    EXPECT_EQ(elevenths, "MP_calcPixelLumRetinex Maskierung");

    catalogue.AddKnownEntries();
    // Needs the known entries in place. The first map sorts the definitions that are not offered
    // by version, the second sorts those not even known by their visible attribute. Of the 157 not
    // offered, 9 are invisible, which leaves the 148 that AddKnownEntries adds.
    QMap<QString, int> versions, unknown;
    const QDomNodeList operators = builtIn().elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement o = operators.at(i).toElement();
        if (!catalogue.IsKernelOffered(o.attribute("kernel"))) ++versions[o.attribute("version")];
        if (!catalogue.IsKernelInList(o.attribute("kernel"))) ++unknown[o.attribute("visible")];
    }
    const QMap<QString, int> wantVersions = {{"3", 22}, {"4", 8}, {"14", 127}};
    EXPECT_EQ(versions, wantVersions);
    EXPECT_EQ(unknown, (QMap<QString, int>{{"0", 9}}));
}

TEST(COperatorCatalogueTest, KeepRulesDecideWhichDefinitionsAreOfferedAndWhichAreKnown)
{
    struct Case {
        const char* name;
        QStringList files;  // read one after the other
        QStringList kernels;  // offered, then known
        QStringList names;
        int offered;
    };
    const QString v = "visible=\"1\" version=\"%1\"";
    // Version 2 is the highest one offered, and a version that is no number counts as 0. Kernel
    // names are compared without regard to case, and the first acceptable definition wins over
    // later ones, within a file as well as across files. Definitions that are not offered do not
    // take part in this, so a hidden or later version before the offered one does no harm.
    const Case cases[] = {
        {"version 2 offered, 3 known, x counts as 0",
         {file(op("MP_a", v.arg(2)) + op("MP_b", v.arg(3)) + op("MP_c", v.arg("x")))},
         {"MP_a", "MP_c", "MP_b"},
         {"MP_a name", "MP_c name", "MP_b name"},
         2},
        {"no visible attribute: neither offered nor known", {file(op("MP_a", "version=\"0\"") + op("MP_b", ""))},
         {}, {}, 0},
        {"a second definition of a kernel in any case is ignored",
         {file(op("MP_a", v.arg(0)) + "<operator kernel=\"mp_A\" name=\"other\" visible=\"1\" version=\"0\"/>")},
         {"MP_a"},
         {"MP_a name"},
         1},
        {"a later file cannot replace a kernel",
         {file(op("MP_a", v.arg(0))), file("<operator kernel=\"MP_A\" name=\"other\" visible=\"1\"/>" +
                                            op("MP_new", v.arg(0)))},
         {"MP_a", "MP_new"},
         {"MP_a name", "MP_new name"},
         2},
        {"an invisible or later-version definition blocks nothing",
         {file(QString("<operator kernel=\"MP_a\" name=\"hidden\" visible=\"0\" version=\"0\"/>") +
               "<operator kernel=\"MP_a\" name=\"later\" visible=\"1\" version=\"14\"/>" + op("MP_a", v.arg(0)))},
         {"MP_a"},
         {"MP_a name"},
         1},
        {"the first later version is known, unless a later file offers its kernel",
         {file("<operator kernel=\"MP_k\" name=\"first\" visible=\"1\" version=\"14\"/>" +
               QString("<operator kernel=\"mp_K\" name=\"second\" visible=\"1\" version=\"3\"/>") +
               "<operator kernel=\"MP_m\" name=\"later\" visible=\"1\" version=\"4\"/>"),
          file(op("MP_m", v.arg(0)))},
         {"MP_m", "MP_k"},
         {"MP_m name", "first"},
         1},
        {"operators at any depth", {"<operators><group>" + op("MP_deep", v.arg(0)) + "</group></operators>"},
         {"MP_deep"}, {"MP_deep name"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COperatorCatalogue catalogue;
        int added = 0;
        // All files are read before AddKnownEntries, since a later file may still offer a kernel
        // that an earlier one defines only in a later version. In the case with MP_m, the second
        // file does so, and MP_m must then appear once, as offered, while MP_k stays known under
        // its first definition.
        for (const QString& f : c.files) added += catalogue.AddDocument(parse(f), "fixture.xml");
        EXPECT_EQ(added, c.offered);
        // The table lists offered and known kernels together, so the difference is the number of
        // known ones: in the first case 3 - 2 = 1.
        EXPECT_EQ(catalogue.AddKnownEntries(), c.kernels.size() - c.offered);
        QStringList names;
        for (const auto& e : catalogue.Entries()) names << e.op.m_sName;
        EXPECT_EQ(catalogue.KernelNames(), c.kernels);
        EXPECT_EQ(names, c.names);
        int listed = 0;
        for (int i = 0; i < catalogue.Entries().size(); ++i) {
            EXPECT_EQ(catalogue.Entries()[i].offered, i < c.offered) << i;
            // Every offered operator in these cases comes from op() and so has the type enhance.
            // Each must appear in that list exactly once, and a known one not at all.
            listed += catalogue.TypeEntries().value("enhance").count(i);
        }
        EXPECT_EQ(listed, c.offered) << "known entries are in no type list";
    }
}

TEST(COperatorCatalogueTest, ControlsTakeRowsByKindAndReadTheirValues)
{
    // The controls are declared in mixed order on purpose, with the colour first and the sliders
    // apart, because rows must depend on the kind. Only within one kind does the order of
    // declaration decide, here for the two sliders.
    const QString controls =
        "<color visible=\"1\" r=\"0.9\" g=\"0.8\" b=\"0.6\"/>"
        "<slider visible=\"0\" min=\"1\" max=\"500\" default=\"0.0\"/>"
        "<position visible=\"1\" type=\"3\" x=\"0.25\" y=\"0.75\"/>"
        "<slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.501\" isradius=\"1\" unit=\"%\"/>"
        "<spline visible=\"1\" category=\"1\" default=\"10\"/>"
        "<geometry visible=\"1\"/><combo visible=\"0\"/>"
        "<line visible=\"1\" version=\"3\" x1=\"0.1\" y1=\"0.4\" x2=\"0.9\" y2=\"0.6\"/>";
    COperatorCatalogue catalogue;
    // The builder is handed hidden controls too, such as the slider at row 0 and the line at row
    // 3. It receives the rows already assigned, though in the order of the page, which differs
    // from the order of the rows.
    RecordingBuilder builder;
    COperatorCatalogue::SReadReport report;
    catalogue.AddDocument(parse(file(op("MP_a", "visible=\"1\" pano=\"1\" precalcSmooth=\"95\"", controls))), "f",
                          &report, nullptr, &builder);
    ASSERT_EQ(catalogue.Entries().size(), 1);
    const COperatorCatalogue::SEntry& e = catalogue.Entries()[0];
    EXPECT_TRUE(e.op.m_bPano);
    EXPECT_EQ(e.op.m_iPrecalcSmooth, 95);
    EXPECT_EQ(e.op.m_eType, 1);
    // Rows: the two sliders, the position, the line, the spline, the colour, the combo, the geometry control.
    QStringList rows;
    // An h marks a hidden control. Hidden ones still take a row, otherwise the visible slider
    // would move from 1 to 0. The line is hidden although it says visible="1"; its version 3 makes
    // the difference.
    for (const auto& c : e.controls) rows << QString("%1@%2%3").arg(c.kind).arg(c.row).arg(c.shown ? "" : "h");
    EXPECT_EQ(rows, QStringList({"0@0h", "0@1", "1@2", "4@3h", "2@4", "3@5", "5@6h", "6@7"}));
    // The page is built combo, geometry, sliders, line, position, spline, colour.
    EXPECT_EQ(builder.calls,
              QStringList({"begin 0", "5@6", "6@7", "0@0", "0@1", "4@3", "1@2", "2@4", "3@5", "end 0"}));
    const auto& colour = *e.OfKind(eCOLOR).front();
    // Colour parts are scaled to 255 and lose their fraction: 0.9 gives 229.5 and reads as 229,
    // while 0.8 and 0.6 give 204 and 153.
    EXPECT_EQ(colour.red, 229);
    EXPECT_EQ(colour.green, 204);
    EXPECT_EQ(colour.blue, 153);
    const auto& slider = *e.OfKind(eSLIDER)[1];
    EXPECT_TRUE(slider.isRadius);
    // A slider moves in whole steps between its minimum and maximum. The default 0.501 of 0 to 100
    // lands on step 50, so the row value is 50 / 100 = 0.5 and not the number written in the file.
    EXPECT_FLOAT_EQ(slider.SliderRowValue(), 0.5f);
    const auto& position = *e.OfKind(ePOS).front();
    EXPECT_EQ(position.positionType, 3u);
    EXPECT_FLOAT_EQ(position.y1, 0.75f);
    const auto& spline = *e.OfKind(eSPLINE).front();
    EXPECT_EQ(spline.preset, 10u);
    EXPECT_EQ(spline.colorMode, 0u);  // absent
    EXPECT_FLOAT_EQ(e.OfKind(eLINE).front()->x2, 0.9f);
    // One definition with each kind of control once, except for the two sliders, which show up as
    // the 2 at the place for eSLIDER.
    const std::array<int, 9> counts = {1, 1, 1, 1, 2, 1, 1, 1, 1};
    EXPECT_EQ(report.counts, counts);
}

TEST(COperatorCatalogueTest, DefinitionsOutsideTheFormatAreRefusedOrGivenACategory)
{
    const QString slider = "<slider visible=\"1\" min=\"0\" max=\"100\"/>";
    COperatorCatalogue catalogue;
    QStringList messages;
    // The order of the definitions matters, because an unknown type takes its category from the
    // operator before it. MP_odd has none before it, and MP_odd2 follows the exposure operator
    // MP_exp. Twelve and eleven sliders stand on either side of the limit.
    const QString doc = file("<operator kernel=\"MP_odd\" visible=\"1\" type=\"sparkle\"/>" +
                             op("MP_twelve", "visible=\"1\"", slider.repeated(12)) +
                             op("MP_eleven", "visible=\"1\"", slider.repeated(11)) +
                             "<operator kernel=\"MP_exp\" visible=\"1\" type=\"exposure\"/>" +
                             "<operator kernel=\"MP_odd2\" visible=\"1\" type=\"Exposure\"/>");
    catalogue.AddDocument(parse(doc), "/home/u/Addons/xml/a.xml", nullptr, &messages);
    EXPECT_EQ(catalogue.KernelNames(), QStringList({"MP_odd", "MP_eleven", "MP_exp", "MP_odd2"}));
    // Only the refused definition gives a message, with the file and the kernel in it. The unknown
    // type words are accepted silently.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("/home/u/Addons/xml/a.xml") && messages[0].contains("MP_twelve"));
    // Eleven controls fill rows 0 to 10, the most that is accepted here.
    EXPECT_EQ(catalogue.Entries()[1].controls.back().row, 10);
    // An unknown word keeps its own list but takes a defined category: the first of a file tone mapping, a later
    // one that of the operator before it.
    EXPECT_EQ(catalogue.Entries()[0].op.m_eType, 0);
    // Type words are case-sensitive: "Exposure" is not the defined "exposure". It gets category 3
    // only because MP_exp stands before it, and it keeps a list under its own spelling.
    EXPECT_EQ(catalogue.Entries()[3].op.m_eType, 3);
    EXPECT_EQ(catalogue.OperatorTypes(), QStringList({"sparkle", "enhance", "exposure", "Exposure"}));
    // A refused definition blocks nothing.
    catalogue.AddDocument(parse(file(op("MP_twelve", "visible=\"1\""))), "b.xml");
    EXPECT_TRUE(catalogue.IsKernelInList("MP_twelve"));
}

TEST(COperatorCatalogueTest, AddonNamesStayInsideTheAddonFolder)
{
    // A plain file name, spaces included, is joined to the add-on folder. Empty names, parent
    // folders, subfolders and absolute paths give an empty path, and a backslash counts as a
    // separator on every platform.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {{"effects.xml", "/home/u/.brelvio/Addons/xml/effects.xml"},
                 {"my effects.xml", "/home/u/.brelvio/Addons/xml/my effects.xml"},
                 {"", ""},
                 {"..", ""},
                 {"../../settings.ini", ""},
                 {"sub/effects.xml", ""},
                 {"/etc/passwd", ""},
                 {"..\\x.xml", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty path is the refusal, so a caller has to check for it before opening anything.
        EXPECT_EQ(COperatorCatalogue::AddonPath("/home/u/.brelvio/", c.name), QString(c.path));
    }
}

// Every installed preset names operators the catalogue knows (offered or of a later version), with the parameter
// rows of their controls by kind and the flags of their definitions, so the window reads and runs it as the
// pipeline without windows does.
TEST(COperatorCatalogueTest, InstalledPresetsNameOnlyKnownOperatorsWithTheirControls)
{
    COperatorCatalogue catalogue;
    catalogue.AddDocument(builtIn(), "PPOperators.xml");
    catalogue.AddKnownEntries();
    const QDir folder(QString(BRELVIO_DATA_DIR) + "/settings");
    const QStringList presets = folder.entryList({"pp_v2_*.ini"}, QDir::Files);
    // Without a minimum number, a wrong folder or name pattern would leave the loop empty and the
    // test would pass without checking a preset.
    ASSERT_GE(presets.size(), 24);
    QStringList known;
    for (const QString& file : presets) {
        SCOPED_TRACE(file.toStdString());
        CPostProcessing preset;  // read without the window: every kernel is taken
        preset.SetSettingsPath(folder.filePath(file));
        ASSERT_TRUE(preset.FromSettings());
        ASSERT_FALSE(preset.m_vOperators.isEmpty());
        for (const SOperator& op : preset.m_vOperators) {
            SCOPED_TRACE(op.m_sKernel.toStdString());
            // Has to come before IndexOfId, which gives 0 for an unknown id, so that the operator
            // would be compared with the first entry. Moving on to the next operator lets one run
            // report every unknown one.
            if (!catalogue.IsKernelInList(op.m_sKernel)) {
                ADD_FAILURE() << "an operator the catalogue does not know";
                continue;
            }
            const COperatorCatalogue::SEntry& entry = catalogue.Entries()[catalogue.IndexOfId(op.m_uiId)];
            if (!entry.offered && !known.contains(op.m_sKernel)) known << op.m_sKernel;
            // Compares the names with case, whereas the lookup in the list ignores it; a preset
            // that spells a kernel differently fails here.
            EXPECT_EQ(entry.op.m_sKernel, op.m_sKernel);
            EXPECT_EQ(op.m_eType, entry.op.m_eType);
            EXPECT_EQ(op.m_iPrecalcSmooth, entry.op.m_iPrecalcSmooth);
            EXPECT_EQ(op.m_bReadBWPoint, entry.op.m_bReadBWPoint);
            EXPECT_EQ(op.m_bCalcBW, entry.op.m_bCalcBW);
            EXPECT_EQ(op.m_bCalcGradation, entry.op.m_bCalcGradation);
            // Equal sizes are required before the loop, which uses the rows of the controls as
            // indices into the parameters of the preset.
            ASSERT_EQ(op.m_vParameters.size(), entry.controls.size());
            for (const COperatorCatalogue::SControl& control : entry.controls)
                EXPECT_EQ(op.m_vParameters[control.row].m_eType, control.kind) << "row " << control.row;
        }
    }
    // The kernels the shipped presets take from the later versions.
    known.sort();
    // Sorting makes the result independent of the order of files and operators. The comparison is
    // case-sensitive, so the name with a lower-case p after MP_calcPixel comes last. A preset that
    // uses another known operator, or drops the last use of one, changes this list.
    EXPECT_EQ(known, QStringList({"MP_calcPixelAdjustLuminance", "MP_calcPixelAutoRGBTransform",
                                  "MP_calcPixelDeNoiseColor", "MP_calcPixelMaskDeNoiseLumHD",
                                  "MP_calcPixelMaskHDLumSharpen", "MP_calcPixelMaskLocalContrast", "MP_calcPixelPsycho",
                                  "MP_calcPixelStyleCross", "MP_calcPixelStyleOrton", "MP_calcPixelpercentbwpoint"}));
}
