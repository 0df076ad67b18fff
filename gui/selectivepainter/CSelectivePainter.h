#pragma once
// CSelectivePainter: the modal window "Selective Painter Window" in which the user paints the masks of
// the local adjustments on the post-processed picture. It owns the mask and layer image containers,
// the painter and the six panels, routes their update flags to every panel, hands its effect record
// to the post-processing step and the RAW adjustment (installed as ISelectivePainter while it lives),
// keeps the masks aligned when the document is turned, flipped, mirrored or cropped, and stores them
// with the project (IProject, through CSePa_ProjectData). The main window keeps one for the life of
// the program; masks and layer images outlive the window's sessions.
//
// Failures: every throwing call of the containers and the painter is caught and reported as the box
// "Critical Error" / "A system error has occurred: %1." through the prompt; a failed opening or
// geometry operation drops all masks, except when the only fault is the picture (none, or the result
// and the merged picture of different sizes). A project whose painter folder cannot be read (damaged
// files, another major version, no memory) is reported in the load's messages, naming what could not
// be read, and opens without masks; its painter folder is kept as it is by every save until the user
// paints masks of his own. GUI thread only.
#include <QSize>
#include <exception>

#include "CDialog.h"
#include "HelperSize.h"
#include "IProject.h"
#include "ISePa_ContainerOwner.h"
#include "ISePa_PainterOwner.h"
#include "ISePa_PanelOwner.h"
#include "ISelectivePainter.h"

class CDocumentSession;
class CSePa_CentralControls;
class CSePa_ImageContainer;
class CSePa_MainControls;
class CSePa_MaskContainer;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_PaintControls;
class CSePa_Painter;
class CShortcutHelper;
class IPrompt;

class CSelectivePainter : public GUI::CDialog,
                          public IProject,
                          public ISelectivePainter,
                          public ISePa_PainterOwner,
                          public ISePa_PanelOwner,
                          public ISePa_ContainerOwner {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.9f;
    static const QString STR_DIR_NAME;           // "SelectivePainter"
    static const QString ID_FILE_VERSION_MAJOR;  // "VersionMajor"
    static const QString ID_FILE_VERSION_MINOR;  // "VersionMinor"

    // screen: the size of the primary screen; the window takes 0.9 of it. Source picture: the session's
    // post-processed picture; original: its merged picture.
    CSelectivePainter(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen);
    ~CSelectivePainter() override;

    // Init, the modal session when it succeeded, Exit. True when the window opened and the user closed
    // it (accepted or rejected); false when it could not open or the program closed it. Prints
    // "CSelectivePainter::Show() -> Return value: " 1 or 0.
    bool Show();
    // Panels reset, the effect record emptied, every mask and layer image released.
    void Clear();
    // The painter's category "SelectivePainter" and the panels' shortcuts (once); nothing for null.
    void CreateShortcuts(CShortcutHelper* shortcuts);

    // The document's geometry, applied to every mask and layer image, then the record prepared again.
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    // rect in mask pixels: top row, left column, exclusive bottom row and right column.
    void Crop(const Helper::CRect& rect);
    // A crop of the document (rect in pixels of a picture of imageSize, exclusive right and bottom),
    // carried to the masks' resolution when they were painted at another size.
    void CropImage(const Helper::CRect& rect, const QSize& imageSize);
    // rect of a picture of from carried to a picture of to, rounded outward to whole pixels.
    static Helper::CRect sScaleRect(const Helper::CRect& rect, const QSize& from, const QSize& to);

    // IProject.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    static QString SettingsFilepath(const QString& folder);

    // The effect record the post-processing step and the RAW adjustment read.
    SSePa_Data GetData() const override { return m_Data; }
    SSePa_Data& GetData() override { return m_Data; }
    void ProcessException(const std::exception& e, bool clear);

    // ISePa_PainterOwner, ISePa_PanelOwner and ISePa_ContainerOwner.
    Helper::SImageMetric HDRImage() const override;
    Helper::SImageMetric SourceImage() const override;
    CSePa_MaskContainer& MaskContainer() override { return *m_pMaskContainer; }
    CSePa_ImageContainer& ImageContainer() override { return *m_pImageContainer; }
    const CSePa_PaintParam& PaintParam() const override;
    QColor MaskColor() const override;
    ISePa_ViewPainter& ViewPainter() override;
    float MaskOpacity() const override;
    void SetPaintMode(int mode) override;
    bool IsImageActive() const override;
    CSePa_Image* PaintingView() override;
    int WindowWidth() const override { return m_iWindowWidth; }
    void AcceptWindow() override { accept(); }
    void RecalculateResult() override;
    bool SafetyQuestions() const override;
    IPrompt& Prompt() override { return m_prompt; }
    QString ImageFileDialog() override;
    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                               int* fileHeight) override;
    QString ReplaceStyleSheetCodes(const QString& styleSheet) const override;
    QString AskImageFile() override { return ImageFileDialog(); }
    int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer) override;
    void SaveGrey16BufferToImage(int width, int height, const unsigned short* buffer) override;

    CSePa_Painter& Painter() const { return *m_pPainter; }
    CSePa_CentralControls* CentralControls() const { return m_pCentralControls; }
    CSePa_PaintControls* PaintControls() const { return m_pPaintControls; }
    CSePa_MainControls* MainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls* MaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls* MaskControls() const { return m_pMaskControls; }
    CSePa_PageControls* PageControls() const { return m_pPageControls; }

public slots:
    void OnUpdate(quint32 flags) { Update(flags); }
    void OnClose() { accept(); }
    // While the texture selector is shown only the program may close the window.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool Init();
    void Exit();
    void Update(unsigned int flags);
    // which: CSePa_BufferContainerBase::ETask.
    void geometry(int which, const Helper::CRect& rect);
    // A load that could not read the painter folder: the load's messages name what, and the folder is
    // remembered so that saves keep it (CSePa_ProjectData::tKeep) until masks are painted again.
    void loadFailed(const QString& dataFolder, const QString& why);
    // The document closes: cleared, and no folder is kept for the next one.
    void documentClosing();

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    int m_iWindowWidth;
    int m_iWindowHeight;
    bool m_bShortcutsCreated = false;
    // The data folder whose painter folder the last load could not read; empty when it read it. A save
    // that writes the painter's own masks forgets it (SaveProject is const towards the document).
    mutable QString m_sUnreadDataFolder;
    SSePa_Data m_Data;
    ISelectivePainter* m_pPreviousPainter = nullptr;
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
};
