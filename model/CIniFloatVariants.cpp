#include "CIniFloatVariants.h"

#include <cstdint>
#include <cstring>

#include <QFile>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QSettings>
#include <QVariantMap>

namespace {

// The dynamic property of the settings object that holds the keys set through Set and their values.
constexpr const char* kProperty = "brelvioFloatVariants";
// The variant stream's type number of a single-precision float.
constexpr unsigned kFloatType = 135;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The section and the name of a key in the file.
QByteArray sectionOf(const QString& key)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? QByteArrayLiteral("General") : key.left(slash).toLatin1();
}

// Deeper keys ("Group/Sub/Name") stand in the group's section as "Sub\Name", as QSettings writes them.
QByteArray nameOf(const QString& key)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    return (slash < 0 ? key : key.mid(slash + 1)).toLatin1().replace('/', '\\');
}

}  // namespace

void CIniFloatVariants::Set(QSettings& settings, const QString& key, float value)
{
    settings.setValue(key, value);
    // Inside beginGroup the key lies below the open group; Apply looks it up by its full name.
    const QString group = settings.group();
    QVariantMap keys = settings.property(kProperty).toMap();
    keys.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key, value);
    settings.setProperty(kProperty, keys);
}

QByteArray CIniFloatVariants::Text(float value)
{
    unsigned char data[8] = {0, 0, 0, static_cast<unsigned char>(kFloatType)};
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) data[4 + i] = static_cast<unsigned char>(bits >> (24 - 8 * i));

    // QSettings' escapes: \0 and \xNN for control and high bytes; a hex digit right after either is
    // escaped too, so that it cannot be read as part of the number before it.
    QByteArray text("@Variant(");
    bool escapeNextIfDigit = false;
    for (const unsigned char c : data) {
        if (escapeNextIfDigit && isHexDigit(char(c))) {
            text += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case '\0':
            text += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a': text += "\\a"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        case '\v': text += "\\v"; break;
        case '"':
        case '\\':
            text += '\\';
            text += char(c);
            break;
        default:
            if (c <= 0x1F || c >= 0x7F) {
                text += "\\x" + QByteArray::number(c, 16);
                escapeNextIfDigit = true;
            } else {
                text += char(c);
            }
        }
    }
    text += ')';
    // QSettings quotes a value holding one of these characters.
    if (text.contains(';') || text.contains(',') || text.contains('=')) text = '"' + text + '"';
    return text;
}

bool CIniFloatVariants::Apply(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) return false;
    const QVariantMap keys = settings.property(kProperty).toMap();
    if (keys.isEmpty()) return true;

    QFile in(settings.fileName());
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();

    // Section and name of every key, looked up once per line: a project holds hundreds of such keys.
    QHash<QByteArray, float> byLine;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        byLine.insert(sectionOf(it.key()) + '\n' + nameOf(it.key()), it.value().toFloat());

    QByteArray out;
    QByteArray section = QByteArrayLiteral("General");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        QByteArray written = line;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype eq = line.indexOf('='); eq > 0) {
            const QByteArray name = line.left(eq);
            if (const auto it = byLine.constFind(section + '\n' + name); it != byLine.cend())
                written = name + '=' + Text(it.value());
        }
        out += written;
        if (i + 1 < lines.size()) out += '\n';
    }

    QSaveFile file(settings.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) return false;
    return file.commit();
}
