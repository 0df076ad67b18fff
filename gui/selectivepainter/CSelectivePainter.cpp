/*
 * Builds the painter window, feeds it with the session's two pictures and keeps its masks in step
 * with document and project. Show() runs Init(), the modal dialog and Exit(); in between, the
 * parts call back through the owner interfaces, and their update signals end in Update(), which
 * refreshes the panels. Masks, layer images and the effect record m_Data stay between sessions and
 * are dropped together by Clear(), which project loading, a closing document and several failure
 * paths use. Geometry changes go through both containers before the record is prepared again.
 * m_sUnreadDataFolder ties a failed LoadProject() to later SaveProject() calls.
 */
#include "CSelectivePainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMetaType>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>

#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "CGrey16ImageFile.h"
#include "COptionsStore.h"
#include "CProgress.h"
#include "CRGB48ImageFile.h"
#include "CSePa_CentralControls.h"
#include "CSePa_Image.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MainControls.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_MaskControls.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PageControls.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Painter.h"
#include "CSePa_ProjectData.h"
#include "CSePa_Radar.h"
#include "CSePa_Selector.h"
#include "CShortcutHelper.h"
#include "CStyleSheetCodes.h"
#include "HDRProgressThread.h"
#include "HelperExceptions.h"
#include "HelperLog.h"
#include "IPrompt.h"

namespace {

// The translation context of this window's texts. Qt looks a text up by context and source
// together, so a changed name here would leave the existing translations unfound.
constexpr const char* kContext = "CSelectivePainter";
// The progress categories of a project save and load.
constexpr int kSaveCategory = 9;
constexpr int kLoadCategory = 10;
constexpr int kReadCategory = 1;   // the reading of side images (masks, layer pictures)
constexpr int kWriteCategory = 4;  // image writing

// Wraps a session buffer with its size. A null buffer or an empty size gives a default metric, so
// callers test IsValid() instead of checking pointer and size themselves. The const_cast is there
// because the metric's constructor takes a writable pointer, while the session hands out a const
// one.
Helper::SImageMetric imageMetric(const unsigned short* data, int width, int height)
{
    if (!data || width <= 0 || height <= 0) return {};
    return Helper::SImageMetric(const_cast<unsigned short*>(data), Helper::CSize(width, height));
}

// One geometry operation of a buffer container.
template <class Container>
void runTask(Container& c, CSePa_BufferContainerBase::ETask task, const Helper::CRect& rect)
{
    // Only the crop reads rect; the other four tasks ignore it, so their callers pass an empty
    // one. There is no default branch: a value outside these five changes nothing.
    switch (task) {
    case CSePa_BufferContainerBase::eCROP: c.tCrop(rect); break;
    case CSePa_BufferContainerBase::eMIRROR: c.tMirror(); break;
    case CSePa_BufferContainerBase::eFLIP: c.tFlip(); break;
    case CSePa_BufferContainerBase::eROTATE_LEFT: c.tRotateLeft(); break;
    case CSePa_BufferContainerBase::eROTATE_RIGHT: c.tRotateRight(); break;
    }
}

}  // namespace

const QString CSelectivePainter::STR_DIR_NAME = CSePa_ProjectData::STR_DIR_NAME;
const QString CSelectivePainter::ID_FILE_VERSION_MAJOR = CSePa_ProjectData::ID_FILE_VERSION_MAJOR;
const QString CSelectivePainter::ID_FILE_VERSION_MINOR = CSePa_ProjectData::ID_FILE_VERSION_MINOR;

// The window size is cut down to whole pixels: a screen of 1366 by 768 gives 1229.4 by 691.2 and
// so a window of 1229 by 691. It is fixed here once and does not follow a later change of the
// screen.
CSelectivePainter::CSelectivePainter(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen)
    : GUI::CDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_iWindowWidth(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE)),
      m_iWindowHeight(static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    // Blocks the parent window while the painter is open, so the user cannot change the document
    // under the masks from there.
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QCoreApplication::translate(kContext, "Selective Painter Window"));
    setWindowOpacity(1.0);
    // Makes the types known to Qt's meta-object system under these names, which it needs to carry
    // them as arguments of queued signals.
    qRegisterMetaType<QRectF>("CRectF");
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");

    // Containers and painter are created before the panels: MaskContainer(), ImageContainer() and
    // ViewPainter() dereference these pointers without a test, and a panel may ask its owner for
    // them as soon as it is built.
    m_pMaskContainer = new CSePa_MaskContainer(this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this);

    // While the panels are being built, some of their pointers are still null. MaskColor(),
    // MaskOpacity(), IsImageActive() and PaintingView() allow for that and answer with a fallback.
    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pCentralControls = new CSePa_CentralControls(this, this);
    m_pMainControls = new CSePa_MainControls(this, this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this, this);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    m_pPageControls = new CSePa_PageControls(this, this);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    left->addWidget(m_pPaintControls);
    // The stretch factors give spare space to the picture: the central area takes the free height
    // of the left column, and the left column takes the free width of the window.
    left->addWidget(m_pCentralControls, 1);
    auto* right = new QVBoxLayout();
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplayControls);
    right->addWidget(m_pMaskControls, 1);
    right->addWidget(m_pPageControls);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    CSePa_Image* view = m_pCentralControls->View();
    CSePa_Radar* radar = m_pMainControls->Radar();
    // The update signals below all meet in OnUpdate(), which passes the flags on to the panels,
    // including the one that sent them. A panel that emitted SigUpdate unconditionally from its
    // own Update() would therefore call itself without end.
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    // View and radar steer each other: the view reports its visible area to the radar, and the
    // radar sends back a new centre and its wheel turns.
    connect(view, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);
    connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelected, m_pMaskControls,
            &CSePa_MaskControls::OnTextureSelected);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    // Needs the panels, the painter and the containers, so it cannot move further up. It runs
    // before the window is installed, so that readers of ISelectivePainter first meet an emptied
    // record.
    Clear();
    // Set() hands back the painter installed before; the destructor puts that one in place again.
    m_pPreviousPainter = ISelectivePainter::Set(this);
    // The masks are painted on the document: a new one starts without them.
    connect(&m_session, &CDocumentSession::documentClosing, this, &CSelectivePainter::documentClosing);
}

CSelectivePainter::~CSelectivePainter()
{
    // Only the painter installed last gives the place back.
    if (&ISelectivePainter::Get() == this) ISelectivePainter::Set(m_pPreviousPainter);
    // Has to come before the deletes, because it calls into two panels, the painter and both
    // containers.
    Clear();
    // Deleted by hand, panels first and containers last, while the window is still a complete
    // CSelectivePainter. Left to Qt's parent ownership, children would go only in the base class
    // destructor, when the members they reach through the owner interfaces no longer exist.
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImageContainer;
    delete m_pMaskContainer;
}

bool CSelectivePainter::Show()
{
    // When Init() fails, the && below skips the dialog, but Exit() still runs. The Exit() of a
    // part must therefore cope with an Init() that never reached it.
    const bool initialised = Init();
    const bool result = initialised && GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    Exit();
    std::cout << "CSelectivePainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

// Prepares one session and fails in two ways. A plain false from a container ends it without a
// message from here and without clearing; an exception clears everything and shows the error box.
// Pictures of different sizes, say 6000 by 4000 and 3000 by 2000, are refused before any container
// is touched.
bool CSelectivePainter::Init()
{
    const Helper::SImageMetric source = SourceImage(), original = HDRImage();
    // Without the two pictures of one size nothing is wrong with the stored masks: they stay for the
    // next opening.
    if (!source.IsValid() || !original.IsValid() || original.Size() != source.Size()) {
        // The false keeps the masks: the fault lies with the pictures, and a later opening may
        // find them in order.
        ProcessException(Helper::CExceptionInvalidParameter(), false);
        return false;
    }
    try {
        // False when the user keeps masks of another aspect rather than discard them: the window
        // cannot paint them on this picture and stays closed.
        if (!m_pMaskContainer->tCreateMasks(source.Size())) return false;
        m_pMaskContainer->tInit();
        if (!m_pImageContainer->tCreateImages(source.Size())) return false;
        m_pImageContainer->tInit();
        // The painter follows both containers, and the panels follow the painter, so each step
        // finds the parts it may ask for already set up.
        m_pPainter->tInit();
        m_pCentralControls->Init();
        m_pMainControls->Init();
        m_pPaintControls->Init();
        return true;
    } catch (const std::exception& e) {
        // The exception may have left the containers half prepared, so nothing of them is kept.
        ProcessException(e, true);
        return false;
    }
}

void CSelectivePainter::Exit()
{
    // Runs against the order of Init(): panels, painter, layer images, masks. The buffers are thus
    // let go only after those who use them. The paint controls have no step here.
    m_pMainControls->Exit();
    m_pCentralControls->Exit();
    m_pPainter->Exit();
    m_pImageContainer->Exit();
    m_pMaskContainer->Exit();
}

// Returns the window to its empty state and may be called at any time after construction, also
// twice in a row. It does not touch m_sUnreadDataFolder; callers that change documents reset that
// themselves.
void CSelectivePainter::Clear()
{
    std::cout << "CSelectivePainter::Clear()" << std::endl;
    m_pMaskDisplayControls->Clear();
    m_pPaintControls->Clear();
    m_pPainter->ResetData();
    // The record is emptied before the containers release their buffers, so it does not go on
    // describing masks that are gone.
    m_Data.Reset();
    m_pMaskContainer->DestroyMasks();
    m_pImageContainer->DestroyImages();
}

void CSelectivePainter::ProcessException(const std::exception& e, bool clear)
{
    // Cleared before the question is asked, so that anything running while the box is open already
    // finds the emptied state.
    if (clear) Clear();
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eCritical;
    q.title = QStringLiteral("Critical Error");
    q.text = QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(e.what()));
    q.buttons = {QStringLiteral("OK")};
    m_prompt.Ask(q);
}

void CSelectivePainter::reject()
{
    // Qt sends both the Escape key and the title bar's close button through reject(). Returning
    // without the base call leaves the window open; a close under program control passes in spite
    // of the texture selector.
    if (!IsClosingControlled() && !m_pCentralControls->IsImageActive()) return;
    GUI::CDialog::reject();
}

void CSelectivePainter::showEvent(QShowEvent* event)
{
    // The panels are brought up to date before the base class handles the event, since masks or
    // pictures may have changed while the window was hidden.
    Update(3);
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::Update(unsigned int flags)
{
    // Three panels get the flags and can limit their work to them; the other three take none and
    // refresh on every call.
    m_pCentralControls->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplayControls->Update(flags);
    m_pPaintControls->Update();
    m_pMaskControls->Update();
    m_pPageControls->Update();
}

Helper::SImageMetric CSelectivePainter::SourceImage() const
{
    int w = 0, h = 0;
    const unsigned short* data = m_session.PostProcessedBuffer(false, &w, &h);
    return imageMetric(data, w, h);
}

Helper::SImageMetric CSelectivePainter::HDRImage() const
{
    int w = 0, h = 0;
    const unsigned short* data = m_session.MergedBuffer(&w, &h);
    return imageMetric(data, w, h);
}

QString CSelectivePainter::SettingsFilepath(const QString& folder)
{
    return CSePa_ProjectData::SettingsFilepath(folder);
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* shortcuts)
{
    // A null helper returns before the flag is set, so a later call with a real one still
    // registers the shortcuts. The flag keeps a second call from registering them twice.
    if (!shortcuts || m_bShortcutsCreated) return;
    // Set before the panels register, so that their shortcuts fall into this category.
    shortcuts->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->CreateShortcuts(shortcuts);
    m_pCentralControls->CreateShortcuts(shortcuts);
    m_pPaintControls->CreateShortcuts(shortcuts);
    m_pMaskControls->CreateShortcuts(shortcuts);
    m_bShortcutsCreated = true;
}

// ---------------------------------------------------------------------------------------------
// Document geometry

void CSelectivePainter::geometry(int which, const Helper::CRect& rect)
{
    // The task travels as an int because the class header does not know the container's ETask.
    const auto task = CSePa_BufferContainerBase::ETask(which);
    try {
        // Both containers hold the memory of the operation before the first changes: a turn cut short
        // by memory cannot leave masks and layer images facing different ways.
        m_pMaskContainer->tReserveWorkBuffer(task);
        // Running out of memory shows up here or one line above, before any pixel has moved.
        m_pImageContainer->tReserveWorkBuffer(task);
        runTask(*m_pMaskContainer, task, rect);
        runTask(*m_pImageContainer, task, rect);
        // Comes last, because the record has to be prepared from the masks in their new
        // orientation and size.
        m_pPainter->PrepareData(false);
    } catch (const std::exception& e) {
        // Once an operation has thrown, masks and layer images may no longer match each other or
        // the document, so all of them are dropped.
        ProcessException(e, true);
    }
}

void CSelectivePainter::RotateRight() { geometry(CSePa_BufferContainerBase::eROTATE_RIGHT, {}); }
void CSelectivePainter::RotateLeft() { geometry(CSePa_BufferContainerBase::eROTATE_LEFT, {}); }
void CSelectivePainter::Flip() { geometry(CSePa_BufferContainerBase::eFLIP, {}); }
void CSelectivePainter::Mirror() { geometry(CSePa_BufferContainerBase::eMIRROR, {}); }
void CSelectivePainter::Crop(const Helper::CRect& rect) { geometry(CSePa_BufferContainerBase::eCROP, rect); }

Helper::CRect CSelectivePainter::sScaleRect(const Helper::CRect& rect, const QSize& from, const QSize& to)
{
    // Equal sizes need no scaling, and an empty source size would lead to a division by zero; both
    // return rect as it is.
    if (from == to || from.width() < 1 || from.height() < 1) return rect;
    // Example: from 6000 by 4000 to 1500 by 1000 both factors are 0.25. A rect with left 101, top
    // 50, right 301 and bottom 203 becomes 25.25, 12.5, 75.25 and 50.75, rounded to 25, 12, 76 and
    // 51.
    const double sx = double(to.width()) / from.width(), sy = double(to.height()) / from.height();
    // Top-left down, exclusive bottom-right up: the masks keep at least what the picture keeps.
    const int left = int(std::floor(rect.left() * sx)), top = int(std::floor(rect.top() * sy));
    // The limit catches a product that rounding lifts slightly above the target size, where ceil
    // would step one pixel past the edge. Left and top have no such limit and rely on a rect that
    // starts inside the picture.
    const int right = std::min(to.width(), int(std::ceil(rect.right() * sx)));
    const int bottom = std::min(to.height(), int(std::ceil(rect.bottom() * sy)));
    Helper::CRect out;
    out.setCoords(left, top, right, bottom);
    return out;
}

void CSelectivePainter::CropImage(const Helper::CRect& rect, const QSize& imageSize)
{
    // Without masks the image's own size stands in, so sScaleRect() returns rect unchanged. The
    // crop still runs through geometry() in that case.
    const QSize masks = m_pMaskContainer->IsCreated() ? QSize(m_pMaskContainer->GetResolution()) : imageSize;
    Crop(sScaleRect(rect, imageSize, masks));
}

// ---------------------------------------------------------------------------------------------
// Project

void CSelectivePainter::SaveProject(QSettings&, const QString& dataFolder) const
{
    Helper::WriteLine(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataFolder);
    // Shared by both failure paths: one message for the user, and ReportFailure() to tell the
    // project code that this part was not stored.
    const auto failed = [] {
        CProgress::AddMessage(kSaveCategory,
                              QCoreApplication::translate(kContext,
                                                          "Die lokalen Anpassungen konnten nicht "
                                                          "gespeichert werden"),
                              2);
        IProject::ReportFailure();
    };
    // The masks of a folder that could not be read are still on the disk: unless the user has painted
    // masks of his own since, they go with the project instead of an empty painter.
    const bool keep = !m_sUnreadDataFolder.isEmpty() && !m_pMaskContainer->HoldsContent() &&
                      !m_pImageContainer->HoldsContent() &&
                      QFileInfo(CSePa_ProjectData::PainterFolder(m_sUnreadDataFolder)).isDir();
    try {
        // Example: after a failed load from folder A, a save to B takes A's painter folder along.
        // The name A stays remembered, so a following save to C does the same, until the painter
        // holds content of its own.
        const CSePa_ProjectData::ESaved saved =
            keep ? CSePa_ProjectData::tKeep(m_sUnreadDataFolder, dataFolder)
                 : CSePa_ProjectData::tSave(*m_pMaskContainer, *m_pImageContainer, dataFolder);
        if (saved == CSePa_ProjectData::ESaved::eNoFolder)
            failed();
        else if (!keep)
            m_sUnreadDataFolder.clear();
    } catch (const std::exception& e) {
        // The cast is needed because ProcessException() can clear the painter. With false it only
        // shows the box, so a failed save leaves the masks in memory for another try.
        const_cast<CSelectivePainter*>(this)->ProcessException(e, false);
        failed();
    }
}

void CSelectivePainter::LoadProject(QSettings&, const QString& dataFolder)
{
    Helper::WriteLine(QStringLiteral("CSelectivePainter::tLoadProject() -> ") + dataFolder);
    // The former project's masks go first, so that they cannot remain when the new folder holds
    // none or cannot be read.
    Clear();
    m_sUnreadDataFolder.clear();
    // Declared outside the try block so that the I/O handler can still read the names tLoad()
    // collected before it threw.
    QStringList unread;
    try {
        switch (CSePa_ProjectData::tLoad(*m_pMaskContainer, *m_pImageContainer, dataFolder, &unread)) {
        case CSePa_ProjectData::ELoaded::eLoaded: m_pPainter->PrepareData(false); break;
        case CSePa_ProjectData::ELoaded::eOtherVersion:
            CProgress::AddMessage(kLoadCategory,
                                  QCoreApplication::translate(kContext,
                                                              "Die lokalen Anpassungen stammen aus einer "
                                                              "anderen Programmversion und wurden nicht "
                                                              "geladen"),
                                  2);
            // The reason is left empty because the message above has already given it;
            // loadFailed() then adds only its note that the stored masks are kept.
            loadFailed(dataFolder, QString());
            break;
        // A project without painter data is no failure: the painter stays empty and no message
        // appears.
        case CSePa_ProjectData::ELoaded::eNothing: break;
        }
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler must stand before the
        // general one to give the user a readable reason.
        loadFailed(dataFolder,
                   QCoreApplication::translate(kContext, "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    } catch (const Helper::CExceptionIOFailure&) {
        loadFailed(dataFolder, unread.join(QStringLiteral(", ")));
    } catch (const std::exception& e) {
        loadFailed(dataFolder, QString::fromLatin1(e.what()));
    }
}

void CSelectivePainter::loadFailed(const QString& dataFolder, const QString& why)
{
    // Drops whatever part was loaded before the failure. SaveProject() depends on this: remaining
    // content would count as the user's own masks and be written in place of the stored ones.
    Clear();
    m_sUnreadDataFolder = dataFolder;
    if (!why.isEmpty())
        CProgress::AddMessage(
            kLoadCategory,
            QCoreApplication::translate(kContext, "Die lokalen Anpassungen konnten nicht geladen werden:") +
                QLatin1Char(' ') + why,
            2);
    CProgress::AddMessage(kLoadCategory,
                          QCoreApplication::translate(kContext,
                                                      "Die gespeicherten lokalen Anpassungen bleiben im Projekt "
                                                      "erhalten, bis neue gemalt werden"),
                          1);
}

void CSelectivePainter::documentClosing()
{
    // Both steps are needed: with the folder name left behind, saving the next document would
    // carry over the painter folder of this one.
    Clear();
    m_sUnreadDataFolder.clear();
}

// ---------------------------------------------------------------------------------------------
// What the panels, the painter and the containers ask of the window

const CSePa_PaintParam& CSelectivePainter::PaintParam() const { return m_pPaintControls->GetPaintParam(); }

QColor CSelectivePainter::MaskColor() const
{
    // White serves until the display panel exists, which is built after the paint and central
    // controls.
    return m_pMaskDisplayControls ? m_pMaskDisplayControls->GetMaskColor() : QColor(Qt::white);
}

ISePa_ViewPainter& CSelectivePainter::ViewPainter() { return *m_pPainter; }

float CSelectivePainter::MaskOpacity() const
{
    return m_pMaskDisplayControls ? m_pMaskDisplayControls->GetMaskOpacity() : 0.5f;
}

// The number is cast without a check; callers have to pass a value of CSePa_Painter::EMode.
void CSelectivePainter::SetPaintMode(int mode) { m_pPainter->SetActive(CSePa_Painter::EMode(mode)); }

bool CSelectivePainter::IsImageActive() const { return m_pCentralControls && m_pCentralControls->IsImageActive(); }

CSePa_Image* CSelectivePainter::PaintingView() { return m_pCentralControls ? m_pCentralControls->View() : nullptr; }

// A default brush stands for no particular stroke, so the result is calculated over the whole
// image.
void CSelectivePainter::RecalculateResult() { m_pPainter->CalcResult(SSePa_Brush()); }

bool CSelectivePainter::SafetyQuestions() const { return m_session.Options().m_bAutoSafeBox; }

QString CSelectivePainter::ImageFileDialog()
{
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eOpenFile;
    q.title = QCoreApplication::translate(kContext, "Bild laden");
    q.path = QDir::homePath();
    q.filter = QCoreApplication::translate(kContext, "Bilder") + QStringLiteral(" (*.jpg *.jpeg *.tif *.tiff *.png)");
    // value(0) turns the empty list of a cancelled dialog into an empty string, where direct
    // indexing would read past its end.
    return m_prompt.AskFiles(q).value(0);
}

int CSelectivePainter::LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer,
                                              int* fileWidth, int* fileHeight)
{
    // The progress window lives as long as this object, so it covers the load and goes away on
    // return, also if the load throws.
    const HDRProgressThread scope(1, QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"), 0);
    HDRProgressThread::OpenCategory(kReadCategory, false);
    HDRProgressThread::AddMessage(kReadCategory, 0.0f);
    const int status = CRGB48ImageFile::Load(path, width, height, buffer, fileWidth, fileHeight);
    // Reported whatever the status, so the progress bar reaches its end after a failed load too;
    // the caller learns of the failure only from the returned status.
    HDRProgressThread::AddMessage(kReadCategory, 1.0f);
    return status;
}

QString CSelectivePainter::ReplaceStyleSheetCodes(const QString& styleSheet) const
{
    return GUI::CStyleSheetCodes::Replace(styleSheet);
}

int CSelectivePainter::LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer)
{
    const HDRProgressThread scope(1, QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"), 0);
    HDRProgressThread::OpenCategory(kReadCategory, false);
    HDRProgressThread::AddMessage(kReadCategory, 0.0f);
    // The caller provides the buffer, with room for width times height values of 16 bits.
    const int status = CGrey16ImageFile::Load(path, width, height, buffer);
    HDRProgressThread::AddMessage(kReadCategory, 1.0f);
    return status;
}

void CSelectivePainter::SaveGrey16BufferToImage(int width, int height, const unsigned short* buffer)
{
    // The results folder when one is configured, else the remembered folder; the folder the host
    // plug-in handed the pictures over from wins over both.
    CDialogFolders& folders = m_session.DialogFolders();
    QString start = folders.StartFolder(COptionsStore::ePATH_RESULTS, QDir::homePath());
    QString source = m_session.HandOver().SourcePath();
    // Removes one trailing slash but spares the root: "/data/in/" becomes "/data/in", while "/"
    // stays as it is and does not turn into an empty path.
    if (source.endsWith(QLatin1Char('/')) && source.size() > 1) source.chop(1);
    if (!source.isEmpty()) start = source;
    const QString name = m_session.HandOver().MergedName(m_session.Series(), false);
    // Preset for the dialog; AskTarget() receives its address and can replace it with the format
    // the user picks.
    CGrey16ImageFile::EFormat format = CGrey16ImageFile::eTIFF16;
    const QString path = CGrey16ImageFile::AskTarget(m_prompt, start, name, &folders, &format);
    // An empty path means the user cancelled; nothing is written and no progress window opens.
    if (path.isEmpty()) return;
    // Declared outside the block because it is evaluated after the progress object in there has
    // been destroyed.
    int status = 0;
    {
        const HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kWriteCategory, false);
        HDRProgressThread::AddMessage(kWriteCategory, QCoreApplication::translate(kContext, "Maske wird gespeichert"), 0);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Maske speichern"));
        HDRProgressThread::AddMessage(kWriteCategory, 0.0f);
        status = CGrey16ImageFile::Save(path, format, width, height, buffer);
        HDRProgressThread::AddMessage(kWriteCategory, 1.0f);
    }
    // After the progress window has gone: the question would stand behind it.
    if (!CGrey16ImageFile::Saved(status)) CGrey16ImageFile::TellFailure(m_prompt, path, status);
}
