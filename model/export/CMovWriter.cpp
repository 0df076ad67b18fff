/*
 * Builds a QuickTime movie around finished JPEG files without decoding them. Write() first
 * measures the frames, because the size of "mdat" stands ahead of their bytes, then copies them
 * one by one and ends with the tables from MovieAtom(). Those tables find a frame only through the
 * measured sizes and the fixed offset of the first one, so header layout, frame order and sizes
 * must agree to the byte. The nested atoms come from the helper class Atoms, whose calls append to
 * a buffer and can be chained.
 */
#include "CMovWriter.h"

#include <QFile>

#include "CSafeFile.h"

namespace {

// Appends big-endian numbers, four-letter codes and whole atoms.
class Atoms {
public:
    Atoms& u8(unsigned v)
    {
        // Keeps the low 8 bits only, which is why u16() can pass its value on unmasked: 0x1234 is
        // appended as 0x12, then 0x34.
        m_bytes.append(char(v & 0xFF));
        return *this;
    }
    Atoms& u16(unsigned v) { return u8(v >> 8).u8(v); }
    Atoms& u32(quint32 v) { return u16(v >> 16).u16(v & 0xFFFF); }
    Atoms& code(const char* c)
    {
        // Copies exactly four characters, so shorter codes must be padded with spaces, as in "url
        // " and "qt  ".
        m_bytes.append(c, 4);
        return *this;
    }
    Atoms& zeros(int n)
    {
        m_bytes.append(n, '\0');
        return *this;
    }
    Atoms& text(const char* t)
    {
        m_bytes.append(t);
        return *this;
    }
    // A counted string: its length in one byte, then its characters.
    Atoms& counted(const char* t) { return u8(unsigned(qstrlen(t))).text(t); }
    Atoms& matrix()
    {
        // The identity matrix: 0x00010000 is 1.0 in 16.16 fixed point, and the last element is 1.0
        // in 2.30 fixed point, hence 0x40000000.
        return u32(0x00010000).u32(0).u32(0).u32(0).u32(0x00010000).u32(0).u32(0).u32(0).u32(0x40000000);
    }
    // An atom of type around what body appends.
    template <typename F>
    Atoms& atom(const char* type, F&& body)
    {
        // The body goes into its own buffer first, since the size precedes it and is known only
        // afterwards. The size counts the 8 bytes of size and type too: an empty body gives an
        // atom of size 8.
        Atoms inner;
        body(inner);
        return u32(quint32(inner.m_bytes.size() + 8)).code(type).raw(inner.m_bytes);
    }
    Atoms& raw(const QByteArray& b)
    {
        m_bytes.append(b);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Must follow any change to the atoms Write() puts before the frames, as "stco" sends players to
// this position.
constexpr quint32 kFirstFrameOffset = 36;  // ftyp (20), wide (8) and the mdat header (8)

}  // namespace

QString CMovWriter::MovieName(const QString& chosen)
{
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QLatin1String(".mov");
}

QByteArray CMovWriter::MovieAtom(const std::vector<quint32>& sizes)
{
    const quint32 frames = quint32(sizes.size());
    const quint32 duration = frames * kMovieTimeScale;
    Atoms a;
    a.atom("moov", [&](Atoms& moov) {
        moov.atom("mvhd", [&](Atoms& m) {
            m.u32(0).u32(0).u32(0).u32(kMovieTimeScale).u32(duration).u32(0x00010000).u16(0x0100).zeros(10);
            // The closing 2 is the next free track number; the single track below has number 1.
            m.matrix().u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(2);
        });
        moov.atom("trak", [&](Atoms& trak) {
            trak.atom("tkhd", [&](Atoms& t) {
                t.u32(0x00000003).u32(0).u32(0).u32(1).zeros(4).u32(duration).zeros(8);
                // Width and height are 16.16 fixed point: 800 becomes 0x03200000.
                t.u16(0).u16(0).u16(0).zeros(2).matrix().u32(quint32(kWidth) << 16).u32(quint32(kHeight) << 16);
            });
            trak.atom("edts", [&](Atoms& e) {
                e.atom("elst", [&](Atoms& l) { l.u32(0).u32(1).u32(duration).u32(0).u32(0x00010000); });
            });
            trak.atom("mdia", [&](Atoms& mdia) {
                mdia.atom("mdhd", [&](Atoms& m) {
                    m.u32(0).u32(0).u32(0).u32(kMediaTimeScale).u32(frames * kMediaTimeScale).u16(0).u16(0);
                });
                mdia.atom("hdlr", [&](Atoms& h) {
                    h.u32(0).code("mhlr").code("vide").u32(0).u32(0).u32(0).counted("VideoHandler");
                });
                mdia.atom("minf", [&](Atoms& minf) {
                    minf.atom("vmhd", [&](Atoms& v) { v.u32(0x00000001).u16(0).u16(0).u16(0).u16(0); });
                    minf.atom("hdlr", [&](Atoms& h) {
                        h.u32(0).code("dhlr").code("url ").u32(0).u32(0).u32(0).counted("DataHandler");
                    });
                    minf.atom("dinf", [&](Atoms& d) {
                        d.atom("dref", [&](Atoms& r) {
                            // Flag 1 says that the media data lie in this same file, so the entry
                            // carries no location.
                            r.u32(0).u32(1).atom("url ", [&](Atoms& u) { u.u32(0x00000001); });
                        });
                    });
                    minf.atom("stbl", [&](Atoms& stbl) {
                        stbl.atom("stsd", [&](Atoms& s) {
                            s.u32(0).u32(1).atom("jpeg", [&](Atoms& j) {
                                // The 1 after the six reserved bytes selects the first entry of
                                // "dref" above.
                                j.zeros(6).u16(1).u16(0).u16(0).code("FFMP").u32(512).u32(512);
                                // 0x00480000 is 72 dots per inch in 16.16 fixed point, across and
                                // down.
                                j.u16(kWidth).u16(kHeight).u32(0x00480000).u32(0x00480000).u32(0).u16(1);
                                j.zeros(32).u16(24).u16(0xFFFF);
                            });
                        });
                        // One run covers all frames, since they last equally long: 15360 ticks of
                        // 1/15360 s, one second.
                        stbl.atom("stts", [&](Atoms& s) { s.u32(0).u32(1).u32(frames).u32(kMediaTimeScale); });
                        // All frames form a single chunk, so "stco" needs just one offset.
                        stbl.atom("stsc", [&](Atoms& s) { s.u32(0).u32(1).u32(1).u32(frames).u32(1); });
                        stbl.atom("stsz", [&](Atoms& s) {
                            // The first 0 after the version means that sizes differ, so one size
                            // per frame has to follow the count.
                            s.u32(0).u32(0).u32(frames);
                            for (quint32 size : sizes) s.u32(size);
                        });
                        // A player adds up the sizes from here: with frames of 100 and 200 bytes
                        // the first starts at 36 and the second at 136.
                        stbl.atom("stco", [&](Atoms& s) { s.u32(0).u32(1).u32(kFirstFrameOffset); });
                    });
                });
            });
        });
        moov.atom("udta", [&](Atoms& u) {
            // 13 is the length of the text and has to change with it.
            u.atom("\xA9swr", [&](Atoms& s) { s.u16(13).u16(0x55C4).text("Lavf55.16.102"); });
        });
    });
    return a.bytes();
}

bool CMovWriter::Write(const QString& path, const QStringList& frames)
{
    std::vector<quint32> sizes;
    quint64 total = 0;
    for (const QString& frame : frames) {
        QFile f(frame);
        if (!f.open(QIODevice::ReadOnly)) return false;
        sizes.push_back(quint32(f.size()));
        total += quint64(f.size());
    }
    // The 8 is the header of "mdat", which its size includes. The check also covers each single
    // frame, so the narrowing to 32 bits above has lost nothing once it passes.
    if (total + 8 > 0xFFFFFFFFull) return false;  // the 32-bit size of "mdat" could not name it
    return CSafeFile::Replace(path, [&](const QString& pending) {
        QFile out(pending);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        Atoms head;
        head.atom("ftyp", [](Atoms& t) { t.code("qt  ").u32(0x00000200).code("qt  "); });
        head.atom("wide", [](Atoms&) {});
        head.u32(quint32(total + 8)).code("mdat");
        if (out.write(head.bytes()) != head.bytes().size()) return false;
        // One frame in memory at a time; a frame that changed since it was measured would break the tables.
        for (int i = 0; i < frames.size(); ++i) {
            QFile f(frames[i]);
            if (!f.open(QIODevice::ReadOnly)) return false;
            const QByteArray bytes = f.readAll();
            if (quint32(bytes.size()) != sizes[std::size_t(i)] || out.write(bytes) != bytes.size()) return false;
        }
        const QByteArray movie = MovieAtom(sizes);
        // The flush brings buffered bytes out while a failure can still be reported to Replace().
        return out.write(movie) == movie.size() && out.flush();
    });
}
