// The variants browser with twelve drawn variants of one scene, shown for a look under Xvfb (not
// a test: run by hand with xvfb-run). Arguments: [variant count] [seconds open] [hovered variant],
// or "gradient" / "about" [seconds open] [locale] for the other two small tool windows.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CStyleSheetCodes.h"
#include "HDRAboutWindow.h"
#include "HDRAlgorithmBrowser.h"
#include "HDRGradientWindow.h"
#include "HDRCursor.h"
#include "ResourcesInit.h"
#include "algorithmviewQScrollArea.h"

namespace {

// A landscape (sky, sun, hills) toned like variant k: warmer, cooler, flatter or harder.
QImage scene(int k, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shift stays between -40 and 40 and is 0 for k = 0, so the first variant has the plain
    // sky. For k = 2 it is about 39, which lifts the red at the top from 40 to 78 and lowers the
    // blue from 170 to 131.
    const double warm = std::sin(k * 0.9) * 40;
    QLinearGradient sky(0, 0, 0, height * 0.65);
    sky.setColorAt(0, QColor::fromRgb(qBound(0, int(40 + warm), 255), 90, qBound(0, int(170 - warm), 255)));
    // Only this red can leave the range of 0 to 255: a shift of 39 gives 240 + 19 = 259, which is
    // cut to 255.
    sky.setColorAt(1, QColor::fromRgb(qBound(0, int(240 + warm / 2), 255), 190, qBound(0, int(140 - warm), 255)));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(width * 0.7, height * 0.45, height * 0.25);
    sun.setColorAt(0, QColor(255, 250, 220));
    // Alpha 0 at the rim matters because a gradient keeps its last colour beyond its radius. The
    // fill covers the whole image, and an opaque rim would paint over the sky.
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(image.rect(), sun);
    // For k from 0 this runs from 30 to 89, so the green of the hills, 60 more, stays below 150.
    const int shade = 30 + (k * 13) % 60;
    QPainterPath hills;
    hills.moveTo(0, height);
    // The ridge stays between 0.50 and 0.74 of the height. At a width of 480, a multiple of 8, the
    // last point lies exactly on the right edge.
    for (int x = 0; x <= width; x += 8)
        hills.lineTo(x, height * (0.62 + 0.08 * std::sin(x * 0.02 + k) + 0.04 * std::sin(x * 0.051)));
    hills.lineTo(width, height);
    p.fillPath(hills, QColor(shade, 60 + shade, 40));
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BrelvioInitResources();
    HDRCursor::Init();
    QIcon::setThemeName("silk");
    // The grey theme's codes, as the main window replaces them.
    GUI::CStyleSheetCodes::SetReplacer([](const QString& text) {
        QString t = text;
        // The code is replaced together with its +1; a plain STYLE_BACKGROUND in the text stays as
        // it is.
        t.replace("STYLE_BACKGROUND+1", "3a3a3a").replace("STYLE_BORDERCOLOR", "6a6a6a");
        return t;
    });
    if (argc > 1 && (std::strcmp(argv[1], "gradient") == 0 || std::strcmp(argv[1], "about") == 0)) {
        QTranslator translator;
        // Installed before the window is built, so that texts translated in its constructor are
        // already in the chosen language. If the file does not load, the source texts are shown.
        if (argc > 3 && translator.load(QString("brelvio_%1").arg(argv[3]), QString(BRELVIO_DATA_DIR) + "/translations/"))
            QApplication::installTranslator(&translator);
        std::unique_ptr<QDialog> window;
        if (std::strcmp(argv[1], "gradient") == 0)
            window = std::make_unique<HDRGradientWindow>(nullptr);
        else
            window = std::make_unique<HDRAboutWindow>(nullptr);
        // The timer is set before exec, which blocks until the dialog ends. Without a second
        // argument it fires after 6 seconds.
        QTimer::singleShot((argc > 2 ? std::atoi(argv[2]) : 6) * 1000, window.get(), &QDialog::reject);
        window->exec();
        return 0;
    }
    const int count = argc > 1 ? std::atoi(argv[1]) : 12;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 6;
    const int hovered = argc > 3 ? std::atoi(argv[3]) : 5;

    const char* names[] = {"Natürlich", "Kontrastreich", "Weich",  "Warm", "Kühl", "Dramatisch",
                           "Hell",      "Dunkel",        "Farbig", "Matt", "Klar", "Nebel"};
    // Declared before the browser and so destroyed after it. When the outer vector grows, the
    // inner ones are moved and their pixel blocks stay in place, so pointers already handed out
    // remain valid.
    std::vector<std::vector<unsigned char>> buffers;
    HDRAlgorithmBrowser browser(nullptr);
    for (int i = 0; i < count; ++i) {
        const QImage img = scene(i, 480, 320);
        buffers.emplace_back(std::size_t(img.width()) * img.height() * 3);
        // Copied row by row because QImage aligns its rows to 4 bytes and the buffer is packed. A
        // width of 479 would give 1437 bytes padded to 1440; at 480 the 1440 bytes need no
        // padding.
        for (int y = 0; y < img.height(); ++y)
            std::memcpy(buffers.back().data() + std::size_t(y) * img.width() * 3, img.constScanLine(y),
                        std::size_t(img.width()) * 3);
        browser.SetImageBufferPointer(buffers.back().data(), i, img.width(), img.height());
        browser.Captions << QString::fromUtf8(names[i % 12]) + (i >= 12 ? QString(" %1").arg(i / 12 + 1) : "");
    }
    browser.VariantCount = count;
    // Move the mouse over one tile once the tiles have grown in, then close.
    QTimer::singleShot(1500, [&browser, hovered] {
        int columns = 1, rows = 1;
        HDRAlgorithmBrowser::GridFor(browser.VariantCount, false, columns, rows);
        // The centre of the hovered tile, counted from 0 along the rows. In a grid of 4 columns
        // and 3 rows, tile 5 is column 1, row 1, which gives 1.5/4 of the width and 1.5/3 of the
        // height.
        const QPointF pos(browser.ViewWidth() * ((hovered % columns) + 0.5) / columns,
                          browser.ViewHeight() * ((hovered / columns) + 0.5) / rows);
        // A scroll area receives its mouse events through its viewport, so the move is sent there
        // and not to the browser.
        QWidget* viewport = browser.ViewArea()->viewport();
        QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    });
    // The hover comes after 1.5 seconds, so a run of 1 second closes before it.
    QTimer::singleShot(seconds * 1000, &browser, &HDRAlgorithmBrowser::exitClicked);
    browser.exec();
    return 0;
}
