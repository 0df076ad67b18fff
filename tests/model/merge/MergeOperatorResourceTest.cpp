// The built-in merge operator definitions: the operators offered, their kernels, and the parameter
// block each hands to the merge at its defaults (hidden sliders reach the merge as 0).
#include <cmath>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "ResourcesInit.h"

namespace {

// One slider as the definition document gives it. The fraction is the default as a share of the
// range from min to max, not a slider position.
struct Parameter {
    bool visible;
    int order, min, max;
    QString name;
    double fraction;
};
// An operator with its parameters in document order; the index in the vector is the slot number
// that the test compares with its tables.
struct Operator {
    QString name, kernel;
    int version;
    std::vector<Parameter> parameters;
};

// Reads the embedded document with a plain stream reader of its own, so the expectations below do
// not depend on the program's operator reader. Operators that are not visible are left out, while
// hidden parameters are kept with their flag. On failure the error text is set and the operators
// read so far are returned.
std::vector<Operator> readDefinitions(QString* error)
{
    std::vector<Operator> ops;
    QFile file(":/operators/HDROperators_hdr_2normal.xml");
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open";
        return ops;
    }
    QXmlStreamReader xml(&file);
    // atEnd() also becomes true after a parse error, so the loop ends on malformed input too;
    // hasError() afterwards tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == u"operator") {
            if (a.value("visible") == u"1")
                ops.push_back(
                    {a.value("name").toString(), a.value("kernel").toString(), a.value("version").toInt(), {}});
        } else if (xml.name() == u"parameter" && !ops.empty()) {
            ops.back().parameters.push_back({a.value("visible") == u"1", a.value("order").toInt(),
                                             a.value("min").toInt(), a.value("max").toInt(), a.value("name").toString(),
                                             a.value("default").toDouble()});
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return ops;
}

// The value a slider of min..max stores for a fraction, read back as a fraction.
float sliderFraction(const Parameter& p)
{
    // With the range -360 to 360 there are 721 positions: a fraction of 0.2 gives trunc(144.2) =
    // 144, stored as -216 and read back as 144 / 720 = 0.2. A fraction of 1 gives 721, one past
    // the end, which the clamp brings back to 360. The range must not be empty, as its width is
    // the divisor.
    const int value = p.min + static_cast<int>(std::trunc((p.max - p.min + 1) * p.fraction));
    const int clamped = value > p.max ? p.max : value;
    return static_cast<float>(clamped - p.min) / static_cast<float>(p.max - p.min);
}

}  // namespace

TEST(MergeOperatorResource, ElevenOperatorsWithTheirKernelsAndDefaultBlocks)
{
    BrelvioInitResources();
    QString error;
    const std::vector<Operator> ops = readDefinitions(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    struct Case {
        const char* name;
        const char* kernel;
        float block[5];  // first float of rows 0..4 at the defaults
    };
    // A zero stands either for a hidden slider or for a visible one whose default is 0, such as
    // slot 2 of the first operator.
    const Case cases[] = {
        {"Durchschnitt", "MP_calcPixelHDRaverage", {0, 0, 0, 0, 0}},
        {"Entropie", "MP_calcPixelFastHDRentropy", {0, 0, 0, 0.5f, 0.2f}},
        {"Luminanz Distanz", "MP_calcPixelFastHDRdistance", {0, 0.5f, 0, 0.5f, 0.2f}},
        {"Farbmix", "MP_calcPixelFastHDRrgrbgb", {0, 0.5f, 0, 0.5f, 0.5f}},
        {"Luminanz Entropie", "MP_calcPixelHDRlumentropy", {0, 0.5f, 0, 0.5f, 0.5f}},
        {"Luminanz RGB", "MP_calcPixelHDRlumrgb", {0, 0.5f, 0, 0.5f, 0.5f}},
        {"lineare Luminanz", "MP_calcPixelHDRlinear", {0, 0.5f, 0, 0.5f, 0.5f}},
        {"Luminanz-Schärfe", "MP_calcPixelHDRdetail", {0, 0, 0, 0.5f, 0.5f}},
        {"Farb-Schärfe", "MP_calcPixelHDRrgbdetail", {0, 0, 0, 0.5f, 0.5f}},
        {"Dia-Scan", "MP_calcPixelFastHDRrgbabsdist", {0, 0, 0, 0.5f, 0}},
        {"Dia-Scan Intensiv", "MP_calcPixelFastHDRmaxentropy", {0, 0, 0, 0.5f, 0.25f}},
    };
    // Fatal, because the loop uses the same index for both lists.
    ASSERT_EQ(ops.size(), std::size(cases));
    const char* slotNames[5] = {"Radius", "Halo-Anpassung", "Entrauschung", "Nacht-Tag", "Glättung"};
    // Position of each slot on the page: slot 2 comes first, then 4, 3, 1 and 0.
    const int slotOrders[5] = {4, 3, 0, 2, 1};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Operator& op = ops[i];
        EXPECT_EQ(op.name.toStdString(), c.name);
        EXPECT_EQ(op.kernel.toStdString(), c.kernel);
        EXPECT_LE(op.version, 200);
        ASSERT_EQ(op.parameters.size(), 5u);
        EXPECT_FALSE(op.parameters[0].visible);  // the radius is never offered
        for (int slot = 0; slot < 5; ++slot) {
            const Parameter& p = op.parameters[slot];
            EXPECT_EQ(p.name.toStdString(), slotNames[slot]);
            EXPECT_EQ(p.order, slotOrders[slot]);
            // Visibility decides before the default does: a hidden slider counts as 0 whatever
            // default the document gives it.
            const float value = p.visible ? sliderFraction(p) : 0.0f;
            EXPECT_NEAR(value, c.block[slot], 1e-6f) << "slot " << slot;
        }
    }
}
