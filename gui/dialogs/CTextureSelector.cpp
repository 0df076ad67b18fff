/*
 * Lets the user pick a texture number from a grid of buttons that are created once and reused for
 * each Show. Show measures the screen, computes the layouts, stores the range and blocks in exec;
 * the show event then fills the buttons. The button group's ids carry the texture numbers, so a
 * press delivers the choice to OnTextureSelected, which stores it in m_iValue and closes the
 * dialog. Show returns m_iValue, which still holds the passed value if nothing was pressed.
 */
#include "CTextureSelector.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "CEngineState.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"
#include "HDRSlider.h"
#include "HelperLog.h"

namespace {

// Columns x rows of the 17 layouts, smallest capacity first.
constexpr std::array<std::pair<int, int>, CTextureSelector::kLayouts> kGrids = {{{3, 1},
                                                                                 {4, 1},
                                                                                 {6, 1},
                                                                                 {4, 2},
                                                                                 {5, 2},
                                                                                 {4, 3},
                                                                                 {5, 3},
                                                                                 {6, 3},
                                                                                 {7, 3},
                                                                                 {6, 4},
                                                                                 {7, 4},
                                                                                 {6, 5},
                                                                                 {8, 4},
                                                                                 {9, 4},
                                                                                 {8, 5},
                                                                                 {9, 5},
                                                                                 {10, 5}}};
// Margin on each side of a thumbnail, so a button is 10 pixels wider and higher than its picture.
constexpr int kBorder = 5;

QSize primaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1280, 800);
}

}  // namespace

// Finds the largest square that fits a cell in both directions. For 6 x 3 in an area of 1344 x
// 756, a cell is 224 x 252; less the borders that leaves 214 x 242, so the edge is 214.
void SGridData::Set(int numX, int numY, int border, const QSize& area)
{
    // Resetting first means that each early return leaves capacity 0, which GetGridIdx passes over
    // for a positive count.
    Reset();
    // SetThumbnails indexes the button array with these numbers, so they must not exceed its size.
    numX = std::min(numX, CTextureSelector::kColumns);
    numY = std::min(numY, CTextureSelector::kRows);
    if (numX <= 0 || numY <= 0) return;
    const int w = std::max(area.width() / numX - 2 * border, 0);
    const int h = std::max(area.height() / numY - 2 * border, 0);
    if (w == 0 || h == 0) return;
    m_iNumX = numX;
    m_iNumY = numY;
    m_iThumbnailSize = std::min(w, h);
    m_iBorder = border;
}

CTextureSelector::CTextureSelector(QWidget* parent, std::function<QSize()> screen)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_Screen(screen ? std::move(screen) : primaryScreen)
{
    setWindowTitle(QStringLiteral("Texture Selector"));
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog takes its size from the visible buttons, so it shrinks and grows with the layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    grid->setSpacing(20);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* button = new QPushButton(this);
            m_pButtons[std::size_t(row)][std::size_t(column)] = button;
            // Given -1, the group assigns negative ids of its own, so none can be mistaken for a
            // texture.
            m_pButtonGroup->addButton(button, -1);
            grid->addWidget(button, row, column);
        }
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
}

CTextureSelector::~CTextureSelector() { m_Thumbnail.Destroy(); }

void CTextureSelector::SetupGrids()
{
    for (int i = 0; i < kLayouts; ++i)
        m_GridData[std::size_t(i)].Set(kGrids[std::size_t(i)].first, kGrids[std::size_t(i)].second, kBorder,
                                       QSize(m_iWidth, m_iHeight));
}

// The first hit is the smallest fit because kGrids is sorted by capacity: 7 textures get 4 x 2, 60
// get the last layout. A count of zero or less yields index 0 and is turned down later by
// ParameterValid.
int CTextureSelector::GetGridIdx(int count) const
{
    for (int i = 0; i < kLayouts; ++i)
        if (m_GridData[std::size_t(i)].MaxThumbnails() >= count) return i;
    return kLayouts - 1;
}

const SGridData& CTextureSelector::GetGridData() const
{
    return m_GridData[std::min<std::size_t>(m_iGridIdx, kLayouts - 1)];
}

// The value need not lie inside the range; if it doesn't, no thumbnail gets the red frame.
bool CTextureSelector::ParameterValid() const
{
    return m_iMin >= 0 && m_iMax >= 0 && m_iCount > 0 && m_iValue >= 0 && m_iGridIdx <= kLayouts - 1;
}

int CTextureSelector::Show(const HDRSlider* slider)
{
    if (!slider) return -1;
    return Show(slider->minimum(), slider->maximum(), slider->GetValueInt());
}

int CTextureSelector::Show(int minimum, int maximum, int value)
{
    const QSize screen = m_Screen();
    m_iWidth = static_cast<int>(static_cast<float>(screen.width()) * 0.7f);
    m_iHeight = static_cast<int>(static_cast<float>(screen.height()) * 0.7f);
    // Must precede GetGridIdx, which reads the capacities computed here.
    SetupGrids();
    m_iMin = minimum;
    m_iMax = maximum;
    // Both ends count: 0 to 16 are 17 textures and get the 6 x 3 layout.
    m_iCount = m_iMax - m_iMin + 1;
    m_iValue = value;
    m_iGridIdx = static_cast<unsigned int>(GetGridIdx(m_iCount));
    if (ParameterValid()) exec();
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int id)
{
    m_iValue = id;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    SetThumbnails();
    setFocus();
    QDialog::showEvent(event);
}

// Clears all 50 buttons, not just those of the new layout, since the previous grid may have been
// larger.
void CTextureSelector::RemoveThumbnails()
{
    for (const auto& row : m_pButtons)
        for (QPushButton* button : row) {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            m_pButtonGroup->setId(button, -1);
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid()) return;
    RemoveThumbnails();
    const SGridData& grid = GetGridData();
    const int t = grid.GetThumbnailSize().width();
    const unsigned int pixels = static_cast<unsigned int>(t) * static_cast<unsigned int>(t);
    // The buffer is replaced only when a larger thumbnail is needed. If Grow fails, the buttons
    // stay hidden.
    if (pixels > m_Thumbnail.Count()) {
        m_Thumbnail.Destroy();
        if (!m_Thumbnail.Grow(pixels)) return;
        Helper::WriteLine(QStringLiteral("CGrowingBuffer::Create-> %1").arg(pixels));
    }
    std::fill(m_Thumbnail.Data(), m_Thumbnail.Data() + m_Thumbnail.Count(), 0u);
    int texture = m_iMin;
    for (int row = 0; row < grid.GetNumY(); ++row)
        for (int column = 0; column < grid.GetNumX(); ++column, ++texture) {
            QPushButton* button = Button(row, column);
            button->setFixedSize(grid.GetFrameSize());
            button->setIconSize(grid.GetThumbnailSize());
            button->show();
            // Such a cell stays visible but blank and disabled. The loop still advances the
            // number, so later cells keep theirs.
            if (texture > m_iMax || !CEngineState::TextureThumbnail(t, t, m_Thumbnail.Data(), texture)) continue;
            // This QImage constructor only wraps the memory; copy() gives the picture its own
            // pixels before the next texture overwrites the buffer.
            QImage image =
                QImage(reinterpret_cast<const uchar*>(m_Thumbnail.Data()), t, t, 4 * t, QImage::Format_ARGB32).copy();
            if (texture == m_iValue) {
                QPainter painter(&image);
                // drawRect covers one pixel more than its width, so with t = 214 the frames span 0
                // to 213, 1 to 212 and, in dark grey, 2 to 211.
                painter.setPen(Qt::red);
                painter.drawRect(0, 0, t - 1, t - 1);
                painter.drawRect(1, 1, t - 3, t - 3);
                painter.setPen(QColor(0x2E2E2E));
                painter.drawRect(2, 2, t - 5, t - 5);
            }
            HDRPixmapCreator pixmap(&image);
            button->setIcon(QIcon(pixmap.m_Pixmap));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, texture);
        }
    // The size must be settled before width() and height() are used for centring.
    adjustSize();
    const QRect screen(QPoint(0, 0), m_Screen());
    // For a 1920 wide screen and a 1000 wide dialog, x is 959 - 499 = 460.
    move((screen.left() + screen.right()) / 2 - (width() - 1) / 2,
         (screen.top() + screen.bottom()) / 2 - (height() - 1) / 2);
}
