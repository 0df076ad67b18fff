// Pixmaps made through the main window: at once in the GUI thread, in the GUI thread's event loop
// for worker threads, one worker request at a time, never disturbed by a GUI-thread conversion.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "HDRMainWindow.h"
#include "HDRPixmapCreator.h"
#include "ResourcesInit.h"
#include "ScopedMainWindow.h"

namespace {

class PixmapWindow : public HDRMainWindow {
public:
    using HDRMainWindow::HDRMainWindow;
    // The worker request the event loop has not served yet, if any.
    bool RequestPending() const { return pixmapRequestPending(); }
};

QImage filled(QRgb colour, int w = 6, int h = 4)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QRgb firstPixel(const QPixmap& pixmap) { return pixmap.toImage().pixel(0, 0); }

// Runs the GUI thread's event loop until done() holds or five seconds have passed.
template <class F>
bool pumpUntil(F done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

// Waits for a worker's request without running the event loop, which would serve it at once.
bool waitForRequest(const PixmapWindow& window)
{
    QElapsedTimer t;
    t.start();
    while (!window.RequestPending() && t.elapsed() < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return window.RequestPending();
}

class PixmapCreator : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BrelvioInitResources(); }
    ScopedMainWindow<PixmapWindow> m_window;
};

}  // namespace

TEST_F(PixmapCreator, GuiThreadConvertsAtOnceWithoutASignal)
{
    int emitted = 0;
    QObject::connect(
        m_window.get(), &HDRMainWindow::CreatePixmapThreadSafeSignal, m_window.get(), [&] { ++emitted; },
        Qt::DirectConnection);
    QImage red = filled(qRgb(255, 0, 0));
    HDRPixmapCreator creator(&red);
    EXPECT_EQ(emitted, 0);
    ASSERT_FALSE(creator.m_Pixmap.isNull());
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(6, 4));
    EXPECT_EQ(firstPixel(creator.m_Pixmap), qRgb(255, 0, 0));

    // Create replaces image and pixmap; a null image gives a null pixmap.
    QImage blue = filled(qRgb(0, 0, 255), 3, 2);
    creator.Create(&blue);
    EXPECT_EQ(creator.m_pImage, &blue);
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(3, 2));
    EXPECT_EQ(firstPixel(creator.m_Pixmap), qRgb(0, 0, 255));
    QImage none;
    creator.Create(&none);
    EXPECT_TRUE(creator.m_Pixmap.isNull());
}

TEST_F(PixmapCreator, WorkerWaitsForTheGuiThread)
{
    QImage green = filled(qRgb(0, 255, 0));
    std::atomic<bool> done{false};
    QPixmap result;
    std::thread worker([&] {
        HDRPixmapCreator creator(&green);
        result = creator.m_Pixmap;
        done = true;
    });
    // Without the event loop the request cannot be served.
    ASSERT_TRUE(waitForRequest(*m_window.get()));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(done);
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(firstPixel(result), qRgb(0, 255, 0));
}

TEST_F(PixmapCreator, GuiThreadConversionLeavesAPendingWorkerRequestAlone)
{
    QImage workerImage = filled(qRgb(10, 20, 30));
    std::atomic<bool> done{false};
    QPixmap workerResult;
    std::thread worker([&] {
        workerResult = HDRPixmapCreator(&workerImage).m_Pixmap;
        done = true;
    });
    ASSERT_TRUE(waitForRequest(*m_window.get()));
    // A GUI-thread conversion while the worker's request waits in the queue.
    QImage guiImage = filled(qRgb(200, 100, 50));
    HDRPixmapCreator gui(&guiImage);
    EXPECT_EQ(firstPixel(gui.m_Pixmap), qRgb(200, 100, 50));
    EXPECT_FALSE(done);
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
    ASSERT_FALSE(workerResult.isNull());
    EXPECT_EQ(firstPixel(workerResult), qRgb(10, 20, 30));
}

TEST_F(PixmapCreator, OverlappingWorkersEachGetTheirOwnPixmap)
{
    constexpr int kWorkers = 4, kRequests = 25;
    std::atomic<int> finished{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int k = 0; k < kWorkers; ++k)
        workers.emplace_back([&, k] {
            for (int i = 0; i < kRequests; ++i) {
                const QRgb colour = qRgb(k * 60, i * 10, 7);
                QImage image = filled(colour);
                HDRPixmapCreator creator(&image);
                if (creator.m_Pixmap.isNull() || firstPixel(creator.m_Pixmap) != colour) ++wrong;
            }
            ++finished;
        });
    // GUI-thread conversions in between, as display code does while workers wait.
    QImage own = filled(qRgb(1, 2, 3));
    EXPECT_TRUE(pumpUntil([&] {
        EXPECT_EQ(firstPixel(HDRPixmapCreator(&own).m_Pixmap), qRgb(1, 2, 3));
        return finished.load() == kWorkers;
    }));
    for (std::thread& t : workers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(PixmapCreator, BufferPixmapKeepsTheTargetForMissingInput)
{
    // Outside the HDR display gamma, display pixels take each channel's high byte.
    const bool hdrGamma = CEngineState::DisplayGammaHDRMode();
    CEngineState::SetDisplayGammaHDRMode(false);
    const std::vector<unsigned short> rgb = {0x1234, 0xABCD, 0xFF00, 0x0100, 0x0200, 0x0300};
    QPixmap target;
    m_window->CreatePixmap(target, rgb.data(), 2, 1);
    CEngineState::SetDisplayGammaHDRMode(hdrGamma);
    ASSERT_EQ(target.size(), QSize(2, 1));
    const QImage image = target.toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x12, 0xAB, 0xFF));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0x01, 0x02, 0x03));

    struct Case {
        const char* name;
        const unsigned short* buffer;
        int w, h;
    };
    for (const Case& c : {Case{"null buffer", nullptr, 2, 1}, Case{"zero width", rgb.data(), 0, 1},
                          Case{"negative height", rgb.data(), 2, -1}}) {
        SCOPED_TRACE(c.name);
        QPixmap kept = target;
        m_window->CreatePixmap(kept, c.buffer, c.w, c.h);
        EXPECT_EQ(kept.cacheKey(), target.cacheKey());
        QPixmap empty;
        m_window->CreatePixmap(empty, c.buffer, c.w, c.h);
        EXPECT_TRUE(empty.isNull());
    }
}
