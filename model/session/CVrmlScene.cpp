/*
 * Turns a picture's depth map into a closed triangle solid and saves it as a VRML scene beside a
 * JPEG of the picture. Export drives the work: it checks its input, has Build make the mesh in
 * memory, asks for a folder and then writes both files inside one session run. Build takes its
 * grid from GridSize and its heights from ResampleDepth, and WriteText turns the finished mesh
 * into text. Build and WriteText share a fixed order of vertices and triangles, so a change to one
 * needs the same change in the other. The functions keep no state between calls; the mesh carries
 * everything.
 */
#include "CVrmlScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <limits>
#include <new>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CProgress.h"
#include "CResultWriter.h"
#include "HDRStatistic.h"
#include "IProgramLauncher.h"
#include "IPrompt.h"
#include "MP_Display.h"
#include "MP_Status.h"
#include "Platform.h"

namespace {

// Largest grid side and vertex count: the scene file indexes vertices with 32-bit integers.
constexpr double kMaxSide = 1.0e6;
// Half the int range, because each grid point yields a relief vertex and a back vertex: 2 * gw *
// gh must still fit an int index.
constexpr double kMaxVertices = double(std::numeric_limits<int>::max()) / 2.0;

// The scene file from the empty line after "#created with" to the opening of the vertex list.
constexpr const char* kSceneHead = R"(
DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 description "Top view" }
DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 description "Front view" }

NavigationInfo {
    type [ "EXAMINE", "ANY" ]
    headlight FALSE
}

Background { skyColor 0.18 0.18 0.18 }
PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location -10.0 -15.0 20.0 }
PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location   5.0   5.0 20.0 }
Shape {
    appearance Appearance {
    material Material { ambientIntensity 0.1 shininess 0.9 specularColor 0.6 0.6 0.6 }
    texture ImageTexture { url "texture.jpg" }
    }
    geometry IndexedFaceSet {
    coord Coordinate {
        point [
)";

// std::to_chars ignores the locale, so the decimal separator stays a point, as VRML needs, even
// where the system writes a comma.
void appendFixed(QByteArray& out, double value, int precision)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    out.append(buffer, int(r.ptr - buffer));
}

// Appends `lines` lines of perRow points of `components` numbers each; line r holds the points of data row
// r % sourceRows. Every number is fixed with `precision` digits, " " stands between a point's numbers and ","
// after each point.
void appendPointRows(QByteArray& out, const float* data, int components, int precision, int lines, int perRow,
                     int sourceRows)
{
    for (int line = 0; line < lines; ++line) {
        const float* point = data + std::size_t(line % sourceRows) * perRow * components;
        for (int n = 0; n < perRow; ++n, point += components)
            for (int c = 0; c < components; ++c) {
                appendFixed(out, point[c], precision);
                out += c + 1 < components ? " " : ",";
            }
        out += "\n";
    }
}

// The caller's end carries the -1 that closes a face in a VRML index list. Corners 0, 5, 1 with
// the end " -1 " give "0 5 1 -1 ".
void appendTriangle(QByteArray& out, const int* t, const char* end)
{
    for (int c = 0; c < 3; ++c) {
        out.append(QByteArray::number(t[c]));
        out.append(' ');
    }
    // Drops the space after the third index, since end brings its own.
    out.chop(1);
    out.append(end);
}

// Appends one triangle; its corners counter-clockwise seen from outside the solid.
void addTriangles(std::vector<int>& out, int a, int b, int c)
{
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

void warn(IPrompt& prompt, const QString& text)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = QCoreApplication::translate("HDRMainWindow", "Warnung");
    q.text = text;
    q.buttons = {QCoreApplication::translate("HDRMainWindow", "Ok")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    prompt.Ask(q);
}

}  // namespace

QSize CVrmlScene::GridSize(int width, int height, float density)
{
    double d = density;
    // Skipped for a picture without pixels, where the root would be zero or undefined; an empty
    // side then becomes 5 points.
    if (width > 0 && height > 0) d /= std::sqrt(double(width) * double(height) / 1.0e6);
    const auto side = [d](int pixels) {
        const double points = std::floor(double(pixels) * d);
        // NaN and sides of 4 points or fewer become 5; the guard below keeps the cast defined.
        if (!(points > 4.0)) return 5.0;
        return points;
    };
    const double gw = side(width), gh = side(height);
    // The sides are still doubles here, so an infinite or huge value is caught before the cast to
    // int. The empty size makes ResampleDepth, and with it Build, return false.
    if (gw > kMaxSide || gh > kMaxSide || gw * gh > kMaxVertices) return {0, 0};
    return {int(gw), int(gh)};
}

bool CVrmlScene::ResampleDepth(const SDepthMap& depth, QSize grid, std::vector<unsigned short>& out)
{
    // Cleared before the checks, so a false return leaves no heights of an earlier call behind.
    out.clear();
    if (!depth.pixels || depth.width < 1 || depth.height < 1 || grid.isEmpty()) return false;
    try {
        out.assign(std::size_t(grid.width()) * std::size_t(grid.height()) * 3, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const float dw = float(depth.width), dh = float(depth.height);
    const int status = MP_MT_zoomPreviewPicture(depth.pixels, out.data(), float(grid.width()), float(grid.height()),
                                                float(grid.width()), dw, dh, 0.0f, 0.0f, dw, dh);
    // A rescale that stopped early may have filled part of the buffer; emptying it keeps partial
    // heights from being used.
    if (status != MP_SUCCESS) out.clear();
    return status == MP_SUCCESS;
}

bool CVrmlScene::Build(const SParameters& p, int width, int height, const SDepthMap& depth, SMesh& mesh)
{
    mesh = SMesh();
    if (!ValidBackMode(p.backMode)) return false;
    const QSize grid = GridSize(width, height, p.density);
    std::vector<unsigned short> heights;
    if (!ResampleDepth(depth, grid, heights)) return false;
    const int gw = grid.width(), gh = grid.height();
    const std::size_t points = std::size_t(gw) * std::size_t(gh);
    try {
        mesh.vertices.resize(points * 6);
        mesh.texture.resize(points * 2);
        // Reserves the exact number of indices, so the push_backs below need no further memory
        // once this block has passed. A 5 x 5 grid has 50 vertices and 64 + 16 + 16 = 96
        // triangles, hence 288 indices.
        mesh.triangles.reserve(std::size_t(TriangleCount(grid)) * 3);
    } catch (const std::bad_alloc&) {
        // Frees what was already allocated, so a failed call hands back an empty mesh.
        mesh = SMesh();
        return false;
    }
    mesh.gw = gw;
    mesh.gh = gh;

    // The longer side spans sceneWidth and the shorter one shrinks in proportion: at 115 x 86 and
    // width 10, x starts at -5 and y at 3.74.
    const double M = std::max(gw, gh);
    const double w = p.sceneWidth, cx = (gw - 1) / 2.0, cy = (gh - 1) / 2.0, t = p.thickness;
    for (int i = 0; i < gh; ++i)
        for (int k = 0; k < gw; ++k) {
            const std::size_t r = std::size_t(i) * gw + k;
            // Dividing by gw and not gw - 1 makes the last column end one step before the right
            // edge: column 114 of 115 lies at 4.91, not at 5.
            const double x = (double(k) / gw - 0.5) * w * gw / M;
            const double y = (1.0 - double(i) / gh - 0.5) * w * gh / M;
            double pillow = 1.0;
            // The 12th power keeps the middle almost flat and drops steeply near the border:
            // halfway out the factor is 0.9998, at nine tenths 0.72, on the border exactly 0. cx
            // and cy are at least 2, so the divisions are defined.
            if (p.pillow) pillow = 1.0 - std::pow(std::max(std::abs(cx - k) / cx, std::abs(cy - i) / cy), 12.0);
            // The + 1 picks the second of the three values per point, which holds the depth.
            const double h = heights[r * 3 + 1] / 65535.0 * p.reliefDepth * pillow;
            double back = -t;
            if (p.backMode == eBACK_SHELL) back = h - t;
            if (p.backMode == eBACK_BORDER) {
                // The thickness is compared with the distance to each border in scene units. With
                // thickness 1, width 10 and M = 115, columns 0 to 11 and 104 to 114 count as rim;
                // the first four tests keep a rim of two points even for a thickness of 0.
                const bool rim = k < 2 || k >= gw - 2 || i < 2 || i >= gh - 2 || t >= w * k / M ||
                                 t >= w * (gw - k) / M || t >= w * i / M || t >= w * (gh - i) / M;
                if (!rim) back = h - t;
            }
            float* front = &mesh.vertices[r * 3];
            // The back vertex of point r has index points + r; the triangles below and the
            // repeated texture rows in WriteText depend on this offset.
            float* below = &mesh.vertices[(points + r) * 3];
            front[0] = below[0] = float(x);
            front[1] = below[1] = float(y);
            front[2] = float(h);
            below[2] = float(back);
            // The product reduces to k / gw, the same fraction that x uses. v runs upwards as in
            // VRML, so it is flipped: of 86 rows, row 0 gets 85 / 86 and the last row 0.
            mesh.texture[r * 2] = float(double(k) / (gw - 1) * (1.0 - 1.0 / gw));
            mesh.texture[r * 2 + 1] = float((1.0 - double(i) / (gh - 1)) * (1.0 - 1.0 / gh));
        }

    // Relief cells face up (+z), back cells down; the walls face left, right, down and up the picture.
    const int B = int(points);
    // The order of the five groups below is fixed: WriteText steps through this list and expects
    // all relief rows, then all back rows, then the walls.
    std::vector<int>& f = mesh.triangles;
    for (int i = 0; i + 1 < gh; ++i)
        for (int k = 0; k + 1 < gw; ++k) {
            const int a = i * gw + k;
            // With y pointing up, top left, bottom left, top right runs counter-clockwise seen
            // from above. For gw = 5 the first cell gives 0, 5, 1 and 1, 5, 6.
            addTriangles(f, a, a + gw, a + 1);
            addTriangles(f, a + 1, a + gw, a + gw + 1);
        }
    for (int i = 0; i + 1 < gh; ++i)
        for (int k = 0; k + 1 < gw; ++k) {
            const int a = B + i * gw + k;
            // The last two corners are swapped against the relief, which turns the face downwards:
            // on a 5 x 5 grid the first cell gives 25, 26, 30 and 26, 31, 30.
            addTriangles(f, a, a + 1, a + gw);
            addTriangles(f, a + 1, a + gw + 1, a + gw);
        }
    // The walls reuse the border vertices of both surfaces and add none of their own, so the solid
    // closes without gaps. On a 5 x 5 grid the first left quad is 0, 25, 5 and 5, 25, 30.
    for (int i = 0; i + 1 < gh; ++i) {  // left wall
        const int P = i * gw;
        addTriangles(f, P, B + P, P + gw);
        addTriangles(f, P + gw, B + P, B + P + gw);
    }
    for (int i = 0; i + 1 < gh; ++i) {  // right wall
        const int P = i * gw + gw - 1;
        addTriangles(f, P, P + gw, B + P);
        addTriangles(f, P + gw, B + P + gw, B + P);
    }
    for (int k = 0; k + 1 < gw; ++k) {  // bottom wall (the last row)
        const int P = (gh - 1) * gw + k;
        addTriangles(f, P, B + P, P + 1);
        addTriangles(f, P + 1, B + P, B + P + 1);
    }
    for (int k = 0; k + 1 < gw; ++k) {  // top wall (row 0)
        const int P = k;
        addTriangles(f, P, P + 1, B + P);
        addTriangles(f, P + 1, B + P + 1, B + P);
    }
    return true;
}

// Builds one part at a time in s, so the whole text is not held in memory at once. A failed write
// ends the function without a result; the caller has to learn of it from its own writer, as Export
// does through the file's commit.
void CVrmlScene::WriteText(const SMesh& m, const QString& title, const std::function<bool(const QByteArray&)>& write,
                           const std::function<void(float)>& part)
{
    const auto done = [&part](float progress) {
        if (part) part(progress);
    };
    const int rows = m.gh, perRow = m.gw;
    const int surfaceTriangles = m.RowTriangles() * (m.gh - 1);

    QByteArray s;
    s += "#VRML V2.0 utf8\n";
    s += "#created with " + title.toUtf8() + "\n";
    s += kSceneHead;
    // The vertex list already holds the relief and the back rows, so source rows and lines are
    // equal and nothing repeats.
    appendPointRows(s, m.vertices.data(), 3, 4, 2 * rows, perRow, 2 * rows);
    s += "    ]\n}\n";
    if (!write(s)) return;
    done(0.3f);

    s.clear();
    s += "coordIndex [\n";
    const int* t = m.triangles.data();
    // One text line per cell row, relief first and then back; t moves on through both surfaces and
    // is left at the first wall triangle.
    for (int row = 0; row < 2 * (rows - 1); ++row) {
        for (int n = 0; n < m.RowTriangles(); ++n, t += 3) appendTriangle(s, t, " -1 ");
        s += "\n";
    }
    // The walls are what remains: on a 5 x 5 grid each surface has 32 triangles, so this writes
    // numbers 64 to 95.
    for (int n = 2 * surfaceTriangles; n < m.TriangleCount(); ++n, t += 3) appendTriangle(s, t, " -1 ");
    s += "]\n";
    if (!write(s)) return;
    done(0.6f);

    s.clear();
    s += "texCoord TextureCoordinate {\npoint [\n";
    appendPointRows(s, m.texture.data(), 2, 6, 2 * rows, perRow, rows);  // the back repeats the relief's
    s += " ]\n}\n";
    if (!write(s)) return;
    done(0.85f);

    s.clear();
    s += "texCoordIndex [ ";
    // The vertex indices serve again as texture indices, because the texture list has one entry
    // per vertex in the same order.
    for (int n = 0; n < m.TriangleCount(); ++n) appendTriangle(s, &m.triangles[std::size_t(n) * 3], " -1, ");
    s += " ]\n";
    // Tells a viewer to draw both sides of the faces. The braces close the face set and the shape
    // opened in kSceneHead.
    s += " solid FALSE\n }\n}\n";
    if (!write(s)) return;
    done(1.0f);
}

QString CVrmlScene::Title()
{
    return QStringLiteral("%1 %2 - %3")
        .arg(QCoreApplication::translate("Program", "VERSION_NAME"),
             QCoreApplication::translate("Program", "VERSION_NORMAL"), QString::fromLatin1(Platform::kVersionText));
}

QString CVrmlScene::FolderName(const QString& programName, const QDateTime& now)
{
    const QDate d = now.date();
    // The time text is hh:mm:ss; without the colons, which Windows forbids in file names, 14:07:09
    // becomes 140709. Two exports within one second get the same name.
    return programName + QStringLiteral("_vrml_") + QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) +
           QLatin1Char('_') + now.time().toString(Qt::TextDate).remove(QLatin1Char(':'));
}

CVrmlScene::EResult CVrmlScene::Export(const SContext& c, const SParameters& p)
{
    if (!ValidBackMode(p.backMode)) {
        warn(c.prompt, tr("Die Rückseitenform %1 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts "
                          "gespeichert.")
                           .arg(p.backMode));
        return EResult::eBadBackMode;
    }
    const CExposureSeries* series = c.session.Series();
    if (!series || !series->m_pusDepthMap || series->m_iDepthMapWidth < 1 || series->m_iDepthMapHeight < 1) {
        warn(c.prompt, tr("Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert."));
        return EResult::eNoDepthMap;
    }
    int width = 0, height = 0;
    const unsigned short* result = c.session.ResultBuffer(c.mergeView, &width, &height);
    SMesh mesh;
    // Back mode and depth map have been checked above, so Build fails here for lack of memory, a
    // grid too large to index or an unfinished rescale. It runs before the folder question, so the
    // user is not asked in vain.
    if (!result ||
        !Build(p, width, height, {series->m_pusDepthMap, series->m_iDepthMapWidth, series->m_iDepthMapHeight}, mesh)) {
        warn(c.prompt, tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return EResult::eNoMemory;
    }

    IPrompt::SFileQuestion question;
    question.mode = IPrompt::EFileMode::eFolder;
    question.title = tr("Speicherpfad auswählen");
    question.path = c.session.DialogFolders().StartFolder(COptionsStore::ePATH_RESULTS, c.startFallback);
    // value(0) yields an empty string for an empty list, so a cancelled question ends the export
    // without a warning.
    const QString parent = c.prompt.AskFiles(question).value(0);
    if (parent.isEmpty()) return EResult::eCancelled;

    const QDateTime now = c.now.isValid() ? c.now : QDateTime::currentDateTime();
    const QString folder =
        QDir(parent).filePath(FolderName(QCoreApplication::translate("Program", "VERSION_NAME"), now));
    const QString texture = QDir(folder).filePath(QLatin1String(kTextureFile));
    const QString scene = QDir(folder).filePath(QLatin1String(kSceneFile));
    QString failure;
    EResult outcome = EResult::eWritten;
    // The steps report through outcome and failure, captured by reference, because the return
    // value of Run only tells how the run ended.
    const auto ran = c.session.Run(1, QCoreApplication::translate("ProgressWindowTitle", "VRML Export"), [&] {
        // Stands before the first step that can fail, so a failed export is counted too.
        if (c.statistic) c.statistic->HandleValue(QLatin1String(kCounter), 1);
        CProgress::OpenCategory(kProgressCategory);
        CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "VRML Export"));
        // What this export made goes again when a later step fails: no scene is left half-written.
        const bool folderExisted = QFileInfo(folder).isDir();
        bool textureWritten = false;
        const auto fail = [&](EResult why, const QString& text) {
            // The texture has to go first, since rmdir removes only an empty folder. A folder that
            // was there before the export is kept.
            if (textureWritten) QFile::remove(texture);
            if (!folderExisted) QDir().rmdir(folder);
            failure = text;
            outcome = why;
            CProgress::AddMessage(kProgressCategory, text, 2);
            CProgress::AddMessage(kProgressCategory, 1.0f);
            return false;
        };
        if (!QDir().mkpath(folder))
            return fail(EResult::eNoFolder,
                        tr("Der Ordner \"%1\" konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(folder)));
        CProgress::AddMessage(kProgressCategory, 0.0f);
        if (!CResultWriter(series).Save(texture, result, kJpegQuality, false, width, height, QString(), nullptr))
            return fail(EResult::eNoTexture,
                        tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(texture)));
        textureWritten = true;
        CProgress::AddMessage(kProgressCategory, 0.05f);

        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // does not leave a partial scene under the final name.
        QSaveFile file(scene);
        bool written = file.open(QIODevice::WriteOnly);
        if (written) {
            WriteText(
                mesh, Title(), [&file](const QByteArray& part) { return file.write(part) == part.size(); },
                [](float progress) {
                    // WriteText reports 1 before the file is committed; that value is held back
                    // here and sent once the commit has succeeded, or by fail.
                    if (progress < 1.0f) CProgress::AddMessage(kProgressCategory, progress);
                });
            // commit also returns false after an earlier write error, which covers a WriteText
            // that stopped midway.
            written = file.commit();
        }
        if (!written)
            return fail(EResult::eNoScene,
                        tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(scene)));
        CProgress::AddMessage(kProgressCategory, 1.0f);
        std::cout << "VRML Export - " << mesh.TriangleCount() << " triganles / vertices " << mesh.VertexCount()
                  << std::endl;
        return true;
    });
    // Tested before outcome, which still says eWritten when the steps did not run.
    if (ran == CDocumentSession::ERunEnd::eRefused) return EResult::eRefused;
    if (outcome != EResult::eWritten) {
        warn(c.prompt, failure);
        return outcome;
    }
    const QString opener = QString::fromLatin1(Platform::kDesktopOpener);
    // A failed start only warns: both files are complete by now, so the result stays eWritten.
    if (!c.launcher.StartDetached(opener, {scene}))
        warn(c.prompt, opener + QStringLiteral(": ") + tr("App konnte nicht gestartet werden."));
    return EResult::eWritten;
}
