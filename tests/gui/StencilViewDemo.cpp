// Shows the clone-stencil edit view beside its overview over a picture with dark specks for a look
// under Xvfb: brelvio_stencilview_demo <edit|new|crosses> <seconds> <picture>
// "edit": zoomed in on six stencils over the specks (five with searched sources, one placed by hand),
// all sources shown, one selected, one under the pointer; the edit view shows the specks retouched,
// the overview the untouched picture with the visible part framed.
// "new": the same in new-stencil mode with the pointer's circle over free picture area.
// "crosses": a smaller view at zoom 1, where stencils are too small to edit and show as crosses.
// Writes the window's picture to $DEMO_GRAB when set.
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <iostream>
#include <vector>

#include "CEngineMessages.h"
#include "CKernelThreads.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "StencilViewWindow.h"

namespace {

struct Speck {
    double x, y;
};
constexpr Speck kSpecks[] = {{0.40, 0.42}, {0.47, 0.47}, {0.55, 0.40}, {0.52, 0.56}, {0.60, 0.50}, {0.44, 0.58}};

// The picture as 16-bit RGB with a soft dark speck of 5 pixels at each place.
std::vector<unsigned short> speckled(const QImage& image)
{
    const int w = image.width(), h = image.height();
    std::vector<unsigned short> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            double dark = 0.0;
            for (const Speck& s : kSpecks) {
                const double d = std::hypot(x - s.x * w, y - s.y * h) / 5.0;
                dark = std::max(dark, std::exp(-d * d));
            }
            const double keep = 1.0 - 0.85 * dark;
            unsigned short* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = static_cast<unsigned short>(qRed(c) * 257 * keep);
            p[1] = static_cast<unsigned short>(qGreen(c) * 257 * keep);
            p[2] = static_cast<unsigned short>(qBlue(c) * 257 * keep);
        }
    return rgb;
}

void moveTo(QWidget& w, const QPoint& p)
{
    QEnterEvent in{QPointF(p), QPointF(p), QPointF(w.mapToGlobal(p))};
    QApplication::sendEvent(&w, &in);
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

}  // namespace

int main(int argc, char** argv)
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    QApplication app(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: brelvio_stencilview_demo <edit|new|crosses> <seconds> <picture>" << std::endl;
        return 2;
    }
    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const int seconds = QString::fromLocal8Bit(argv[2]).toInt();
    const QImage image = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::cerr << "no picture" << std::endl;
        return 2;
    }
    const std::vector<unsigned short> rgb = speckled(image);
    const int w = image.width();
    const bool crosses = mode == QLatin1String("crosses");
    const QSize view = crosses ? QSize(606, 406) : QSize(1206, 806);
    StencilViewWindow window(
        image.width(), image.height(),
        [&rgb, w](int x, int y, int c) { return rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c]; }, view,
        int(std::lround(226.0 * image.height() / image.width())));
    window.setWindowTitle(QStringLiteral("Stencil Painter"));
    window.move(0, 0);
    window.show();
    window.Open();
    window.showSources = true;
    window.newStencil.fRadius = 0.012f;

    CStencilList& list = window.edit.Stencils();
    for (unsigned i = 0; i < std::size(kSpecks); ++i) {
        SStencilData d;
        d.dDstX = kSpecks[i].x;
        d.dDstY = kSpecks[i].y;
        d.fRadius = i == 0 ? 0.02f : 0.012f;
        d.bFindBestMatch = i != 3;
        d.dSrcX = kSpecks[i].x + 0.03;  // the hand-placed one takes its pixels just to the right
        d.dSrcY = kSpecks[i].y;
        list.SetStencilData(i, d);
        list.UpdateStencilData(i, true);
    }
    window.edit.SetZoomFactor(crosses ? 1.0f : 2.2f);
    window.edit.OnSetZoomCenter(QPointF(0.5, 0.5));
    window.Update();
    list.Select(list.GetNumStencils() - 1);
    if (mode == QLatin1String("new")) {
        window.newStencilMode = true;
        list.Deselect();
        moveTo(window.edit, window.edit.GetImagePos(QPointF(0.58, 0.60)).toPoint());
    } else {
        // The pointer over the stencil of the second speck.
        moveTo(window.edit, window.edit.GetImagePos(QPointF(kSpecks[1].x, kSpecks[1].y)).toPoint());
    }
    window.Update();

    QTimer::singleShot(seconds * 1000, &window, [&window] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) window.grab().save(QString::fromLocal8Bit(grab));
        window.close();
    });
    return app.exec();
}
