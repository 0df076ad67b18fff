// The movie container: atom sizes and the one time base of movie, track, edit list and media, the frames'
// bytes in order behind the offset the chunk table names, the sample sizes, the name's ending, and writes
// that fail whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "CMovWriter.h"
#include "TestSupport.h"

namespace {

// Reads four bytes as a big-endian number, the byte order of the container. The caller makes sure
// that at + 3 is still inside the array.
quint32 be32(const QByteArray& b, qsizetype at)
{
    // The step through quint8 matters where char is signed: a byte 0xFF would otherwise widen to
    // 0xFFFFFFFF and overwrite the other three in the OR.
    const auto u = [&](qsizetype i) { return quint32(quint8(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Every atom of the file by its path ("moov/trak/mdia/mdhd"): its offset and size. Containers are opened.
std::map<std::string, std::pair<qsizetype, quint32>> atoms(const QByteArray& file)
{
    // Only types whose content is nothing but further atoms right after the 8-byte header. stsd,
    // for one, has a version and an entry count first, and opening it would read those as an atom.
    static const std::set<std::string> containers = {"moov", "trak", "edts", "mdia", "minf", "dinf", "stbl", "udta"};
    std::map<std::string, std::pair<qsizetype, quint32>> out;
    // A std::function rather than auto, because the lambda calls itself through the captured name.
    std::function<void(qsizetype, qsizetype, const std::string&)> walk = [&](qsizetype from, qsizetype to,
                                                                            const std::string& prefix) {
        while (from + 8 <= to) {
            const quint32 size = be32(file, from);
            const std::string type = file.mid(from + 4, 4).toStdString();
            const std::string path = prefix.empty() ? type : prefix + "/" + type;
            // The first atom of a path wins; a later one with the same path is not recorded.
            if (!out.count(path)) out[path] = {from, size};
            // An atom cannot be smaller than its own header. Going on with size 0 would leave from
            // where it is and never end the loop.
            if (size < 8) return;
            if (containers.count(type)) walk(from + 8, from + size, path);
            from += size;
        }
    };
    walk(0, file.size(), "");
    return out;
}

class MovWriter : public ::testing::Test {
protected:
    QString frame(int k, int bytes)
    {
        const QString path = QString::fromStdString(dir.file("f" + std::to_string(k) + ".jpg").string());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bytes, char('a' + k)));
        return path;
    }
    // An unreadable file gives an empty array, the same as an empty file.
    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TestSupport::TempDir dir;
};

TEST_F(MovWriter, EightFramesGiveTheAtomSizesAndOneSecondPerFrameEverywhere)
{
    QStringList frames;
    // Lengths 100 to 107 all differ, so swapped frames or sizes would show.
    for (int k = 0; k < 8; ++k) frames << frame(k, 100 + k);
    const QString movie = QString::fromStdString(dir.file("m.mov").string());
    ASSERT_TRUE(CMovWriter::Write(movie, frames));
    const QByteArray file = read(movie);
    const auto a = atoms(file);
    struct Size {
        const char* path;
        quint32 size;
    };
    // Every container is 8 bytes plus its children: trak is 8 + 92 + 36 + 427 = 563 and moov is 8
    // + 108 + 563 + 33 = 712. In mdat the 28 is 0 + 1 + ... + 7, the growth of the frame lengths.
    const Size sizes[] = {{"ftyp", 20},
                          {"wide", 8},
                          {"mdat", 8 + 8 * 100 + 28},
                          {"moov", 712},
                          {"moov/mvhd", 108},
                          {"moov/trak", 563},
                          {"moov/trak/tkhd", 92},
                          {"moov/trak/edts", 36},
                          {"moov/trak/edts/elst", 28},
                          {"moov/trak/mdia", 427},
                          {"moov/trak/mdia/mdhd", 32},
                          {"moov/trak/mdia/hdlr", 45},
                          {"moov/trak/mdia/minf", 342},
                          {"moov/trak/mdia/minf/vmhd", 20},
                          {"moov/trak/mdia/minf/hdlr", 44},
                          {"moov/trak/mdia/minf/dinf", 36},
                          {"moov/trak/mdia/minf/stbl", 234},
                          {"moov/trak/mdia/minf/stbl/stsd", 102},
                          {"moov/trak/mdia/minf/stbl/stts", 24},
                          {"moov/trak/mdia/minf/stbl/stsc", 28},
                          {"moov/trak/mdia/minf/stbl/stsz", 52},
                          {"moov/trak/mdia/minf/stbl/stco", 20},
                          {"moov/udta", 33}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.path);
        ASSERT_TRUE(a.count(s.path));
        EXPECT_EQ(a.at(s.path).second, s.size);
    }
    // The four top-level atoms fill the file without a gap: 20 + 8 + 836 + 712 = 1576 bytes.
    EXPECT_EQ(qsizetype(20 + 8 + a.at("mdat").second + 712), file.size());
    // Offsets count from the start of the atom, so its 8-byte header and the 4 bytes of version
    // and flags are included. at() relies on the loop above having found the path.
    const auto field = [&](const char* path, int offset) { return be32(file, a.at(path).first + offset); };
    // Movie and track in 1/1000 s, the media in 1/15360 s: 8 s in each.
    EXPECT_EQ(field("moov/mvhd", 20), 1000u);
    EXPECT_EQ(field("moov/mvhd", 24), 8000u);
    EXPECT_EQ(field("moov/trak/tkhd", 28), 8000u);
    EXPECT_EQ(field("moov/trak/edts/elst", 16), 8000u);
    EXPECT_EQ(field("moov/trak/mdia/mdhd", 20), 15360u);
    // 8 frames of 15360 ticks each are 122880.
    EXPECT_EQ(field("moov/trak/mdia/mdhd", 24), 122880u);
    EXPECT_EQ(field("moov/trak/mdia/minf/stbl/stts", 16), 8u);
    EXPECT_EQ(field("moov/trak/mdia/minf/stbl/stts", 20), 15360u);
    // Width and height are 16.16 fixed point: 0x0320 is 800 and 0x0258 is 600, with nothing behind
    // the point.
    EXPECT_EQ(field("moov/trak/tkhd", 84), 0x03200000u);
    EXPECT_EQ(field("moov/trak/tkhd", 88), 0x02580000u);
    // The samples: sizes in order, one chunk at 36 holding the frames' bytes back to back.
    EXPECT_EQ(field("moov/trak/mdia/minf/stbl/stco", 16), 36u);
    EXPECT_EQ(field("moov/trak/mdia/minf/stbl/stsz", 16), 8u);
    // The first frame starts after ftyp (20), wide (8) and the header of mdat (8).
    qsizetype at = 36;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(field("moov/trak/mdia/minf/stbl/stsz", 20 + 4 * k), quint32(100 + k));
        EXPECT_EQ(file.mid(at, 100 + k), read(frames[k]));
        at += 100 + k;
    }
    // Behind the atom's header, version and entry count (16 bytes) comes the entry's own size (4),
    // then its format.
    EXPECT_EQ(file.mid(a.at("moov/trak/mdia/minf/stbl/stsd").first + 20, 4), "jpeg");
    // The text ends the atom: 8 + 12 + 13 gives the 33 bytes of the table above.
    EXPECT_EQ(file.mid(a.at("moov/udta").first + 8 + 12, 13), "Lavf55.16.102");
}

TEST_F(MovWriter, TheMovieAtomGrowsByFourBytesAFrame)
{
    for (int frames : {1, 8, 24}) {
        SCOPED_TRACE(frames);
        // One frame gives 684 bytes, 8 give 712 and 24 give 776. Only the number of samples
        // counts, not their size, here 5 throughout.
        EXPECT_EQ(CMovWriter::MovieAtom(std::vector<quint32>(std::size_t(frames), 5)).size(), 4 * frames + 680);
    }
}

TEST_F(MovWriter, AnEndingOfMovInAnyCaseIsKept)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    // Only the last ending is looked at, and a foreign one is kept with .mov added behind it, so
    // clip.mp4 becomes clip.mp4.mov.
    const Case cases[] = {{"/a/clip", "/a/clip.mov"},        {"/a/clip.MOV", "/a/clip.MOV"},
                          {"/a/clip.Mov", "/a/clip.Mov"},    {"/a/clip.mov", "/a/clip.mov"},
                          {"/a/clip.mp4", "/a/clip.mp4.mov"}, {"/a/clip.mov.txt", "/a/clip.mov.txt.mov"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(CMovWriter::MovieName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.written));
    }
}

TEST_F(MovWriter, AFailedWriteLeavesNoMovieAndAnEarlierOneUntouched)
{
    const QStringList frames = {frame(0, 10), frame(1, 12)};
    const QString movie = QString::fromStdString(dir.file("m.mov").string());
    ASSERT_TRUE(CMovWriter::Write(movie, frames));
    const QByteArray before = read(movie);
    // A frame that is missing, and a folder that is not there.
    EXPECT_FALSE(CMovWriter::Write(movie, {frames[0], frames[0] + ".gone"}));
    // Compared byte for byte: the good first frame of the failed write must not have reached the
    // earlier movie.
    EXPECT_EQ(read(movie), before);
    const QString nowhere = QString::fromStdString(dir.file("missing/m.mov").string());
    EXPECT_FALSE(CMovWriter::Write(nowhere, frames));
    EXPECT_FALSE(QFile::exists(nowhere));
    // Two frames and the first movie, so neither failure has left a partial or temporary file in
    // the folder.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files).size(), 3);
}

}  // namespace
