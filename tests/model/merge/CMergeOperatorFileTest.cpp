// The merge operator definition reader: which operators are offered, which slots hold sliders and in
// what page order, on the embedded document and on small documents that show each rule.
#include <QString>
#include <gtest/gtest.h>

#include "CMergeOperatorFile.h"
#include "ResourcesInit.h"

namespace {

// Builds one parameter element whose remaining attributes are fixed: range -360 to 360, default
// 0.5, grating "0.0". The lone percent sign of the unit attribute survives the arg() calls,
// because only a percent sign followed by a digit is a place marker.
QByteArray param(const char* visible, int order, const char* type = "slider", const char* name = "p")
{
    return QStringLiteral(R"(<parameter visible="%1" order="%2" type="%3" style=" " tooltip="t" name="%4" low="l"
        high="h" unit="%" min="-360" max="360" default="0.5" grating="0.0"/>)")
        .arg(visible)
        .arg(order)
        .arg(type)
        .arg(name)
        .toUtf8();
}

// Wraps already encoded parameters in an operator element. Marker 3 occurs twice, so the name also
// ends the kernel: "A" gives the kernel MP_calcPixelA. The parameters are appended after the
// substitution and so take no part in it.
QByteArray op(const char* visible, int version, const char* name, const QByteArray& params)
{
    return QStringLiteral(R"(<operator visible="%1" version="%2" name="%3" kernel="MP_calcPixel%3">)")
               .arg(visible)
               .arg(version)
               .arg(name)
               .toUtf8() +
           params + "</operator>";
}

}  // namespace

TEST(CMergeOperatorFile, ShippedDocumentOffersElevenOperatorsEntropiePage)
{
    BrelvioInitResources();
    const std::vector<SMergeOperator> ops = CMergeOperatorFile::ReadResource();
    // Fatal on a wrong count, because the checks below index up to ops[3].
    ASSERT_EQ(ops.size(), 11u);
    EXPECT_EQ(ops[0].name, "Durchschnitt");
    // pageOrder lists slot numbers, not order values: this operator shows slot 2 alone, though its
    // other slots still carry data, as the grating checks below show.
    EXPECT_EQ(ops[0].pageOrder, std::vector<int>({2}));
    EXPECT_EQ(ops[1].kernel, "MP_calcPixelFastHDRentropy");
    // "Entrauschung", "Glättung", "Nacht-Tag": slots 2, 4, 3 by their order values 0, 1, 2.
    EXPECT_EQ(ops[1].pageOrder, std::vector<int>({2, 4, 3}));
    EXPECT_EQ(ops[1].sliders[4].name, QString::fromUtf8("Glättung"));
    EXPECT_FLOAT_EQ(ops[1].sliders[4].defaultValue, 0.2f);
    EXPECT_EQ(ops[1].sliders[3].minimum, -360);
    EXPECT_FALSE(ops[1].sliders[0].exists) << "Radius is hidden everywhere";
    EXPECT_EQ(ops[0].sliders[0].grating, 5);
    EXPECT_EQ(ops[0].sliders[1].grating, 0) << "\"0.0\" reads as 0";
    EXPECT_EQ(ops[3].pageOrder, std::vector<int>({2, 4, 3, 1}));
}

TEST(CMergeOperatorFile, VersionVisibilityOrderAndMalformedDocuments)
{
    // In A, slot 0 has order 1 and slot 1 has order 0, which gives the page {1, 0}; slot 2 is
    // hidden and slot 3 is a knob. In B, order 0 belongs to slot 3, order 1 to slots 1 and 2, and
    // order 4 to slot 4, which gives {3, 1, 2, 4}.
    const QByteArray doc = "<?xml version=\"1.0\"?><operators>" +
                           op("1", 200, "A", param("1", 1) + param("1", 0) + param("0", 2) + param("1", 3, "knob")) +
                           op("1", 201, "Skipped", param("1", 0)) + op("0", 0, "Hidden", param("1", 0)) +
                           // five parameters: order 5 is never shown; two with order 1 both show, in document order
                           op("1", 0, "B",
                              param("1", 5) + param("1", 1, "slider", "x") + param("1", 1, "slider", "y") +
                                  param("1", 0) + param("1", 4)) +
                           "</operators>";
    QString error;
    const std::vector<SMergeOperator> ops = CMergeOperatorFile::Read(doc, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(ops.size(), 2u) << "version 201 and visible 0 are not offered; rows stay consecutive";
    EXPECT_EQ(ops[0].name, "A");
    EXPECT_EQ(ops[0].pageOrder, std::vector<int>({1, 0})) << "hidden and non-slider slots hold none";
    EXPECT_FALSE(ops[0].sliders[3].exists);
    EXPECT_EQ(ops[1].name, "B");
    EXPECT_EQ(ops[1].pageOrder, std::vector<int>({3, 1, 2, 4}));
    EXPECT_TRUE(ops[1].sliders[0].exists) << "a slot exists, it is only never placed on the page";

    // Twelve visible sliders with orders 0 to 11, each equal to its slot number, so the page would
    // have twelve entries if the last slot, number 11, were accepted.
    QByteArray twelve;
    for (int i = 0; i < 12; ++i) twelve += param("1", i);
    const std::vector<SMergeOperator> many =
        CMergeOperatorFile::Read("<operators>" + op("1", 0, "M", twelve) + "</operators>");
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0].pageOrder.size(), 11u) << "slots past 10 are ignored";

    // The text ends inside a second operator tag. The error string was empty after the first read,
    // so the message checked here comes from this one.
    const std::vector<SMergeOperator> broken =
        CMergeOperatorFile::Read("<operators>" + op("1", 0, "Kept", param("1", 0)) + "<operator", &error);
    EXPECT_EQ(broken.size(), 1u) << "what was read before the fault stays";
    EXPECT_TRUE(error.startsWith("ERROR in HDROperators.xml: ")) << error.toStdString();
    EXPECT_TRUE(error.contains(" at line ") && error.contains(" column ")) << error.toStdString();
}
