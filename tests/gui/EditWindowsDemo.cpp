// Shows the crop window or the shape-area editor over a picture for a look under Xvfb:
// brelvio_editwindows_demo <crop|geometry> <seconds> <picture>
// "crop": the result crop window with the golden spiral, a centre mark and a large boxed caption.
// "geometry": the shape-area editor with three areas (two positive, one negative), all shown, the
// middle one selected. Writes the window's picture to $DEMO_GRAB when set.
#include <QApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <iostream>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CCropWindow.h"
#include "CGeometryLabel.h"
#include "CGeometryPainter.h"
#include "IResultPicture.h"
#include "ResourcesInit.h"
#include "RowPicker.h"
#include "ScriptedPrompt.h"

namespace {

// A picture file as 16-bit RGB.
class FilePicture : public IResultPicture {
public:
    // An unreadable file gives a null image: width and height are 0 and no pixels are stored.
    explicit FilePicture(const QString& path)
    {
        // Qt offers no three-channel 16-bit format, so the image goes through RGBX64, four 16-bit
        // values per pixel, and the loop below drops the fourth.
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGBX64);
        m_w = image.width();
        m_h = image.height();
        // The cast comes first so that the product is computed in size_t and not in int. Pixels
        // lie row by row without padding: at width 100, green of x = 2, y = 1 is read from line[9]
        // and stored at (1 * 100 + 2) * 3 + 1 = 307.
        m_pixels.resize(static_cast<std::size_t>(m_w) * m_h * 3);
        for (int y = 0; y < m_h; ++y) {
            const auto* line = reinterpret_cast<const unsigned short*>(image.constScanLine(y));
            for (int x = 0; x < m_w; ++x)
                for (int c = 0; c < 3; ++c) m_pixels[(static_cast<std::size_t>(y) * m_w + x) * 3 + c] = line[4 * x + c];
        }
    }
    const unsigned short* ResultPicture(int* width, int* height) const override
    {
        *width = m_w;
        *height = m_h;
        // The buffer stays owned by this object, so the pointer is valid only while the picture
        // lives.
        return m_pixels.empty() ? nullptr : m_pixels.data();
    }

private:
    int m_w = 0, m_h = 0;
    std::vector<unsigned short> m_pixels;
};

void grabAndQuit(QWidget* w, int seconds)
{
    // The window is the timer's context, so nothing fires once it is destroyed. The grab has to
    // come before close(), while the window still shows its content.
    QTimer::singleShot(seconds * 1000, w, [w] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) w->grab().save(QString::fromLocal8Bit(grab));
        w->close();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Counted after QApplication is built, because that takes Qt's own options such as -platform
    // out of argc and argv.
    if (argc < 4) {
        std::cerr << "usage: brelvio_editwindows_demo <crop|geometry> <seconds> <picture>" << std::endl;
        return 2;
    }
    BrelvioInitResources();
    QIcon::setThemeName(QStringLiteral("silk"));
    QTranslator translator;
    // Installed before a window is built, so that texts translated in the constructors are found;
    // without the file the source texts stay.
    if (translator.load(QStringLiteral("brelvio_de_DE"), QString(BRELVIO_DATA_DIR) + "/translations/"))
        QApplication::installTranslator(&translator);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    // Text that is not a number gives 0, and the grab then runs ahead of the 200 ms set-up below.
    const int seconds = QString::fromLocal8Bit(argv[2]).toInt();
    // Declared ahead of the windows, which get its address, so it is destroyed after them.
    const FilePicture picture(QString::fromLocal8Bit(argv[3]));
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    const QSize screen(1600, 1000);
    // Any other mode word, a misspelt one included, opens the shape-area editor.
    if (mode == QLatin1String("crop")) {
        CCropWindow window(session, prompt, CCropWindow::eMODE_RESULT, nullptr, screen, &picture);
        QTimer::singleShot(200, &window, [&window] {
            window.HelperButton(3)->click();
            window.FlipButton(0)->click();
            window.CaptionEdit()->setText(QStringLiteral("Brelvio – Atrium"));
            window.OnBackgroundChanged(true);
            window.OnSizeChanged(2);
            window.OnEnableCenter(true);
            window.AspectBox()->setCurrentIndex(0);
        });
        // Has to precede Show(): main runs no event loop of its own and returns right after that
        // call.
        grabAndQuit(&window, seconds);
        window.Show();
        return 0;
    }
    CGeometryPainter editor(session, prompt, nullptr, screen, &picture);
    // Two positive ellipses and a negative rectangle.
    RowPicker picker;
    picker.Area(0, {1, 0.18f, 0.25f, 0.3f, 0.5f, 1, 0.25f, 0.45f});
    picker.Area(1, {2, 0.12f, 0.12f, 0.8f, 1.0f, 0.8f, 0.5f, 0.55f});
    picker.Area(2, {1, 0.15f, 0.3f, 0.6f, 0.1f, 0.9f, 0.78f, 0.5f});
    QTimer::singleShot(200, &editor, [&editor] {
        editor.SetShowGeometries(true);
        editor.Button("m_apDisplayButtons2")->click();
        // Counted from 0, so this is the middle one of the three areas filled in above.
        editor.Label()->Areas().SelectGeometry(1);
        editor.OnSelectionChanged();
        editor.Update();
    });
    grabAndQuit(&editor, seconds);
    editor.Show(&picker, QStringLiteral("Tonwertkorrektur"));
    return 0;
}
