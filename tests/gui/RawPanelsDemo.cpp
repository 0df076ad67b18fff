// Shows the RAW adjust dialog's exposure strip, category selector and control panel side by side
// for a look under Xvfb: brelvio_rawpanels_demo <all|group|strip> <seconds>
// The series is five exposures of a smooth gradient made in memory, the third the master; "all"
// shows every group with the modified ones open, "group" the exposure group alone, "strip" scrolls
// the strip to its end. Writes the window's picture to $DEMO_GRAB when set.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CKernelThreads.h"
#include "CRawModule.h"
#include "CRawModuleControls.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleSelector.h"
#include "CRawModuleValueContainer.h"
#include "HDRCursor.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

// A 16-bit RGB gradient whose brightness scales with level.
unsigned short* gradient(int w, int h, float level)
{
    // The first factor is widened to size_t so that the whole product is computed in that type;
    // 1200 x 800 takes 5,760,000 bytes. The block comes from malloc and passes to the caller, so
    // it has to be released with free.
    auto* p = static_cast<unsigned short*>(std::malloc(std::size_t(w) * h * 3 * sizeof(unsigned short)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* q = p + (std::size_t(y) * w + x) * 3;
            const float fx = float(x) / w, fy = float(y) / h;
            // Red rises from 0.3 of the level at the left edge to just under the full level at the
            // right. At level 0.75 it stays below 49152, so the clamp matters only for levels
            // above 1, where the conversion to 16 bits would otherwise go out of range.
            q[0] = static_cast<unsigned short>(std::min(65535.0f, level * 65535.0f * (0.3f + 0.7f * fx)));
            q[1] = static_cast<unsigned short>(std::min(65535.0f, level * 65535.0f * (0.2f + 0.6f * fy)));
            q[2] = static_cast<unsigned short>(std::min(65535.0f, level * 65535.0f * (0.9f - 0.6f * fx)));
        }
    return p;
}

}  // namespace

int main(int argc, char** argv)
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    QApplication app(argc, argv);
    BrelvioInitResources();
    QIcon::setThemeName(QStringLiteral("silk"));
    HDRCursor::Init();
    // Checked after QApplication is built, because that removes Qt's own options, such as
    // -platform, from argc and argv.
    if (argc < 3) return 2;
    const QByteArray mode(argv[1]);
    const int seconds = QByteArray(argv[2]).toInt();
    CEngineSession::Start(QString(), QThread::idealThreadCount());
    // Declared before the session, so the folder is deleted only after the session is destroyed.
    QTemporaryDir settings;
    CDocumentSession session(settings.path() + "/");
    auto* series = new CExposureSeries(false);
    const int w = 1200, h = 800;
    series->m_uiWidth = w;
    series->m_uiHeight = h;
    for (int i = 0; i < 5; ++i) {
        auto* e = new CExposure();
        e->m_uiWidth = w;
        e->m_uiHeight = h;
        // The levels run 0.15, 0.30, 0.45, 0.60 and 0.75, which leaves the master in the middle at
        // 0.45.
        e->m_pusBuffer = gradient(w, h, 0.15f * float(i + 1));
        e->m_uiPreviewWidth = w / 4;
        e->m_uiPreviewHeight = h / 4;
        // The gradient depends only on relative position, so these 300 x 200 pixels show the same
        // picture as the full buffer.
        e->m_pusPreviewBuffer = gradient(w / 4, h / 4, 0.15f * float(i + 1));
        e->m_sFileName = QString("/shots/bracket_2026_12_19_evening_over_the_harbour_%1.cr2").arg(i + 1);
        e->m_bMaster = i == 2;
        series->m_vExposures.push_back(e);
    }
    session.TakeSeries(series);
    ScriptedPrompt prompt;
    // The dialog is not shown here; it holds the record and receives the updates of the panels
    // placed in the plain window below.
    CRawModule dialog(session, prompt, nullptr, QSize(1600, 1000));

    // Declared after the dialog, so the window and its child panels, which were given the dialog,
    // are destroyed first.
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* strip = new CRawModuleExposureSeries(dialog, &window);
    auto* panel = new CRawModuleControls(dialog, &window);
    // Built after the panel because it takes it as an argument, though it sits above it in the
    // column.
    auto* selector = new CRawModuleSelector(dialog, panel, &window);
    auto* column = new QVBoxLayout;
    column->addWidget(selector);
    column->addWidget(panel);
    row->addWidget(strip);
    row->addLayout(column);
    dialog.SetControlPanel(panel);
    dialog.SetExposureStrip(strip);
    QObject::connect(panel, &CRawModuleControls::SigUpdate, &dialog, &CRawModule::OnUpdate);
    QObject::connect(strip, &CRawModuleExposureSeries::SigUpdate, &dialog, &CRawModule::OnUpdate);
    QObject::connect(selector, &CRawModuleSelector::SigGroupSelected, panel, &CRawModuleControls::OnGroupSelected);
    QObject::connect(&dialog, &CRawModule::SigAbort, &dialog, [] {});

    // A record with a few values away from their defaults.
    dialog.m_Data = dialog.ValueContainer()->DefaultData();
    // Changed values must follow the defaults, since that assignment replaces the whole record.
    dialog.m_Data.SetValue(SRawModuleData::eDENOISE_NOISE, 0.3f);
    dialog.m_Data.SetValue(SRawModuleData::eCOLORBALANCE_CR, 0.7f);
    dialog.m_Data.SetValue(SRawModuleData::ePANORAMA_MODE, true);
    dialog.ValueContainer()->SetValuesActive();
    panel->Init();
    selector->Init();
    strip->Init();
    panel->SetResetValues();
    panel->SetOpenModifiedGroups(true);
    window.resize(600, 1000);
    window.show();
    QTimer::singleShot(300, &window, [&] {
        if (mode == "group") panel->OnGroupSelected(3);
        dialog.OnUpdate(7);
        selector->Update();
        // The scroll range follows from the layout, so its maximum is read here, once the window
        // has been shown.
        if (mode == "strip") strip->verticalScrollBar()->setValue(strip->verticalScrollBar()->maximum());
    });
    // The picture is taken 300 ms before the quit: with 5 seconds, at 4700 ms. The argument should
    // be at least 1 to keep this delay positive.
    QTimer::singleShot(seconds * 1000 - 300, &window, [&] {
        selector->Update();
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) window.grab().save(QString::fromLocal8Bit(grab));
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    // The loop can end while the dialog's runner is still busy, so the exit code is kept and
    // events are processed until the runner is idle, before the locals are destroyed.
    const int rc = app.exec();
    while (dialog.Runner().IsBusy()) QCoreApplication::processEvents();
    return rc;
}
