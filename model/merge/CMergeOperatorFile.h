#pragma once
// CMergeOperatorFile: the merge operators the operator dock offers and the sliders of each, read from
// the merge operator definition document (the embedded ":/operators/HDROperators_hdr_2normal.xml").
// An operator is offered when its "visible" is exactly "1" and its "version" is at most 200; its
// parameter elements fill slots 0..10 in document order, and a slot holds a slider only when the
// parameter is visible and of type "slider". Texts stay translation keys of context "HDROperators.xml".
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

struct SMergeSlider {
    bool exists = false;  // visible "1" and type "slider"
    int order = 0;        // page position key: ascending, ties in document order
    QString name, low, high, unit, style, tooltip;
    int minimum = 0, maximum = 0;
    int grating = 0;            // snap step; 0 means 1
    float defaultValue = 0.0f;  // fraction 0..1 of the range
};

struct SMergeOperator {
    QString name;    // translation key, display text of the list row
    QString kernel;  // engine kernel name handed to the merge
    std::array<SMergeSlider, 11> sliders;
    // The slots that hold a slider, top to bottom on the operator's page.
    std::vector<int> pageOrder;
};

class CMergeOperatorFile {
public:
    static constexpr int kSlots = 11;
    static constexpr int kMaxVersion = 200;
    static constexpr const char* kResource = ":/operators/HDROperators_hdr_2normal.xml";

    // The offered operators of the document in document order (= list row). A document that is not
    // well-formed gives what was read before the fault and error = "ERROR in HDROperators.xml: <message>
    // at line <l> column <c>"; parameter elements past slot 10 are ignored.
    static std::vector<SMergeOperator> Read(const QByteArray& xml, QString* error = nullptr);
    // The embedded document; no operator when it does not open. A parse error line goes to standard output.
    static std::vector<SMergeOperator> ReadResource();
};
