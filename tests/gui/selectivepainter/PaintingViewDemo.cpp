// Shows the selective painter's painting view and overview radar on a merged bracket for a look under
// Xvfb: brelvio_paintingview_demo <fit|1to1|max> <seconds> <picture> [<picture> ...]
// The pictures are loaded and merged by the document model; the merged picture is both the source and
// the starting result of the real painter. A stroke is painted into the exposure mask with the add tool
// (shown as the red overlay at half opacity), the view zooms to the mode's factor around the stroke (with
// a small brush at the largest zoom) and the pointer rests over the picture so that the brush cursor
// shows. Writes the window's picture to
// $DEMO_GRAB when set.
#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>
#include <vector>

#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CKernelThreads.h"
#include "CSePa_Image.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_PaintParam.h"
#include "CSePa_Painter.h"
#include "CSePa_Radar.h"
#include "FakeContainerOwner.h"
#include "HDRCursor.h"
#include "ISePa_PainterOwner.h"
#include "ISePa_ViewOwner.h"
#include "ResourcesInit.h"

namespace {

using Desc = CSePa_MaskDescription;

// The parts of the selective painter window the view, the radar and the painter need.
class DemoWindow : public QWidget, public ISePa_PainterOwner, public ISePa_ViewOwner {
public:
    DemoWindow(std::vector<unsigned short> merged, int w, int h)
        : m_merged(std::move(merged)), m_size(w, h), m_view(this, this), m_radar(this, this)
    {
        auto* layout = new QHBoxLayout(this);
        m_view.setFixedSize(1100, 740);
        m_radar.setFixedSize(CSePa_Radar::kWidth, CSePa_Radar::kHeight);
        layout->addWidget(&m_view);
        auto* column = new QVBoxLayout();
        column->addWidget(&m_radar);
        column->addStretch(1);
        layout->addLayout(column);
        connect(&m_view, &CSePa_Image::SigUpdate, this, &DemoWindow::OnUpdate);
        connect(&m_view, &CSePa_Image::SigSetZoomAera, &m_radar, &CSePa_Radar::OnSetZoomAera);
        connect(&m_radar, &CSePa_Radar::SigSetZoomCenter, &m_view, &CSePa_Image::OnSetZoomCenter);
        connect(&m_radar, &CSePa_Radar::SigWheel, &m_view, &CSePa_Image::OnWheel);

        m_masks.tCreateMasks(m_size);
        m_images.tCreateImages(m_size);
        m_masks.tInit();
        m_masks.OnSelectMask(Desc(Desc::eSTANDARD, Desc::eEXPOSE_POS));
        m_masks.GetSelectedMaskParam().bActive = true;
        m_param.Init(0.25f);
        m_param.SetBrushSizeRel(0.5f);
        m_param.SetOpacityRel(1.0f);
        m_painter.tInit();
        m_painter.SetActive(CSePa_Painter::eADD);
        m_view.Init();
        m_radar.Init();
    }
    void OnUpdate(quint32 flags)
    {
        m_view.Update(flags);
        m_radar.Update(flags);
    }
    CSePa_Image& View() { return m_view; }
    void SetBrushSizeRel(float size) { m_param.SetBrushSizeRel(size); }

    Helper::SImageMetric HDRImage() const override { return metric(); }
    Helper::SImageMetric SourceImage() const override { return metric(); }
    CSePa_MaskContainer& MaskContainer() override { return m_masks; }
    CSePa_ImageContainer& ImageContainer() override { return m_images; }
    const CSePa_PaintParam& PaintParam() const override { return m_param; }
    QColor MaskColor() const override { return QColor(255, 0, 0); }
    SSePa_Data& GetData() override { return m_data; }
    ISePa_ViewPainter& ViewPainter() override { return m_painter; }
    float MaskOpacity() const override { return 0.5f; }

private:
    Helper::SImageMetric metric() const
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(m_merged.data()), m_size);
    }

    std::vector<unsigned short> m_merged;
    Helper::CSize m_size;
    FakeContainerOwner m_containerOwner;
    CSePa_MaskContainer m_masks{&m_containerOwner};
    CSePa_ImageContainer m_images{&m_containerOwner};
    CSePa_PaintParam m_param;
    SSePa_Data m_data;
    CSePa_Painter m_painter{this};
    CSePa_Image m_view;
    CSePa_Radar m_radar;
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
    if (argc < 4) {
        std::cerr << "usage: brelvio_paintingview_demo <fit|1to1|max> <seconds> <picture> [<picture> ...]" << std::endl;
        return 2;
    }
    BrelvioInitResources();
    HDRCursor::Init();
    const QByteArray mode(argv[1]);
    const int seconds = QByteArray(argv[2]).toInt();
    QStringList files;
    for (int i = 3; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
    CEngineSession::Start(QStringLiteral(BRELVIO_DATA_DIR "/textures/"), QThread::idealThreadCount());
    QTemporaryDir dir;
    int w = 0, h = 0;
    std::vector<unsigned short> merged;
    {
        CDocumentSession session(dir.path() + "/");
        if (session.LoadFiles(files) <= 0 || !session.Merge(true)) return 3;
        const unsigned short* p = session.MergedBuffer(&w, &h);
        if (!p) return 3;
        merged.assign(p, p + std::size_t(w) * h * 3);
    }
    auto* window = new DemoWindow(std::move(merged), w, h);
    window->show();
    QTimer::singleShot(300, window, [window, mode] {
        window->OnUpdate(3);
        CSePa_Image& view = window->View();
        // A stroke along an arc over the left half of the picture.
        const QRect r = view.Geometry().ImageRect();
        const auto at = [&r](double fx, double fy) {
            return QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height()));
        };
        sendMouse(&view, QEvent::MouseMove, at(0.2, 0.6), Qt::NoButton, Qt::NoButton);
        sendMouse(&view, QEvent::MouseButtonPress, at(0.2, 0.6), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 40; ++i) {
            const double t = i / 40.0;
            sendMouse(&view, QEvent::MouseMove, at(0.2 + 0.25 * t, 0.6 - 0.25 * t * (2 - t)), Qt::NoButton,
                      Qt::LeftButton);
        }
        sendMouse(&view, QEvent::MouseButtonRelease, at(0.45, 0.35), Qt::LeftButton, Qt::NoButton);
        const QPointF centre(0.4, 0.45);
        if (mode == "1to1") view.SetZoom(centre, 1.0f);
        if (mode == "max") {
            // A brush of a few picture pixels, so that the cursor leaves the enlarged pixels visible.
            window->SetBrushSizeRel(0.02f);
            view.SetZoomParam(centre, view.GetZoomFactorMax());
        }
        sendMouse(&view, QEvent::MouseMove, view.rect().center() + QPoint(60, 40), Qt::NoButton, Qt::NoButton);
    });
    QTimer::singleShot(seconds * 1000 - 300, window, [window] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) window->grab().save(QString::fromLocal8Bit(grab));
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    delete window;
    CEngineSession::Release();
    return rc;
}
