#pragma once
// CMovWriter: a QuickTime movie (".mov") whose frames are JPEG files taken over whole (Motion-JPEG), one video
// track of 800 x 600, one second a frame. Layout: "ftyp", "wide", "mdat" with the frames' bytes in order, then
// "moov" (mvhd, trak with tkhd, edts/elst, mdia with mdhd, hdlr, minf with vmhd, hdlr, dinf/dref and stbl with
// stsd "jpeg", stts, stsc, stsz, stco; udta). Every number is big-endian. Movie, track and edit list count in
// 1/1000 s (F x 1000 for F frames), the media in 1/15360 s (F x 15360, each sample 15360): all the same length.
// With F frames "moov" is 4 F + 680 bytes. Headless.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class CMovWriter {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr unsigned kMovieTimeScale = 1000;
    static constexpr unsigned kMediaTimeScale = 15360;

    // chosen with ".mov" appended unless it ends with ".mov" in any letter case.
    static QString MovieName(const QString& chosen);
    // Every atom after "mdat" for frames of these sizes in bytes.
    static QByteArray MovieAtom(const std::vector<quint32>& sizes);
    // Writes the movie of the frame files to path, whole or not at all (an earlier file stays untouched on
    // failure). False when a frame cannot be read, changes while it is copied, or path cannot be written.
    static bool Write(const QString& path, const QStringList& frames);
};
