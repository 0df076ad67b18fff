/*
 * Loads raw texture files into the numbered slots of the MP_UI texture store, driven by a fixed
 * table of file name, slot, size and storage form. A load first has the absent files drawn, then
 * walks the switched-on families, marks their own slots as needed and reads each row whose slot is
 * marked. Each file is looked up in the add-on folder, then the data folder, then the cache
 * folder. Reading tolerates absent or short files by filling with zeros, and shrinking or 8-bit
 * conversion falls back to the larger form when memory runs out. LoadOnce relies on a loaded flag
 * that FreeAllTextures clears.
 */
#include "CTextureLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>

#include "CAddonRegistry.h"
#include "CEngineSession.h"
#include "CPathGuard.h"
#include "MP_DisplayConvert.h"
#include "MP_Display.h"
#include "MP_Task.h"
#include "MP_Textures.h"

namespace {

using E = CTextureLibrary::EFamily;

// A run of consecutive slots and consecutively numbered files sharing all other values; sizes holds one
// size for all or one per file.
struct SGroup {
    const char* pattern;  // printf pattern of the file name; without "%" a single file
    // File number i + 1 goes to slot firstSlot + i. Groups of different families may share slots:
    // 2d_paper and an_paper both cover 18 to 24, and an_lierr and li_lierr both cover 680 to 689.
    int firstSlot;
    int count;
    // With more than one entry there must be at least count of them, because Table() indexes the
    // list without a range check.
    std::vector<std::pair<int, int>> sizes;  // width x height
    int kind;
    // Halves both sides after reading, so the file itself still has the full size given in sizes.
    bool half;
    // Stores one byte per channel instead of two. Both flags only take effect for textures of 6
    // bytes per pixel, and a failed allocation leaves the slot with the larger form.
    bool eightBit;
    E family;
};

std::vector<std::pair<int, int>> square(std::initializer_list<int> sides)
{
    std::vector<std::pair<int, int>> sizes;
    for (int s : sides) sizes.push_back({s, s});
    return sizes;
}

// clang-format off
const std::vector<SGroup>& groups()
{
    static const std::vector<SGroup> kGroups = {
        {"2d_structure.dat",     2,  1, {{993, 993}},   0, true,  false, E::e2d},
        {"2d_cubes.dat",         3,  1, {{512, 512}},   0, false, false, E::e2d},
        {"2d_Fabric%02d.dat",    4,  7, {{512, 512}},   0, true,  true,  E::e2d},
        {"2d_crack%02d.dat",    11,  7, {{512, 512}},   0, true,  true,  E::e2d},
        {"2d_paper%02d.dat",    18,  7, {{512, 512}},   0, true,  true,  E::e2d},
        {"2d_metal%02d.dat",    25,  7, {{512, 512}},   0, true,  true,  E::e2d},
        {"2d_puzzle%d.dat",     33,  7, {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024}, {1024, 768}, {768, 1024},
                                          {512, 512}}, 0, true, true, E::e2d},
        {"2d_bubble%d.dat",     40,  6, {{128, 128}},   0, false, false, E::e2d},
        {"2d_linen%02d.dat",    46,  7, {{512, 512}},   0, true,  true,  E::e2d},
        {"2d_wave%02d.dat",    400,  4, {{1024, 1024}}, 0, true,  true,  E::e2d},
        {"2d_pbrush%02d.dat",  440, 32, {{64, 64}},     0, false, false, E::e2d},
        {"2d_chalk%02d.dat",   510,  4, {{512, 512}},   1, true,  true,  E::e2d},
        {"2d_theme%02d.dat",   540,  4, {{384, 384}},   1, true,  false, E::e2d},
        {"cd0_flag%02d.dat",   360, 32, {{1024, 768}},  1, true,  true,  E::eCd0},
        {"cd0_motiv_%02d.dat", 420, 10, {{1024, 768}},  1, true,  true,  E::eCd0},
        {"cd2_hwmotiv%02d.dat", 480, 18, {{1024, 1024}}, 1, true, true,  E::eCd2},
        {"an_paper%02d.dat",    18,  7, {{512, 512}},   0, true,  true,  E::eAn},
        {"an_lierr%02d.dat",   680, 10, {{1024, 1024}}, 1, true,  true,  E::eAn},
        {"an_stone%02d.dat",   200, 28, {{512, 512}},   0, true,  true,  E::eAn},
        {"an_Staub%02d.dat",    61,  7, {{512, 512}},   0, false, false, E::eAn},
        {"an_Bokeh%02d.dat",    68, 32, {{64, 64}},     0, false, false, E::eAn},
        {"an_light%02d.dat",   110, 30, {{512, 512}},   1, true,  false, E::eAn},
        {"an_tone%02d.dat",    140, 32, {{128, 128}},   1, false, false, E::eAn},
        {"an_vignette%02d.dat", 240, 21, {{320, 320}},  1, true,  true,  E::eAn},
        {"an_double%02d.dat",  280, 12, {{768, 768}},   2, true,  true,  E::eAn},
        {"an_frame%02d.dat",   300, 30, {{1024, 1024}}, 1, true,  true,  E::eAn},
        {"an_obscura%02d.dat", 340,  6, {{1024, 1024}}, 3, false, true,  E::eAn},
        {"nat_snow.dat",        32,  1, {{576, 640}},   1, false, false, E::eNat},
        {"nat_moon.dat",         1,  1, {{1000, 1000}}, 0, true,  true,  E::eNat},
        {"nat_fog%02d.dat",    520,  8, {{512, 512}},   1, true,  true,  E::eNat},
        {"li_glow%02d.dat",    600, 12, square({1400, 1200, 1000, 1200, 1200, 900, 1100, 900, 1200, 1100, 1300, 600}),
                                                        1, true,  true,  E::eLi},
        {"li_border%02d.dat",  630, 10, {{1000, 1000}}, 1, true,  true,  E::eLi},
        {"li_bokeh%02d.dat",   660, 18, {{64, 64}},     0, false, false, E::eLi},
        {"li_lierr%02d.dat",   680, 10, {{1024, 1024}}, 1, true,  true,  E::eLi},
        {"li_firework%02d.dat", 720, 18, {{512, 512}},  1, true,  true,  E::eLi},
        {"li_spot%02d.dat",    760,  8, {{600, 600}},   1, false, true,  E::eLi},
        {"gr_grain%02d.dat",   900, 18, {{64, 64}},     0, false, false, E::eGrain},
    };
    return kGroups;
}
// clang-format on

// The slots the library itself marks before it loads a family.
std::vector<int> ownSlots(E family)
{
    // LoadAllTextures marks these slots as needed, while MissingFiles counts them as needed
    // without marking them. Both use this one list, so a file that will be loaded is also one that
    // can be drawn beforehand. Families without an entry here load only slots marked elsewhere.
    switch (family) {
    case E::e2d: return {2, 3, 40, 41, 42, 43, 44, 45};
    case E::eNat: return {32, 1};
    case E::eGrain: {
        std::vector<int> grain;
        for (int s = 900; s <= 917; ++s) grain.push_back(s);
        return grain;
    }
    default: return {};
    }
}

double mebibytes(double bytes) { return bytes / 1048576.0; }

}  // namespace

const std::vector<CTextureLibrary::SRow>& CTextureLibrary::Table()
{
    // Built once, on the first call, and then shared by reference. Rows keep the order of the
    // groups.
    static const std::vector<SRow> kTable = [] {
        std::vector<SRow> rows;
        for (const SGroup& g : groups())
            for (int i = 0; i < g.count; ++i) {
                SRow r;
                const QString pattern = QString::fromLatin1(g.pattern);
                // Numbering starts at 1: for "2d_puzzle%d.dat" with first slot 33, i = 2 gives
                // "2d_puzzle3.dat" in slot 35 with the third size, 512 x 512.
                r.fileName = pattern.contains(QLatin1Char('%')) ? QString::asprintf(g.pattern, i + 1) : pattern;
                r.slot = g.firstSlot + i;
                const auto& size = g.sizes.size() == 1 ? g.sizes[0] : g.sizes[std::size_t(i)];
                r.width = size.first;
                r.height = size.second;
                r.kind = g.kind;
                r.half = g.half;
                r.eightBit = g.eightBit;
                r.family = g.family;
                rows.push_back(r);
            }
        return rows;
    }();
    return kTable;
}

QString CTextureLibrary::FamilyPrefix(EFamily family)
{
    // Indexed by the enum value, so the order here must follow EFamily. The six prefixes before
    // "gr_" must also match the texts CAddonRegistry::TextureFamilies returns, or the family is
    // never switched on.
    static const char* const kPrefixes[eFamilies] = {"2d_", "cd0_", "cd2_", "an_", "nat_", "li_", "gr_"};
    return family >= 0 && family < eFamilies ? QString::fromLatin1(kPrefixes[family]) : QString();
}

CTextureLibrary::CTextureLibrary(const CAddonRegistry& addons, std::function<QString()> textureFolder)
    : m_addons(addons), m_textureFolder(std::move(textureFolder))
{
    // The folder is asked for at each lookup instead of being stored, so a folder that becomes
    // known only after construction is still found.
    if (!m_textureFolder) m_textureFolder = [] { return CEngineSession::TextureFolder(); };
}

std::vector<CTextureLibrary::EFamily> CTextureLibrary::FamiliesOn() const
{
    const QStringList asked = m_addons.TextureFamilies();
    std::vector<EFamily> on;
    // Walks the enum, not the registry's list, so the load order does not depend on the order of
    // the add-ons. Where two families share a slot the later one is loaded last: with both on,
    // slot 18 gets 2d_paper01.dat first and then an_paper01.dat.
    for (int f = 0; f < eGrain; ++f)
        if (asked.contains(FamilyPrefix(EFamily(f)))) on.push_back(EFamily(f));
    // The grain family needs no add-on, so the result is never empty.
    on.push_back(eGrain);
    return on;
}

QString CTextureLibrary::FileFor(const QString& fileName) const
{
    // A file supplied by an add-on wins even when the data folder holds one of the same name.
    const QString addon = m_addons.TextureOverride(fileName);
    if (!addon.isEmpty()) return addon;
    // Without a data folder (the engine not started) a bare name would be read from the working folder.
    const QString folder = m_textureFolder();
    if (folder.isEmpty()) return QString();
    // The cache copy is used only when the data folder lacks the file. When neither has it, the
    // data folder's path is returned, so a result is no proof that the file exists. Names are
    // appended directly, so both folders must end with a separator.
    if (!m_cacheFolder.isEmpty() && !QFileInfo::exists(folder + fileName) &&
        QFileInfo::exists(m_cacheFolder + fileName))
        return m_cacheFolder + fileName;
    return folder + fileName;
}

void CTextureLibrary::SetDrawer(Drawer drawer, const QString& cacheFolder)
{
    m_drawer = std::move(drawer);
    m_cacheFolder = cacheFolder;
}

QStringList CTextureLibrary::MissingFiles() const
{
    QStringList missing;
    if (m_textureFolder().isEmpty()) return missing;  // nowhere to look, nowhere to draw
    for (EFamily family : FamiliesOn()) {
        const std::vector<int> own = ownSlots(family);
        const std::set<int> marked(own.begin(), own.end());
        for (const SRow& r : Table()) {
            // Drawing runs before LoadAllTextures marks the family's own slots, so these have to
            // be accepted here as well; otherwise a first run would not draw them.
            if (r.family != family || (!MP_UI_GetTextureNeeded(r.slot) && !marked.count(r.slot))) continue;
            const QString path = FileFor(r.fileName);
            if (!QFileInfo::exists(path) && !missing.contains(r.fileName)) missing << r.fileName;
        }
    }
    return missing;
}

void CTextureLibrary::drawMissing()
{
    if (!m_drawer) return;
    const QStringList names = MissingFiles();
    if (names.isEmpty()) return;
    // The data folder when it can be written (made when missing), else the cache folder.
    QString folder = m_textureFolder();
    // The folder has to be created before it is tested, since a folder that does not exist does
    // not count as writable. Files drawn into the cache folder are found afterwards through
    // FileFor.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) folder = m_cacheFolder;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        std::cout << "LoadAllTextures-> no folder to draw " << names.size() << " texture files into" << std::endl;
        return;
    }
    const int total = int(names.size());
    int done = 0;
    if (m_progress) m_progress(0, total);
    const double start = MP_UI_GetActualTime();
    // The callback refers to local variables, so a drawer must not keep it beyond its own call. It
    // holds back the final value: with three files the progress is 0, 1, 2, and the 3 comes once
    // from the call below, also when drawing failed or reported fewer files.
    const bool drawn = m_drawer(names, folder, [&](const QString&) {
        if (done < total) ++done;
        if (m_progress && done < total) m_progress(done, total);
    });
    if (m_progress) m_progress(total, total);
    std::cout << static_cast<long long>(MP_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - drew " << done
              << " of " << total << " texture files into " << folder.toStdString() << (drawn ? "" : " (failed)")
              << std::endl;
}

CTextureLibrary::Drawer CTextureLibrary::ScriptDrawer(std::function<QString()> script)
{
    return [script = std::move(script)](const QStringList& names, const QString& folder,
                                        const std::function<void(const QString&)>& drawn) {
        // The script path is asked for at each drawing, not when the drawer is made.
        const QString path = script ? script() : QString();
        // The system's interpreter first: its numpy is the one the build draws with.
        QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (path.isEmpty() || !QFileInfo::exists(path) || python.isEmpty()) {
            std::cout << "LoadAllTextures-> cannot draw textures: no "
                      << (python.isEmpty() ? "python3" : "texture script") << std::endl;
            return false;
        }
        QProcess process;
        // Error output goes straight to the program's own error stream, so that only standard
        // output is left to be parsed below.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(python, QStringList{path, QStringLiteral("--out"), folder, QStringLiteral("--report")} + names);
        if (!process.waitForStarted()) return false;
        const QByteArray prefix = "drawn ";
        // Blocks the caller until the script ends. Lines still buffered after the process has
        // ended are read too, which is why the state alone does not end the loop. The second
        // canReadLine check covers a wait that fails because the process ended while its last
        // output arrived.
        while (process.state() != QProcess::NotRunning || process.canReadLine()) {
            if (!process.canReadLine() && !process.waitForReadyRead(-1) && !process.canReadLine()) break;
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                // A line "drawn 2d_cubes.dat" reports "2d_cubes.dat"; other lines are ignored.
                if (line.startsWith(prefix)) drawn(QString::fromUtf8(line.mid(prefix.size())));
            }
        }
        // The result is not used, because it is also false for a process that has already ended.
        // Success is judged by the exit status and code.
        process.waitForFinished(-1);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
}

void CTextureLibrary::LoadAllTextures()
{
    drawMissing();
    const double start = MP_UI_GetActualTime();
    for (EFamily family : FamiliesOn()) {
        // Must come before the rows are visited, since LoadTexture skips a slot that is not
        // marked.
        for (int slot : ownSlots(family)) MP_UI_SetTextureNeeded(slot, 1);
        for (const SRow& r : Table())
            if (r.family == family)
                LoadTexture(r.fileName, r.slot, r.width, r.height, r.itemSize, r.kind, r.half ? 1 : 0,
                            r.eightBit ? 1 : 0);
    }
    // Assigning a new vector releases the memory, which clear() would keep as capacity.
    m_readBuffer = std::vector<unsigned char>();  // its memory goes back until the next load
    if (CEngineSession::ShowTimingLines())
        std::cout << static_cast<long long>(MP_UI_CalcTimeDifference(start))
                  << " ms - LoadAllTextures - Texture Memory: " << mebibytes(MP_UI_GetTextureMemory()) << " MB"
                  << std::endl;
    // Set even when files were missing or short, so LoadOnce does not try again until
    // FreeAllTextures has run.
    m_bLoaded = true;
}

void CTextureLibrary::LoadOnce()
{
    if (!m_bLoaded) LoadAllTextures();
}

void CTextureLibrary::LoadTexture(const QString& fileName, int slot, int width, int height, int itemSize, int kind,
                                  int half, int eightBit)
{
    if (!MP_UI_GetTextureNeeded(slot)) return;
    // The slot gets its full-size buffer first, so there is something to fall back on when a later
    // conversion cannot get memory.
    if (MP_UI_AllocTextureData(slot, width, height, itemSize, kind) != 0) return;  // no buffer: nothing to fill
    auto* full = static_cast<unsigned char*>(MP_UI_GetTexturePointer(slot));
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * std::size_t(itemSize);
    // The conversions work on 16-bit RGB. A texture that is converted is read into the reused read buffer,
    // so the full-size slot buffer is never touched and its pages never become resident; it is filled only
    // when a conversion's allocation fails and the slot keeps the texture as read.
    const bool converted = itemSize == 6 && (half || eightBit);
    if (!converted) {
        readInto(FileFor(fileName), fileName, full, qint64(bytes));
        return;
    }
    // The buffer only grows during a load and may still hold the previous texture; readInto
    // overwrites or zeroes all of the requested bytes, so nothing of it shows through.
    if (m_readBuffer.size() < bytes) m_readBuffer.resize(bytes);
    readInto(FileFor(fileName), fileName, m_readBuffer.data(), qint64(bytes));
    const auto* source = reinterpret_cast<const unsigned short*>(m_readBuffer.data());
    bool inSlot = false;  // the slot holds the texture as it stands
    if (half) {
        // Odd sides round down: 993 x 993 becomes 496 x 496. A side of 1 would become 0, and such
        // a texture keeps its size.
        const int w = width / 2;
        const int h = height / 2;
        auto* halved = w > 0 && h > 0 ? static_cast<unsigned short*>(std::malloc(std::size_t(w) * h * 6)) : nullptr;
        if (halved) {
            MP_MT_zoomPreviewPicture(source, halved, w, h, w, width, height, 0, 0, width, height);
            // From here on the pointer in full must not be used, which inSlot records. The halved
            // buffer now belongs to the slot and is not freed here.
            MP_UI_SetTextureData(slot, w, h, halved, 6);  // releases the full-size buffer
            source = halved;
            width = w;
            height = h;
            inSlot = true;
        }
    }
    // Uses the current width and height, so a 512 x 512 texture that was halved needs 256 x 256 x
    // 3 = 196,608 bytes, against 1,572,864 as read. If halving failed, the full-size picture is
    // converted instead.
    auto* bytes8 = eightBit ? static_cast<unsigned char*>(std::malloc(std::size_t(width) * height * 3)) : nullptr;
    if (bytes8) {
        // The conversion has to finish before the slot is given the new buffer, as source may be
        // the halved buffer the slot still holds.
        MP_UI_ConvertRGB48toRGB888(width, height, source, bytes8);
        MP_UI_SetTextureData(slot, width, height, bytes8, 3);
    } else if (!inSlot) {
        // Reached only when no conversion succeeded, so the slot's own buffer is still in place
        // and receives the 16-bit picture. When only the 8-bit step failed, the slot keeps the
        // halved 16-bit picture.
        std::memcpy(full, m_readBuffer.data(), bytes);
    }
}

void CTextureLibrary::readInto(const QString& path, const QString& fileName, unsigned char* buffer,
                               qint64 bytes) const
{
    qint64 got = 0;
    QFile file(path);
    // Only a regular file (a link is followed): a folder, FIFO or device is never read, nor waited for.
    const QFileInfo info(path);
    const bool readable = CPathGuard::OpenRegular(file);
    if (readable) {
        // A single read may return less than asked for, so it repeats until the buffer is full,
        // the file ends or an error occurs.
        while (got < bytes) {
            const qint64 n = file.read(reinterpret_cast<char*>(buffer) + got, bytes - got);
            if (n <= 0) break;
            got += n;
        }
    }
    // The remainder becomes zero, so an absent file gives an all-zero texture and not random
    // memory. If 1,572,864 bytes are expected and 1,000,000 arrive, the last 572,864 are cleared.
    if (got < bytes) std::memset(buffer + got, 0, std::size_t(bytes - got));

    // A problem is only logged and the load goes on. The missing case names the file and not the
    // path, which is empty when there is no data folder. A file that is too long is reported as
    // well, though its first bytes fill the texture completely.
    QString problem;
    if (!info.exists())
        problem = QStringLiteral("missing: ") + fileName;
    else if (!readable)
        problem = QStringLiteral("not readable: ") + path;
    else if (got < bytes || info.size() != bytes)
        problem = QStringLiteral("%1 holds %2 bytes, %3 expected").arg(path).arg(info.size()).arg(bytes);
    if (!problem.isEmpty()) std::cout << "LoadTexture-> " << problem.toStdString() << std::endl;
}

void CTextureLibrary::FreeAllTextures()
{
    MP_UI_FreeTexturesData();
    // Lets the next LoadOnce load everything again.
    m_bLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << mebibytes(MP_UI_GetTextureMemory()) << " MB" << std::endl;
}
