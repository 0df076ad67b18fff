// The selective painter window on a merged and post-processed bracket, worked as a user would, for a
// look under Xvfb: brelvio_selectivepainter_demo <outdir> <picture> [<picture> ...]
// The pictures are loaded and merged by the document model and finished with the default preset. The
// real window opens on the result: the exposure mask is switched on and a stroke painted with the add
// tool, then a pick at the stroke's end adds the area of similar colour; the window is closed, the
// painter's share of a project saved through the project participants, the painter cleared, the project
// loaded again and the window opened once more. Writes <outdir>/1_painted.png, 2_picked.png (the
// window), 3_reopened.png (the window on the loaded project), 4_result.png (the picture with the
// painting applied as the post-processing step applies it) and prints the project folder's files.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CKernelThreads.h"
#include "CPostProcessing.h"
#include "CPushButton.h"
#include "CSePa_CentralControls.h"
#include "CSePa_Image.h"
#include "CSePa_ImageGeometry.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_MaskControls.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PageControls.h"
#include "CSePa_PaintControls.h"
#include "CSlider.h"
#include "CSelectivePainter.h"
#include "HDRCursor.h"
#include "IProject.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A point of the painting view at fractions of the shown picture.
QPoint at(CSePa_Image& view, double fx, double fy)
{
    const QRect r = view.Geometry().ImageRect();
    return QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height()));
}

}  // namespace

int main(int argc, char** argv)
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: brelvio_selectivepainter_demo <outdir> <picture> [<picture> ...]" << std::endl;
        return 2;
    }
    BrelvioInitResources();
    HDRCursor::Init();
    QIcon::setThemeName(QStringLiteral("silk"));
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QStringList files;
    for (int i = 2; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
    CEngineSession::Start(QString(BRELVIO_DATA_DIR) + "/textures/", QThread::idealThreadCount());
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    CPostProcessing preset;
    if (session.LoadFiles(files) <= 0 || !session.Merge(true)) return 3;
    if (!session.RunPostProcessing(&preset, CDocumentSession::ERun::eFullSize)) return 3;

    ScriptedPrompt prompt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    CSelectivePainter window(session, prompt, nullptr, screen ? screen->geometry().size() : QSize(1920, 1080));
    const auto grab = [&](const char* name) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        window.grab().save(out + "/" + name);
    };
    CSePa_Image& view = *window.CentralControls()->View();
    QTimer::singleShot(500, &window, [&] {
        window.move(0, 0);
        CSePa_MaskControls& mask = *window.MaskControls();
        mask.TypeButton(0)->click();
        mask.ActivateButton()->click();
        window.PaintControls()->ToolButton(CSePa_PaintControls::eADD)->click();
        sendMouse(&view, QEvent::MouseMove, at(view, 0.2, 0.7), Qt::NoButton, Qt::NoButton);
        sendMouse(&view, QEvent::MouseButtonPress, at(view, 0.2, 0.7), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 40; ++i)
            sendMouse(&view, QEvent::MouseMove, at(view, 0.2 + 0.45 * i / 40.0, 0.7 - 0.25 * i / 40.0), Qt::NoButton,
                      Qt::LeftButton);
        sendMouse(&view, QEvent::MouseButtonRelease, at(view, 0.65, 0.45), Qt::LeftButton, Qt::NoButton);
        grab("1_painted.png");
        // A pick of the skylight's colour at a small tolerance, in red for a look.
        window.MaskDisplayControls()->ColourButton(1)->click();
        window.PaintControls()->ToolButton(CSePa_PaintControls::ePICK)->click();
        window.PaintControls()->ToleranceSlider()->SetValueFloat(0.08f, false);
        sendMouse(&view, QEvent::MouseMove, at(view, 0.45, 0.12), Qt::NoButton, Qt::NoButton);
        sendMouse(&view, QEvent::MouseButtonPress, at(view, 0.45, 0.12), Qt::LeftButton, Qt::LeftButton);
        sendMouse(&view, QEvent::MouseButtonRelease, at(view, 0.45, 0.12), Qt::LeftButton, Qt::NoButton);
        sendMouse(&view, QEvent::MouseMove, at(view, 0.9, 0.9), Qt::NoButton, Qt::NoButton);
        grab("2_picked.png");
        window.PageControls()->CloseButton()->click();
    });
    const bool first = window.Show();

    const QString project = dir.path() + "/demo.brelvio", data = dir.path() + "/demo.data";
    bool saved = false;
    {
        QSettings settings(project, QSettings::IniFormat);
        saved = IProject::Save(settings, data);
    }
    const QStringList stored = QDir(data + "/SelectivePainter").entryList(QDir::Files);
    window.Clear();
    const bool clearedEmpty = !window.MaskContainer().IsCreated();
    {
        QSettings settings(project, QSettings::IniFormat);
        IProject::Load(settings, data);
    }
    QTimer::singleShot(500, &window, [&] {
        window.move(0, 0);
        grab("3_reopened.png");
        window.PageControls()->CloseButton()->click();
    });
    const bool second = window.Show();

    int w = 0, h = 0;
    const unsigned short* processed = session.PostProcessedBuffer(false, &w, &h);
    std::vector<unsigned short> result(processed, processed + std::size_t(w) * h * 3);
    unsigned short* merged = const_cast<unsigned short*>(session.MergedBuffer(nullptr, nullptr));
    const bool applied = ISelectivePainter::Get().ApplyTo(result.data(), w, h, merged);
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short* p = &result[(std::size_t(y) * w + x) * 3];
            picture.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
    picture.save(out + "/4_result.png");
    std::cout << "first session: " << first << ", saved: " << saved << ", cleared: " << clearedEmpty
              << ", second session: " << second << ", applied: " << applied << ", questions: " << prompt.asked.size()
              << "\nstored: " << stored.join(' ').toStdString() << std::endl;
    return first && saved && second && applied ? 0 : 1;
}
