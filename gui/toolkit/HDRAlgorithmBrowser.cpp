/*
 * Shows variant pictures as a grid that can be zoomed and dragged, and records which one the user
 * picks. The pictures are registered through SetImageBufferPointer; showing the window resets the
 * view, times some frames and starts a timer on calcView. Mouse and shortcut handlers only move
 * the target zoom and centre, and calcView eases the current values towards them, redraws and
 * notes the tile under the cursor. A mouse release takes that tile as ReferenceIndex, a double
 * click takes it as ResultIndex and closes. ResultIndex is -1 without a choice and -2 after
 * CloseControlled.
 */
#include "HDRAlgorithmBrowser.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CEngineState.h"
#include "CShortcutHelper.h"
#include "CStyleSheetCodes.h"
#include "HDRCursor.h"
#include "Platform.h"
#include "algorithmviewQLabel.h"
#include "algorithmviewQScrollArea.h"

namespace {

// A row's maxCount must not exceed columns x rows, because calcView walks the cells and a variant
// beyond the last cell would not be drawn. Five landscape pictures take {6, 3, 2} and leave one
// cell empty; five portrait ones take {8, 4, 2}.
struct SGridRow {
    int maxCount;
    int columns;
    int rows;
};

// Rows in increasing maxCount; a count takes the first row it does not exceed.
constexpr SGridRow kLandscapeGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16},
};
constexpr SGridRow kPortraitGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {3, 3, 1},     {4, 4, 1},     {8, 4, 2},     {10, 5, 2},   {12, 6, 2},   {14, 7, 2},
    {21, 7, 3},    {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},  {56, 14, 4},  {60, 15, 4},
    {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},  {200, 25, 8}, {270, 30, 9}, {315, 35, 9},
    {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12}, {512, 42, 13},
};

// Stands in for the zoom limit until calcView has met a picture and can work out the real one.
constexpr float kStartMaxZoom = 2.2f;
constexpr int kCalibrationFrames = 5;

// Names of the shortcuts in the order of m_Shortcuts.
const char* const kShortcutNames[] = {"zoomIn",   "zoomOut", "moveLeft", "moveRight", "moveUp",
                                      "moveDown", "toStart", "toCenter", "select"};

}  // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    // The view is half as high as wide and fills 90 % of the screen's width, less on narrow screens.
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
    float f = 0.9f;
    // Shrinks the width in steps of 5 % of the screen until the height fits. A 1920 x 1080 screen
    // passes at once with 1728 x 864; at 3840 x 1080 the factor has to fall to about 0.55, where
    // the height is about 1056.
    for (int attempt = 0; attempt < 17; ++attempt) {
        m_iViewWidth = int(f * screen.width());
        m_iViewHeight = int(f * screen.width() * 0.5f);
        if (m_iViewHeight < screen.height()) break;
        f -= 0.05f;
    }
    // Both sizes are divisors in cursorDrag and dimensions of the canvas, so they must not be
    // zero.
    m_iViewWidth = std::max(1, m_iViewWidth);
    m_iViewHeight = std::max(1, m_iViewHeight);

    setWindowTitle(tr("Varianten-Browser"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    RowLayout()->addLayout(column);

    m_pViewArea = new algorithmviewQScrollArea;
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setFrameShape(QFrame::NoFrame);  // viewport and canvas share their coordinates
    m_pViewArea->setCursor(HDRCursor::OpenHand);
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setMouseTracking(true);
    m_pViewArea->viewport()->setMouseTracking(true);
    m_pViewArea->setFocusPolicy(Qt::NoFocus);  // arrow keys belong to the browser's shortcuts
    connect(m_pViewArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pViewArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pViewArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pViewArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pViewArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    column->addWidget(m_pViewArea);

    m_pPictureLabel = new algorithmviewQLabel(m_pViewArea);
    m_pPictureLabel->setScaledContents(true);
    // The label has exactly the canvas size, so scaled contents do not stretch the picture and a
    // mouse position can be compared directly with tile coordinates.
    m_pPictureLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pPictureLabel->setMouseTracking(true);
    m_pViewArea->setWidget(m_pPictureLabel);

    m_pCloseButton = AddButtonRow(column, tr("Browser schließen"), Platform::kWindowsSizes ? 106 : 136,
                                  tr("tooltip VariantenBrowser schließen"));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);

    // Set here and not in showEvent, so the chosen reference survives closing and reopening the
    // window.
    ReferenceIndex = 0;
}

void HDRAlgorithmBrowser::GridFor(int count, bool portrait, int& columns, int& rows)
{
    const SGridRow* first = portrait ? std::begin(kPortraitGrid) : std::begin(kLandscapeGrid);
    const SGridRow* last = portrait ? std::end(kPortraitGrid) : std::end(kLandscapeGrid);
    const SGridRow* row = std::find_if(first, last, [count](const SGridRow& r) { return count <= r.maxCount; });
    // A count of zero or less takes the first row and a count above the table takes the last one.
    // Columns and rows are therefore at least 1, which calcView relies on when it divides by them.
    if (row == last) --row;
    columns = row->columns;
    rows = row->rows;
}

// Rounds the measured time to one of five fixed intervals: 20 ms gives 33.33. The limits lie just
// below the intervals, so 16 ms already moves on to 33.33.
float HDRAlgorithmBrowser::QuantiseFrameInterval(double ms)
{
    if (ms < 16) return 16.66f;
    if (ms < 32) return 33.33f;
    if (ms < 49) return 50.0f;
    if (ms < 65) return 66.66f;
    return 100.0f;  // also for a time that is not a number
}

void HDRAlgorithmBrowser::SetImageBufferPointer(const unsigned char* pixels, int index, int width, int height)
{
    if (!pixels || index < 0 || index >= kMaxVariants) return;
    // Only the pointer is kept. The buffer must hold height rows of width x 3 bytes without
    // padding and stay alive as long as frames are drawn, since calcView reads it again each time.
    // A null pointer is ignored and so cannot clear a slot.
    m_Images[index] = pixels;
    m_Widths[index] = width;
    m_Heights[index] = height;
    // Starts the picture at 5 % of its size; calcView lets it grow from there, also when a slot is
    // filled again.
    m_Appearance[index] = 0.05f;
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper) return;
    using Slot = void (HDRAlgorithmBrowser::*)();
    // The order must match kShortcutNames, because name, shortcut and action are paired by index
    // alone.
    const Slot actions[] = {&HDRAlgorithmBrowser::shortcutZoomIn,   &HDRAlgorithmBrowser::shortcutZoomOut,
                            &HDRAlgorithmBrowser::shortcutMoveLeft, &HDRAlgorithmBrowser::shortcutMoveRight,
                            &HDRAlgorithmBrowser::shortcutMoveUp,   &HDRAlgorithmBrowser::shortcutMoveDown,
                            &HDRAlgorithmBrowser::shortcutToStart,  &HDRAlgorithmBrowser::shortcutToCenter,
                            &HDRAlgorithmBrowser::shortcutSelect};
    helper->SetCategory("HDRAlgorithmBrowser");
    for (std::size_t i = 0; i < m_Shortcuts.size(); ++i) {
        // A second call replaces the shortcuts. Two live ones on the same key would be ambiguous
        // to Qt and neither would fire activated.
        delete m_Shortcuts[i];
        m_Shortcuts[i] = helper->CreateShortcut(this, kShortcutNames[i]);
        if (m_Shortcuts[i]) connect(m_Shortcuts[i], &QShortcut::activated, this, actions[i]);
    }
}

QShortcut* HDRAlgorithmBrowser::Shortcut(const QString& name) const
{
    for (std::size_t i = 0; i < m_Shortcuts.size(); ++i)
        if (name == kShortcutNames[i]) return m_Shortcuts[i];
    return nullptr;
}

void HDRAlgorithmBrowser::CloseControlled()
{
    // Set before reject, which ends the dialog, so that code waiting for it can tell this from a
    // close by the user (-1).
    ResultIndex = -2;
    reject();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    m_iHoveredIndex = -1;
    ResultIndex = -1;
    m_fMaxZoom = kStartMaxZoom;
    // Current and target values start equal, so the calibration frames below draw a view at rest.
    m_fTargetZoom = m_fZoom = 1.0f;
    m_fTargetCentreX = m_fCentreX = 0.5f;
    m_fTargetCentreY = m_fCentreY = 0.5f;

    // The frame interval follows the drawing cost: 1.5 times the average of five timed frames.
    calcView();
    double total = 0.0;
    for (int i = 0; i < kCalibrationFrames; ++i) {
        const double start = CEngineState::Now();
        calcView();
        total += CEngineState::Since(start);
    }
    // If the five frames take 60 ms together, the average is 12, measured is 18 and the interval
    // becomes 33.33. The margin leaves the event loop time between frames.
    const double measured = 1.5 * total / kCalibrationFrames;
    m_fFrameInterval = QuantiseFrameInterval(measured);
    if (CEngineState::TimingOutput()) std::printf("Synctime %f to %f\n", measured, double(m_fFrameInterval));

    // A window shown again without passing through done still has its timer; keeping it would run
    // calcView twice per interval.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pFrameTimer->start(int(m_fFrameInterval));
    QDialog::showEvent(event);  // no help column: the base's handling does not apply
}

void HDRAlgorithmBrowser::done(int r)
{
    // The timer goes before the dialog closes, so no further frame is drawn for a hidden window.
    // The pointer is cleared because showEvent deletes it again.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    QDialog::done(r);
}

void HDRAlgorithmBrowser::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    // Each frame covers a share of the remaining way, scaled by the interval so that slow and fast
    // drawing move at a similar pace. At 16.66 the zoom covers a sixth: from 1.0 towards 2.0 the
    // first frame reaches about 1.17. The longest interval, 100, gives shares of 1.0 and 1.6; from
    // 2 upwards a value would no longer settle on its target.
    m_fZoom += (m_fTargetZoom - m_fZoom) * m_fFrameInterval * 0.01f;
    m_fCentreX += (m_fTargetCentreX - m_fCentreX) * m_fFrameInterval * 0.016f;
    m_fCentreY += (m_fTargetCentreY - m_fCentreY) * m_fFrameInterval * 0.016f;

    // Widened to 64 bits before multiplying, so a large view cannot overflow int. Without a buffer
    // the frame is skipped and the label keeps its last picture.
    void* buffer = CEngineState::ScratchBuffer(std::uint64_t(W) * H * 4);
    if (!buffer) return;
    // The image draws straight into the buffer without owning it; the pixmap made at the end is
    // what outlives this call.
    QImage canvas(static_cast<uchar*>(buffer), W, H, W * 4, QImage::Format_RGB32);

    QColor background(46, 46, 46);
    QColor frameColor(Qt::black);
    QColor themed;
    // A failed read leaves its colour alone, so without a theme the frames stay black and the
    // background dark grey.
    if (GUI::CStyleSheetCodes::ReadColor("STYLE_BORDERCOLOR", frameColor) &&
        GUI::CStyleSheetCodes::ReadColor("STYLE_BACKGROUND+1", themed))
        background = themed;
    canvas.fill(background);

    const int count = std::clamp(VariantCount, 0, kMaxVariants);
    bool portrait = false;
    for (int i = 0; i < count; ++i)
        if (m_Images[i]) {
            // The first picture present decides the orientation for the whole grid.
            portrait = m_Widths[i] < m_Heights[i];
            break;
        }
    GridFor(count, portrait, m_iColumns, m_iRows);
    // Half a cell is the closest the view's centre may come to the grid's edge. With 4 columns it
    // stays within 0.125 to 0.875, the middles of the outer cells.
    m_fMinCentreX = 0.5f / std::max(1, m_iColumns);
    m_fMinCentreY = 0.5f / std::max(1, m_iRows);

    const int boxWidth = int(W * 0.8f);
    const int boxHeight = int(H * 0.1f);
    const int halfBoxWidth = int(W * 0.4f);
    const int halfBoxHeight = int(H * 0.05f);
    constexpr int kShadow = 2;
    const QPoint mouse = m_pViewArea->MousePosition();

    // Until a tile is drawn, an empty cell takes the size a tile filling its cell would have.
    int tileWidth = int(W / m_iColumns * 0.95f * m_fZoom);
    int tileHeight = int(H / m_iRows * 0.95f * m_fZoom);
    int hovered = -1;
    QPainter painter(&canvas);
    for (int i = 0; i < m_iColumns * m_iRows; ++i) {
        const int col = i % m_iColumns;
        const int row = i / m_iColumns;
        // Places the cell's middle relative to the view's middle and spreads the distance by the
        // zoom. With W = 1000, 4 columns and centre 0.5, column 0 lies at 125 for zoom 1 and at
        // -250 for zoom 2. The centre enters as 1 - m_fCentreX, so a growing centre moves the
        // pictures to the right.
        const float x = W * (0.5f + ((col + 0.5f) / m_iColumns - (1.0f - m_fCentreX)) * m_fZoom);
        const float y = H * (0.5f + ((row + 0.5f) / m_iRows - (1.0f - m_fCentreY)) * m_fZoom);
        const bool tile = i < count && m_Images[i] && m_Widths[i] > 0 && m_Heights[i] > 0;
        if (!tile) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            const QRect cell(int(x - tileWidth / 2.0f), int(y - tileHeight / 2.0f), tileWidth, tileHeight);
            painter.setOpacity(0.1);
            painter.fillRect(cell, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(frameColor);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            continue;
        }
        // The smaller ratio keeps the proportions and lets the whole picture fit its cell.
        const float fit = std::min(float(W / m_iColumns) / m_Widths[i], float(H / m_iRows) / m_Heights[i]);
        // The zoom at which one picture pixel covers one view pixel. A fit of 0.25 gives about
        // 4.2. With pictures of different sizes the last one in the grid decides.
        if (fit > 0) m_fMaxZoom = 1.0f / (fit * 0.95f);
        // Capped at 1, so a picture is never enlarged beyond its own pixels.
        const float scale = std::clamp(fit * 0.95f * m_fZoom, 0.0f, 1.0f);
        // Later pictures grow more slowly, so the grid fills from the front. At 16.66 ms the first
        // gains about 0.05 per frame and is complete after about 20; the last of 16 grows at about
        // 0.57 of that speed.
        const float growth = 0.003f * m_fFrameInterval * std::pow(float(count - i) / count, 0.2f);
        m_Appearance[i] = std::clamp(m_Appearance[i] + growth, 0.05f, 1.0f);
        tileWidth = int(m_Widths[i] * m_Appearance[i] * scale);
        tileHeight = int(m_Heights[i] * m_Appearance[i] * scale);

        const int left = int(x - tileWidth / 2.0f);
        const int right = int(x + tileWidth / 2.0f);
        const int top = int(y - tileHeight / 2.0f);
        const int bottom = int(y + tileHeight / 2.0f);
        // The hit test uses the size drawn in this frame, so a picture still growing is hit only
        // where it is visible. Right and bottom are exclusive, so touching tiles do not both claim
        // a pixel.
        if (left <= mouse.x() && mouse.x() < right && top <= mouse.y() && mouse.y() < bottom) hovered = i;
        if (right < 0 || left > W || bottom < 0 || top > H) continue;  // outside the view

        const QRect target(left, top, tileWidth, tileHeight);
        // The row length is passed explicitly because QImage otherwise expects rows padded to 4
        // bytes: a width of 5 has 15 bytes here, not 16.
        const QImage image(m_Images[i], m_Widths[i], m_Heights[i], m_Widths[i] * 3, QImage::Format_RGB888);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1.0);
        painter.drawImage(target, image);
        const bool isHovered = i == hovered;
        int grey = 176;
        // The caption grows with the tile, one point per 70 pixels of width. A tile 700 wide adds
        // 10; the cap is 12, or 14 under the cursor.
        int bonus = std::min(12, tileWidth / 70);
        if (isHovered) {
            painter.setOpacity(0.75);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target);
            painter.setOpacity(1.0);
            grey = 255;
            bonus = std::min(14, tileWidth / 70);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font("Arial");
        font.setPointSize(std::max(1, int(W / 240.0f + bonus)));
        painter.setFont(font);
        // Centred near the tile's top edge but sized by the view, so a long caption may run past a
        // small tile and is not cut at its border.
        const QRect box(int(x) - halfBoxWidth, int(y - 0.45f * tileHeight) - halfBoxHeight, boxWidth, boxHeight);
        const QString caption = Captions.value(i);
        painter.setPen(QColor(16, 16, 16));
        painter.drawText(box.translated(kShadow, kShadow), Qt::AlignCenter, caption);
        painter.setPen(QColor(grey, grey, grey));
        painter.drawText(box, Qt::AlignCenter, caption);
    }
    // Painting must have ended before the canvas is read for the pixmap.
    painter.end();

    // Stored once per frame, so the mouse handlers act on what was last drawn; -1 means the cursor
    // is over no picture.
    m_iHoveredIndex = hovered;
    const QPixmap picture = QPixmap::fromImage(canvas);
    if (!picture.isNull()) m_pPictureLabel->setPixmap(picture);
}

void HDRAlgorithmBrowser::setTargetZoom(float zoom)
{
    // Small pictures can push m_fMaxZoom below 1. The inner max keeps the upper bound at or above
    // the lower one, as std::clamp requires.
    m_fTargetZoom = std::clamp(zoom, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void HDRAlgorithmBrowser::setTargetCentre(float x, float y)
{
    // With a single column both bounds are 0.5, so the view cannot be moved sideways.
    m_fTargetCentreX = std::clamp(x, m_fMinCentreX, std::max(m_fMinCentreX, 1.0f - m_fMinCentreX));
    m_fTargetCentreY = std::clamp(y, m_fMinCentreY, std::max(m_fMinCentreY, 1.0f - m_fMinCentreY));
}

// Half or a quarter of the whole zoom range: with a maximum of 5 one key press changes the zoom by
// 2.0, or by 1.0 with more than 150 variants.
float HDRAlgorithmBrowser::zoomStep() const { return (m_fMaxZoom - 1.0f) * (VariantCount <= 150 ? 0.5f : 0.25f); }

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy)
{
    // Dividing by the zoom makes the pictures travel as far as the drag. With a width of 1000 and
    // zoom 2, dx = 100 lowers the centre by 0.05, which shifts them 100 pixels to the left.
    setTargetCentre(m_fTargetCentreX - float(dx) / m_iViewWidth / m_fZoom,
                    m_fTargetCentreY - float(dy) / m_iViewHeight / m_fZoom);
}

void HDRAlgorithmBrowser::wheelZoom(qint32 delta) { setTargetZoom(m_fTargetZoom + delta * m_fFrameInterval * 0.0001f); }

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    // A release over a gap keeps the earlier reference.
    if (m_iHoveredIndex >= 0) ReferenceIndex = m_iHoveredIndex;
}

void HDRAlgorithmBrowser::doubleClick()
{
    // Over a gap this stores -1 and the window stays open. The select shortcut takes the same
    // path, so it too picks the picture under the cursor.
    ResultIndex = m_iHoveredIndex;
    if (ResultIndex >= 0) close();
}

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::shortcutZoomIn() { setTargetZoom(m_fTargetZoom + zoomStep()); }

void HDRAlgorithmBrowser::shortcutZoomOut() { setTargetZoom(m_fTargetZoom - zoomStep()); }

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    // Raising the centre slides the pictures one cell to the right and brings the left neighbour
    // into view. The step adds to the target, not to the current position, so quick presses add up
    // while the view is still moving.
    setTargetCentre(m_fTargetCentreX + 1.0f / std::max(1, m_iColumns), m_fTargetCentreY);
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    setTargetCentre(m_fTargetCentreX - 1.0f / std::max(1, m_iColumns), m_fTargetCentreY);
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    // As with the columns, a larger centre moves the pictures down and shows the row above.
    setTargetCentre(m_fTargetCentreX, m_fTargetCentreY + 1.0f / std::max(1, m_iRows));
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    setTargetCentre(m_fTargetCentreX, m_fTargetCentreY - 1.0f / std::max(1, m_iRows));
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    // No clamping is needed: zoom 1 is the lower limit and 0.5 lies within the centre's bounds for
    // every grid.
    m_fTargetZoom = 1.0f;
    m_fTargetCentreX = m_fTargetCentreY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fTargetCentreX = m_fTargetCentreY = 0.5f; }
