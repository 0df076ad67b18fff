// Opens the super-resolution compare window on a picture and its enlargement for a look under Xvfb:
// brelvio_srcompare_demo <original> <zoomed>
// Both pictures are read as 16-bit RGB (any format Qt reads; 8-bit ones are widened). Once the
// window is shown the demo prints the screen positions a driver needs, one per line:
//   "at <name> <x> <y>" for the display-mode buttons display_mode_0..3, the quality and radar
//   buttons, discard and save, and the view's middle ("view");
//   "rect view <x> <y> <width> <height>" on the screen and "rect radar ..." inside the view;
// then runs as a user would leave it; at the end it prints "result <n>" (Show's result: 0 saved,
// 1 discarded or closed, 2 closed by the program) and the view's last centre.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <vector>

#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CKernelThreads.h"
#include "CSRCompareWindow.h"
#include "CSuRe_Image.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

bool readRGB48(const QString& file, std::vector<unsigned short>& rgb, int& w, int& h)
{
    QImage image(file);
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_RGBX64);
    w = image.width();
    h = image.height();
    rgb.resize(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &rgb[(std::size_t(y) * w + x) * 3];
            p[0] = line[x].red();
            p[1] = line[x].green();
            p[2] = line[x].blue();
        }
    }
    return true;
}

void printAt(const char* name, const QWidget* w)
{
    const QPoint c = w->mapToGlobal(w->rect().center());
    std::cout << "at " << name << " " << c.x() << " " << c.y() << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    QApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: brelvio_srcompare_demo <original> <zoomed>" << std::endl;
        return 2;
    }
    BrelvioInitResources();
    QIcon::setThemeName(QStringLiteral("silk"));
    CEngineSession::Start(QString(), QThread::idealThreadCount());
    std::vector<unsigned short> original, zoomed;
    MP_SRCOMPARE_DATA data;
    if (!readRGB48(QString::fromLocal8Bit(argv[1]), original, data.iWidthA, data.iHeightA) ||
        !readRGB48(QString::fromLocal8Bit(argv[2]), zoomed, data.iWidthB, data.iHeightB)) {
        std::cerr << "cannot read the pictures" << std::endl;
        return 3;
    }
    data.pImageA = original.data();
    data.pImageB = zoomed.data();
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    CSRCompareWindow window(session, prompt, nullptr, QGuiApplication::primaryScreen()->size());
    QTimer::singleShot(500, &window, [&] {
        for (const char* name : {"display_mode_0", "display_mode_1", "display_mode_2", "display_mode_3", "quality",
                                 "radar", "discard", "save"})
            printAt(name, window.findChild<QPushButton*>(name));
        printAt("view", window.Image());
        const QPoint origin = window.Image()->mapToGlobal(QPoint(0, 0));
        std::cout << "rect view " << origin.x() << " " << origin.y() << " " << window.Image()->width() << " "
                  << window.Image()->height() << std::endl;
        const QRect radar = window.Image()->RadarImageRect();
        std::cout << "rect radar " << radar.x() << " " << radar.y() << " " << radar.width() << " " << radar.height()
                  << std::endl;
    });
    const unsigned result = window.Show(data);
    std::cout << "result " << result << std::endl;
    return 0;
}
