#pragma once
// COperatorCatalogue: the post-processing operators that the operator stack offers, read from the built-in
// definition file and the add-on files. Each kept definition becomes an entry with its template operator
// (SOperator), its type word and its controls; entries keep reading order across files. Keep rules: an operator
// is offered when visible="1" and its version is at most 2; the first kept definition of a kernel (letter case
// ignored) wins; an invisible or later-version definition blocks nothing. A visible definition of a later version
// whose kernel no file offers is known but not offered: after the last file it becomes an entry behind the offered
// ones, so that a preset naming it reads, shows and runs, but no list offers it. Controls take parameter rows by kind:
// sliders, positions, lines, splines, colours, combos, geometry controls, each kind in document order; hidden
// controls keep their row. The kernel record has 11 rows: a definition that declares more controls is refused
// whole with a message. No widget here: the post-processing dock builds its pages and lists from the entries.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "SOperator.h"

class QDomDocument;
class QDomElement;

class COperatorCatalogue {
public:
    static constexpr int kMaxControls = 11;  // rows of the kernel record
    // The seven type words in the order of their index.
    static const std::array<const char*, 7>& TypeWords();
    // The index of a type word (exact, lower case); -1 for any other word.
    static int TypeIndex(const QString& word);

    struct SControl {
        EParameterType kind = eSLIDER;
        int row = 0;            // the kernel's parameter row
        bool shown = false;     // visible="1" and version at most 2
        QString name, tooltip;  // translated; tooltip is rich text (TranslatedRichText)
        // Sliders.
        bool isRadius = false, hasTexture = false;
        QString style, low, high;  // translated
        QString unit;              // as written
        int minimum = 0, maximum = 0, grating = 0;
        float defaultValue = 0.0f;  // fraction 0..1 of the range
        // Positions (point 0), lines (points 0 and 1).
        unsigned positionType = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Splines: preset family, preset entry, display colour mode.
        unsigned category = 0, preset = 0, colorMode = 0;
        // Colours: 0..255, the integer part of 255 x the fraction.
        int red = 0, green = 0, blue = 0;

        // A slider's centre value as the fraction a new stack operator's row starts with:
        // int((max - min) x default) / (max - min); 0 for an empty range.
        float SliderRowValue() const;
    };

    struct SEntry {
        SOperator op;  // kernel, id, display name, type index, flags; no parameters
        QString typeWord;
        QVector<SControl> controls;  // document order within each kind, kinds in row order
        // False for a known entry (a visible definition of a later version): no type list holds it.
        bool offered = true;
        // The controls of one kind, in document order.
        QVector<const SControl*> OfKind(EParameterType kind) const;
    };

    // What reading one document took: element counts and whole milliseconds per phase, in the order init, base,
    // eCOMBO, eGEO, eSLIDER, eSPLINE, eLINE, ePOS, eCOLOR.
    struct SReadReport {
        std::array<int, 9> counts{};
        std::array<double, 9> milliseconds{};
        // The ten timing lines (nine phases and the total), each ending in a line break.
        QString TimingLines() const;
    };

    // Who turns entries into widgets while a document is read (the dock's pages): the reader times these calls as
    // the phases of its report. Per kept entry: Begin, then every control in page order (combos, geometry
    // controls, sliders, lines, positions, splines, colours, each kind in document order), then End.
    class IBuilder {
    public:
        virtual void BeginEntry(int index, const SEntry& entry) = 0;
        virtual void AddControl(int index, const SControl& control) = 0;
        virtual void EndEntry(int index, const SEntry& entry) = 0;

    protected:
        ~IBuilder() = default;
    };

    // Reads the kept operators of doc and appends them; source names the file in messages. Refused definitions
    // add a line to messages (when given). The visible definitions of a later version are set aside for
    // AddKnownEntries. Returns how many entries were added.
    int AddDocument(const QDomDocument& doc, const QString& source, SReadReport* report = nullptr,
                    QStringList* messages = nullptr, IBuilder* builder = nullptr);
    // Appends the set-aside definitions whose kernel no document offered, in reading order, as known entries
    // (offered false, in no type list). Call once, after the last document: a kernel it adds is catalogued, so a
    // document read later could not offer it. Returns how many entries were added.
    int AddKnownEntries();
    // Hands entry index to builder as AddDocument does (Begin, the controls in page order, End): a page built
    // when it is first needed.
    void BuildEntry(int index, IBuilder& builder) const;

    // Whether a kernel is catalogued (offered or known), letter case ignored.
    bool IsKernelInList(const QString& kernel) const;
    // Whether a kernel is catalogued as offered, letter case ignored.
    bool IsKernelOffered(const QString& kernel) const;
    // The first entry whose operator id is id; 0 when none has it (also while the catalogue is empty).
    int IndexOfId(quint32 id) const;

    const QVector<SEntry>& Entries() const { return m_vEntries; }
    const QStringList& KernelNames() const { return m_slKernelNames; }
    // Type words in the order kept operators first used them, and each word's entries in reading order.
    const QStringList& OperatorTypes() const { return m_slOperatorTypes; }
    const QMap<QString, QList<int>>& TypeEntries() const { return m_mapTypeEntries; }

    // The operator id of a kernel name: Qt's hash of the name.
    static quint32 OperatorId(const QString& kernel);
    // The translation of a definition text in the context of the definition files; the text itself without one.
    static QString Translated(const QString& text);
    // The same as rich text: the translation as it is (the program's own, which may hold markup), a text without
    // one (an add-on's own) escaped.
    static QString TranslatedRichText(const QString& text);

    // The add-on file of an add-on table name: userFolder (with its closing "/") + "Addons/xml/" + name. Names
    // that are empty, absolute or would leave that folder give an empty string.
    static QString AddonPath(const QString& userFolder, const QString& name);

private:
    QVector<SEntry> m_vEntries;
    QVector<SEntry> m_vLaterVersions;  // set aside by AddDocument, first per kernel, until AddKnownEntries
    QStringList m_slKernelNames;
    QStringList m_slOperatorTypes;
    QMap<QString, QList<int>> m_mapTypeEntries;
};
