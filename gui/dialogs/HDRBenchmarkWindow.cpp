/*
 * Drives a measuring run from a timer and shows its state in a dialog. Showing the window hands
 * the source picture to m_Run, starts the run afresh and sets up the timer, whose timeouts go to
 * calcView. There one tick advances the run, and picture, frame time and score page are refreshed
 * from it. Closing ends in done(), which removes the timer, so no tick runs while the window is
 * hidden.
 */
#include "HDRBenchmarkWindow.h"

#include <iostream>

#include <QDateTime>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "COptions.h"
#include "HDRPixmapCreator.h"
#include "CSealedTextDocument.h"
#include "OpenCLManager.h"
#include "Platform.h"
#include "benchmarkQLabel.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent, IBenchmarkKernels* kernels, IBenchmarkClock* clock)
    : HDRInfoDialog(parent), m_Run(kernels, clock)
{
    setWindowTitle(tr("Benchmark Window Title"));
    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* pictureRow = new QHBoxLayout;
    column->addLayout(pictureRow);
    m_pViewLabel = new benchmarkQLabel(this);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(CBenchmarkRun::kSide, CBenchmarkRun::kSide);
    m_pViewLabel->m_TachoImage = QImage(QStringLiteral(":/images/Tacho.png"));
    pictureRow->addWidget(m_pViewLabel);
    m_pResultBrowser = new QTextBrowser(this);
    CSealedTextDocument::Seal(m_pResultBrowser);
    m_pResultBrowser->setReadOnly(true);
    m_pResultBrowser->setFixedSize(400, CBenchmarkRun::kSide);
    m_pResultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pResultBrowser->setOpenExternalLinks(true);
    pictureRow->addWidget(m_pResultBrowser);

    auto* buttonRow = new QHBoxLayout;
    column->addLayout(buttonRow);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(ToolTipFrame(tr("tooltip BenchnarkWindow verlassen")));
    buttonRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
}

// Without a help column the base's show and close handling does not apply.
void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // The picture is kept in a member because the run is given a raw pointer to its pixels. The
    // row length is passed separately since QImage pads rows to four bytes: a row of 1001 RGB
    // pixels takes 3004 bytes, not 3003.
    if (m_SourceImage.isNull()) {
        m_SourceImage = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB888);
        m_Run.SetSource(m_SourceImage.constBits(), m_SourceImage.width(), m_SourceImage.height(),
                        static_cast<int>(m_SourceImage.bytesPerLine()));
    }
    m_Run.Start();
    m_bScoreLogged = false;
    calcView();
    SetText();
    // A show event that comes without a done() before it would otherwise leave two timers ticking
    // the same run.
    delete m_pTimer;
    m_fTimerInterval = 1.0f;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(static_cast<int>(m_fTimerInterval));
    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int r)
{
    // QDialog leads accept, reject and the close of a visible window through here. The pointer is
    // nulled so that the delete in the next showEvent does no harm.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked()
{
    m_pViewLabel->m_fNeedleTarget = -120.0f;
    m_pViewLabel->m_fNeedleAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, int row, float direction, float radiusX, float radiusY,
                                             float softness, float exponent, float opacity, float centerX,
                                             float centerY)
{
    OpenCLManager::SetGeometryToParams(params, row, 0, direction, radiusX, radiusY, softness, exponent, opacity,
                                       centerX, centerY);
}

void HDRBenchmarkWindow::calcView()
{
    const CBenchmarkRun::STick tick = m_Run.Tick();
    if (tick.bMeasured && m_Run.DisplayBuffer()) {
        // The image only wraps the run's buffer and copies nothing, so it has to stay inside this
        // block, where no further tick can change the pixels.
        QImage view(reinterpret_cast<const uchar*>(m_Run.DisplayBuffer()), CBenchmarkRun::kSide, CBenchmarkRun::kSide,
                    CBenchmarkRun::kSide * 4, QImage::Format_RGB32);
        HDRPixmapCreator creator(&view);
        m_pViewLabel->setPixmap(creator.m_Pixmap);
    }
    SetText();
    if (tick.bMeasured) m_pViewLabel->m_fFrameTime = tick.fFrameTime;
    // The flag lets the first tick past the run length print the score and keeps later ticks quiet
    // until showEvent clears it.
    if (!m_bScoreLogged && m_Run.Elapsed() > CBenchmarkScore::kRunLength) {
        m_bScoreLogged = true;
        const float score = CBenchmarkScore::Score(m_Run.Stats());
        std::cout << "HDRBenchmarkWindow -> score: "
                  << QString::asprintf("%.0f", static_cast<double>(score)).toStdString()
                  << CBenchmarkScore::Rating(score).text.toStdString() << std::endl;
    }
    m_pViewLabel->update();
}

void HDRBenchmarkWindow::SetText()
{
    m_sResultHtml = CBenchmarkScore::Page(m_Run.Stats(), m_Run.Elapsed(), CBenchmarkRun::MachineLine(),
                                          QDateTime::currentDateTime(), QLocale(COptions::getInstance()->GetLocale()));
    m_pResultBrowser->setHtml(m_sResultHtml);
}
