#pragma once
// CVrmlScene: the result as a textured 3D relief in a VRML 2.0 scene. A grid over the picture takes its
// heights from the series' depth map (resampled from the map's own size), a back surface and four walls
// close it into one solid whose faces all point outwards, and the folder "<program>_vrml_YYYYMMDD_hhmmss"
// inside a folder the user chooses receives the scene "vrml.wrl" and its texture "texture.jpg" (the
// result at full size, JPEG quality 95, no metadata). The finished scene is opened in the desktop's
// default application.
//
// Grid: the density d is grid points per pixel for a picture of one million pixels, so a W x H picture
// gets about (1000 d)^2 points per surface: d' = d / sqrt(W H / 10^6), gw = floor(W d'), gh = floor(H d'),
// each at least 5. With M = max(gw, gh) the point of column k and row i lies at
// x = (k / gw - 0.5) * sceneWidth * gw / M and y = (0.5 - i / gh) * sceneWidth * gh / M (row 0 on top);
// its height is depth / 65535 * reliefDepth, times 1 - max(|cx - k| / cx, |cy - i| / cy)^12 with the
// pillow flag (cx = (gw - 1) / 2, cy = (gh - 1) / 2: 0 on every border). The back vertex below it lies at
//   back mode 0: height - thickness (a shell that follows the relief);
//   back mode 1: -thickness on the two outermost rows and columns and within thickness of a border,
//                else height - thickness;
//   back mode 2: -thickness (a flat plane).
// Counts: 2 gw gh vertices (relief rows first, then back rows), 4 (gw - 1)(gh - 1) + 4 (gh - 1) + 4 (gw - 1)
// triangles; texture coordinates u = k / (gw - 1) * (1 - 1 / gw), v = (1 - i / (gh - 1)) * (1 - 1 / gh),
// the same for a back vertex as for its relief vertex.
//
// Every question goes through the prompt and every progress message through CProgress (category 15),
// so it runs headless. Threading: the GUI thread (it runs the engine's rescaler and the result writer).
#include <functional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QSize>
#include <QString>

class CDocumentSession;
class HDRStatistic;
class IProgramLauncher;
class IPrompt;

class CVrmlScene {
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    static constexpr int kProgressCategory = 15;
    static constexpr int kJpegQuality = 95;
    static constexpr const char* kSceneFile = "vrml.wrl";
    static constexpr const char* kTextureFile = "texture.jpg";
    static constexpr const char* kCounter = "m_iVrmlCreated";

    enum EBackMode { eBACK_SHELL = 0, eBACK_BORDER = 1, eBACK_PLANE = 2 };

    struct SParameters {
        float density = 0.1f;      // grid points per pixel at one million pixels
        float sceneWidth = 10.0f;  // scene units along the longer side
        float reliefDepth = 1.0f;  // scene units of height for the depth 65535
        int backMode = eBACK_PLANE;
        bool pillow = false;     // heights fade to 0 towards the borders
        float thickness = 1.0f;  // from the relief down to the back
    };

    // The series' depth map: width x height pixels of three 16-bit values, the depth the second.
    struct SDepthMap {
        const unsigned short* pixels = nullptr;
        int width = 0;
        int height = 0;
    };

    // The solid: gw x gh grid points, vertices as x, y, z (relief rows, then back rows), texture
    // coordinates as u, v per grid point, triangles as three vertex indices each, in the scene file's
    // order (relief cells row by row, back cells row by row, then the left, right, bottom and top walls).
    struct SMesh {
        int gw = 0;
        int gh = 0;
        std::vector<float> vertices;
        std::vector<float> texture;
        std::vector<int> triangles;
        int VertexCount() const { return int(vertices.size() / 3); }
        int TriangleCount() const { return int(triangles.size() / 3); }
        // Triangles of one surface's cell row (relief or back).
        int RowTriangles() const { return 2 * (gw - 1); }
    };

    // The grid for a width x height picture; an empty size when the grid would be too large to index.
    static QSize GridSize(int width, int height, float density);
    static int VertexCount(QSize grid) { return 2 * grid.width() * grid.height(); }
    static int TriangleCount(QSize grid)
    {
        return 4 * (grid.width() - 1) * (grid.height() - 1) + 4 * (grid.height() - 1) + 4 * (grid.width() - 1);
    }
    static bool ValidBackMode(int mode) { return mode >= eBACK_SHELL && mode <= eBACK_PLANE; }

    // The depth map resampled from its own size to the grid (interleaved 16-bit RGB, gw x gh) with the
    // engine's preview rescaler. False without a map or memory, or when the rescale was cancelled.
    static bool ResampleDepth(const SDepthMap& depth, QSize grid, std::vector<unsigned short>& out);
    // The solid for a width x height result. False for an unknown back mode, without a depth map,
    // without memory or a grid that cannot be indexed; mesh is then empty.
    static bool Build(const SParameters& parameters, int width, int height, const SDepthMap& depth, SMesh& mesh);

    // The scene file's text, written in four parts; part is called after each with the progress
    // reached (0.3, 0.6, 0.85, 1). title follows "#created with ".
    static void WriteText(const SMesh& mesh, const QString& title, const std::function<bool(const QByteArray&)>& write,
                          const std::function<void(float)>& part = {});
    // "VERSION_NAME VERSION_NORMAL - V5.52.02653" with the program's translations.
    static QString Title();
    // The scene's folder name: programName, "_vrml_", the date "YYYYMMDD", "_" and the time "hhmmss".
    static QString FolderName(const QString& programName, const QDateTime& now);

    enum class EResult {
        eWritten,      // both files written (and the scene handed to the desktop)
        eBadBackMode,  // refused before anything was asked or written
        eNoDepthMap,   // no series or no depth map: nothing asked or written
        eNoMemory,     // no result picture, or no memory for the grid: nothing asked or written
        eCancelled,    // the folder question was cancelled
        eRefused,      // another operation holds the engine: nothing written
        eNoFolder,     // the scene folder could not be made
        eNoTexture,    // the texture could not be written (nothing of the scene is left)
        eNoScene,      // the scene file could not be written (nothing of the scene is left)
    };

    struct SContext {
        CDocumentSession& session;
        IPrompt& prompt;
        IProgramLauncher& launcher;
        HDRStatistic* statistic = nullptr;  // counts "m_iVrmlCreated"; null: not counted
        bool mergeView = true;              // the merged picture is the result (else the post-processed one)
        QString startFallback;              // the folder question's start without a remembered one
        QDateTime now;                      // for the folder name
    };

    // The whole export as the main window offers it: checks, the folder question ("Speicherpfad
    // auswählen"), the files, the count, the progress and the desktop's opening of the scene. Every
    // failure is told to the user; the progress always reaches 1 once it was opened.
    static EResult Export(const SContext& context, const SParameters& parameters);
};
