// Runs the clone-stencil retouch window on a merged bracket with a drawn speck for a look under Xvfb:
// brelvio_stencilpainter_demo <outdir> <picture> [<picture> ...]
// The pictures are loaded and merged by the document model; a dark speck is drawn into the merged
// picture at (0.45, 0.40). The real window opens on it as the post-processing panel will open it and
// the demo works it as a user would: a stencil is placed on the speck with the new-stencil button and
// a click, the variation picture is switched on and off, all sources are shown, and the window is
// finished; the stencils are then applied in place as the pipeline applies them. Writes
// <outdir>/1_opened.png, 2_placed.png, 3_variation.png, 4_sources.png (the window) and 5_result.png
// (the picture before and after, around the speck, side by side at twice the size).
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <iostream>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CKernelThreads.h"
#include "COpacityWidgets.h"
#include "CSlider.h"
#include "CStencilLabel.h"
#include "CStencilPainter.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

constexpr double kSpeckX = 0.45, kSpeckY = 0.40;

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QImage crop(const std::vector<unsigned short>& rgb, int w, int h, QRect r)
{
    r &= QRect(0, 0, w, h);
    QImage out(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const unsigned short* p = &rgb[(std::size_t(r.top() + y) * w + r.left() + x) * 3];
            out.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: brelvio_stencilpainter_demo <outdir> <picture> [<picture> ...]" << std::endl;
        return 2;
    }
    BrelvioInitResources();
    QIcon::setThemeName(QStringLiteral("silk"));
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QStringList files;
    for (int i = 2; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
    CEngineSession::Start(QString(BRELVIO_DATA_DIR) + "/textures/", QThread::idealThreadCount());
    QTemporaryDir dir;
    int w = 0, h = 0;
    std::vector<unsigned short> picture;
    CDocumentSession session(dir.path() + "/");
    if (session.LoadFiles(files) <= 0 || !session.Merge(true)) return 3;
    const unsigned short* merged = session.MergedBuffer(&w, &h);
    if (!merged) return 3;
    picture.assign(merged, merged + std::size_t(w) * h * 3);
    // A speck of dust: a dark disc of 4 pixels radius with a soft rim.
    const int cx = int(kSpeckX * w), cy = int(kSpeckY * h);
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x) {
            const double d = std::hypot(x - cx, y - cy), k = d < 4 ? 0.1 : (d < 6 ? 0.1 + 0.45 * (d - 4) : 1.0);
            for (int c = 0; c < 3; ++c) {
                unsigned short& v = picture[(std::size_t(y) * w + x) * 3 + c];
                v = static_cast<unsigned short>(v * k);
            }
        }
    const std::vector<unsigned short> before = picture;

    ScriptedPrompt prompt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    CStencilPainter window(session, prompt, nullptr, screen ? screen->geometry().size() : QSize(1920, 1080));
    const auto grab = [&](const char* name) {
        QApplication::processEvents();
        window.grab().save(out + "/" + name);
    };
    QTimer::singleShot(500, &window, [&] {
        window.move(0, 0);
        CStencilLabel* view = window.EditView();
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), window.mapToGlobal(QPointF(20, 20)));
        QApplication::sendEvent(&window, &enter);
        QEnterEvent enterView(QPointF(20, 20), QPointF(20, 20), view->mapToGlobal(QPointF(20, 20)));
        QApplication::sendEvent(view, &enterView);
        // Zoomed in around the speck.
        view->OnSetZoomCenter(QPointF(kSpeckX, kSpeckY));
        for (int i = 0; i < 12; ++i) view->OnWheel(1, QPoint(10, 10));
        grab("1_opened.png");
        const QPoint speck = view->GetImagePos(QPointF((cx + 0.5) / w, (cy + 0.5) / h)).toPoint();
        window.m_pNewSizeSlider->SetValueFloat(0.1f, false);
        window.m_pNewStencilButton->click();
        sendMouse(view, QEvent::MouseMove, speck, Qt::NoButton, Qt::NoButton);
        sendMouse(view, QEvent::MouseButtonPress, speck, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, speck, Qt::LeftButton, Qt::NoButton);
        sendMouse(view, QEvent::MouseMove, speck + QPoint(3, 2), Qt::NoButton, Qt::NoButton);
        grab("2_placed.png");
        window.m_pShowVariationButton->click();
        grab("3_variation.png");
        window.m_pShowVariationButton->click();
        window.m_pShowSourcesButton->click();
        sendMouse(view, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::NoButton);
        grab("4_sources.png");
        window.m_pFinishButton->click();
    });
    const bool shown = window.Show(picture.data(), unsigned(w), unsigned(h));
    const bool applied = window.ApplyStencils(picture.data(), w, h);
    std::cout << "shown " << shown << ", stencils " << window.GetNumStencils() << ", applied " << applied << std::endl;
    const QRect around(cx - 40, cy - 30, 80, 60);
    const QImage a = crop(before, w, h, around), b = crop(picture, w, h, around);
    QImage sheet(a.width() * 4 + 8, a.height() * 2, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        QPainter p(&sheet);
        p.drawImage(QRect(0, 0, a.width() * 2, a.height() * 2), a);
        p.drawImage(QRect(a.width() * 2 + 8, 0, b.width() * 2, b.height() * 2), b);
    }
    sheet.save(out + "/5_result.png");
    CEngineSession::Release();
    return shown && applied ? 0 : 1;
}
