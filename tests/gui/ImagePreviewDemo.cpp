// Shows a picture in the main window's central view for a look under Xvfb:
// brelvio_imagepreview_demo <picture> [fit|actual|paint|drag] [seconds]. The picture becomes a
// one-exposure document, so that the status line fills when the mouse moves over it; "paint"
// switches weight painting on with the paint tool bar, "drag" holds the left button down on a
// picture larger than the view (navigator box). Writes the window's picture to $DEMO_GRAB when set.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "PreviewLabel.h"
#include "ResourcesInit.h"

namespace {

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BrelvioInitResources();
    if (argc < 2) return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArray("fit");
    const int seconds = argc > 3 ? QByteArray(argv[3]).toInt() : 3;
    QTranslator translator;
    if (translator.load(QStringLiteral("brelvio_de_DE"), QStringLiteral(BRELVIO_DATA_DIR "/translations/")))
        app.installTranslator(&translator);
    const QPixmap picture(file);
    if (picture.isNull()) return 3;

    auto* w = new HDRMainWindow(0, QString(), QStringLiteral("Linux"));
    w->resize(1280, 860);
    w->show();
    CExposureSeries series(false);
    auto* e = new CExposure();
    e->m_uiWidth = e->m_uiPreviewWidth = static_cast<unsigned>(picture.width());
    e->m_uiHeight = e->m_uiPreviewHeight = static_cast<unsigned>(picture.height());
    e->m_sFilePath = file;
    e->m_iISOSpeedRatings = 100;
    e->m_sCameraModel = QStringLiteral("Synthetic Bracket");
    series.AddExposure(e);
    series.SetMaster(e);

    // What a loaded document shows: the view instead of the start page.
    w->m_pInfoDockWidgetStart->hide();
    HDRImagePreview* preview = w->m_pImagePreview;
    preview->show();
    w->toolBarImage->show();
    preview->SetPixmap(picture);
    QTimer::singleShot(400, w, [=] {
        if (mode == "actual") preview->actualSizeClicked();
        if (mode == "fit" || mode == "paint") preview->FitToScreen();
        if (mode == "paint") {
            w->editWeightMapsAct->setEnabled(true);
            w->editWeightMapsAct->trigger();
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
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    delete w;
    return rc;
}
