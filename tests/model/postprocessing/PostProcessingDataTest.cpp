// The shipped post-processing data: the operator definitions, the film types and the system
// presets agree with each other and with the operators the engine computes.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QSet>
#include <string>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CPostProcessing.h"
#include "IPostProcessingEnvironment.h"
#include "MP_Engine.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "ResourcesInit.h"

namespace {

// Holds the shipped XML and preset files to exact expected contents. readXml parses a file; the
// tests of single entries go through expectEntries, which flattens an operator's child elements
// into text rows and compares them with literal rows in the same order. Attributes outside those
// rows, such as pano, are looked up afterwards in a fresh parse. Two tests stand apart: one reads
// the film types from the data folder, the other loads the system presets and runs their operators
// through the engine. Resource paths starting with ":/" are read only after BrelvioInitResources
// has been called.
QDomDocument readXml(const QString& path)
{
    QFile file(path);
    // The checks here are EXPECT and not ASSERT, because a fatal assertion can only stand in a
    // function returning void. After a failed open or parse the caller still gets a document, so
    // callers need a check of their own that something was found, like the count of 245 or the
    // null check in expectEntries.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QDomDocument doc;
    // setContent gives a plain bool or a result object with an explicit conversion to bool,
    // depending on the Qt release; auto together with the static_cast compiles with both.
    const auto result = doc.setContent(&file);
    EXPECT_TRUE(static_cast<bool>(result)) << path.toStdString();
    return doc;
}

// The catalogue of the operator definitions: every offered kernel.
class Catalogue : public IPostProcessingEnvironment {
public:
    // Filled by the preset test before the object is installed. isKernelInCatalogue answers
    // straight from this set, so with an empty set it would deny any name.
    QSet<QString> kernels;
    bool hasOperatorCatalogue() const override { return true; }
    bool isKernelInCatalogue(const QString& kernel) const override { return kernels.contains(kernel); }
};

}  // namespace

// Walks through the whole definition file once and checks the rules that hold for all operators,
// counting two groups on the way. The counts are exact, so adding, hiding or removing a definition
// can mean changing 245, 88 or 9 here, and 88 also in the controls sweep test, which expects the
// same number of offered operators.
TEST(PostProcessingDataTest, OperatorDefinitionsEndWithLayerAndShapeAreas)
{
    BrelvioInitResources();
    const QDomDocument doc = readXml(":/operators/PPOperators.xml");
    const QDomNodeList operators = doc.elementsByTagName("operator");
    // Fatal, since with an unreadable file the list would be empty and the loop would check
    // nothing.
    ASSERT_EQ(operators.size(), 245);
    QSet<QString> kernels;
    int toneMapping = 0;
    int offered = 0;
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute("kernel");
        SCOPED_TRACE(kernel.toStdString());
        EXPECT_TRUE(kernel.startsWith("MP_calcPixel"));
        // Kernel names must be unique because they serve as keys: expectEntries and the maps from
        // kernel to pano go by this name, and with two definitions of one name they would keep
        // only the last.
        EXPECT_FALSE(kernels.contains(kernel));
        kernels.insert(kernel);
        // Both conditions must hold. Smoke and fire, for example, are marked visible="1" but carry
        // version 14, so they are not among the 88. toInt turns a missing or non-numeric version
        // into 0.
        const bool isOffered = op.attribute("visible") == "1" && op.attribute("version").toInt() <= 2;
        offered += isOffered ? 1 : 0;
        // && binds tighter than ?:, so the sum grows only when the operator is both offered and of
        // the type tonemapping.
        toneMapping += isOffered && op.attribute("type") == "tonemapping" ? 1 : 0;
        // Rows go by kind; the layer combo and the shape areas take the last two of at most 11.
        int controls = 0;
        // elementsByTagName finds elements at any depth below the operator. With one combo and one
        // geometry required further down, at most nine rows are left for the other five kinds; the
        // eight sliders of MP_calcPixelAdjustLuminance plus these two make ten.
        for (const char* kind : {"slider", "position", "line", "spline", "color", "combo", "geometry"})
            controls += op.elementsByTagName(kind).size();
        EXPECT_LE(controls, 11);
        EXPECT_EQ(op.elementsByTagName("combo").size(), 1);
        EXPECT_EQ(op.elementsByTagName("geometry").size(), 1);
        const QDomNodeList sliders = op.elementsByTagName("slider");
        for (int s = 0; s < sliders.size(); ++s) {
            const QDomElement slider = sliders.at(s).toElement();
            // A missing attribute reads as 0, so a slider with neither end fails too, as 0 < 0 is
            // false. The controls sweep test places stepped sliders at k / steps with steps =
            // maximum - minimum, which needs a width above zero.
            EXPECT_LT(slider.attribute("min").toInt(), slider.attribute("max").toInt());
            // A default is a fraction of the way from min to max, not a value in the slider's own
            // unit: 0.2222 on the C64 raster's range of 1 to 10 means 1 + 0.2222 * 9, about 3 px.
            // That is why it must lie between 0 and 1 whatever the range.
            const double d = slider.attribute("default").toDouble();
            EXPECT_TRUE(d >= 0.0 && d <= 1.0);
        }
    }
    EXPECT_EQ(toneMapping, 9);
    EXPECT_EQ(offered, 88);
}

namespace {

// Per operator: name, type, version, then its controls in row order as
// "kind|tooltip|default|low|high|min|max" (default, low, high, min and max of sliders only; min and
// max only where given).
struct Entry {
    // Key of the lookup in the definition file: unlike the fields after it, it is not compared but
    // has to be found.
    const char* kernel;
    // UTF-8 text, as names contain umlauts; it goes through QString::fromUtf8 before the
    // comparison.
    const char* name;
    const char* type;
    const char* version;
    // Plain pointers that own nothing: the texts have to live until expectEntries returns. String
    // literals do; rows put together at run time need a container that is kept alive meanwhile, as
    // bw and colour are in the drawing test.
    std::vector<const char*> controls;
};

// Takes one entry after another, finds its definition by kernel name, rebuilds the control rows as
// text in the form described above and compares the whole list at once. withRange adds min and max
// to the slider rows and has to agree with the rows passed in: slider rows written without ranges
// fail with true, and those with ranges fail with false.
void expectEntries(const std::vector<Entry>& entries, bool withRange)
{
    BrelvioInitResources();
    // The QDomDocument returned by readXml is a temporary, but the node list shares its tree and
    // keeps it alive, so the elements stay valid to the end of the function.
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        QDomElement op;
        // The search does not stop at a hit, so the last match counts; unique kernel names,
        // checked in the first test, make that the only one.
        for (int i = 0; i < operators.size(); ++i)
            if (operators.at(i).toElement().attribute("kernel") == e.kernel) op = operators.at(i).toElement();
        // Without this check a misspelt kernel would show up only as a row of empty attributes.
        // The fatal failure ends expectEntries alone: entries after this one go unchecked, while
        // the calling test carries on with its next statement.
        ASSERT_FALSE(op.isNull());
        EXPECT_EQ(op.attribute("name"), QString::fromUtf8(e.name));
        EXPECT_EQ(op.attribute("type"), e.type);
        EXPECT_EQ(op.attribute("version"), e.version);
        QStringList controls;
        // Steps over the direct children that are elements, in document order; text and comments
        // between them are skipped. Any tag is taken, not only the known kinds, so an added,
        // missing or swapped row shows up as a difference.
        for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            QStringList fields{c.tagName(), c.attribute("tooltip")};
            if (c.tagName() == "slider") {
                // The attributes are compared as text, not as numbers: a default written 0.50 in
                // the file does not match 0.5 in a test, so the rows must copy the file's
                // spelling. A missing attribute gives an empty field while its separator stays, so
                // the fields behind it do not shift.
                fields << c.attribute("default") << c.attribute("low") << c.attribute("high");
                // With the range, the C64 slider reads "slider|tooltip CO C64
                // Raster|0.2222|fein|grob|1|10"; without it the row ends after "grob".
                if (withRange) fields << c.attribute("min") << c.attribute("max");
            }
            controls << fields.join('|');
        }
        QStringList want;
        for (const char* c : e.controls) want << QString::fromUtf8(c);
        // Equal lists need the same number of rows, in the same order and with the same text. The
        // order counts because parameters are addressed by row number, as the controls sweep test
        // does with m_vParameters[control.row].
        EXPECT_EQ(controls, want);
    }
}

}  // namespace

// Colour definitions that no one is offered: their names, flags and sliders with ranges, the spectrum
// twin of the palette without a definition of its own, and the nine invisible ones of version 14.
TEST(PostProcessingDataTest, ColourDefinitionsOfLaterVersionsCarryTheirControls)
{
    // The six hue sliders start at 0.5 on -100 to 100, which is 0, so no hue is moved at first.
    // The sigmoid rows go channel by channel, a value before its spread: 0.5 on 0 to 100 is 50,
    // and 0.0 on 0 to 1000 is 0. Swapping the two rows of a channel would therefore change
    // defaults and ranges, not just tooltips.
    expectEntries({{"MP_calcPixelHueExpose", "Farbtöne belichten", "color", "3",
                    {"slider|tooltip CO Farbtönebelichten Rot|0.5|dunkel|hell|-100|100",
                     "slider|tooltip CO Farbtönebelichten Gelb|0.5|dunkel|hell|-100|100",
                     "slider|tooltip CO Farbtönebelichten Grün|0.5|dunkel|hell|-100|100",
                     "slider|tooltip CO Farbtönebelichten Cyan|0.5|dunkel|hell|-100|100",
                     "slider|tooltip CO Farbtönebelichten Blau|0.5|dunkel|hell|-100|100",
                     "slider|tooltip CO Farbtönebelichten Violett|0.5|dunkel|hell|-100|100",
                     "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
                   {"MP_calcPixelC64", "C64 Farben", "color", "14",
                    {"slider|tooltip CO C64 Raster|0.2222|fein|grob|1|10", "combo|tooltip LayerEffekt Combo",
                     "geometry|tooltip Geometry"}},
                   {"MP_calcPixelSigmoidColor", "Farbkanal Sigmoid", "color", "14",
                    {"slider|tooltip CO FarbkanalSigmoid Rotwert|0.5|dunkel|hell|0|100",
                     "slider|tooltip CO FarbkanalSigmoid Spreizung Rot|0.0|schwach|stark|0|1000",
                     "slider|tooltip CO FarbkanalSigmoid Grünwert|0.5|dunkel|hell|0|100",
                     "slider|tooltip CO FarbkanalSigmoid Spreizung Grün|0.0|schwach|stark|0|1000",
                     "slider|tooltip CO FarbkanalSigmoid Blauwert|0.5|dunkel|hell|0|100",
                     "slider|tooltip CO FarbkanalSigmoid Spreizung Blau|0.0|schwach|stark|0|1000",
                     "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}}},
                  true);
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    // Collected in one pass, so that the checks after the loop can also tell when a kernel is
    // absent: value gives an empty string then, which matches none of the expected texts, and
    // contains gives false.
    QMap<QString, QString> pano, unit;
    int invisibleLater = 0;
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        pano[op.attribute("kernel")] = op.attribute("pano");
        // Appends to an entry that starts out empty. For a kernel defined twice the units would
        // join up, for example to "pxpx", and the comparison with "px" would fail, where a plain
        // assignment would hide it. An operator without a slider adds an empty string, because a
        // null element has empty attributes.
        unit[op.attribute("kernel")] += op.firstChildElement("slider").attribute("unit");
        // The version is compared as text here, so just the exact spelling "14" counts; a missing
        // visible attribute counts as invisible.
        if (op.attribute("version") == "14" && op.attribute("visible") != "1") ++invisibleLater;
    }
    EXPECT_EQ(pano.value("MP_calcPixelHueExpose"), "1");
    EXPECT_EQ(pano.value("MP_calcPixelC64"), "0");
    EXPECT_EQ(pano.value("MP_calcPixelSigmoidColor"), "1");
    EXPECT_EQ(unit.value("MP_calcPixelC64"), "px");
    EXPECT_FALSE(pano.contains("MP_calcPixelColorSpectrum")) << "reached by its kernel name only";
    EXPECT_EQ(invisibleLater, 9);
}

// Covers the sharpening, noise and edge operators. The rows leave out min and max, so for the
// ranges only the rule min < max from the first test applies. Numbers at the end of a row, such as
// 11 and 20 for MP_calcPixelDeNoiseLumUHD, are the low and high labels at the slider's ends, not
// its range.
TEST(PostProcessingDataTest, EnhanceSharpenAndDenoiseEntriesCarryTheirControls)
{
    // Several operators share a tooltip but not its default: "tooltip CO DeNoise Schärfe" starts
    // at 0.1 for the average, at 0.5 for min-max and median, and at 0.3 for the HD and UHD forms.
    // The two masked operators likewise differ in MaskenInvers, 1.00 for denoising and 0.00 for
    // sharpening. Copying a row from one entry to the next can therefore bring in a wrong default.
    expectEntries({
        {"MP_calcPixelEnhance", "Kantenverstärker", "enhance", "0",
         {"slider|tooltip EH Kantenverstärker Radius|0.7|klein|groß",
          "slider|tooltip EH Kantenverstärker Makrodetail|0.6|gering|stark",
          "slider|tooltip EH Kantenverstärker Mikrodetail|0.1|gering|stark", "spline|tooltip EH Kantenverstärker Schärfe",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelColorEnhance", "Farbton Kantenverstärker", "enhance", "0",
         {"slider|tooltip EH FarbtonKantenverstärker Radius|0.7|klein|groß",
          "slider|tooltip EH FarbtonKantenverstärker Makrodetail|0.5|gering|stark",
          "slider|tooltip EH FarbtonKantenverstärker Mikrodetail|0.2|gering|stark",
          "color|tooltip EH FarbtonKantenverstärker Color", "combo|tooltip LayerEffekt Combo",
          "geometry|tooltip Geometry"}},
        {"MP_calcPixelArtworkEnhance", "künstlerischer Kantenverstärker", "artwork", "3",
         {"slider|tooltip AR ArtEnhance Radius|0.5|klein|groß", "slider|tooltip AR ArtEnhance Detail|0.5|gering|stark",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelSharpen", "Schärfen", "enhance", "0",
         {"slider|tooltip EH Sharpen Stärke|0.5|gering|stark", "spline|tooltip EH Sharpen Maskierung",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseAverage", "Entrauschen", "enhance", "0",
         {"slider|tooltip CO DeNoise Schärfe|0.1|scharf|weich", "spline|tooltip CO DeNoise Maskierung",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseMinMax", "Entrauschen (Min-Max)", "enhance", "0",
         {"slider|tooltip CO DeNoise Schärfe|0.5|scharf|weich", "spline|tooltip CO DeNoise Maskierung",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseMedian", "Entrauschen (Median)", "enhance", "0",
         {"slider|tooltip CO DeNoise Schärfe|0.5|scharf|weich", "spline|tooltip CO DeNoise Maskierung",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelColorClouds", "Entrauschen Farbwolken", "enhance", "0",
         {"slider|tooltip EH ColorClouds Radius|0.5|gering|hoch", "slider|tooltip EH ColorClouds Stärke|0.5|schwach|stark",
          "spline|tooltip EH ColorClouds Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseBanding", "Entrauschen (Banding)", "enhance", "0",
         {"slider|tooltip CO DeNoiseBanding Radius|1.0|gering|hoch",
          "slider|tooltip CO DeNoiseBanding Intensität|0.5|schwach|stark", "spline|tooltip CO DeNoiseBanding Maskierung",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelSkySmooth", "Himmel entrauschen", "enhance", "0",
         {"slider|tooltip EH SkySmooth Radius|0.25|gering|hoch", "slider|tooltip EH SkySmooth Schärfe|0.5|scharf|weich",
          "color|tooltip EH SkySmooth Color", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseGapfill", "Entrauschen (Gap Fill)", "enhance", "14",
         {"slider|tooltip EH DeNoiseGapFill Grenze|0.25|gering|hoch",
          "slider|tooltip EH DeNoiseGapFill Iteration|0.30|1|10", "slider|tooltip EH DeNoiseGapFill Soften|0.00|gering|hoch",
          "spline|tooltip EH DeNoiseGapFill Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelErode", "Erosion", "enhance", "14",
         {"slider|tooltip EH Erode Qualität|0.112|1|10", "slider|tooltip EH Erode Schärfe|0.75|weich|scharf",
          "spline|tooltip EH Erode Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDilate", "Dilatation", "enhance", "14",
         {"slider|tooltip EH Dilate Qualität|0.112|1|10", "slider|tooltip EH Dilate Schärfe|0.75|weich|scharf",
          "spline|tooltip EH Dilate Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDitherFS", "Dither (Floyd Steinberg)", "enhance", "14",
         {"slider|tooltip EH DitherFS Dithering|0.5|gering|stark", "combo|tooltip LayerEffekt Combo",
          "geometry|tooltip Geometry"}},
        {"MP_calcPixelRemoveArtifacts", "Artefakte reduzieren", "enhance", "14",
         {"slider|tooltip EH RemoveArtifacts Korrektur|0.3|gering|stark",
          "slider|tooltip EH RemoveArtifacts Streuung|0.3|gering|hoch",
          "slider|tooltip EH RemoveArtifacts Dithering|0.0|gering|stark", "combo|tooltip LayerEffekt Combo",
          "geometry|tooltip Geometry"}},
        {"MP_calcPixelDoppler", "Doppler", "enhance", "14",
         {"slider|tooltip EH Doppler Qualität|0.223|1|10", "slider|tooltip EH Doppler Schärfe|0.3|scharf|weich",
          "spline|tooltip EH Doppler Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseLumHD", "Entrauschen Luminance (HD)", "enhance", "14",
         {"slider|tooltip CO DeNoise Schärfe|0.3|scharf|weich", "slider|tooltip CO DeNoise Qualität|0.223|1|10",
          "spline|tooltip CO DeNoise Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseLumIterHD", "Entrauschen Luminance (HD iter)", "enhance", "14",
         {"slider|tooltip CO DeNoise Schärfe|0.3|scharf|weich", "slider|tooltip CO DeNoise Qualität|0.223|1|10",
          "slider|tooltip CO DeNoise Iterationen|0.05|1|200", "spline|tooltip CO DeNoise Maskierung",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseLumUHD", "Entrauschen Luminance (UHD)", "enhance", "14",
         {"slider|tooltip CO DeNoise Schärfe|0.3|scharf|weich", "slider|tooltip CO DeNoise Qualität|0.50|11|20",
          "spline|tooltip CO DeNoise Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelHDLumSharpen", "Schärfen Luminance (HD)", "enhance", "0",
         {"slider|tooltip EH Sharpen Stärke|0.5|gering|stark", "slider|tooltip EH Sharpen Qualität|0.223|1|10",
          "spline|tooltip EH Sharpen Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelUHDLumSharpen", "Schärfen Luminance (UHD)", "enhance", "14",
         {"slider|tooltip EH Sharpen Stärke|0.5|gering|stark", "slider|tooltip EH Sharpen Qualität|0.50|11|20",
          "spline|tooltip EH Sharpen Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelDeNoiseHD", "Entrauschen Chrominance (HD)", "enhance", "14",
         {"slider|tooltip CO DeNoise Schärfe|0.3|scharf|weich", "slider|tooltip CO DeNoise Qualität|0.223|1|10",
          "spline|tooltip CO DeNoise Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelHDSharpen", "Schärfen Chrominance (HD)", "enhance", "14",
         {"slider|tooltip EH Sharpen Stärke|0.5|gering|stark", "slider|tooltip EH Sharpen Qualität|0.223|1|10",
          "spline|tooltip EH Sharpen Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelMaskDeNoiseLumHD", "Mask Entrauschen Luminance (HD)", "enhance", "3",
         {"slider|tooltip CO DeNoise Schärfe|0.3|scharf|weich", "slider|tooltip CO DeNoise Qualität|0.223|1|10",
          "slider|tooltip EH MaskDenoiseLumHD Maskenstärke|0.50|-|+",
          "slider|tooltip EH MaskDenoiseLumHD Maskenglättung|0.10|0|50",
          "slider|tooltip EH MaskDenoiseLumHD MaskenHelligkeit|0.50|-|+",
          "slider|tooltip EH MaskDenoiseLumHD MaskenInvers|1.00| | ", "slider|tooltip EH MaskDenoiseLumHD MaskeShow|0.00|0|100",
          "spline|tooltip CO DeNoise Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelMaskHDLumSharpen", "Mask Schärfen Luminance (HD)", "enhance", "3",
         {"slider|tooltip EH Sharpen Stärke|0.5|gering|stark", "slider|tooltip EH Sharpen Qualität|0.223|1|10",
          "slider|tooltip EH MaskHDLumSharpen Maskenstärke|0.50|-|+",
          "slider|tooltip EH MaskHDLumSharpen Maskenglättung|0.10|0|50",
          "slider|tooltip EH MaskHDLumSharpen MaskenHelligkeit|0.50|-|+",
          "slider|tooltip EH MaskHDLumSharpen MaskenInvers|0.00| | ", "slider|tooltip EH MaskHDLumSharpen MaskeShow|0.00|0|100",
          "spline|tooltip EH Sharpen Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
                  },
                  false);
}

// The relief, oil, under-water and halftone looks: names, versions, slider ranges and defaults as the
// engine's drivers read them.
TEST(PostProcessingDataTest, ReliefPaintAndPrintEntriesCarryTheirControls)
{
    // These two rows close the list of each entry below, the layer combo second to last and the
    // shape areas last, which is the place the first test's row rule gives them.
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // Defaults are fractions of the range at the row's end: the halftone size 0.49 on 2 to 50 is 2
    // + 0.49 * 48 = 25.52, and the water depth 0.3 on 0 to 50 is 15. Position and colour rows
    // carry only their tooltip, because their defaults sit in attributes such as x and y or r, g
    // and b, which expectEntries does not read.
    expectEntries(
        {
            {"MP_calcPixelWaxPaint", "Wachsbild", "artwork", "0",
             {"slider|tooltip AR waxpaint Radius|0.50|klein|groß|1|50",
              "slider|tooltip AR waxpaint Schärfe|0.50|gering|hoch|0|100", "position|tooltip AR waxpaint position",
              layer, areas}},
            {"MP_calcPixelPlastics", "Folie", "artwork", "14",
             {"slider|tooltip AR Plastics Details|0.50|fein|grob|1|50",
              "slider|tooltip AR Plastics Transparenz|0.60|solide|Folie|0|100", "position|tooltip AR Plastics position",
              layer, areas}},
            {"MP_calcPixelSoftRelief", "Weiches Relief", "artwork", "0",
             {"slider|tooltip AR SoftRelief Radius|0.50|klein|groß|1|50",
              "slider|tooltip AR SoftRelief Schärfe|0.75|gering|hoch|0|100",
              "slider|tooltip AR SoftRelief Glättung|0.35|gering|hoch|0|100",
              "slider|tooltip AR SoftRelief Farbtonung|0.50|niedrig|hoch|0|100",
              "position|tooltip AR SoftRelief Lichtquelle", "color|tooltip AR SoftRelief Farbton", layer, areas}},
            {"MP_calcPixelAddReflector", "Foto-Reflektor", "color", "0",
             {"position|tooltip CO Foto-Reflektor Position", "color|tooltip CO Foto-Reflektor Farbe", layer, areas}},
            {"MP_calcPixelOilpaint", "Gemälde", "artwork", "14",
             {"slider|tooltip AR OilPaint Radius|0.25|klein|groß|0|500", layer, areas}},
            {"MP_calcPixelUnderWater", "Unter Wasser", "artwork", "0",
             {"slider|tooltip AR UnterWasser Wassertiefe|0.3|0m|50m|0|50", layer, areas}},
            {"MP_calcPixelHalftone", "Halftone", "exposure", "14",
             {"slider|tooltip AR Halftone Größe|0.49|klein|groß|2|50",
              "slider|tooltip AR Halftone Intensität|0.50|gering|hoch|0|100",
              "slider|tooltip AR Halftone Schärfe|0.50|gering|hoch|0|100", layer, areas}},
        },
        true);
}

// The tonal operators: names, versions, slider ranges and defaults as the engine's drivers read them.
TEST(PostProcessingDataTest, TonalEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // The eight sliders of MP_calcPixelAdjustLuminance start on a rising scale, 0.112 to 0.889 in
    // steps of about 0.111; on -100 to 100 that is -77.6 up to 77.8. Exchanging two rows would
    // change the defaults along with the tooltips. The manual black and white points start at 0
    // and 100, from 0.0 on 0 to 50 and 1.00 on 50 to 100, which is the "full range" that leaves
    // the layer row idle in the controls sweep test.
    expectEntries(
        {
            {"MP_calcPixelmanualbwpoint", "manueller Schwarz/Weißpunkt", "exposure", "0",
             {"slider|tooltip LI manuellerSchwarz/Weißpunkt Schwarzpunkt|0.0|schwach|stark|0|50",
              "slider|tooltip LI manuellerSchwarz/Weißpunkt Weißpunkt|1.00|schwach|stark|50|100", layer, areas}},
            {"MP_calcPixelautomaticbwpoint", "automatischer Schwarz/Weißpunkt", "exposure", "0", {layer, areas}},
            {"MP_calcPixelpercentbwpoint", "Percentile justieren", "exposure", "14",
             {"slider|tooltip LI PercentileJustieren Schatten|0.0|weniger|mehr|0|33",
              "slider|tooltip LI PercentileJustieren Mitteltöne|0.5|weniger|mehr|33|67",
              "slider|tooltip LI PercentileJustieren Lichter|1.0|weniger|mehr|67|100", layer, areas}},
            {"MP_calcPixelGradationLagrange", "Gradationskurve", "exposure", "0",
             {"spline|tooltip LI Gradationskurve Gradationskurve", layer, areas}},
            {"MP_calcPixelLogGradationLagrange", "Gradationskurve (logarithm.)", "exposure", "3",
             {"spline|tooltip LI GradationskurveLog Gradationskurve", layer, areas}},
            {"MP_calcPixelAdjustLuminance", "Tonwerte justieren", "exposure", "14",
             {"slider|tooltip LI TonwerteJustieren tiefe Schatten|0.112|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren Schatten|0.223|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren helle Schatten|0.334|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren dunkle Mitteltöne|0.445|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren helle Mitteltöne|0.556|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren dunkle Lichter|0.667|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren Lichter|0.778|weniger|mehr|-100|100",
              "slider|tooltip LI TonwerteJustieren helle Lichter|0.889|weniger|mehr|-100|100", layer, areas}},
            {"MP_calcPixelBasicTools", "Helligkeit Kontrast Gamma", "exposure", "0",
             {"slider|tooltip LI HelligkeitKontrastGamma Helligkeit|0.5|weniger|mehr|-100|100",
              "slider|tooltip LI HelligkeitKontrastGamma Kontrast|0.5|weniger|mehr|-100|100",
              "slider|tooltip LI HelligkeitKontrastGamma Gamma Korrektur|0.5|schwach|stark|-100|100",
              "spline|tooltip LI HelligkeitKontrastGamma Maskierung", layer, areas}},
            {"MP_calcPixelBleachBypass", "Bleach Bypass", "exposure", "0",
             {"slider|tooltip LI BleachBypass Stärke|0.25|schwach|stark|0|100",
              "slider|tooltip LI BleachBypass Entfärbung|0.50|schwach|stark|0|100",
              "spline|tooltip LI BleachBypass Maskierung", layer, areas}},
            {"MP_calcPixelBlackWhite", "Schwarz-Weiß", "exposure", "14",
             {"slider|tooltip LI BlackWhite Radius|0.50|klein|groß|1|500",
              "slider|tooltip LI BlackWhite Weißpunkt|0.50|schwarz|weiß|0|100",
              "spline|tooltip LI BlackWhite Maskierung", layer, areas}},
            {"MP_calcPixelGreyscale", "Graustufenumwandlung", "exposure", "0",
             {"slider|tooltip LI Greyscale red|0.5|gering|hoch|0|200",
              "slider|tooltip LI Greyscale yel|0.5|gering|hoch|0|200",
              "slider|tooltip LI Greyscale grn|0.5|gering|hoch|0|200",
              "slider|tooltip LI Greyscale cya|0.5|gering|hoch|0|200",
              "slider|tooltip LI Greyscale blu|0.5|gering|hoch|0|200",
              "slider|tooltip LI Greyscale pur|0.5|gering|hoch|0|200", layer, areas}},
            {"MP_calcPixelWeighedBW", "gewogener Schwarz/Weißpunkt", "exposure", "0",
             {"slider|tooltip LI WeighedBW Spreizung|0.0|niedrig|hoch|0|100", layer, areas}},
            {"MP_calcPixelHistogramEqualize", "Histogramm Abgleich", "exposure", "3",
             {"slider|tooltip LI HistogrammAbgleich Stärke|0.5|schwach|stark|0|100", layer, areas}},
            {"MP_calcPixelDynamicLuminance", "Dynamische Helligkeit", "exposure", "0",
             {"slider|tooltip LI DynamischeHelligkeit Intensität|0.5|schwach|stark|-100|100",
              "slider|tooltip LI DynamischeHelligkeit Kompression|0.0|schwach|stark|0|100", layer, areas}},
        },
        true);
}

// Compares the rows of nine contrast and light operators, then looks at attributes that the rows
// leave out. The second part leans on the first: its loop would pass over a missing light tuner or
// flattening in silence, but expectEntries has reported it by then.
TEST(PostProcessingDataTest, ContrastFamilyEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // A strength of 0.50 on -100 to 300 is 100, not 0; local contrast, its masked form and colour
    // contrast share this, while the contour's 0.75 on -100 to 100 is 50. The masked form puts
    // five mask sliders between the strength and the curve, so its curve is row 7, counted from 0,
    // where the plain form has it in row 2.
    expectEntries(
        {
            {"MP_calcPixelLocalContrast", "Local Contrast", "exposure", "0",
             {"slider|tooltip LI LocalContrast Radius|0.5|gering|hoch|1|500",
              "slider|tooltip LI LocalContrast Stärke|0.50|schwach|stark|-100|300",
              "spline|tooltip LI LocalContrast Maskierung", layer, areas}},
            {"MP_calcPixelMaskLocalContrast", "Local Contrast (Mask)", "exposure", "3",
             {"slider|tooltip LI LocalContrast Radius|0.5|gering|hoch|1|500",
              "slider|tooltip LI LocalContrast Stärke|0.50|schwach|stark|-100|300",
              "slider|tooltip LI LocalContrast Maskenstärke|0.50|-|+|0|100",
              "slider|tooltip LI LocalContrast Maskenglättung|0.20|0|50|0|50",
              "slider|tooltip LI LocalContrast MaskenHelligkeit|0.50|-|+|-100|100",
              "slider|tooltip LI LocalContrast MaskenInvers|0.00| | |0|1",
              "slider|tooltip LI LocalContrast MaskeShow|0.00|0|100|0|100",
              "spline|tooltip LI LocalContrast Maskierung", layer, areas}},
            {"MP_calcPixelColorContrast", "Color Contrast", "color", "0",
             {"slider|tooltip CO ColorContrast Radius|0.5|gering|hoch|1|500",
              "slider|tooltip CO ColorContrast Stärke|0.50|schwach|stark|-100|300",
              "spline|tooltip CO ColorContrast Maskierung", layer, areas}},
            {"MP_calcPixelLocalContour", "Local Contour", "exposure", "14",
             {"slider|tooltip LI LocalContour Radius|0.2|gering|hoch|1|500",
              "slider|tooltip LI LocalContour Stärke|0.75|dunkel|hell|-100|100",
              "spline|tooltip LI LocalContour Maskierung", layer, areas}},
            {"MP_calcPixelVeilingGlare", "Veiling Glare", "exposure", "0",
             {"slider|tooltip LI VeilGlare Radius|0.75|gering|hoch|1|500",
              "slider|tooltip LI VeilGlare Stärke|0.60|schwach|stark|0|100", "spline|tooltip LI VeilGlare Maskierung",
              layer, areas}},
            {"MP_calcPixelLightTuner", "Lichttuner", "exposure", "3",
             {"slider|tooltip LI Lichttuner Radius|0.5|klein|groß|1|50",
              "slider|tooltip LI Lichttuner Schärfe|0.5|gering|hoch|0|100", "position|tooltip LI Lichttuner position",
              layer, areas}},
            {"MP_calcPixelLightShadow", "Licht/Schatten anpassen", "exposure", "0",
             {"slider|tooltip LI LS anpassen Licht abschneiden|1.0|50% grau|weiß|50|100",
              "slider|tooltip LI LS anpassen Schatten abschneiden|0.0|schwarz|50% grau|0|50",
              "slider|tooltip LI LS anpassen Licht anpassen|0.5|dunkler|heller|-100|100",
              "slider|tooltip LI LS anpassen Schatten anpassen|0.5|dunkler|heller|-100|100", layer, areas}},
            {"MP_calcPixelFlattenLuminance", "Helligkeit ebnen", "exposure", "14",
             {"slider|tooltip LI FlattenLuminance Stärke|0.75|-|+|0|100",
              "slider|tooltip LI FlattenLuminance Glättung|0.20|gering|hoch|0|100",
              "slider|tooltip LI FlattenLuminance Helligkeit|0.50|dunkel|hell|-100|100",
              "color|tooltip LI FlattenLuminance Basisfarbe", layer, areas}},
            {"MP_calcPixelReduceFog", "Nebel reduzieren", "exposure", "0",
             {"slider|tooltip LI ReduceFog Stärke|0.0|niedrig|hoch|0|100", layer, areas}},
        },
        true);
    // The light tuner's result is stretched between its black and white points by the pipeline
    // (calcBW); flattening does not wrap around panoramas; its base colour starts at 0.15 grey.
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute("kernel");
        if (kernel == "MP_calcPixelLightTuner") {
            EXPECT_EQ(op.attribute("calcBW"), "1");
            // firstChildElement gives a null element when there is no such child. Its attributes
            // read as empty strings, so the checks below fail in the normal way and nothing is
            // dereferenced.
            const QDomElement position = op.firstChildElement("position");
            EXPECT_EQ(position.attribute("type"), "1");
            EXPECT_EQ(position.attribute("x"), "0.4");
            EXPECT_EQ(position.attribute("y"), "0.4");
        }
        if (kernel == "MP_calcPixelFlattenLuminance") {
            EXPECT_EQ(op.attribute("pano"), "0");
            const QDomElement base = op.firstChildElement("color");
            // Three equal channels make the colour a grey. The comparison is one of texts, so
            // 0.150 would not match.
            for (const char* c : {"r", "g", "b"}) EXPECT_EQ(base.attribute(c), "0.15");
        }
    }
}

// The film types come from the data folder and not from the resources, so this test needs no
// BrelvioInitResources. Films carry 25 numeric attributes, and the first one in the file must hold
// the neutral values, because its position alone marks it as the choice of no film.
TEST(PostProcessingDataTest, FilmTypesHaveTheirValuesAndANeutralFirstEntry)
{
    const QDomDocument doc = readXml(QString(BRELVIO_DATA_DIR) + "/settings/filmtypes.xml");
    const QDomNodeList entries = doc.elementsByTagName("operator");
    // names and neutral are parallel arrays: index k in one belongs to index k in the other. A new
    // attribute has to go into the same place in both, and the loop bound of 25 has to grow with
    // them. For example names[5], temperature, goes with 0.36, and names[24], whitepoint, with 1.
    const char* names[25] = {"gradation",   "brightness",    "contrast",   "denoisesharp", "saturation",
                             "temperature", "grainstrength", "grainsize",  "pal_red",      "pal_ora",
                             "pal_yel",     "pal_grn",       "pal_cya",    "pal_blu",      "pal_pur",
                             "pal_mag",     "infrared",      "colorize_i", "colorize_r",   "colorize_g",
                             "colorize_b",  "aura",          "vignette",   "blackpoint",   "whitepoint"};
    // Neutral is not one number for all: brightness, contrast and the eight pal_ values rest at
    // 0.5, grainstrength, aura and vignette at 0, and the last two span the full range with a
    // black point of 0 and a white point of 1.
    const float neutral[25] = {0,    0.5f, 0.5f, 0, 0.5f, 0.36f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                               0.5f, 0.5f, 0.5f, 0, 0,    1,     1, 1,    0,    0,    0,    1};
    // Counts real films only. It is raised at the end of the loop body, which the continue for
    // separators skips, so a separator at the top of the file does not take index 0 from the
    // neutral film.
    int films = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QDomElement e = entries.at(i).toElement();
        if (e.attribute("name").contains("Separator")) continue;
        SCOPED_TRACE(e.attribute("name").toStdString());
        EXPECT_EQ(e.attribute("visible"), QString("1"));
        for (int k = 0; k < 25; ++k) {
            // toFloat returns 0 for missing or unreadable text. Without ok, a missing gradation
            // would pass as the neutral 0 in the first film, and in the films after it, whose
            // values are not compared, nothing would be noticed.
            bool ok = false;
            const float v = e.attribute(names[k]).toFloat(&ok);
            EXPECT_TRUE(ok) << names[k];
            if (films == 0) EXPECT_FLOAT_EQ(v, neutral[k]) << names[k];  // index 0 stands for no film type
        }
        ++films;
    }
    EXPECT_GE(films, 6);
}

// Loads the system presets and runs their operators one by one on a tiny picture, to see that the
// engine has code for them. The order counts: engine started, catalogue filled and installed,
// presets loaded and run, then the catalogue taken out and the engine released.
TEST(PostProcessingDataTest, SystemPresetsUseOfferedOperatorsThatCompute)
{
    BrelvioInitResources();
    // The engine has to be started before MP_UI_executeKernel is called below; MP_UI_Release at
    // the end is the counterpart.
    MP_UI_Init("", 2);
    // Lives on the stack while the environment gets only its address, which is why
    // install(nullptr) has to come before the function ends.
    Catalogue catalogue;
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    // Takes in the kernel of each definition, whatever its visible flag or version, so being in
    // this catalogue means being defined.
    for (int i = 0; i < operators.size(); ++i)
        catalogue.kernels.insert(operators.at(i).toElement().attribute("kernel"));
    IPostProcessingEnvironment::install(&catalogue);

    const QDir settings(QString(BRELVIO_DATA_DIR) + "/settings");
    const QStringList files = settings.entryList({"pp_v2_*.ini"}, QDir::Files);
    // With no matching file the loop would run zero times and the test would pass without having
    // looked at a preset; the minimum of three prevents that. Only names of the form pp_v2_*.ini
    // are picked up.
    EXPECT_GE(files.size(), 3);
    // 16 x 16 pixels with three values each, 768 in all, at an even grey of 30000 out of 65535.
    // One buffer serves all presets and operators and is not refilled between them.
    std::vector<unsigned short> picture(16 * 16 * 3, 30000);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        CPostProcessing preset;
        // Has to come before FromSettings, which takes no argument and so depends on the path set
        // here.
        preset.SetSettingsPath(settings.filePath(file));
        EXPECT_TRUE(preset.FromSettings());
        EXPECT_FALSE(preset.m_sDisplayName.isEmpty());
        // An empty list would leave the inner loop with nothing to run, and the preset would count
        // as good.
        ASSERT_FALSE(preset.m_vOperators.isEmpty());
        for (const SOperator& op : preset.m_vOperators) {
            // Fresh and zeroed for each operator, so rows that the preset does not fill stay 0 and
            // do not keep values of the operator before.
            MP_Params params{};
            // Stops at the shorter of the two: the rows the preset brings along, or the rows
            // params has room for. A row is copied with all its 256 floats, since a curve or a
            // shape needs more than the first few.
            for (int r = 0; r < op.m_vParameters.size() && r < MP_MAX_PARAMETER; ++r)
                std::copy(op.m_vParameters[r].m_afValues, op.m_vParameters[r].m_afValues + 256, params.p[r]);
            params.width = 16;
            params.height = 16;
            params.previewscalingfactor = 1.0f;
            // Source and destination are the same buffer, so an operator works on the result of
            // those before it. That does not disturb the test, which looks at the status and not
            // at the picture. The bytes made by toLatin1 are a temporary that lasts until the call
            // has returned.
            const int status = MP_UI_executeKernel(op.m_sKernel.toLatin1().constData(), 16, 16, picture.data(),
                                                   picture.data(), 6, 6, &params, -1, 0.0f, 0.0f);
            // Only this one status is ruled out and other codes pass: the question is whether the
            // engine has the kernel, not whether its result is right.
            EXPECT_NE(status, MP_KERNELNOTBUILT) << op.m_sKernel.toStdString();
        }
    }
    // Takes the catalogue out while it still exists; otherwise the environment would be left with
    // a pointer to a dead object once this test has returned.
    IPostProcessingEnvironment::install(nullptr);
    MP_UI_Release();
}

// Checks the rows of the drawing and colour looks, then what the rows do not show: panorama use,
// the precalcSmooth value, and the key colour and hidden curve of the two Sin City operators.
TEST(PostProcessingDataTest, DrawingAndColourLookEntriesCarryTheirControls)
{
    // The two pencil operators differ only in one word of their tooltips, so a template makes both
    // lists: the key Bleistiftzeichnung gives "slider|tooltip AR Bleistiftzeichnung
    // Linienstärke|0.75|schmal|breit" as its first row. It returns strings and not pointers,
    // because the text is put together inside and would be gone on return.
    const auto pencil = [](const char* key) {
        const std::string k = std::string("tooltip AR ") + key;
        return std::vector<std::string>{"slider|" + k + " Linienstärke|0.75|schmal|breit",
                                        "slider|" + k + " Linienhärte|0.5|weich|hart", "spline|" + k + " Maskierung",
                                        "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"};
    };
    // Held in named variables because chars hands out pointers into these strings; both lists must
    // stay alive and unchanged until expectEntries has returned.
    const std::vector<std::string> bw = pencil("Bleistiftzeichnung"), colour = pencil("Buntstiftzeichnung");
    // Turns owned strings into the list of pointers that Entry wants. Going through v and s by
    // reference matters: c_str of a copied string would point to memory that is freed at the end
    // of the loop step.
    const auto chars = [](const std::vector<std::string>& v) {
        std::vector<const char*> out;
        for (const std::string& s : v) out.push_back(s.c_str());
        return out;
    };
    // The rows have no min and max, hence the false at the end; in the Pop-Art row with 0.12|1|10
    // the 1 and 10 are the labels at the slider's ends. Pop-Art and Psychedelic share hue and
    // saturation at 0.5 but start with different colour distances, 0.0 and 0.25.
    expectEntries({
        {"MP_calcPixelPencilPaint", "Bleistiftzeichnung", "artwork", "0", chars(bw)},
        {"MP_calcPixelColorPencilPaint", "Buntstiftzeichnung", "artwork", "14", chars(colour)},
        {"MP_calcPixelComicPaint", "Comic-Stil", "artwork", "0",
         {"slider|tooltip AR Comic Radius|0.5|gering|hoch", "slider|tooltip AR Comic Linienstärke|0.2|schmal|breit",
          "slider|tooltip AR Comic Solarizing|0.15|schwach|stark", "slider|tooltip AR Comic Abstufungen|0.48|wenige|alle",
          "color|tooltip AR Comic Color", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelPosterize", "Posterize", "artwork", "0",
         {"slider|tooltip AR Posterize Abstufungen|0.48|wenige|alle", "combo|tooltip LayerEffekt Combo",
          "geometry|tooltip Geometry"}},
        {"MP_calcPixelPopart", "Pop-Art", "artwork", "14",
         {"slider|tooltip AR Popart Anzahl|0.12|1|10", "slider|tooltip AR Popart Farbton|0.5|links drehen|rechts drehen",
          "slider|tooltip AR Popart Sättigung|0.5|niedrig|hoch", "slider|tooltip AR Popart Farbabstand|0.0|gering|hoch",
          "slider|tooltip AR Popart Abstufungen|1.00|wenige|alle", "combo|tooltip LayerEffekt Combo",
          "geometry|tooltip Geometry"}},
        {"MP_calcPixelPsycho", "Psychedelic", "artwork", "14",
         {"slider|tooltip AR Psycho Farbton|0.5|links drehen|rechts drehen",
          "slider|tooltip AR Psycho Sättigung|0.5|niedrig|hoch", "slider|tooltip AR Psycho Farbabstand|0.25|gering|hoch",
          "spline|tooltip AR Psycho Maskierung", "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
        {"MP_calcPixelSinCity", "Sin City", "artwork", "0",
         {"spline|tooltip AR Sincity gradation", "color|tooltip AR Sincity Farbton", "combo|tooltip LayerEffekt Combo",
          "geometry|tooltip Geometry"}},
        {"MP_calcPixelInvSinCity", "Sin City Invers", "artwork", "0",
         {"spline|tooltip AR SincityInv gradation", "color|tooltip AR SincityInv Farbton",
          "combo|tooltip LayerEffekt Combo", "geometry|tooltip Geometry"}},
    },
                  false);
    // Panorama use, smoothing before the run and the colour-key defaults.
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    // The values are texts, as they stand in the file. The two pencil drawings and the comic look
    // have a precalcSmooth of 95, the other five have 0, and Pop-Art is the one operator of the
    // eight with pano set to 0.
    const struct {
        const char* kernel;
        const char* pano;
        const char* precalcSmooth;
    } attributes[] = {{"MP_calcPixelPencilPaint", "1", "95"}, {"MP_calcPixelColorPencilPaint", "1", "95"},
                      {"MP_calcPixelComicPaint", "1", "95"},  {"MP_calcPixelPosterize", "1", "0"},
                      {"MP_calcPixelPopart", "0", "0"},       {"MP_calcPixelPsycho", "1", "0"},
                      {"MP_calcPixelSinCity", "1", "0"},      {"MP_calcPixelInvSinCity", "1", "0"}};
    for (const auto& a : attributes) {
        SCOPED_TRACE(a.kernel);
        for (int i = 0; i < operators.size(); ++i) {
            const QDomElement op = operators.at(i).toElement();
            // A kernel that stands in the table but not in the file would go unchecked here;
            // expectEntries above has already looked for the same eight and reports one that is
            // missing.
            if (op.attribute("kernel") != a.kernel) continue;
            EXPECT_EQ(op.attribute("pano"), a.pano);
            EXPECT_EQ(op.attribute("precalcSmooth"), a.precalcSmooth);
            const QDomElement key = op.firstChildElement("color");
            // Matches both MP_calcPixelSinCity and MP_calcPixelInvSinCity and no other kernel of
            // the table.
            if (op.attribute("kernel").contains("SinCity")) {
                // Joining the channels with slashes needs one comparison and shows the whole
                // colour when it fails. The channels are compared as text, so 0.20 would not match
                // 0.2.
                EXPECT_EQ(key.attribute("r") + "/" + key.attribute("g") + "/" + key.attribute("b"), "0.43/0.2/0.2");
                // The curve is hidden but still has to be there: it is row 0 in the lists above,
                // and dropping it would move the colour from row 1 to row 0.
                EXPECT_EQ(op.firstChildElement("spline").attribute("visible"), "0");
            }
        }
    }
}

// Checks the rows of the structure overlays, film frames, flags and the border. In all of them but
// the border, the first slider chooses a type by number and the rows after it shape how that type
// is applied.
TEST(PostProcessingDataTest, TextureOverlayAndBorderEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // The Typ ranges do not overlap: 4 to 10, 18 to 24, 33 to 39, 140 to 171, 200 to 227, 300 to
    // 329, 340 to 345, 360 to 391 and 400 to 403, so a number belongs to at most one of these
    // operators. Both ends count: 4 to 10 offers seven types, 400 to 403 four. The default 0.00
    // picks the first, and the labels idx1 and idx7 are the same however many there are.
    expectEntries(
        {
            {"MP_calcPixelStructureCloth", "Struktur (Stoffe)", "exposure", "14",
             {"slider|tooltip LI StructureCloth Typ|0.00|idx1|idx7|4|10",
              "slider|tooltip LI StructureCloth Feinheit|0.10|grob|fein|1|100",
              "slider|tooltip LI StructureCloth Prägung|0.50|gering|hoch|0|100",
              "slider|tooltip LI StructureCloth Unschärfe|0.25|gering|hoch|0|100", layer, areas}},
            {"MP_calcPixelStructureStone", "Struktur (Stein)", "exposure", "14",
             {"slider|tooltip LI StructureStone Typ|0.00|idx1|idx7|200|227",
              "slider|tooltip LI StructureStone Feinheit|0.25|grob|fein|1|100",
              "slider|tooltip LI StructureStone Prägung|0.50|gering|hoch|0|100",
              "slider|tooltip LI StructureStone Unschärfe|0.25|gering|hoch|0|100",
              "slider|tooltip LI StructureStone Winkel|0.00|normal|rechts|0|180",
              "position|tooltip LI StructureStone Position", layer, areas}},
            {"MP_calcPixelStructurePaper", "Struktur (Papier)", "exposure", "14",
             {"slider|tooltip LI StructurePaper Typ|0.00|idx1|idx7|18|24",
              "slider|tooltip LI StructurePaper Feinheit|0.10|grob|fein|1|100",
              "slider|tooltip LI StructurePaper Prägung|0.50|gering|hoch|0|100",
              "color|tooltip LI StructurePaper Farbton", layer, areas}},
            {"MP_calcPixelStructureWave", "Struktur (Wellen)", "exposure", "4",
             {"slider|tooltip LI StructureWave Typ|0.00|idx1|idx7|400|403",
              "slider|tooltip LI StructureWave Prägung|0.50|gering|hoch|0|100",
              "slider|tooltip LI StructureWave Unschärfe|0.50|gering|hoch|0|100",
              "position|tooltip LI StructureWave Lichtquelle", layer, areas}},
            {"MP_calcPixelStructurePuzzle", "Struktur (Puzzle)", "exposure", "14",
             {"slider|tooltip LI StructurePuzzle Typ|0.00|idx1|idx7|33|39",
              "slider|tooltip LI StructurePuzzle Feinheit|0.00|1:1|fein|100|400",
              "slider|tooltip LI StructurePuzzle Prägung|0.50|gering|hoch|0|100",
              "position|tooltip LI StructurePuzzle Lichtquelle", layer, areas}},
            {"MP_calcPixelStructureTone", "Struktur (Tonung)", "exposure", "14",
             {"slider|tooltip LI StructureTone Typ|0.00|idx1|idx7|140|171",
              "slider|tooltip LI StructureTone Intensität|0.50|gering|hoch|0|100",
              "slider|tooltip LI StructureTone Winkel|0.50|links|rechts|-180|180",
              "slider|tooltip LI StructureTone Farbton|0.5|links drehen|rechts drehen|-180|180",
              "slider|tooltip LI StructureTone Sättigung|0.5|niedrig|hoch|-100|100",
              "slider|tooltip LI StructureTone Schatten|0.10|tief|bleichen|0|100",
              "slider|tooltip LI StructureTone Lichter|0.10|hell|bleichen|0|100",
              "spline|tooltip LI StructureTone Maskierung", layer, areas}},
            {"MP_calcPixelStructureProjection", "Struktur (Projektion)", "exposure", "14",
             {"slider|tooltip LI StructureProjection Typ|0.00|idx1|idx7|340|345",
              "slider|tooltip LI StructureProjection Belichtung|0.498|kurz|lang|1|120",
              "slider|tooltip LI StructureProjection Perspektive|0.70|gering|hoch|0|100",
              "slider|tooltip LI StructureProjection Spiegelung|1.00|aus|an|0|1", layer, areas}},
            {"MP_calcPixelStructureFilmframe", "Struktur (Filmrahmen)", "artwork", "14",
             {"slider|tooltip AR StructureFilmframe Typ|0.00|idx1|idx7|300|329",
              "slider|tooltip AR StructureFilmframe Intensität|0.70|gering|hoch|0|100", layer, areas}},
            {"MP_calcPixelFlags", "Flaggen", "color", "4",
             {"slider|tooltip CO Flags Typ|0.00|idx1|idx7|360|391",
              "slider|tooltip CO Flags Intensität|0.25|gering|hoch|0|100", layer, areas}},
            {"MP_calcPixelBorder", "Rahmen", "artwork", "0",
             {"slider|tooltip AR Rahmen Rundung|0.4|eckig|rund|0|100",
              "slider|tooltip AR Rahmen Breite|0.05|niedrig|hoch|0|100", "color|tooltip AR Rahmen Randfarbe", layer,
              areas}},
        },
        true);
}

// The per-channel colour corrections: names, versions, slider ranges and defaults as the engine's
// drivers read them.
TEST(PostProcessingDataTest, ChannelColourEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // The RGB point rows go channel by channel, dark before light. The dark slider covers 0 to 50
    // and the light one 50 to 100, so the dark point cannot pass the light one, and the defaults
    // 0.0 and 1.00 give 0 and 100. The original blend's 0.50 on -100 to 100 is 0, which is why the
    // controls sweep test lists its curve and layer rows as idle. The iterations' 0.50 on 5 to 11
    // is 8.
    expectEntries(
        {
            {"MP_calcPixelColorGradation", "Farbkanal Gradation", "color", "3",
             {"spline|tooltip CO FarbkanalGradation Rot", "spline|tooltip CO FarbkanalGradation Grün",
              "spline|tooltip CO FarbkanalGradation Blau", layer, areas}},
            {"MP_calcPixelColorBalance", "Farbbalance", "color", "0",
             {"slider|tooltip CO Farbbalance Cyan-Rot|0.5|Cyan|Rot|-100|100",
              "slider|tooltip CO Farbbalance Magenta-Grün|0.5|Magenta|Grün|-100|100",
              "slider|tooltip CO Farbbalance Gelb-Blau|0.5|Gelb|Blau|-100|100", layer, areas}},
            {"MP_calcPixelColorExchange", "Farbkanäle mischen", "color", "14",
             {"slider|tooltip CO Farbkanälemischen Rot-Grün|0.0|Rot|Grün|0|100",
              "slider|tooltip CO Farbkanälemischen Rot-Blau|0.0|Rot|Blau|0|100",
              "slider|tooltip CO Farbkanälemischen Grün-Blau|0.0|Grün|Blau|0|100", layer, areas}},
            {"MP_calcPixelManualRGBpoint", "manueller RGB-Punkt", "color", "3",
             {"slider|tooltip CO manuellerRGB-Punkt Dunkelrot|0.0|schwarz|50%|0|50",
              "slider|tooltip CO manuellerRGB-Punkt Hellrot|1.00|50%|Rot|50|100",
              "slider|tooltip CO manuellerRGB-Punkt Dunkelgrün|0.0|schwarz|50%|0|50",
              "slider|tooltip CO manuellerRGB-Punkt Hellgrün|1.00|50%|Grün|50|100",
              "slider|tooltip CO manuellerRGB-Punkt Dunkelblau|0.0|schwarz|50%|0|50",
              "slider|tooltip CO manuellerRGB-Punkt Hellblau|1.00|50%|Blau|50|100", layer, areas}},
            {"MP_calcPixelOriginalBlend", "Originalbild einblenden", "color", "0",
             {"slider|tooltip CO Originalbildeinblenden Intensität|0.50|invers|hoch|-100|100",
              "spline|tooltip CO Originalbildeinblenden Maskierung", layer, areas}},
            {"MP_calcPixelColorSolarize", "Solarize", "artwork", "0",
             {"slider|tooltip AR Solarize Stärke|0.2|schwach|stark|0|500", layer, areas}},
            {"MP_calcPixelAutoRGBTransform", "RGB Transformation (autom.)", "color", "14",
             {"slider|tooltip CO RGBTransformationautom Helligkeit|0.15|dunkel|hell|0|1000",
              "slider|tooltip CO RGBTransformationautom Iterationen|0.50|5|11|5|11", layer, areas}},
        },
        true);
}

// Checks four light operators by their rows, then one kernel name that must have no definition at
// all.
TEST(PostProcessingDataTest, SoftContrastHighlightAndCentreLightEntriesCarryTheirControls)
{
    const char* layer = "combo|tooltip LayerEffekt Combo";
    const char* areas = "geometry|tooltip Geometry";
    // On a range of -100 to 100 a default below 0.5 is negative: the soft contrast strength 0.375
    // is -25, and the four sides of the border light at 0.25 are -50. The centre light starts with
    // two opposite values, 0.60 for the centre, which is 20, and 0.40 for the border, which is
    // -20.
    expectEntries(
        {
            {"MP_calcPixelSoftContrast", "Weicher Kontrast", "exposure", "0",
             {"slider|tooltip LI SoftContrast Glättung|0.75|schwach|stark|0|100",
              "slider|tooltip LI SoftContrast Stärke|0.375|hell|dunkel|-100|100",
              "spline|tooltip LI SoftContrast Maskierung", layer, areas}},
            {"MP_calcPixelSoftBorderlight", "Randlicht-Verteilung", "exposure", "0",
             {"slider|tooltip LI Borderlight Glättung|0.75|hart|weich|1|100",
              "slider|tooltip LI Borderlight Stärke|0.05|hell|dunkel|-100|100",
              "slider|tooltip LI Borderlight Links|0.25|dunkel|hell|-100|100",
              "slider|tooltip LI Borderlight Rechts|0.25|dunkel|hell|-100|100",
              "slider|tooltip LI Borderlight Oben|0.25|dunkel|hell|-100|100",
              "slider|tooltip LI Borderlight Unten|0.25|dunkel|hell|-100|100",
              "spline|tooltip LI Borderlight Maskierung", layer, areas}},
            {"MP_calcPixelHighlightRecover", "Spitzlichter wiederherstellen", "exposure", "0",
             {"slider|tooltip LI HighlightRecover Stärke|0.50|gering|hoch|0|100",
              "slider|tooltip LI HighlightRecover Glättung|0.50|hart|weich|0|100",
              "slider|tooltip LI HighlightRecover Kontrast|1.00|normal|stark|0|100", layer, areas}},
            {"MP_calcPixelCenterLight", "Zentrum belichten", "exposure", "14",
             {"slider|tooltip LI CenterLight CenterLight|0.60|dunkel|hell|-100|100",
              "slider|tooltip LI CenterLight BorderLight|0.40|dunkel|hell|-100|100",
              "slider|tooltip LI CenterLight Aspekt|0.5|Kreis|Motiv|0|100", "position|tooltip LI CenterLight position",
              layer, areas}},
        },
        true);
    // The highlight protection has no built-in definition: it runs only from loaded definitions.
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    // Goes through all definitions, because an absence can only be shown by looking at every one.
    for (int i = 0; i < operators.size(); ++i)
        EXPECT_NE(operators.at(i).toElement().attribute("kernel"), "MP_calcPixelHighlightProtect");
}

// The colour looks steered by tone and place: the rows their drivers read, in order (the colour mix
// reads a colour in row 1, the chroma balance its iteration count in row 1).
TEST(PostProcessingDataTest, ToneAndPlaceColourLookEntriesCarryTheirControls)
{
    const char* combo = "combo|tooltip LayerEffekt Combo";
    const char* geometry = "geometry|tooltip Geometry";
    // The long temperature default is a round value turned into a fraction: 1000 + 0.353851852 *
    // 13500 = 5777. Others read the same way: the colour intensity 0.5625 on -100 to 300 is 125,
    // the time of day 0.65 on 0 to 24 is 15.6 hours, and the time of year 0.50 on 1 to 365 is day
    // 183. Shortening a default or changing its range would shift the starting value.
    expectEntries(
        {
            {"MP_calcPixelColorTemperature", "Farbtemperatur", "color", "0",
             {"slider|tooltip CO Farbtemperatur Temperatur|0.353851852|kalt|warm|1000|14500",
              "spline|tooltip CO Farbtemperatur Maskierung", combo, geometry}},
            {"MP_calcPixelColorTint", "graue Tinte", "color", "0",
             {"slider|tooltip CO graueTinte Bleichung|0.1|gering|stark|0|100", "spline|tooltip CO graueTinte Maskierung",
              combo, geometry}},
            {"MP_calcPixelTiltColor", "Farbverlauf", "color", "0",
             {"slider|tooltip CO Farbverlauf Breite|0.5|schmal|breit|1|100",
              "slider|tooltip CO Farbverlauf Intensität|0.5|gering|hoch|1|100", "line|tooltip CO Farbverlauf Position",
              "color|tooltip CO Farbverlauf Farbton", combo, geometry}},
            {"MP_calcPixelDaytime", "Tageszeit", "color", "14",
             {"slider|tooltip CO Daytime Stärke 1|0.65|0 Uhr|24 Uhr|0|24", "spline|tooltip CO Daytime Maskierung", combo,
              geometry}},
            {"MP_calcPixelColorFilter", "Farbfilter", "color", "0",
             {"slider|tooltip CO Farbfilter Farbton|0.0|links drehen|rechts drehen|-180|180",
              "slider|tooltip CO Farbfilter Intensität|0.30|gering|hoch|0|500",
              "slider|tooltip CO Farbfilter Entfärbung|0.00|farbig|farblos|0|100", combo, geometry}},
            {"MP_calcPixelColorLightShadow", "Licht/Schatten färben", "color", "0",
             {"slider|tooltip CO Licht/Schattenfärben Lichter färben|0.5|farblos|farbig|0|200",
              "slider|tooltip CO Licht/Schattenfärben Schatten färben|0.5|farblos|farbig|0|200", combo, geometry}},
            {"MP_calcPixelColorMix", "Farbton hinzumischen", "color", "14",
             {"slider|tooltip CO ColorMix Stärke 1|0.5|niedrig|hoch|0|100", "color|tooltip CO ColorMix Farbton", combo,
              geometry}},
            {"MP_calcPixelColorVibrance", "Farbdynamik", "color", "0",
             {"slider|tooltip CO Farbdynamik Dynamik|0.5|niedrig|hoch|-100|100",
              "spline|tooltip CO Farbdynamik Maskierung", combo, geometry}},
            {"MP_calcPixelColorIntensity", "Farbleuchtkraft", "color", "0",
             {"slider|tooltip CO Farbleuchtkraft Stärke|0.5625|niedrig|hoch|-100|300",
              "spline|tooltip CO Farbleuchtkraft Maskierung", combo, geometry}},
            {"MP_calcPixelBalanceChroma", "Chrominanz ausgleichen", "color", "14",
             {"slider|tooltip CO BalanceChroma Stärke 1|0.50|schwach|stark|0|100",
              "slider|tooltip CO BalanceChroma Stärke 2|0.49|1|20|1|20", "spline|tooltip CO BalanceChroma Maskierung",
              combo, geometry}},
            {"MP_calcPixelYeartime", "Jahreszeit", "color", "14",
             {"slider|tooltip CO Yeartime Stärke 1|0.50|Januar|Dezember|1|365", combo, geometry}},
        },
        true);
}

// The region painters and light drawing: names, slider ranges and defaults as their drivers read
// them, in the artwork group; the brush and baroque paintings are offered for panoramas.
TEST(PostProcessingDataTest, RegionPainterAndLightDrawingEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // Ranges that do not start at 0 make for odd-looking defaults: 0.505 on 1 to 100 is 50.995,
    // and the smoothing of the light drawing, 0.223 on 1 to 10, is about 3. The corner slider has
    // only two whole values, 3 and 4, and its default 1.0 picks 4.
    expectEntries(
        {
            {"MP_calcPixelPolygonize", "Polygonize", "artwork", "14",
             {"slider|tooltip AR Polygonize Radius|0.00|klein|groß|1|50",
              "slider|tooltip AR Polygonize Feinheit|0.505|grob|fein|1|100",
              "slider|tooltip AR Polygonize Relief|0.50|gering|stark|0|100", "slider|tooltip AR Polygonize Ecken|1.0|3|4|3|4",
              "slider|tooltip AR Polygonize Umranden|0.25|gering|stark|0|100",
              "slider|tooltip AR Polygonize Struktur|0.00|gering|stark|0|100",
              "slider|tooltip AR Polygonize Auflösen|0.00|gering|hoch|0|100", "color|tooltip AR Polygonize Randfarbe",
              layer, areas}},
            {"MP_calcPixelPainting", "Pinselzeichnung", "artwork", "14",
             {"slider|tooltip AR Painting Pinsel|0.5|klein|groß|1|100",
              "slider|tooltip AR Painting Schärfe|0.5|fein|grob|1|100", layer, areas}},
            {"MP_calcPixelOelbild", "Barock Gemälde", "artwork", "14",
             {"slider|tooltip AR Oelbild Relief|0.20|klein|groß|1|50", "slider|tooltip AR Oelbild Pinsel|0.5|klein|groß|1|100",
              "slider|tooltip AR Oelbild Schärfe|0.3|fein|grob|1|100", "position|tooltip AR Oelbild Lichtquelle", layer,
              areas}},
            {"MP_calcPixelPointilize", "Abstrakte Malerei", "artwork", "14",
             {"slider|tooltip AR Pointilize Pinsel|0.505|-|+|1|100",
              "slider|tooltip AR Pointilize Glättung|0.0|hart|weich|0|100", layer, areas}},
            {"MP_calcPixelLightPaint", "Lichtzeichnung", "artwork", "14",
             {"slider|tooltip AR LightPaint Intensität|0.75|gering|hoch|0|100",
              "slider|tooltip AR LightPaint Kontrast|0.25|schwach|stark|0|100",
              "slider|tooltip AR LightPaint Sättigung|0.5|niedrig|hoch|-100|100",
              "slider|tooltip AR LightPaint Glätten|0.223|gering|hoch|1|10",
              "slider|tooltip AR LightPaint Blenden|0.00|gering|hoch|0|100", layer, areas}},
        },
        true);
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    // Filled from the file in one pass. The lookups below use [], which inserts an empty string
    // for an unknown kernel; that equals neither "0" nor "1", so an absent definition fails its
    // check.
    QMap<QString, QString> pano;
    for (int i = 0; i < operators.size(); ++i)
        pano[operators.at(i).toElement().attribute("kernel")] = operators.at(i).toElement().attribute("pano");
    EXPECT_EQ(pano["MP_calcPixelPolygonize"], "0");
    EXPECT_EQ(pano["MP_calcPixelPainting"], "1");
    EXPECT_EQ(pano["MP_calcPixelOelbild"], "1");
    EXPECT_EQ(pano["MP_calcPixelPointilize"], "0");
    EXPECT_EQ(pano["MP_calcPixelLightPaint"], "0");
}

// The edge-preserving and focus blurs: names, ranges, ends and defaults as their drivers read them
// (the first slider of each a radius of up to 500 pixels).
TEST(PostProcessingDataTest, EdgeAndFocusBlurEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // Five of the six radii run from 1 to 500, where 0.5 is 250.5; the bloom's starts at 0, so 0.5
    // is 250. The bloom's temperature 0.387097 on 1000 to 14500 is about 6226. Tilt shift belongs
    // to the artwork group while the other five are of the type smooth, and its colour slider at
    // 0.5 on -100 to 300 starts at 100.
    expectEntries(
        {
            {"MP_calcPixelImageSmooth", "kantenerhaltende Weichzeichnung", "smooth", "0",
             {"slider|tooltip SM kantenerhaltendeWeichzeichnung Radius|0.5|gering|hoch|1|500",
              "slider|tooltip SM kantenerhaltendeWeichzeichnung Schärfe|0.25|scharf|weich|0|100",
              "spline|tooltip SM kantenerhaltendeWeichzeichnung Maskierung", layer, areas}},
            {"MP_calcPixelChannelSmooth", "Farbkanal Weichzeichnung", "smooth", "14",
             {"slider|tooltip SM FarbkanalWeichzeichnung Radius|0.5|gering|hoch|1|500",
              "slider|tooltip SM FarbkanalWeichzeichnung Rotanteil|0.5|schwach|stark|0|100",
              "slider|tooltip SM FarbkanalWeichzeichnung Grünanteil|0.5|schwach|stark|0|100",
              "slider|tooltip SM FarbkanalWeichzeichnung Blauanteil|0.5|schwach|stark|0|100", layer, areas}},
            {"MP_calcPixelColorSmooth", "Farbton Weichzeichnung", "smooth", "0",
             {"slider|tooltip SM FarbtonWeichzeichnung Radius|0.5|gering|hoch|1|500",
              "slider|tooltip SM FarbtonWeichzeichnung Schärfe|0.5|scharf|weich|0|100",
              "color|tooltip SM FarbtonWeichzeichnung Farbton", layer, areas}},
            {"MP_calcPixelFocus", "Fokus", "smooth", "0",
             {"slider|tooltip SM Fokus Weichzeichnung|0.75|klein|groß|1|500",
              "slider|tooltip SM Fokus Radius|0.50|klein|groß|0|100", "position|tooltip SM Fokus Zentrum", layer,
              areas}},
            {"MP_calcPixelTiltShift", "Tilt Shift", "artwork", "0",
             {"slider|tooltip AR TiltShift Radius|0.35|klein|groß|1|500",
              "slider|tooltip AR TiltShift Breite|0.5|klein|groß|1|100",
              "slider|tooltip AR TiltShift Farbe|0.5|schwach|stark|-100|300", "line|tooltip AR TiltShift Schärfegrenze",
              layer, areas}},
            {"MP_calcPixelImageBloom", "Bildleuchten", "smooth", "0",
             {"slider|tooltip SM Bildleuchten Radius|0.5|gering|hoch|0|500",
              "slider|tooltip SM Bildleuchten Stärke|0.5|niedrig|hoch|0|100",
              "slider|tooltip SM Bildleuchten Temperatur|0.387097|kalt|warm|1000|14500",
              "spline|tooltip SM Bildleuchten Maskierung", layer, areas}},
        },
        true);
}

// The texture drawings: names, versions, slider ranges and defaults as their drivers read them, the
// texture choosers marked as such over their slot ranges, and none offered for panoramas.
TEST(PostProcessingDataTest, ChalkBrushStrokeAndHatchingEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // The chalk's chooser offers 510 to 513, four textures, and the brush's 440 to 471,
    // thirty-two; the default 0.00 takes the first one. Hatching has no chooser, so its density is
    // in row 0. Its direction of 0.28 on -65 to 65 is -28.6, a slant to the left, where 0.5 would
    // be 0.
    expectEntries(
        {
            {"MP_calcPixelChalkPaint", "Kreidezeichnung", "artwork", "14",
             {"slider|tooltip AR ChalkPaint Typ|0.00|idx1|idx7|510|513",
              "slider|tooltip AR ChalkPaint Details|0.75|gering|hoch|1|100",
              "slider|tooltip AR ChalkPaint Feinheit|0.50|gering|hoch|1|100",
              "slider|tooltip AR ChalkPaint Bleichen|1.00|farbig|weiß|0|100",
              "slider|tooltip AR ChalkPaint Blenden|0.00|gering|hoch|0|100", "color|tooltip CO ChalkPaint Color", layer,
              areas}},
            {"MP_calcPixelPaintbrush", "Pinselstriche", "artwork", "4",
             {"slider|tooltip AR Paintbrush Typ|0.00|idx1|idx7|440|471",
              "slider|tooltip AR Paintbrush Farbschichten|0.50|gering|hoch|1|100",
              "slider|tooltip AR Paintbrush Größe|0.40|klein|groß|0|100",
              "slider|tooltip AR Paintbrush Deckkraft|0.60|gering|hoch|0|100",
              "slider|tooltip AR Paintbrush Zufall|0.50|-|+|0|1000",
              "slider|tooltip AR Paintbrush Relief|0.50|schwach|stark|0|100", "position|tooltip AR Paintbrush Position",
              layer, areas}},
            {"MP_calcPixelHatching", "Schraffur", "artwork", "4",
             {"slider|tooltip AR Hatching Dichte|0.495|gering|hoch|1|100",
              "slider|tooltip AR Hatching Länge|0.70|kurz|lang|1|100",
              "slider|tooltip AR Hatching Richtung|0.28|links|rechts|-65|65",
              "slider|tooltip AR Hatching Intensity|0.50|gering|hoch|0|100", layer, areas}},
        },
        true);
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute("kernel");
        // Keeps only the three kernels compared above. expectEntries has already reported one that
        // is missing, so this filter cannot leave the loop idle unnoticed.
        if (kernel != "MP_calcPixelChalkPaint" && kernel != "MP_calcPixelPaintbrush" && kernel != "MP_calcPixelHatching")
            continue;
        SCOPED_TRACE(kernel.toStdString());
        EXPECT_EQ(op.attribute("pano"), "0");
        const QDomElement first = op.firstChildElement("slider");
        // Read from the first slider because the chooser is row 0 of both texture operators. For
        // hatching the attribute has to be there and say 0: a missing one reads as an empty string
        // and fails.
        EXPECT_EQ(first.attribute("hastexture"), kernel == "MP_calcPixelHatching" ? "0" : "1");
    }
}

// Writes out the rows of the three Kirlian operators one by one and builds those of the two bokeh
// operators from a template, as they differ in only two of eight rows.
TEST(PostProcessingDataTest, StreakAndApertureBlurEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // type becomes row 0 and glow row 3; the other six rows are common to both bokeh operators.
    // The list holds pointers only: the texts passed in are literals, and so are those behind
    // layer and areas, so they outlast the comparison.
    const auto bokeh = [&](const char* type, const char* glow) {
        return std::vector<const char*>{type,
                                        "slider|tooltip SM Bokeh Unschärfe|0.50|gering|hoch|0|100",
                                        "slider|tooltip SM Bokeh Winkel|0.50|links|rechts|-180|180",
                                        glow,
                                        "slider|tooltip SM Bokeh Sättigung|0.5|niedrig|hoch|-100|100",
                                        "slider|tooltip SM Bokeh Präzision|0.50|gering|hoch|0|100",
                                        layer,
                                        areas};
    };
    // The cohesion has three different defaults on the same range of -100 to 100: 0.50 is 0, 0.25
    // is -50 and 0.95 is 90. The bokeh glow runs from 0 to 200, so 0.25 is 50 and the light form's
    // 0.625 is 125. Their choosers cover 68 to 99 and 660 to 677, which makes 32 and 18 types.
    expectEntries(
        {
            {"MP_calcPixelKirlian", "Kirlian Leuchten", "smooth", "14",
             {"slider|tooltip SM Kirlian Glättung|0.40|gering|hoch|0|25",
              "slider|tooltip SM Kirlian Länge|0.50|kurz|lang|1|100",
              "slider|tooltip SM Kirlian Leuchten|0.35|schwach|stark|1|100",
              "slider|tooltip SM Kirlian Original|1.00|wenig|viel|0|100",
              "slider|tooltip SM Kirlian Basis|1.00|dunkel|hell|0|1",
              "slider|tooltip SM Kirlian Kohäsion|0.50|gering|hoch|-100|100",
              "slider|tooltip SM Kirlian Unruhe|0.00|gering|hoch|0|100", "color|tooltip SM Kirlian Farbton", layer,
              areas}},
            {"MP_calcPixelSoftKirlian", "Kirlian Weichzeichnung", "smooth", "14",
             {"slider|tooltip SM SoftKirlian Glättung|0.40|gering|hoch|0|25",
              "slider|tooltip SM SoftKirlian Länge|0.495|kurz|lang|1|100",
              "slider|tooltip SM SoftKirlian Kohäsion|0.25|gering|hoch|-100|100", layer, areas}},
            {"MP_calcPixelFluidKirlian", "Verflüssigen", "smooth", "14",
             {"slider|tooltip SM FluidKirlian Glättung|0.35|gering|hoch|0|25",
              "slider|tooltip SM FluidKirlian Länge|0.748|kurz|lang|1|100",
              "slider|tooltip SM FluidKirlian Kohäsion|0.95|gering|hoch|-100|100", layer, areas}},
            {"MP_calcPixelBokehBlur", "Bokeh", "smooth", "14",
             bokeh("slider|tooltip SM Bokeh Typ|0.00|idx1|idx7|68|99",
                   "slider|tooltip SM Bokeh Leuchten|0.25|schwach|stark|0|200")},
            {"MP_calcPixelBokehLight", "Licht-Bokeh", "smooth", "14",
             bokeh("slider|tooltip SM Bokeh Typ|0.00|idx1|idx7|660|677",
                   "slider|tooltip SM Bokeh Leuchten|0.625|schwach|stark|0|200")},
        },
        true);
}

// Smoke and fire have ten rows each, one of them the unused LEER. After comparing the rows, the
// test checks which sliders are hidden, something the row texts do not show.
TEST(PostProcessingDataTest, SmokeAndFireEntriesCarryTheirControls)
{
    const char* const layer = "combo|tooltip LayerEffekt Combo";
    const char* const areas = "geometry|tooltip Geometry";
    // LEER is row 1 for smoke and row 6 for fire, and it has to keep its place: without it the
    // smoke's density would slip from row 2 to row 1, and a parameter addressed by row number
    // would reach the wrong control. The wind's 0.50 on -100 to 100 is 0, so neither effect leans
    // to a side at first.
    expectEntries(
        {
            {"MP_calcPixelSmoke", "Rauch", "artwork", "14",
             {"slider|tooltip AR Smoke Glättung|0.25|hart|weich|0|25", "slider|tooltip AR Smoke LEER|0.00|-|+|0|100",
              "slider|tooltip AR Smoke Dichte|0.75|gering|hoch|1|100",
              "slider|tooltip AR Smoke Wind|0.50|links|rechts|-100|100",
              "slider|tooltip AR Smoke Kohäsion|0.40|-|+|1|100",
              "slider|tooltip AR Smoke Wirbel|0.70|gering|stark|1|100",
              "slider|tooltip AR Smoke Variation|0.00|gering|hoch|0|100", "color|tooltip AR Smoke Farbton", layer,
              areas}},
            {"MP_calcPixelFire", "Feuer", "artwork", "14",
             {"slider|tooltip AR Fire Flammen|0.25|klein|groß|0|25", "slider|tooltip AR Fire Länge|0.50|kurz|lang|1|100",
              "slider|tooltip AR Fire Hitze|0.40|warm|heiß|1|100", "slider|tooltip AR Fire Aura|0.50|gering|hoch|0|100",
              "slider|tooltip AR Fire Wind|0.50|links|rechts|-100|100",
              "slider|tooltip AR Fire Kohäsion|0.50|-|+|1|100", "slider|tooltip AR Fire LEER|0.00|-|+|0|100",
              "color|tooltip AR Fire Farbton", layer, areas}},
        },
        true);
    // Not offered for panoramas; the unused row of each and the fire's length stay hidden.
    const QDomNodeList operators = readXml(":/operators/PPOperators.xml").elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute("kernel");
        if (kernel != "MP_calcPixelSmoke" && kernel != "MP_calcPixelFire") continue;
        SCOPED_TRACE(kernel.toStdString());
        EXPECT_EQ(op.attribute("pano"), "0");
        EXPECT_EQ(op.attribute("visible"), "1");
        QStringList hidden;
        // Steps from slider to slider in document order and passes over other kinds of rows. Only
        // an explicit 0 counts as hidden; a slider without a visible attribute is taken as shown.
        for (QDomElement c = op.firstChildElement("slider"); !c.isNull(); c = c.nextSiblingElement("slider"))
            if (c.attribute("visible") == "0") hidden << c.attribute("name");
        const QStringList want = kernel == "MP_calcPixelSmoke" ? QStringList{"LEER"} : QStringList{"Länge", "LEER"};
        // The order is part of the check: the fire's length is row 1 and its LEER row 6, so the
        // names are collected in just this sequence. A further slider hidden by mistake would make
        // the list longer and fail too.
        EXPECT_EQ(hidden, want);
    }
}
