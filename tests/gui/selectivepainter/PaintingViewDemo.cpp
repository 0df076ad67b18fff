// Shows the selective painter's painting view and overview radar on a merged bracket for a look under
// Xvfb: brelvio_paintingview_demo <fit|1to1|max|panels> <seconds> <picture> [<picture> ...]
// The pictures are loaded and merged by the document model; the merged picture is both the source and
// the starting result of the real painter. A stroke is painted into the exposure mask with the add tool
// (shown as the red overlay at half opacity), the view zooms to the mode's factor around the stroke (with
// a small brush at the largest zoom) and the pointer rests over the picture so that the brush cursor
// shows. Writes the window's picture to
// $DEMO_GRAB when set.
// "panels" shows the window's panels around the view instead (brush panel, central area, radar and
// zoom, mask display, close button) with the state the environment asks for: DEMO_TOOL 0..6 the tool
// (none without), DEMO_COLOUR 0..7 the overlay colour, DEMO_OVERWRITE "min" or "max" the opacity
// overwrite, DEMO_SELECTOR a texture slot to open the texture selector with (slots 800..863 are filled
// with generated gradients), DEMO_NARROW set: the gaps of a window narrower than 1500 pixels. The mask
// panel shows the exposure mask switched on, or with DEMO_MASK "off" switched off, "composite" the
// first composite mask switched on with the picture DEMO_LAYER as its layer picture when given (and
// DEMO_AUTOASPECT set: automatic aspect), "texture" the texture page with slot DEMO_TEXTURE.
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CKernelThreads.h"
#include "CPushButton.h"
#include "CSePa_CentralControls.h"
#include "CSePa_Image.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MainControls.h"
#include "CSePa_MaskControls.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PageControls.h"
#include "CSePa_PaintControls.h"
#include "CSePa_PaintParam.h"
#include "CSePa_Painter.h"
#include "CSePa_Radar.h"
#include "CSePa_Selector.h"
#include "CSePa_Thumbnail.h"
#include "CRGB48ImageFile.h"
#include "FakeContainerOwner.h"
#include "HDRCursor.h"
#include "ISePa_PainterOwner.h"
#include "ISePa_PanelOwner.h"
#include "ISePa_ViewOwner.h"
#include "ResourcesInit.h"
#include "TextureSlots.h"

namespace {

using Desc = CSePa_MaskDescription;

// The parts of the selective painter window the view, the radar and the painter need.
class DemoWindow : public QWidget, public ISePa_PainterOwner, public ISePa_ViewOwner {
public:
    // Takes the merged pixels by value and moves them in, so the window owns the only buffer the
    // view, radar and painter see. The view and radar get this window as their owner and ask it
    // for images, masks and parameters through the overrides below.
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
        // A change reported by the view comes back through OnUpdate to both the view and the
        // radar. Zooming is linked both ways: the view tells the radar which area it shows, and
        // the radar sends a new centre or wheel turn back to the view.
        connect(&m_view, &CSePa_Image::SigUpdate, this, &DemoWindow::OnUpdate);
        connect(&m_view, &CSePa_Image::SigSetZoomAera, &m_radar, &CSePa_Radar::OnSetZoomAera);
        connect(&m_radar, &CSePa_Radar::SigSetZoomCenter, &m_view, &CSePa_Image::OnSetZoomCenter);
        connect(&m_radar, &CSePa_Radar::SigWheel, &m_view, &CSePa_Image::OnWheel);

        // The order matters. Both containers are created at the picture's size first, then the
        // exposure mask is selected, because GetSelectedMaskParam gives the parameters of
        // whichever mask is selected. The painter and the two widgets are initialised last, when
        // the state they can ask this window for is in place.
        m_masks.tCreateMasks(m_size);
        m_images.tCreateImages(m_size);
        m_masks.tInit();
        m_masks.OnSelectMask(Desc(Desc::eSTANDARD, Desc::eEXPOSE_POS));
        m_masks.GetSelectedMaskParam().bActive = true;
        m_param.Init(0.25f);
        // Set after Init, so that these values are the ones left standing. The stroke is painted
        // with this size, and the "max" mode lowers it only afterwards.
        m_param.SetBrushSizeRel(0.5f);
        m_param.SetOpacityRel(1.0f);
        m_painter.tInit();
        // This window has no tool buttons, so the add tool is switched on here; the simulated
        // stroke in main relies on it.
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
    // Wraps the window's own buffer without copying it. HDRImage and SourceImage both return this,
    // so source and starting result are the same memory. The metric takes a non-const pointer,
    // hence the cast in a const method. The pointer stays good as long as m_merged is not resized
    // or reassigned, which nothing here does after construction.
    Helper::SImageMetric metric() const
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(m_merged.data()), m_size);
    }

    // Three 16-bit values per pixel, so w * h * 3 elements: a 4 x 2 picture has 24.
    std::vector<unsigned short> m_merged;
    Helper::CSize m_size;
    // Declared before the two containers because they take its address when they are constructed.
    // Members are destroyed in reverse order, so the view and radar go first, then the painter,
    // then the containers, and this owner after them. Keep that order when adding members.
    FakeContainerOwner m_containerOwner;
    CSePa_MaskContainer m_masks{&m_containerOwner};
    CSePa_ImageContainer m_images{&m_containerOwner};
    CSePa_PaintParam m_param;
    SSePa_Data m_data;
    CSePa_Painter m_painter{this};
    CSePa_Image m_view;
    CSePa_Radar m_radar;
};

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held);

// The selective painter window's panels around the real painter, wired as the window wires them.
class PanelWindow : public QWidget, public ISePa_PainterOwner, public ISePa_PanelOwner {
public:
    // The mask colour the containers draw with is the mask display panel's.
    struct ContainerOwner : FakeContainerOwner {
        // Null until the PanelWindow constructor has made the display panel; a container asking
        // for the colour before that gets white.
        const CSePa_MaskDisplayControls* display = nullptr;
        QColor MaskColor() const override { return display ? display->GetMaskColor() : QColor(Qt::white); }
    };

    // Builds the panels, lays them out, connects them and only then fills the containers and
    // initialises the panels. The panels are heap children of the window, so QWidget's destructor
    // deletes them. That runs after the members below are destroyed, so a panel's destructor must
    // not call back into the containers or the painter.
    PanelWindow(std::vector<unsigned short> merged, int w, int h, int width)
        : m_merged(std::move(merged)), m_size(w, h), m_width(width)
    {
        setFixedSize(m_width, 900);
        // The panel pointers start as null and are set one by one, so a panel's constructor can
        // reach only the panels made before it. PaintingView allows for this and returns null
        // while m_central is unset.
        m_paint = new CSePa_PaintControls(this, this);
        m_central = new CSePa_CentralControls(this, this);
        m_main = new CSePa_MainControls(this, this);
        m_display = new CSePa_MaskDisplayControls(this, this);
        m_page = new CSePa_PageControls(this, this);
        m_mask = new CSePa_MaskControls(this, this);
        // Set before the containers create their masks, so that the colour they ask for is the
        // panel's and not the white fallback.
        m_containerOwner.display = m_display;
        auto* layout = new QHBoxLayout(this);
        auto* left = new QVBoxLayout();
        left->addWidget(m_paint);
        left->addWidget(m_central, 1);
        auto* right = new QVBoxLayout();
        right->addWidget(m_main);
        right->addWidget(m_display);
        right->addWidget(m_mask, 1);
        right->addWidget(m_page);
        layout->addLayout(left, 1);
        layout->addLayout(right);

        CSePa_Image* view = m_central->View();
        // Every SigUpdate connected here ends in OnUpdate, which refreshes all six panels, so a
        // change made in one of them shows in the others without direct links between them.
        connect(m_paint, &CSePa_PaintControls::SigUpdate, this, &PanelWindow::OnUpdate);
        connect(m_central, &CSePa_CentralControls::SigUpdate, this, &PanelWindow::OnUpdate);
        connect(view, &CSePa_Image::SigUpdate, this, &PanelWindow::OnUpdate);
        connect(m_display, &CSePa_MaskDisplayControls::SigUpdate, this, &PanelWindow::OnUpdate);
        connect(&m_painter, &CSePa_Painter::SigUpdate, this, &PanelWindow::OnUpdate);
        connect(&m_masks, &CSePa_MaskContainer::SigUpdate, this, &PanelWindow::OnUpdate);
        connect(m_mask, &CSePa_MaskControls::SigUpdate, this, &PanelWindow::OnUpdate);
        // The mask panel does not change the selection itself; it reports it and the container
        // selects the mask. The container's own SigUpdate, connected above, then has a path back
        // to the panels.
        connect(m_mask, &CSePa_MaskControls::SigSelected, &m_masks, &CSePa_MaskContainer::OnSelectMask);
        connect(m_mask, &CSePa_MaskControls::SigStopPainting, m_paint, &CSePa_PaintControls::OnStopPainting);
        // The texture choice is a round trip: the mask panel asks for the selector, the central
        // area opens it, and the selector's choice returns to the mask panel through the next
        // connection.
        connect(m_mask, &CSePa_MaskControls::SigSelectTexture, m_central, &CSePa_CentralControls::OnOpenSelector);
        connect(m_central->Selector(), &CSePa_Selector::SigTextureSelected, m_mask,
                &CSePa_MaskControls::OnTextureSelected);
        connect(m_central, &CSePa_CentralControls::SigStopPainting, m_paint, &CSePa_PaintControls::OnStopPainting);
        connect(view, &CSePa_Image::SigSetZoomAera, m_main->Radar(), &CSePa_Radar::OnSetZoomAera);
        connect(m_main->Radar(), &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
        connect(m_main->Radar(), &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);

        m_masks.tCreateMasks(m_size);
        m_images.tCreateImages(m_size);
        m_masks.tInit();
        // Selecting and activating the exposure mask before the panels are initialised lets them
        // start from an active mask. The "off" state in runPanels depends on this, since it clicks
        // the activate button once to switch the mask off.
        m_masks.OnSelectMask(Desc(Desc::eSTANDARD, Desc::eEXPOSE_POS));
        m_masks.GetSelectedMaskParam().bActive = true;
        m_painter.tInit();
        m_paint->Init();
        m_central->Init();
        m_main->Init();
    }
    void OnUpdate(quint32 flags)
    {
        m_paint->Update();
        m_central->Update(flags);
        m_main->Update(flags);
        m_display->Update(flags);
        m_page->Update();
        m_mask->Update();
    }
    CSePa_PaintControls& Paint() { return *m_paint; }
    CSePa_CentralControls& Central() { return *m_central; }
    CSePa_MaskDisplayControls& Display() { return *m_display; }
    CSePa_MaskControls& Mask() { return *m_mask; }
    // The path ImageFileDialog returns. It stays empty unless runPanels sets it from DEMO_LAYER.
    QString layerPicture;

    Helper::SImageMetric HDRImage() const override { return metric(); }
    Helper::SImageMetric SourceImage() const override { return metric(); }
    CSePa_MaskContainer& MaskContainer() override { return m_masks; }
    CSePa_ImageContainer& ImageContainer() override { return m_images; }
    // Brush settings live in the brush panel here, not in the window, so m_paint must exist before
    // the painter or the view asks for them.
    const CSePa_PaintParam& PaintParam() const override { return m_paint->GetPaintParam(); }
    QColor MaskColor() const override { return m_display->GetMaskColor(); }
    SSePa_Data& GetData() override { return m_data; }
    ISePa_ViewPainter& ViewPainter() override { return m_painter; }
    float MaskOpacity() const override { return m_display->GetMaskOpacity(); }
    // The number is cast without a range check, so callers must pass a value of
    // CSePa_Painter::EMode.
    void SetPaintMode(int mode) override { m_painter.SetActive(CSePa_Painter::EMode(mode)); }
    bool IsImageActive() const override { return m_central->IsImageActive(); }
    CSePa_Image* PaintingView() override { return m_central ? m_central->View() : nullptr; }
    int WindowWidth() const override { return m_width; }
    void AcceptWindow() override { std::cout << "PanelWindow: accepted" << std::endl; }
    void RecalculateResult() override { m_painter.CalcResult(SSePa_Brush()); }
    bool SafetyQuestions() const override { return true; }
    IPrompt& Prompt() override { return m_containerOwner.prompt; }
    // Answers at once with the preset path instead of opening a dialog, so a click sent from the
    // timer callback cannot stop to wait for a user.
    QString ImageFileDialog() override { return layerPicture; }
    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                               int* fileHeight) override
    {
        return CRGB48ImageFile::Load(path, width, height, buffer, fileWidth, fileHeight);
    }
    // The box colours of the default dark theme.
    QString ReplaceStyleSheetCodes(const QString& styleSheet) const override
    {
        // The longer code has to be replaced first because the shorter one is its beginning. The
        // other way round, "STYLE_BOXCOLOR+1" would turn into "404040+1" and the lighter colour
        // would never be put in.
        return QString(styleSheet).replace("STYLE_BOXCOLOR+1", "5a5a5a").replace("STYLE_BOXCOLOR", "404040");
    }

private:
    Helper::SImageMetric metric() const
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(m_merged.data()), m_size);
    }

    std::vector<unsigned short> m_merged;
    Helper::CSize m_size;
    int m_width;
    ContainerOwner m_containerOwner;
    CSePa_MaskContainer m_masks{&m_containerOwner};
    CSePa_ImageContainer m_images{&m_containerOwner};
    SSePa_Data m_data;
    CSePa_Painter m_painter{this};
    CSePa_PaintControls* m_paint = nullptr;
    CSePa_CentralControls* m_central = nullptr;
    CSePa_MainControls* m_main = nullptr;
    CSePa_MaskDisplayControls* m_display = nullptr;
    CSePa_PageControls* m_page = nullptr;
    CSePa_MaskControls* m_mask = nullptr;
};

// Slots 800..863: 32 x 32 gradients, each slot its own hue.
void fillSelectorSlots()
{
    for (int slot = 800; slot <= 863; ++slot) {
        // Spreads 64 hues over the circle with integer division: slot 800 gets 0, slot 801 gets 5,
        // slot 832 gets 180 and slot 863 gets 354. The result stays below 360, the limit fromHsv
        // accepts.
        const QColor base = QColor::fromHsv((slot - 800) * 360 / 64, 200, 230);
        TextureSlots::Fill(slot, 32, 32, 6, [base](int x, int y, unsigned rgb[3]) {
            // x + y runs from 0 in the top left corner to 62 in the bottom right one, so the
            // brightness climbs diagonally from 0.35 to 1.0.
            const double t = 0.35 + 0.65 * (x + y) / 62.0;
            // The factor 257 widens 8 bits to 16, as 255 * 257 = 65535. With t at most 1, a
            // channel of 230 reaches 59110 and stays within 16 bits.
            rgb[0] = unsigned(base.red() * 257 * t);
            rgb[1] = unsigned(base.green() * 257 * t);
            rgb[2] = unsigned(base.blue() * 257 * t);
        });
    }
}

// Shows the panel window, plays the scripted input from a timer, saves the picture shortly before
// the end and returns the event loop's exit code. The engine session must be running for the whole
// call; main starts it before and releases it after.
int runPanels(std::vector<unsigned short> merged, int w, int h, int seconds)
{
    auto* window = new PanelWindow(std::move(merged), w, h, qEnvironmentVariableIsSet("DEMO_NARROW") ? 1400 : 1728);
    window->show();
    // The delay lets the event loop show and lay out the window first, since the stroke's points
    // are computed from the view's real geometry. Passing the window as context ties the callback
    // to its lifetime: it is dropped if the window is deleted earlier.
    QTimer::singleShot(300, window, [window] {
        window->OnUpdate(3);
        CSePa_Image& view = *window->Central().View();
        // A stroke with the add tool, so that the overlay shows in the chosen colour.
        window->Paint().ToolButton(CSePa_PaintControls::eADD)->click();
        // A copy, so that all points of the stroke refer to the same rectangle even if the view's
        // geometry changes while painting.
        const QRect r = view.Geometry().ImageRect();
        // Turns fractions of the shown picture into view pixels, so the stroke lands on the same
        // part of any picture. With a rectangle starting at x = 100 and 800 wide, 0.25 gives 100 +
        // 200 = 300.
        const auto at = [&r](double fx, double fy) {
            return QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height()));
        };
        // A whole gesture as Qt would deliver it: hover, press, moves with the left button held,
        // release. Moves name no button of their own and only list the held one; at the release
        // the button is no longer among the held ones.
        sendMouse(&view, QEvent::MouseMove, at(0.25, 0.6), Qt::NoButton, Qt::NoButton);
        sendMouse(&view, QEvent::MouseButtonPress, at(0.25, 0.6), Qt::LeftButton, Qt::LeftButton);
        // Thirty even steps along a straight line: step 15 is at (0.45, 0.5) and step 30 at (0.65,
        // 0.4), exactly where the button is released.
        for (int i = 1; i <= 30; ++i)
            sendMouse(&view, QEvent::MouseMove, at(0.25 + 0.4 * i / 30.0, 0.6 - 0.2 * i / 30.0), Qt::NoButton,
                      Qt::LeftButton);
        sendMouse(&view, QEvent::MouseButtonRelease, at(0.65, 0.4), Qt::LeftButton, Qt::NoButton);
        // Leaves no tool chosen when DEMO_TOOL is unset. It also matters when DEMO_TOOL names the
        // add tool: the click further down would otherwise switch it off instead of on.
        window->Paint().ToolButton(CSePa_PaintControls::eADD)->click();  // released again
        // An unset or empty variable leaves the panel as it is. Text that is not a number becomes
        // 0 and so picks the first button; the index is not checked here and must be one the panel
        // has.
        const QByteArray colour = qgetenv("DEMO_COLOUR");
        if (!colour.isEmpty()) window->Display().ColourButton(colour.toInt())->click();
        const QByteArray overwrite = qgetenv("DEMO_OVERWRITE");
        if (overwrite == "min") window->Display().OnOpacityOverwriteMin();
        if (overwrite == "max") window->Display().OnOpacityOverwriteMax();
        const QByteArray tool = qgetenv("DEMO_TOOL");
        if (!tool.isEmpty()) window->Paint().ToolButton(tool.toInt())->click();
        const QByteArray selector = qgetenv("DEMO_SELECTOR");
        if (!selector.isEmpty()) window->Central().OnOpenSelector(selector.toInt());
        CSePa_MaskControls& mask = window->Mask();
        const QByteArray maskState = qgetenv("DEMO_MASK");
        if (maskState == "off") mask.ActivateButton()->click();
        // The type is chosen before the activate click so that the click applies to the composite
        // mask. The layer path is stored before the thumbnail is clicked, because that click is
        // what asks for a picture.
        if (maskState == "composite") {
            mask.TypeButton(1)->click();
            mask.ActivateButton()->click();
            if (qEnvironmentVariableIsSet("DEMO_AUTOASPECT")) mask.AutoAspectButton()->click();
            window->layerPicture = qEnvironmentVariable("DEMO_LAYER");
            if (!window->layerPicture.isEmpty()) mask.CompositeThumbnail()->click();
        }
        if (maskState == "texture") {
            mask.OnTypeSelected(2);
            // An unset or non-numeric DEMO_TEXTURE reads as 0, so slot 0 is selected then.
            mask.OnTextureSelected(qEnvironmentVariableIntValue("DEMO_TEXTURE"));
        }
        window->OnUpdate(0);
    });
    // Runs 300 ms before the quit timer, so the window is still alive and has had time to repaint.
    // With 1 second the script runs at 300 ms, the grab at 700 ms and the quit at 1000 ms; shorter
    // times would break that order. The picture format follows from the file name's extension.
    QTimer::singleShot(seconds * 1000 - 300, window, [window] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) window->grab().save(QString::fromLocal8Bit(grab));
    });
    QTimer::singleShot(seconds * 1000, qApp, &QApplication::quit);
    const int rc = qApp->exec();
    delete window;
    return rc;
}

// Sends the event synchronously: the widget has handled it when this returns, so the steps of a
// stroke arrive in order and the event can live on the stack. pos is in the widget's own
// coordinates, and the global position is derived from it.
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
    // Checked after QApplication is built because its constructor removes Qt's own options from
    // argc and argv. Started with "-platform offscreen fit 5 a.tif", argc drops from 6 to 4, which
    // is the minimum: program, mode, seconds and one picture.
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
    // The engine has to be running before the document session below loads and merges anything.
    CEngineSession::Start(QString(BRELVIO_DATA_DIR) + "/textures/", QThread::idealThreadCount());
    QTemporaryDir dir;
    int w = 0, h = 0;
    std::vector<unsigned short> merged;
    {
        // The session works in the temporary directory and ends with this block, so the merged
        // pixels are copied into the vector outside it. The directory is declared earlier and
        // therefore outlives the session.
        CDocumentSession session(dir.path() + "/");
        // Exit code 3 stands for pictures that could not be loaded or merged, against 2 for wrong
        // usage.
        if (session.LoadFiles(files) <= 0 || !session.Merge(true)) return 3;
        const unsigned short* p = session.MergedBuffer(&w, &h);
        if (!p) return 3;
        // The cast comes first so that the product is computed in size_t. A 40000 x 20000 picture
        // has 2.4 billion values, more than a 32-bit int can hold.
        merged.assign(p, p + std::size_t(w) * h * 3);
    }
    if (mode == "panels") {
        QIcon::setThemeName(QStringLiteral("silk"));
        // Filled before the window exists, so the selector finds the gradients whenever it is
        // opened.
        fillSelectorSlots();
        const int rc = runPanels(std::move(merged), w, h, seconds);
        CEngineSession::Release();
        return rc;
    }
    // Any mode other than "panels" arrives here. Only "1to1" and "max" change the zoom below;
    // "fit" and unknown words keep the view's initial one.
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
            // x moves evenly while y follows t * (2 - t), which climbs quickly and then flattens.
            // Halfway the point is at (0.325, 0.4125), and at t = 1 it is at (0.45, 0.35), where
            // the release follows.
            sendMouse(&view, QEvent::MouseMove, at(0.2 + 0.25 * t, 0.6 - 0.25 * t * (2 - t)), Qt::NoButton,
                      Qt::LeftButton);
        }
        sendMouse(&view, QEvent::MouseButtonRelease, at(0.45, 0.35), Qt::LeftButton, Qt::NoButton);
        // Lies inside the box the stroke covers, 0.2 to 0.45 across and 0.35 to 0.6 down, so the
        // painted area stays near the middle after zooming. The zoom comes after the stroke, whose
        // points were computed for the unzoomed view.
        const QPointF centre(0.4, 0.45);
        if (mode == "1to1") view.SetZoom(centre, 1.0f);
        if (mode == "max") {
            // A brush of a few picture pixels, so that the cursor leaves the enlarged pixels visible.
            window->SetBrushSizeRel(0.02f);
            view.SetZoomParam(centre, view.GetZoomFactorMax());
        }
        // Sent last and without a button, so the pointer hovers at the final zoom and brush size
        // and paints nothing. In the 1100 x 740 view the centre is (549, 369), which puts the
        // pointer at (609, 409).
        sendMouse(&view, QEvent::MouseMove, view.rect().center() + QPoint(60, 40), Qt::NoButton, Qt::NoButton);
    });
    QTimer::singleShot(seconds * 1000 - 300, window, [window] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) window->grab().save(QString::fromLocal8Bit(grab));
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    // The window goes before the engine is released, so its painter and containers never outlive
    // the session.
    delete window;
    CEngineSession::Release();
    return rc;
}
