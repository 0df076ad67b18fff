#pragma once
// Every mask of the selective painter: one 16-bit grey mask with its settings per slot of the three
// mask kinds (12 standard, 4 composite, 16 texture; only enabled slots get memory), and three special
// masks (clipboard, undo copy, overlay). It knows which mask is being edited, shows the selected mask
// and the overlay as coloured ARGB images for the painting view, and carries out the edits of the
// mask controls and the painter: commit a stroke, undo (one step, no redo), copy and paste, clear,
// invert, erode, dilate, smooth, load from and save to an image file. Geometry and the buffer
// lifecycle come from CSePa_BufferContainer.
//
// Selected: initialised (the window is open) and a valid selected description. Operations on the
// selected mask return false and change nothing without a selected, usable mask. GUI thread only.
#include <array>
#include <memory>
#include <vector>

#include <QImage>
#include <QObject>

#include "CSePa_BufferContainer.h"
#include "MP_SPMaskCatalogue.h"
#include "SSePa_Brush.h"
#include "SSePa_MaskParam.h"

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<Helper::CMono16Buffer> {
    Q_OBJECT

public:
    enum EMaskOperations { eERODE = 0, eDILATE = 1, eSMOOTH = 2 };
    enum ESpecialMask { eCLIPBOARD = 0, eUNDO = 1, eOVERLAY = 2 };

    static const QString ID_RESOLUTION;
    static const QString ID_STANDARD_MASK;
    static const QString ID_COMPOSITE_MASK;
    static const QString ID_TEXTURE_MASK;

    explicit CSePa_MaskContainer(ISePa_ContainerOwner* owner, QObject* parent = nullptr);
    ~CSePa_MaskContainer() override;

    // The slot's mask when created and the description names a slot; otherwise the fallback mask,
    // emptied first.
    Buffer& AccessMask(const CSePa_MaskDescription& mask);
    const Buffer& AccessMask(const CSePa_MaskDescription& mask) const;
    Buffer& AccessSelectedMask() { return AccessMask(m_SelectedMask); }
    Buffer& AccessOverlayMask() { return *m_vSpecial[eOVERLAY]; }
    Buffer& AccessSpecialMask(ESpecialMask which) { return *m_vSpecial[which]; }
    // The slot's settings under the same conditions; otherwise the fallback settings, reset first.
    SSePa_MaskParam& GetParam(const CSePa_MaskDescription& mask);
    const SSePa_MaskParam& GetParam(const CSePa_MaskDescription& mask) const;
    SSePa_MaskParam& GetSelectedMaskParam() { return GetParam(m_SelectedMask); }
    // Copies every field into the slot's settings (kind and slot excepted) while initialised.
    void SetParam(const CSePa_MaskDescription& mask, const SSePa_MaskParam& param);
    void SetSelectedMaskParam(const SSePa_MaskParam& param) { SetParam(m_SelectedMask, param); }

    bool IsInitialised() const { return m_bInitialised; }
    const CSePa_MaskDescription& SelectedMask() const { return m_SelectedMask; }
    bool IsMaskSelected() const { return m_bInitialised && m_SelectedMask.IsValid(); }
    bool IsUndoAvailable() const { return IsMaskSelected() && m_UndoMask.IsValid() && m_UndoMask == m_SelectedMask; }
    bool IsClipboardAvailable() const { return IsMaskSelected() && m_ClipboardMask.IsValid(); }
    // The images share the display buffers' memory; null images when none is built.
    const QImage& GetSelectedMaskImage() const;
    const QImage& GetOverlayMaskImage() const;

    // After the painter wrote a stroke: occupied, switched on, the region under brush shown.
    bool UtilizeSelectedMask(const SSePa_Brush& brush);
    void CopySelectedMaskToUndo();
    bool CopyUndoToSelectedMask();
    void CopySelectedMaskToClipboard();
    bool CopyClipboardToSelectedMask();
    bool ClearSelectedMask();
    bool InvertSelectedMask();
    // operation: EMaskOperations; strong: 5 erode or dilate passes instead of 1, the strong smoothing.
    bool PerformOnSelectedMask(int operation, bool strong);
    bool LoadToSelectedMask();
    void SaveSelectedMask();
    void ClearUndo() { m_UndoMask.Reset(); }

    // Region update under a valid brush while the image is built, else the whole mask.
    void GenerateSelectedMaskImage(const SSePa_Brush& brush);
    void RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }
    void GenerateOverlayMaskImage();
    void UtilizeOverlayMask();
    void ClearOverlayMask();

    // Masks for a picture of size (the window's opening, a project load). Masks of that size stay;
    // masks of another size of the same aspect are rescaled with their settings kept; masks of another
    // aspect are discarded, after asking through the owner's prompt when askBeforeDiscard (false when
    // the user keeps them: nothing changes). Throws CExceptionInvalidParameter for a size below 1 x 1
    // and std::bad_alloc with the container as it was.
    bool tCreateMasks(const Helper::CSize& size, bool askBeforeDiscard = true);
    // Every mask released and every slot's settings reset; selection and initialised state stay.
    void DestroyMasks();
    // Whether a slot holds the user's content: an occupied mask of an enabled slot (what a save writes).
    bool HoldsContent();
    // The project's part of the masks (the painter's settings file and folder): the resolution, every
    // enabled slot's settings and occupied flag, and one buffer file per occupied mask. Nothing but a
    // log line while the masks are not created. CExceptionIOFailure when a file cannot be written.
    void tSave(QSettings& settings, const QString& folder);
    // Every mask released, then the masks of the settings at their stored resolution (none when it is
    // missing), each slot's settings and occupied masks from their files; a mask not occupied is zero.
    // CExceptionIOFailure for a file missing, short or damaged or an impossible resolution;
    // CSePa_ExceptionMasksNotAvailable, std::bad_alloc when the masks cannot be had.
    void tLoad(QSettings& settings, const QString& folder);
    // The same in two steps, for one file run over several containers: the keys written or read
    // (the masks created) and the files listed in BufferIO(), the list empty when there is nothing
    // to write or read; the files are then written or read from the list.
    void tSaveKeys(QSettings& settings, const QString& folder);
    void tLoadKeys(QSettings& settings, const QString& folder);
    // The window opens: no selection, undo or clipboard; display buffers at the resolution.
    void tInit();
    // The window closes: display buffers released; the masks stay.
    void Exit();
    void Reset();

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSelectMask(const CSePa_MaskDescription& rMask);

protected:
    void tPerformCrop(const Helper::CRect& rect, Buffer& work) override;
    void tPerformMirror(Buffer& work) override;
    void tPerformFlip(Buffer& work) override;
    void tPerformRotateLeft(Buffer& work) override;
    void tPerformRotateRight(Buffer& work) override;
    std::vector<Buffer*> AllBuffers() override;

private:
    // A geometry hook: its line, undo and clipboard emptied, the special masks cleared at the new size,
    // then the per-buffer step on every enabled slot.
    void tPerformTaskAll(const char* hook, ETask task, const Helper::CRect& rect, Buffer& work);
    // The selected mask's values into a special mask, remembering whose they are.
    void copyToSpecial(ESpecialMask which, CSePa_MaskDescription& source);
    // A special mask's values into the selected mask (occupied afterwards) when available.
    bool copyFromSpecial(ESpecialMask which, bool available);
    // Specials, then the enabled standard, composite and texture slots.
    std::vector<Buffer*> enabledBuffers();
    // Every enabled slot with its settings and buffer name: standard, then composite, then texture.
    struct SSlot {
        Buffer* mask;
        SSePa_MaskParam* param;
        const QString* name;
    };
    std::vector<SSlot> enabledSlots();
    Buffer* slotMask(const CSePa_MaskDescription& mask) const;
    SSePa_MaskParam* slotParam(const CSePa_MaskDescription& mask) const;
    // The selected mask when it can be edited, else null.
    Buffer* editableMask();
    bool copyValues(const Buffer& from, Buffer& to) const;
    void convertWhole(const Buffer& mask, Helper::CARGB32Buffer& display, QImage& image, bool& valid);

    bool m_bInitialised = false;
    bool m_bMaskImageValid = false;
    bool m_bOverlayImageValid = false;
    CSePa_MaskDescription m_SelectedMask;
    CSePa_MaskDescription m_ClipboardMask;
    CSePa_MaskDescription m_UndoMask;
    QImage m_MaskImage;
    QImage m_OverlayImage;
    const QImage m_EmptyImage;
    Helper::CARGB32Buffer m_MaskImageBuffer;
    Helper::CARGB32Buffer m_OverlayImageBuffer;
    Helper::CARGB32Buffer m_BrushRegionBuffer;
    std::array<std::unique_ptr<Buffer>, 3> m_vSpecial;
    std::vector<std::unique_ptr<Buffer>> m_vStandard, m_vComposite, m_vTexture;
    mutable std::unique_ptr<Buffer> m_pFallbackMask;
    std::vector<std::unique_ptr<SSePa_MaskParam>> m_vStandardParam, m_vCompositeParam, m_vTextureParam;
    mutable std::unique_ptr<SSePa_MaskParam> m_pFallbackParam;
};
