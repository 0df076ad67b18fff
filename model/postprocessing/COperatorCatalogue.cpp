/*
 * Turns operator definitions from XML documents into catalogue entries and answers lookups on
 * them. AddDocument filters each operator element, reads it with its controls, stores it and, when
 * a builder is given, passes it on at once; BuildEntry repeats those builder calls later.
 * Definitions of a later version wait in m_vLaterVersions until AddKnownEntries moves them behind
 * the rest. Entry indexes are positions in m_vEntries, which is only appended to, so an index once
 * given out stays valid. m_slKernelNames grows in step with it and decides whether a kernel is
 * already taken.
 */
#include "COperatorCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <utility>

#include "MP_Task.h"

namespace {

// The translation files must use this same text as their context, or every lookup falls back to
// the source text.
constexpr const char* kContext = "PPOperators.xml";

// Phases of the report, in the order of its lines.
enum EPhase { kInit, kBase, kCombo, kGeo, kSlider, kSpline, kLine, kPos, kColor, kPhaseCount };

// Only the exact text "1" sets a flag; "true" or a missing attribute reads as false.
bool readFlag(const QDomElement& e, const char* name) { return e.attribute(name) == QLatin1String("1"); }
// A missing or unreadable number reads as 0, so an element without a version passes the version
// test in isShown.
int readInt(const QDomElement& e, const char* name) { return e.attribute(name).toInt(); }
unsigned readUnsigned(const QDomElement& e, const char* name) { return e.attribute(name).toUInt(); }
float readFloat(const QDomElement& e, const char* name) { return e.attribute(name).toFloat(); }
QString readTranslated(const QDomElement& e, const char* name)
{
    return COperatorCatalogue::Translated(e.attribute(name));
}
bool isShown(const QDomElement& e) { return readFlag(e, "visible") && readInt(e, "version") <= 2; }

// The kinds in the order of their parameter rows, and the phase each is timed in.
struct SKind {
    const char* tag;
    EParameterType kind;
    EPhase phase;
};
// This order fixes the parameter rows, because AddDocument numbers the controls while walking the
// table. Moving a line here would send values to other rows of the kernel; the order on the page
// is set separately by kPageOrder.
constexpr SKind kRowOrder[] = {{"slider", eSLIDER, kSlider}, {"position", ePOS, kPos},  {"line", eLINE, kLine},
                               {"spline", eSPLINE, kSpline}, {"color", eCOLOR, kColor}, {"combo", eCOMBO, kCombo},
                               {"geometry", eGEO, kGeo}};
// The order in which a page shows them, top to bottom.
constexpr EParameterType kPageOrder[] = {eCOMBO, eGEO, eSLIDER, eLINE, ePOS, eSPLINE, eCOLOR};

EPhase phaseOf(EParameterType kind)
{
    for (const SKind& k : kRowOrder)
        if (k.kind == kind) return k.phase;
    return kBase;
}

// Calls work for every control of entry in the order its page shows them.
template <typename Work>
void forEachInPageOrder(const COperatorCatalogue::SEntry& entry, const Work& work)
{
    // One pass per kind keeps document order within a kind. Hidden controls are passed on too, so
    // the receiver has to look at shown.
    for (EParameterType kind : kPageOrder)
        for (const COperatorCatalogue::SControl& c : entry.controls)
            if (c.kind == kind) work(c);
}

// The cast cuts off the fraction: 0.5 gives 127, not 128, and 1.0 gives 255.
int colourChannel(float fraction) { return static_cast<int>(fraction * 255.0f); }

// Only the fields of the given kind are read; the others keep the defaults of SControl. The caller
// chooses row, since it depends on all controls before this one.
COperatorCatalogue::SControl readControl(const QDomElement& e, EParameterType kind, int row)
{
    COperatorCatalogue::SControl c;
    c.kind = kind;
    c.row = row;
    c.shown = isShown(e);
    // The tooltip goes in untranslated, because TranslatedRichText compares the translation with
    // the source text to decide about escaping.
    c.tooltip = COperatorCatalogue::TranslatedRichText(e.attribute("tooltip"));
    c.name = readTranslated(e, "name");
    switch (kind) {
    case eSLIDER:
        c.isRadius = readFlag(e, "isradius");
        c.hasTexture = readFlag(e, "hastexture");
        c.style = readTranslated(e, "style");
        c.low = readTranslated(e, "low");
        c.high = readTranslated(e, "high");
        c.unit = e.attribute("unit");
        c.minimum = readInt(e, "min");
        c.maximum = readInt(e, "max");
        // The clamp keeps the start value within the slider's range: a default of 1.4 is stored as
        // 1.
        c.defaultValue = qBound(0.0f, readFloat(e, "default"), 1.0f);
        c.grating = readInt(e, "grating");
        break;
    case ePOS:
        c.positionType = readUnsigned(e, "type");
        c.x1 = readFloat(e, "x");
        c.y1 = readFloat(e, "y");
        break;
    case eLINE:
        c.x1 = readFloat(e, "x1");
        c.y1 = readFloat(e, "y1");
        c.x2 = readFloat(e, "x2");
        c.y2 = readFloat(e, "y2");
        break;
    case eSPLINE:
        c.category = readUnsigned(e, "category");
        c.preset = readUnsigned(e, "default");
        c.colorMode = readUnsigned(e, "color");
        break;
    case eCOLOR:
        c.red = colourChannel(readFloat(e, "r"));
        c.green = colourChannel(readFloat(e, "g"));
        c.blue = colourChannel(readFloat(e, "b"));
        break;
    case eCOMBO:
    case eGEO: break;
    }
    return c;
}

}  // namespace

const std::array<const char*, 7>& COperatorCatalogue::TypeWords()
{
    // The position of a word is the number stored in m_eType, so reordering the words changes the
    // category of every operator.
    static const std::array<const char*, 7> kWords = {"tonemapping", "enhance", "geometry", "exposure",
                                                      "color",       "smooth",  "artwork"};
    return kWords;
}

int COperatorCatalogue::TypeIndex(const QString& word)
{
    for (int i = 0; i < static_cast<int>(TypeWords().size()); ++i)
        if (word == QLatin1String(TypeWords()[i])) return i;
    return -1;
}

// The value is snapped down to a whole slider step: minimum 0, maximum 30 and default 0.55 give
// 16.5, cut to 16, and the result is 16 / 30, about 0.533.
float COperatorCatalogue::SControl::SliderRowValue() const
{
    const int range = maximum - minimum;
    // An empty range would otherwise lead to a division by zero.
    if (range == 0) return 0.0f;
    return static_cast<float>(static_cast<int>(static_cast<float>(range) * defaultValue)) / static_cast<float>(range);
}

// The pointers lead into this entry's own controls, so they hold only while the entry lives and
// its controls stay unchanged.
QVector<const COperatorCatalogue::SControl*> COperatorCatalogue::SEntry::OfKind(EParameterType kind) const
{
    QVector<const SControl*> out;
    for (const SControl& c : controls)
        if (c.kind == kind) out.push_back(&c);
    return out;
}

QString COperatorCatalogue::SReadReport::TimingLines() const
{
    // The labels are matched to the numbers by position and must follow the order of EPhase.
    static const char* const kLabels[kPhaseCount] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                                     " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    QString out;
    qint64 total = 0;
    for (int i = 0; i < kPhaseCount; ++i) {
        // Each phase is cut to whole milliseconds before it is added, so the total equals the sum
        // of the printed lines: 1.7 and 1.6 print as 1 and 1 with a total of 2.
        const qint64 ms = static_cast<qint64>(milliseconds[i]);
        total += ms;
        out += QString("%1%2 ms (%3)\n").arg(kLabels[i]).arg(ms).arg(counts[i]);
    }
    out += QString(" total   %1 ms\n").arg(total);
    return out;
}

int COperatorCatalogue::AddDocument(const QDomDocument& doc, const QString& source, SReadReport* report,
                                    QStringList* messages, IBuilder* builder)
{
    SReadReport local;
    SReadReport& r = report ? *report : local;
    // The report is cleared on each call and so covers one document only, while messages collects
    // across calls. Without a report from the caller the counts go to local, which saves null
    // checks below.
    r = SReadReport{};
    // Times are added up, since one phase is entered many times: kBase runs once for the entry
    // itself and again for EndEntry.
    const auto timed = [&r](EPhase phase, const auto& work) {
        const double start = MP_UI_GetActualTime();
        work();
        r.milliseconds[phase] += MP_UI_CalcTimeDifference(start);
    };
    const auto setAside = [this](const QString& kernel) {
        for (const SEntry& e : m_vLaterVersions)
            if (e.op.m_sKernel.compare(kernel, Qt::CaseInsensitive) == 0) return true;
        return false;
    };

    // The search covers all levels below the document element, not just its direct children.
    const QDomNodeList operators = doc.documentElement().elementsByTagName("operator");
    int added = 0;
    int lastType = -1;  // the type index of the operator kept before in this document
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement e = operators.at(i).toElement();
        bool offered = false;
        // Every operator element counts here, including those skipped below.
        ++r.counts[kInit];
        timed(kInit, [&] { offered = isShown(e); });
        const QString kernel = e.attribute("kernel");
        // A later version is only known, and only while no file offers the kernel.
        const bool later = !offered && readFlag(e, "visible");
        // With visible="1" and version 3 an operator is later; without the visible flag it is
        // dropped whatever its version.
        if (!offered && !later) continue;
        // A catalogued kernel blocks both sorts, but a set-aside one blocks only another later
        // version. An offered definition therefore still gets through and replaces it below.
        if (IsKernelInList(kernel) || (later && setAside(kernel))) continue;

        // The controls are collected before anything is stored. A refused definition thus leaves
        // its kernel free, and another definition of it can still be kept.
        QDomNodeList kinds[std::size(kRowOrder)];
        int declared = 0;
        for (size_t k = 0; k < std::size(kRowOrder); ++k) {
            kinds[k] = e.elementsByTagName(kRowOrder[k].tag);
            declared += kinds[k].size();
        }
        // Hidden controls count as well, because they occupy rows: ten shown and two hidden make
        // 12 and are refused.
        if (declared > kMaxControls) {
            if (messages)
                messages->append(QString("ERROR in %1: operator %2 declares %3 controls, at most %4 fit its kernel")
                                     .arg(source, kernel)
                                     .arg(declared)
                                     .arg(kMaxControls));
            continue;
        }
        SEntry entry;
        // Shared by both sorts of definition, so that the offered one can run inside the kBase
        // timing. A later version may borrow lastType but never sets it.
        const auto read = [&] {
            entry.typeWord = e.attribute("type");
            int type = TypeIndex(entry.typeWord);
            // A word outside the seven takes the category of the operator kept before it, the first of a document
            // the declared default "tonemapping", so every entry has a category and an item colour.
            if (type < 0) type = lastType >= 0 ? lastType : 0;
            SOperator& op = entry.op;
            op.m_sKernel = kernel;
            op.m_uiId = OperatorId(kernel);
            op.m_sName = readTranslated(e, "name");
            op.m_eType = type;
            op.m_bActive = true;
            op.m_iPrecalcSmooth = readInt(e, "precalcSmooth");
            op.m_bReadBWPoint = readFlag(e, "readBWpoint");
            op.m_bCalcBW = readFlag(e, "calcBW");
            op.m_bCalcGradation = readFlag(e, "calcGradation");
            op.m_bPano = readFlag(e, "pano");
            // The row runs on across the kinds: two sliders and one position take rows 0, 1 and 2,
            // even if the position comes first in the document.
            int row = 0;
            for (size_t k = 0; k < std::size(kRowOrder); ++k)
                for (int c = 0; c < kinds[k].size(); ++c)
                    entry.controls.push_back(readControl(kinds[k].at(c).toElement(), kRowOrder[k].kind, row++));
        };
        // The kernel name is not listed here, so IsKernelInList stays false and an offered
        // definition can still come, in this document or the next. The builder is not told either.
        if (later) {
            read();
            entry.offered = false;
            m_vLaterVersions.push_back(entry);
            continue;
        }
        // The offered definition wins over a later version set aside before it.
        m_vLaterVersions.erase(std::remove_if(m_vLaterVersions.begin(), m_vLaterVersions.end(),
                                              [&kernel](const SEntry& l) {
                                                  // Letter case must be ignored as in IsKernelInList;
                                                  // otherwise a differently written kernel would stay
                                                  // set aside next to its offered definition.
                                                  return l.op.m_sKernel.compare(kernel, Qt::CaseInsensitive) == 0;
                                              }),
                               m_vLaterVersions.end());

        // Taken before the entry is appended, this is the position it will get.
        const int index = static_cast<int>(m_vEntries.size());
        ++r.counts[kBase];
        timed(kBase, [&] {
            m_slKernelNames.append(kernel);
            read();
            lastType = entry.op.m_eType;
            // Entries are grouped by the word as written, not by the type index, so an unknown
            // word forms its own group although its category is borrowed.
            if (!m_mapTypeEntries.contains(entry.typeWord)) {
                m_slOperatorTypes.append(entry.typeWord);
                m_mapTypeEntries.insert(entry.typeWord, {});
            }
            m_mapTypeEntries[entry.typeWord].append(index);
            m_vEntries.push_back(entry);
            if (builder) builder->BeginEntry(index, m_vEntries.back());
        });
        // The reference points into m_vEntries and holds because nothing is appended until this
        // entry is finished; a builder must not add documents from its callbacks.
        const SEntry& kept = m_vEntries.back();
        forEachInPageOrder(kept, [&](const SControl& c) {
            // Controls are counted even without a builder; only their times then stay 0.
            ++r.counts[phaseOf(c.kind)];
            if (builder) timed(phaseOf(c.kind), [&] { builder->AddControl(index, c); });
        });
        if (builder) timed(kBase, [&] { builder->EndEntry(index, kept); });
        ++added;
    }
    return added;
}

// The entries are not added to the type lists, which is what keeps them out of everything built
// from TypeEntries.
int COperatorCatalogue::AddKnownEntries()
{
    int added = 0;
    for (SEntry& e : m_vLaterVersions) {
        if (IsKernelInList(e.op.m_sKernel)) continue;
        m_slKernelNames.append(e.op.m_sKernel);
        m_vEntries.push_back(std::move(e));
        ++added;
    }
    // The entries were moved from, so the list is emptied; a second call then adds nothing.
    m_vLaterVersions.clear();
    return added;
}

// An index outside the list makes no builder call at all, not even BeginEntry. These calls are not
// timed.
void COperatorCatalogue::BuildEntry(int index, IBuilder& builder) const
{
    if (index < 0 || index >= m_vEntries.size()) return;
    const SEntry& entry = m_vEntries[index];
    builder.BeginEntry(index, entry);
    forEachInPageOrder(entry, [&](const SControl& c) { builder.AddControl(index, c); });
    builder.EndEntry(index, entry);
}

// Set-aside definitions are not found here until AddKnownEntries has run.
bool COperatorCatalogue::IsKernelInList(const QString& kernel) const
{
    return m_slKernelNames.contains(kernel, Qt::CaseInsensitive);
}

bool COperatorCatalogue::IsKernelOffered(const QString& kernel) const
{
    for (const SEntry& e : m_vEntries)
        if (e.offered && e.op.m_sKernel.compare(kernel, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A result of 0 may be a real match or none, so a caller that must know compares the id of entry
// 0, after checking that the catalogue is not empty.
int COperatorCatalogue::IndexOfId(quint32 id) const
{
    for (int i = 0; i < m_vEntries.size(); ++i)
        if (m_vEntries[i].op.m_uiId == id) return i;
    return 0;
}

// The name is hashed as spelled, so the id belongs to the letter case of the kept definition,
// unlike the kernel comparisons. The cast keeps the low 32 bits where qHash returns more.
quint32 COperatorCatalogue::OperatorId(const QString& kernel) { return static_cast<quint32>(qHash(kernel)); }

QString COperatorCatalogue::Translated(const QString& text)
{
    if (text.isEmpty()) return text;
    // Keys are the source texts as written (UTF-8, as the translation files hold them).
    return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

QString COperatorCatalogue::TranslatedRichText(const QString& text)
{
    const QString translated = Translated(text);
    // An unchanged text counts as untranslated, so a translation identical to its source is
    // escaped too. Escaping makes an add-on's markup appear as plain characters.
    return translated == text ? text.toHtmlEscaped() : translated;
}

QString COperatorCatalogue::AddonPath(const QString& userFolder, const QString& name)
{
    // An add-on name is one file name inside the add-on folder: no folder part, no parent step, not absolute.
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\\') ||
        QDir::isAbsolutePath(name) || name.contains(QChar(0)))
        return {};
    // The parts are joined without adding a separator, and the file need not exist: "/home/u/" and
    // "a.xml" give "/home/u/Addons/xml/a.xml".
    return userFolder + "Addons/xml/" + name;
}
