// Shows pictures in the main window's central view for a look under Xvfb:
// brelvio_imagepreview_demo <fit|actual|paint|drag> <seconds> <picture> [<picture> ...]
// One picture becomes a one-exposure document shown as it is, so that the status line fills when
// the mouse moves over it; several are loaded and merged by the document model as a bracket and the
// main window shows the merged result, as the loading workflow ends. "paint" switches weight
// painting on with the paint tool bar, "drag" holds the left button down at 100 % (navigator box).
// Writes the window's picture to $DEMO_GRAB when set.
#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <memory>

#include "BrelvioTestPaths.h"
#include "CEngineMessages.h"
#include "CEngineState.h"
#include "CEngineSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CKernelThreads.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "MainWindowParts.h"
#include "PreviewLabel.h"
#include "ResourcesInit.h"

namespace {

// The main window with its document set from outside, as a finished load leaves it.
class DemoWindow : public HDRMainWindow {
public:
    using HDRMainWindow::HDRMainWindow;
    // The test keeps the series: the window's session only borrows it.
    void SetSeries(CExposureSeries* series)
    {
        Session().ReleaseSeries();
        if (series) Session().TakeSeries(series);
    }
};

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv)
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    QApplication app(argc, argv);
    BrelvioInitResources();
    if (argc < 4) return 2;
    const QByteArray mode(argv[1]);
    const int seconds = QByteArray(argv[2]).toInt();
    QStringList files;
    for (int i = 3; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
    QTranslator translator;
    if (translator.load(QStringLiteral("brelvio_de_DE"), QString(BRELVIO_DATA_DIR) + "/translations/"))
        app.installTranslator(&translator);
    CEngineSession::Start(QString(BRELVIO_DATA_DIR) + "/textures/", QThread::idealThreadCount());

    auto* w = new DemoWindow(0, QString(), QStringLiteral("Linux"));
    w->resize(1280, 860);
    w->show();
    auto* series = new CExposureSeries(files.size() > 1);
    if (files.size() > 1) {
        QVector<SExposure> list;
        for (const QString& f : files) list.append({f, nullptr, -1.0f});
        series->AddSeries(list);
    } else {
        const QPixmap picture(files[0]);
        if (picture.isNull()) return 3;
        auto* e = new CExposure();
        e->m_uiWidth = e->m_uiPreviewWidth = static_cast<unsigned>(picture.width());
        e->m_uiHeight = e->m_uiPreviewHeight = static_cast<unsigned>(picture.height());
        e->m_sFilePath = files[0];
        e->m_iISOSpeedRatings = 100;
        e->m_sCameraModel = QStringLiteral("Synthetic Bracket");
        series->AddExposure(e);
        series->SetMaster(e);
        Part<HDRImagePreview>(w, "m_pImagePreview")->SetPixmap(picture);
    }
    // What a loaded document shows: the view instead of the start page.
    Registered<QDockWidget>(w, CWindowRegistry::eInfoDockStart)->hide();
    HDRImagePreview* preview = Part<HDRImagePreview>(w, "m_pImagePreview");
    preview->show();
    Part<QToolBar>(w, "toolBarImage")->show();
    if (files.size() > 1) {
        w->SetSeries(series);
        w->updateDockWidgets(HDRMainWindow::eEXPOSURE_DOCK);
        w->updateExposureDisplay(false, true, false);
    }
    QTimer::singleShot(600, w, [=] {
        if (mode == "actual") preview->actualSizeClicked();
        if (mode == "fit" || mode == "paint") preview->FitToScreen();
        if (mode == "paint") {
            Part(w, "editWeightMapsAct")->setEnabled(true);
            Part(w, "editWeightMapsAct")->trigger();
            preview->EnablePaintMode(true, HDRCursor::Paint, 1.0f, 1.0f, 255, 0, 0);
            QCursor::setPos(preview->m_pPreviewLabel->mapToGlobal(preview->m_pPreviewLabel->rect().center()));
        }
        _QPreviewLabel* label = preview->m_pPreviewLabel;
        sendMouse(label, QEvent::MouseMove, label->rect().center(), Qt::NoButton, Qt::NoButton);
        if (mode == "drag") {
            preview->actualSizeClicked();
            sendMouse(label, QEvent::MouseButtonPress, label->rect().center(), Qt::LeftButton, Qt::LeftButton);
            sendMouse(label, QEvent::MouseMove, label->rect().center() + QPoint(60, 30), Qt::NoButton, Qt::LeftButton);
        }
        label->repaint();
    });
    QTimer::singleShot(seconds * 1000 - 300, w, [w] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) w->grab().save(QString::fromLocal8Bit(grab));
    });
    CEngineState::SetAskForSaveProject(false);  // a look, nothing to save: quit without the question
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    w->SetSeries(nullptr);
    delete w;
    delete series;
    CEngineSession::Release();
    return rc;
}
