/*
 * Parses the operator definitions in one forward pass, filling the sliders of the last operator in
 * the list as its parameter elements arrive. The page order is worked out when an operator closes,
 * because it needs the full parameter count. ReadResource feeds the embedded document through the
 * same parser.
 */
#include "CMergeOperatorFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

namespace {

// A whole-number attribute; "0.0" and other non-integers read as 0, as a missing one does.
int intOf(const QXmlStreamAttributes& a, const char* name)
{
    bool ok = false;
    const int v = a.value(QLatin1String(name)).toInt(&ok);
    return ok ? v : 0;
}

SMergeSlider sliderOf(const QXmlStreamAttributes& a)
{
    SMergeSlider s;
    // The other attributes are filled in even when this is false, so users of a slot must test
    // exists first.
    s.exists = a.value(QLatin1String("visible")) == u"1" && a.value(QLatin1String("type")) == u"slider";
    s.order = intOf(a, "order");
    s.name = a.value(QLatin1String("name")).toString();
    s.low = a.value(QLatin1String("low")).toString();
    s.high = a.value(QLatin1String("high")).toString();
    s.unit = a.value(QLatin1String("unit")).toString();
    s.style = a.value(QLatin1String("style")).toString();
    s.tooltip = a.value(QLatin1String("tooltip")).toString();
    s.minimum = intOf(a, "min");
    s.maximum = intOf(a, "max");
    s.grating = intOf(a, "grating");
    s.defaultValue = a.value(QLatin1String("default")).toFloat();
    return s;
}

// Page order: ascending "order" among 0 .. parameters - 1, ties in document order.
std::vector<int> pageOrderOf(const SMergeOperator& op, int parameters)
{
    // Orders 1, 0, 1 in slots 0, 1, 2 give the page order 1, 0, 2. A slider whose order is outside
    // the range, such as 5 among 3 parameters, is not listed.
    std::vector<int> order;
    const int used = std::min(parameters, CMergeOperatorFile::kSlots);
    for (int k = 0; k < parameters; ++k)
        for (int j = 0; j < used; ++j)
            if (op.sliders[j].exists && op.sliders[j].order == k) order.push_back(j);
    return order;
}

}  // namespace

std::vector<SMergeOperator> CMergeOperatorFile::Read(const QByteArray& xml, QString* error)
{
    std::vector<SMergeOperator> ops;
    QXmlStreamReader reader(xml);
    bool inOffered = false;
    int parameters = 0;
    // Clearing inOffered makes a repeated call harmless; ops.back() is touched only while an
    // offered operator is open.
    const auto close = [&] {
        if (inOffered) ops.back().pageOrder = pageOrderOf(ops.back(), parameters);
        inOffered = false;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"operator") close();
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == u"operator") {
            close();
            // After close, inOffered is false, so the parameters of a skipped operator are ignored
            // too. A missing version reads as 0 and passes.
            if (a.value(QLatin1String("visible")) != u"1" || intOf(a, "version") > kMaxVersion) continue;
            ops.push_back(
                {a.value(QLatin1String("name")).toString(), a.value(QLatin1String("kernel")).toString(), {}, {}});
            inOffered = true;
            parameters = 0;
        } else if (reader.name() == u"parameter" && inOffered) {
            if (parameters < kSlots) ops.back().sliders[parameters] = sliderOf(a);
            // Counts hidden parameters and those past the last slot as well: a hidden one still
            // takes up its slot, and the total bounds the valid order values.
            ++parameters;
        }
    }
    // A parse error can end the loop inside an operator; this gives the sliders read so far their
    // page order.
    close();
    if (reader.hasError() && error)
        *error = QStringLiteral("ERROR in HDROperators.xml: %1 at line %2 column %3")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber());
    return ops;
}

std::vector<SMergeOperator> CMergeOperatorFile::ReadResource()
{
    QFile file(QString::fromLatin1(kResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString error;
    std::vector<SMergeOperator> ops = Read(file.readAll(), &error);
    if (!error.isEmpty()) std::printf("%s\n", qPrintable(error));
    return ops;
}
