#pragma once
// CTextureLibrary: fills the engine's texture slots from the texture files. Its table of 473 rows in load
// order names each file with its slot, size, kind code and the two conversions after reading (halving,
// 8-bit); a row loads when its family is on (grain always, the others when a valid add-on asks for them)
// and its slot is marked as needed. The add-on textures folder's copy of a file is read instead of the
// data folder's. Headless; GUI thread only, while no engine calculation runs.
//
// Texture files are raw 16-bit RGB (little-endian, no header, width x height x 6 bytes); add-on files
// come from outside, so a file is read only up to the bytes its slot needs and never past its end, and
// whatever a missing, short or unreadable file leaves of the slot is cleared to zero.
//
// A file that neither the add-on folder nor the data folder holds is drawn before the load when a drawer is
// set (the program's draws with the texture script): into the data folder, or into the cache folder when the
// data folder cannot be written; the cache folder's copy is read after the data folder's.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CAddonRegistry;

class CTextureLibrary {
public:
    // Texture families in load order; the add-on keys "textures_2d", "textures_cd0", "textures_cd2",
    // "textures_an", "textures_nat", "textures_li" switch the first six on, grain is always on.
    enum EFamily { e2d, eCd0, eCd2, eAn, eNat, eLi, eGrain, eFamilies };

    // One row of the table. Every file holds 6 bytes a pixel; the slot ends with 3 (8-bit flag) or 6.
    struct SRow {
        QString fileName;
        int slot = -1;
        int width = 0;
        int height = 0;
        int itemSize = 6;
        int kind = 0;
        bool half = false;      // halved in width and height after reading (993 gives 496)
        bool eightBit = false;  // converted to 8-bit RGB (the high bytes) after reading and halving
        EFamily family = eGrain;
    };
    // The 473 rows in load order.
    static const std::vector<SRow>& Table();
    // The file-name prefix of a family ("2d_", "cd0_", "cd2_", "an_", "nat_", "li_", "gr_").
    static QString FamilyPrefix(EFamily family);

    // Draws the named texture files into folder (created when missing), calling drawn with each name once it
    // is written; false when it could not draw them all.
    using Drawer = std::function<bool(const QStringList& names, const QString& folder,
                                      const std::function<void(const QString& name)>& drawn)>;
    // done of total files drawn: 0 before the first, total after the last (also when drawing failed).
    using DrawingProgress = std::function<void(int done, int total)>;

    // textureFolder: the data folder's "textures/" (with its trailing "/") at each load; by default the
    // folder the engine was started with (CEngineSession::Start), never the working folder.
    explicit CTextureLibrary(const CAddonRegistry& addons, std::function<QString()> textureFolder = {});

    // Marks the library's own slots (2, 3, 40..45 with 2d; 32, 1 with nat; 900..917 always) as needed and
    // loads every needed row of the families that are on, in table order, so a later row of a shared slot
    // wins. With the engine's timing switch on it writes "<ms> ms - LoadAllTextures - Texture Memory:
    // <MiB> MB". Afterwards Loaded() is true.
    void LoadAllTextures();
    // LoadAllTextures unless the textures are loaded already (the load after an image or project).
    void LoadOnce();
    // Missing files are drawn by drawer; cacheFolder (with its trailing "/") takes them when the data folder
    // cannot be written. Without a drawer (the default) a missing file leaves its slot cleared.
    void SetDrawer(Drawer drawer, const QString& cacheFolder);
    void SetDrawingProgress(DrawingProgress progress) { m_progress = std::move(progress); }
    // The drawer of the program: "python3 <script> --out <folder> --report <names>", the script's path asked
    // at each draw; its "drawn <name>" lines are the progress.
    static Drawer ScriptDrawer(std::function<QString()> script);
    // The files the next LoadAllTextures reads (families on, slot needed or the library's own) that no folder
    // holds, in load order.
    QStringList MissingFiles() const;
    // One row: nothing unless the slot is needed; else the slot gets a buffer of width x height x itemSize,
    // is filled from the file (the add-on copy first) and halved or converted as the flags say.
    void LoadTexture(const QString& fileName, int slot, int width, int height, int itemSize, int kind, int half,
                     int eightBit);
    // Empties every slot (the needed flags stay), writes "FreeAllTextures - Texture Memory: <MiB> MB" and
    // clears Loaded().
    void FreeAllTextures();
    bool Loaded() const { return m_bLoaded; }

    // Which families the add-ons switch on now (grain always).
    std::vector<EFamily> FamiliesOn() const;
    // The file a row reads: the add-on copy when there is one, else the data folder's file; empty (missing)
    // while there is no data folder.
    QString FileFor(const QString& fileName) const;

private:
    // Reads at most bytes of the file at path into buffer and clears what the file did not fill; a missing,
    // unreadable or wrongly sized file is logged by its name.
    void readInto(const QString& path, const QString& fileName, unsigned char* buffer, qint64 bytes) const;

    // Draws MissingFiles() when a drawer is set, with progress.
    void drawMissing();

    const CAddonRegistry& m_addons;
    std::function<QString()> m_textureFolder;
    Drawer m_drawer;
    QString m_cacheFolder;
    DrawingProgress m_progress;
    bool m_bLoaded = false;
    std::vector<unsigned char> m_readBuffer;  // the file of a converted texture, during a load
};
