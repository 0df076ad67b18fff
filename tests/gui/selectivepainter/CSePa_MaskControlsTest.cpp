// The selective painter's mask panel over a fake window: the kinds and effects it offers on opening,
// which controls each mask state enables, loading and pasting into a switched-off mask, the undo
// buffer's owner, removing with and without the safety question, and the composite and texture
// pages (layer picture loads that succeed or change nothing, enabling, Defaults, texture choice,
// reset positions, the page gradient).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QTemporaryDir>
#include <QShortcut>
#include <QTest>
#include <QTranslator>
#include <string>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "COpacitySlider.h"
#include "CPushButton.h"
#include "CSePa_MaskControls.h"
#include "CSePa_Thumbnail.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "FakeViewOwner.h"
#include "TestSupport.h"

namespace {

using Flags = std::vector<quint32>;
using MC = CSePa_MaskControls;
using Desc = CSePa_MaskDescription;

// The panel over a 32 x 24 picture with masks and layer images open. As the window does, a selection
// goes to the mask container and every update comes back to the panel's Update.
struct Panel {
    // Declared before the panel, which is built with its address, so the owner exists first and is
    // destroyed last. At 32 x 24 a mask holds 768 values, and the point at column x, row y is
    // element y * 32 + x.
    FakeViewOwner owner{32, 24};
    MC panel{&owner};
    // The argument of each SigUpdate in the order sent. Tests compare the whole list, so one
    // update too many fails as surely as a missing one; clearing it marks the start of the step
    // under test.
    Flags flags;
    QTemporaryDir dir;

    // Containers are opened and signals connected before show(), because showing selects the first
    // mask through SigSelected. The flags are cleared afterwards, so updates sent while opening do
    // not count in a test.
    Panel()
    {
        owner.OpenMasks();
        owner.OpenImages();
        // With the question off, a click on the remove button goes straight through. Tests about
        // the question switch it on themselves.
        owner.safetyQuestions = false;
        QObject::connect(&panel, &MC::SigSelected, &owner.masks, &CSePa_MaskContainer::OnSelectMask);
        QObject::connect(&owner.masks, &CSePa_MaskContainer::SigUpdate, [this] { panel.Update(); });
        QObject::connect(&panel, &MC::SigUpdate, [this](quint32 f) {
            flags.push_back(f);
            panel.Update();
        });
        panel.show();
        flags.clear();
    }
    // Looks up the mask selected at the time of the call. After chooseKind or chooseItem the same
    // expression means another mask, so call it anew instead of keeping the reference.
    SSePa_MaskParam& param() { return owner.masks.GetSelectedMaskParam(); }
    CSePa_MaskContainer::Buffer& mask() { return owner.masks.AccessSelectedMask(); }
    // Three interleaved 16-bit values per pixel, so a full layer here has 32 * 24 * 3 = 2304
    // values and element 2 is the first pixel's blue.
    CSePa_ImageContainer::Buffer& layer(int i) { return owner.images.AccessCompositeImage(i); }
    // A real click, so it needs a button that is shown. That holds for kinds 0 and 1; the texture
    // test enters kind 2 through OnTypeSelected instead.
    void chooseKind(int kind) { QTest::mouseClick(panel.TypeButton(kind), Qt::LeftButton); }
    // Takes the position in the list, not the mask's slot number. Qt sends no change signal when
    // the position is already current, so choosing the same item twice selects nothing new.
    void chooseItem(int item) { panel.SubTypeSelector()->setCurrentIndex(item); }
    // A picture file of one colour.
    QString picture(const char* name, int w, int h, QColor c)
    {
        // The file suffix in the name decides the format; the tests use PNG, which is lossless, so
        // exact colours can be checked after loading. The file lives as long as the panel's
        // temporary directory, and a repeated name overwrites it.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path));
        return path;
    }
    // Sets the slider's value as a click on it would (the change signal comes).
    void slide(int which, int value) { panel.PageSlider(which)->SetValue(value, false); }
};

// Google Test allows a single stdout capture at a time, so f must not call captured() itself.
// Output from before the call is not included, which ties a log line to the one action in f.
std::string captured(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// The part must not be null. Where a case may have no expected log text, the caller tests the
// pointer first.
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The colour of an icon's 5 x 5 picture.
QRgb iconColour(const QIcon& icon) { return icon.pixmap(5, 5).toImage().pixel(2, 2); }

// Panel's constructor already shows the panel, so this test puts owner and panel together by hand
// and can watch the very first show: its log line, its stop signal and its selection.
TEST(CSePa_MaskControls, OpensOnStandardAndListsTheOfferedEffects)
{
    FakeViewOwner owner{32, 24};
    owner.OpenMasks();
    // Starts from an empty selection, so the standard mask found selected further down must have
    // been chosen by show().
    owner.masks.OnSelectMask(Desc());
    MC panel{&owner};
    QObject::connect(&panel, &MC::SigSelected, &owner.masks, &CSePa_MaskContainer::OnSelectMask);
    int stops = 0;
    QObject::connect(&panel, &MC::SigStopPainting, [&] { ++stops; });
    const std::string out = captured([&] { panel.show(); });
    EXPECT_TRUE(contains(out, "SelectivePainterGroup::OnSubTypeSelected() -> Type: 0   Index: 0\n")) << out;
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(owner.masks.SelectedMask(), Desc(Desc::eSTANDARD, 0u));
    EXPECT_EQ(panel.EnabledTypeCount(), 2u);
    EXPECT_TRUE(panel.TypeButton(0)->isVisible());
    EXPECT_TRUE(panel.TypeButton(1)->isVisible());
    EXPECT_FALSE(panel.TypeButton(2)->isVisible());
    EXPECT_TRUE(panel.TypeButton(0)->isChecked());
    EXPECT_EQ(panel.TypeButton(0)->size(), QSize(26, 26));
    EXPECT_EQ(panel.width(), 250);

    const QStringList standard = {"originalblend", "expose_pos",  "expose_neg",   "colorize_pos", "colorize_neg",
                                  "details_pos",   "details_neg", "contrast_pos", "contrast_neg", "sharpen"};
    // The slot behind each list position. The two part ways from position 5 on: position 5 holds
    // slot 8 and the last position, 9, holds slot 6. Code that needs the mask must therefore read
    // the item's data, not its position.
    const std::vector<int> slotIdx = {0, 1, 2, 3, 4, 8, 9, 10, 11, 6};
    GUI::CComboBox* combo = panel.SubTypeSelector();
    // An assertion that ends the test, because the loop below indexes both tables by the list's
    // count and a longer list would read past their ends.
    ASSERT_EQ(combo->count(), standard.size());
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), "mask_standard_" + standard[i]);
        EXPECT_EQ(combo->itemData(i).toInt(), slotIdx[i]);
    }
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->maxVisibleItems(), 12);

    QTest::mouseClick(panel.TypeButton(1), Qt::LeftButton);
    // Changing the kind refills the same combo box, so the count and texts checked next belong to
    // the composite masks, and the selection moves to the first of them.
    EXPECT_EQ(panel.TypeIdx(), 1);
    ASSERT_EQ(combo->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(combo->itemText(i), QString("mask_composite_%1").arg(i + 1));
    EXPECT_EQ(owner.masks.SelectedMask(), Desc(Desc::eCOMPOSITE, 0u));
    // Choosing the kind already shown changes nothing; a second item selects its mask.
    QTest::mouseClick(panel.TypeButton(1), Qt::LeftButton);
    combo->setCurrentIndex(2);
    EXPECT_EQ(owner.masks.SelectedMask(), Desc(Desc::eCOMPOSITE, 2u));
    // Showing again returns to the default kind and its first entry.
    panel.hide();
    panel.show();
    EXPECT_EQ(panel.TypeIdx(), 0);
    EXPECT_EQ(owner.masks.SelectedMask(), Desc(Desc::eSTANDARD, 0u));

    EXPECT_EQ(MC::SubTypeName(0, 6), "mask_standard_sharpen");
    // Indices start at 0 while the numbers in the names start at 1, so 15 gives 16. For the four
    // composite masks 3 is the last valid index, hence the unknown name for 4 below.
    EXPECT_EQ(MC::SubTypeName(2, 15), "mask_texture_16");
    EXPECT_EQ(MC::SubTypeName(1, 4), "___UNKNOWN___");
    EXPECT_EQ(MC::SubTypeName(3, 0), "___UNKNOWN___");
    // Kind 0 needs the mapping, since 3 becomes 5, while for kind 1 the index 3 stays 3. An index
    // without an entry and a kind outside the range both give -1, which callers must check before
    // using it as an index.
    EXPECT_EQ(panel.MapToSubTypeIdx(0, 3), 5);
    EXPECT_EQ(panel.MapToSubTypeIdx(0, 12), -1);
    EXPECT_EQ(panel.MapToSubTypeIdx(1, 3), 3);
    EXPECT_EQ(panel.MapToSubTypeIdx(-1, 0), -1);
    EXPECT_EQ(panel.RemoveButton()->toolTip(), "<H4><p>tooltip Selective Painter Window Remove Mask</p></H4><p></p>");
}

TEST(CSePa_MaskControls, EnablesByMaskStateClipboardAndUndo)
{
    struct Case {
        bool active, occupied, clipboard, undo;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, true, true, true}, {true, false, false, false},
        {true, true, false, false},   {true, true, true, true},  {true, false, true, true},
    };
    // A new Panel for each case keeps the clipboard, undo copy and mask state of one case out of
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << c.occupied << c.clipboard << c.undo);
        Panel p;
        // The clipboard and the undo copy are taken from the second mask and the first.
        if (c.clipboard) {
            // Copying from the second mask and then returning shows that the clipboard belongs to
            // no particular mask. The undo copy does belong to one, so it is taken below with the
            // first mask selected, the one being checked.
            p.chooseItem(1);
            p.owner.masks.CopySelectedMaskToClipboard();
            p.chooseItem(0);
        }
        if (c.undo) p.owner.masks.CopySelectedMaskToUndo();
        p.param().bActive = c.active;
        p.mask().SetOccupied(c.occupied);
        // Writing the flag into the parameters sends no signal, so the controls show the old state
        // until Update() reads it again.
        p.panel.Update();

        // These operations need content to work on as well as a mask that is switched on. In the
        // second case the mask is occupied but off, so copy and erode are disabled while paste,
        // which needs just the clipboard, stays enabled.
        const bool ops = c.active && c.occupied;
        EXPECT_TRUE(p.panel.ActivateButton()->isEnabled());
        EXPECT_EQ(p.panel.ActivateButton()->isChecked(), c.active);
        EXPECT_EQ(p.panel.IntensitySlider()->IsEnabled(), c.active);
        EXPECT_EQ(p.panel.RemoveButton()->isEnabled(), c.active);
        EXPECT_EQ(p.panel.UndoButton()->isEnabled(), c.active && c.undo);
        for (int b : {MC::eCOPY, MC::eCLEAR, MC::eSAVE, MC::eERODE_LIGHT, MC::eERODE_STRONG, MC::eDILATE_LIGHT,
                      MC::eDILATE_STRONG, MC::eSMOOTH_LIGHT, MC::eSMOOTH_STRONG})
            EXPECT_EQ(p.panel.OperationButton(b)->isEnabled(), ops) << b;
        // Inverting does not need an occupied mask: an empty one becomes full, every 0 turning
        // into 65535.
        EXPECT_EQ(p.panel.OperationButton(MC::eINVERT)->isEnabled(), c.active);
        EXPECT_EQ(p.panel.OperationButton(MC::ePASTE)->isEnabled(), c.clipboard);
        EXPECT_TRUE(p.panel.OperationButton(MC::eLOAD)->isEnabled());
        // Page 0 is the blank page of a switched-off mask. When switched on, the page is the kind
        // plus one: 1 for standard, 2 for composite, 3 for texture.
        EXPECT_EQ(p.panel.TypeStack()->currentIndex(), c.active ? 1 : 0);
        // Opaque green marks a mask that is switched on; 0 is a fully transparent pixel. The
        // second item stays unmarked even when the clipboard was filled from it.
        EXPECT_EQ(iconColour(p.panel.SubTypeSelector()->itemIcon(0)), c.active ? 0xFF00FF00u : 0u);
        EXPECT_EQ(iconColour(p.panel.SubTypeSelector()->itemIcon(1)), 0u);
    }
}

TEST(CSePa_MaskControls, LoadingOrPastingSwitchesAMaskOnAndUndoBelongsToItsMask)
{
    Panel p;
    // The name is handed out by the fake window as the user's choice. Nothing is written under
    // that name in this test.
    p.owner.containerOwner.imageFile = "mask.png";
    QTest::mouseClick(p.panel.OperationButton(MC::eLOAD), Qt::LeftButton);
    EXPECT_TRUE(p.param().bActive);
    // Flag 1 goes with a change that was carried out. Flag 0, seen below after a cancelled load,
    // refreshes the controls without one.
    EXPECT_EQ(p.flags, Flags{1});
    EXPECT_TRUE(p.panel.IntensitySlider()->IsEnabled());
    EXPECT_TRUE(p.panel.OperationButton(MC::eCOPY)->isEnabled());
    // The load wrote an undo copy of this mask.
    EXPECT_TRUE(p.panel.UndoButton()->isEnabled());
    EXPECT_EQ(p.owner.recalculations, 1);

    QTest::mouseClick(p.panel.OperationButton(MC::eCOPY), Qt::LeftButton);
    // The undo copy still exists but was taken from the first mask. With another mask selected the
    // undo button must be disabled, or undoing would put the first mask's content into this one.
    p.chooseItem(3);
    EXPECT_FALSE(p.param().bActive);
    EXPECT_FALSE(p.panel.UndoButton()->isEnabled());
    EXPECT_TRUE(p.panel.OperationButton(MC::ePASTE)->isEnabled());
    p.flags.clear();
    QTest::mouseClick(p.panel.OperationButton(MC::ePASTE), Qt::LeftButton);
    EXPECT_TRUE(p.param().bActive);
    // The value has travelled from the load into the first mask, through the clipboard, and into
    // this mask. Its being here shows that paste wrote the content as well as switching the mask
    // on.
    EXPECT_EQ(p.mask().Data()[7], 1234);
    EXPECT_EQ(p.flags, Flags{1});
    EXPECT_EQ(iconColour(p.panel.SubTypeSelector()->itemIcon(3)), 0xFF00FF00u);
    EXPECT_EQ(iconColour(p.panel.SubTypeSelector()->itemIcon(0)), 0xFF00FF00u);
    EXPECT_EQ(iconColour(p.panel.SubTypeSelector()->itemIcon(1)), 0u);

    // Undo on this mask restores the empty mask it had before the paste.
    QTest::mouseClick(p.panel.UndoButton(), Qt::LeftButton);
    EXPECT_EQ(p.mask().Data()[7], 0);
    // A cancelled load changes nothing and sends only a control update.
    p.owner.containerOwner.imageFile.clear();
    p.flags.clear();
    QTest::mouseClick(p.panel.OperationButton(MC::eLOAD), Qt::LeftButton);
    EXPECT_EQ(p.flags, Flags{0});
}

TEST(CSePa_MaskControls, OperationsWriteUndoAndUpdateOnlyWhenPerformed)
{
    Panel p;
    p.param().bActive = true;
    p.mask().SetOccupied(true);
    // Gives every point a known value first, so that whatever is non-zero after the dilation must
    // have grown from the single point set next.
    std::fill(p.mask().Data(), p.mask().Data() + 32 * 24, 0);
    // Row 12, column 16 is element 400, far enough from the borders that growth is not cut off.
    // Column 17 is then element 401 and column 19 is 403, the two checked after one step.
    p.mask().Data()[12 * 32 + 16] = 65535;
    p.panel.Update();
    QTest::mouseClick(p.panel.OperationButton(MC::eDILATE_LIGHT), Qt::LeftButton);
    EXPECT_EQ(p.flags, Flags{1});
    // One dilation step grows the single point onto its neighbours only.
    EXPECT_GT(p.mask().Data()[12 * 32 + 17], 32768);
    EXPECT_EQ(p.mask().Data()[12 * 32 + 19], 0);
    QTest::mouseClick(p.panel.UndoButton(), Qt::LeftButton);
    EXPECT_EQ(p.mask().Data()[12 * 32 + 17], 0);
    QTest::mouseClick(p.panel.OperationButton(MC::eINVERT), Qt::LeftButton);
    EXPECT_EQ(p.mask().Data()[0], 65535);
    QTest::mouseClick(p.panel.OperationButton(MC::eCLEAR), Qt::LeftButton);
    EXPECT_EQ(p.mask().Data()[0], 0);
    // Clearing also ends the occupied state, so erode is disabled although the mask is still
    // switched on.
    EXPECT_FALSE(p.panel.OperationButton(MC::eERODE_LIGHT)->isEnabled());
    // Not cleared since the panel was built, so the list covers all four clicks: dilate, undo,
    // invert and clear, with one update each.
    EXPECT_EQ(p.flags, (Flags{1, 1, 1, 1}));
    // Without a selected mask nothing is performed and nothing is sent.
    p.owner.masks.OnSelectMask(Desc());
    p.flags.clear();
    // Called directly instead of through a click, so the check of the selection in the operation
    // itself is tested whatever state the buttons are in.
    p.panel.OnOperation(MC::eERODE_STRONG);
    p.panel.OnOperation(6);
    EXPECT_TRUE(p.flags.empty());
}

TEST(CSePa_MaskControls, RemovesAfterTheSafetyQuestion)
{
    struct Case {
        bool safety;
        int answer;  // -1: the question box closed
        bool removed;
    };
    // Answers are button positions: 0 is "Ja", 1 is "Nein". Just 0 may delete, so closing the box
    // counts as no. In the first case the question is off and the scripted answer is never asked
    // for.
    const Case cases[] = {{false, 0, true}, {true, 0, true}, {true, 1, false}, {true, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.safety << " " << c.answer);
        Panel p;
        p.chooseKind(1);
        p.param().bActive = true;
        p.panel.Update();
        // From here the mask gets one trace of each thing removal must undo: a layer picture with
        // its path, a zoom away from its default, the occupied state and an undo copy.
        p.owner.imageFile = p.picture("layer.png", 4, 4, Qt::red);
        QTest::mouseClick(p.panel.CompositeThumbnail(), Qt::LeftButton);
        p.param().fCOM_ZoomRel = 0.9f;
        p.mask().SetOccupied(true);
        p.owner.masks.CopySelectedMaskToUndo();
        p.owner.safetyQuestions = c.safety;
        p.owner.containerOwner.prompt.Script({c.answer});
        // Drops the update sent by loading the layer picture, so the list compared at the end
        // holds what the remove click sent.
        p.flags.clear();
        const std::string out = captured([&] { QTest::mouseClick(p.panel.RemoveButton(), Qt::LeftButton); });
        EXPECT_EQ(contains(out, "CSePa_MaskControls::OnRemove() -> Security query suppressed."), !c.safety);
        const auto& asked = p.owner.containerOwner.prompt.asked;
        // Must end the test on a wrong count, since the first entry is read right after it.
        ASSERT_EQ(asked.size(), c.safety ? 1u : 0u);
        if (c.safety) {
            EXPECT_EQ(asked[0].title, "Maske Löschen");
            EXPECT_EQ(asked[0].text, "Soll die Maske inklusive aller Einstellungen gelöscht werden?");
            EXPECT_EQ(asked[0].buttons, (QStringList{"Ja", "Nein"}));
            EXPECT_EQ(asked[0].defaultButton, 1);
            EXPECT_EQ(asked[0].icon, IPrompt::EIcon::eQuestion);
        }
        EXPECT_EQ(p.param().bActive, !c.removed);
        EXPECT_EQ(p.param().strCOM_ImagePath.isEmpty(), c.removed);
        // 0.5 is the default zoom, so a removed mask starts afresh when it is used again, while a
        // refused removal keeps the 0.9.
        EXPECT_FLOAT_EQ(p.param().fCOM_ZoomRel, c.removed ? 0.5f : 0.9f);
        EXPECT_EQ(p.mask().IsOccupied(), !c.removed);
        EXPECT_EQ(p.owner.masks.IsUndoAvailable(), !c.removed);
        // The layer picture is red until removed, then the checkerboard again.
        const unsigned short* px = p.layer(0).Data();
        // Red is the full first value with the other two at 0. The checkerboard is grey, which is
        // why equal first and second values are enough to recognise it below.
        EXPECT_EQ(px[0] == 65535 && px[1] == 0 && px[2] == 0, !c.removed);
        EXPECT_EQ(p.flags, c.removed ? Flags{1} : Flags{});
        if (c.removed) {
            EXPECT_EQ(px[0], px[1]);
        }
    }
}

TEST(CSePa_MaskControls, CompositePageEnablesWithItsLayerPicture)
{
    Panel p;
    p.chooseKind(1);
    EXPECT_EQ(p.panel.TypeStack()->currentIndex(), 0);
    QTest::mouseClick(p.panel.ActivateButton(), Qt::LeftButton);
    EXPECT_TRUE(p.param().bActive);
    EXPECT_EQ(p.panel.TypeStack()->currentIndex(), 2);
    CSePa_Thumbnail* thumb = p.panel.CompositeThumbnail();
    EXPECT_TRUE(thumb->isEnabled());
    EXPECT_EQ(thumb->ShownKind(), CSePa_Thumbnail::eCHECKERBOARD);
    EXPECT_EQ(thumb->size(), QSize(165, 123));
    // Walks the enum from zoom to aspect, so the composite sliders must stay consecutive with
    // aspect last. The loop after the load stops at luminance for that reason and checks aspect on
    // its own.
    for (int s = MC::eCOM_ZOOM; s <= MC::eCOM_ASPECT; ++s) EXPECT_FALSE(p.panel.PageSlider(s)->IsEnabled()) << s;
    EXPECT_FALSE(p.panel.TilingButton()->isEnabled());
    EXPECT_FALSE(p.panel.AutoAspectButton()->isEnabled());
    EXPECT_FALSE(p.panel.CompositeDefaultsButton()->isEnabled());

    // Set before loading, so that the load enables every slider except aspect, which stays locked
    // while the ratio is automatic.
    p.param().bCOM_AutoAspect = true;
    p.owner.imageFile = p.picture("wide.png", 8, 4, QColor(255, 0, 0));
    p.flags.clear();
    const std::string out = captured([&] { QTest::mouseClick(thumb, Qt::LeftButton); });
    EXPECT_TRUE(contains(
        out, ("CSePa_MaskControls::LoadImage() -> Size: 8 / 4   File: " + p.owner.imageFile.toStdString()).c_str()))
        << out;
    EXPECT_EQ(p.flags, Flags{1});
    EXPECT_EQ(p.param().strCOM_ImagePath, p.owner.imageFile);
    EXPECT_EQ(p.param().iCOM_OriginalWidth, 8);
    EXPECT_EQ(p.param().iCOM_OriginalHeight, 4);
    EXPECT_TRUE(p.layer(0).IsOccupied());
    // Stretched over the whole 32 x 24 buffer.
    const unsigned short* last = p.layer(0).Data() + (32 * 24 - 1) * 3;
    EXPECT_EQ(last[0], 65535);
    EXPECT_EQ(last[1], 0);
    EXPECT_EQ(thumb->ShownKind(), CSePa_Thumbnail::eIMAGE);
    for (int s = MC::eCOM_ZOOM; s <= MC::eCOM_LUMINANCE; ++s) EXPECT_TRUE(p.panel.PageSlider(s)->IsEnabled()) << s;
    EXPECT_FALSE(p.panel.PageSlider(MC::eCOM_ASPECT)->IsEnabled());
    EXPECT_TRUE(p.panel.TilingButton()->isEnabled());
    EXPECT_TRUE(p.panel.AutoAspectButton()->isChecked());
    EXPECT_FALSE(p.panel.CompositeDefaultsButton()->isEnabled());
    QTest::mouseClick(p.panel.AutoAspectButton(), Qt::LeftButton);
    EXPECT_FALSE(p.param().bCOM_AutoAspect);
    EXPECT_TRUE(p.panel.PageSlider(MC::eCOM_ASPECT)->IsEnabled());
    QTest::mouseClick(p.panel.TilingButton(), Qt::LeftButton);
    EXPECT_TRUE(p.param().bCOM_Tiling);
    // Flags and intensity do not count as modified; a slider does.
    p.param().fIntensityRel = 0.3f;
    p.panel.Update();
    EXPECT_FALSE(p.panel.CompositeDefaultsButton()->isEnabled());
    // Slider positions run from 0 to 100 and parameters from 0 to 1, so 80 is stored as 0.8.
    p.slide(MC::eCOM_SCROLL_V, 80);
    EXPECT_FLOAT_EQ(p.param().fCOM_ScrollVRel, 0.8f);
    p.slide(MC::eCOM_ASPECT, 10);
    EXPECT_FLOAT_EQ(p.param().fCOM_AspectRel, 0.1f);
    EXPECT_TRUE(p.panel.CompositeDefaultsButton()->isEnabled());
    p.flags.clear();
    QTest::mouseClick(p.panel.CompositeDefaultsButton(), Qt::LeftButton);
    EXPECT_EQ(p.flags, Flags{1});
    EXPECT_FLOAT_EQ(p.param().fCOM_ScrollVRel, 0.5f);
    EXPECT_FLOAT_EQ(p.param().fCOM_AspectRel, 0.5f);
    EXPECT_EQ(p.panel.PageSlider(MC::eCOM_SCROLL_V)->GetValue(), 50);
    // Defaults resets what the sliders set. Tiling and intensity keep their values, matching the
    // rule above that neither of them enables the button.
    EXPECT_TRUE(p.param().bCOM_Tiling);
    EXPECT_FLOAT_EQ(p.param().fIntensityRel, 0.3f);
    EXPECT_FALSE(p.panel.CompositeDefaultsButton()->isEnabled());

    // A second picture in the same slot and buffer is drawn anew.
    const int drawn = thumb->DrawCount();
    p.owner.imageFile = p.picture("blue.png", 5, 5, QColor(0, 0, 255));
    QTest::mouseClick(thumb, Qt::LeftButton);
    EXPECT_GT(thumb->DrawCount(), drawn);
    EXPECT_EQ(p.layer(0).Data()[2], 65535);
    EXPECT_EQ(p.layer(0).Data()[0], 0);
    EXPECT_EQ(p.param().iCOM_OriginalWidth, 5);
}

TEST(CSePa_MaskControls, FailedLayerLoadsChangeNothing)
{
    Panel p;
    p.chooseKind(1);
    p.chooseItem(1);
    p.param().bActive = true;
    p.panel.Update();
    p.owner.imageFile = p.picture("first.png", 6, 3, QColor(0, 255, 0));
    QTest::mouseClick(p.panel.CompositeThumbnail(), Qt::LeftButton);
    const QString first = p.owner.imageFile;
    ASSERT_EQ(p.param().strCOM_ImagePath, first);
    // A copy of all 2304 values, taken by value because the buffer itself may be touched by the
    // loads below.
    const std::vector<unsigned short> before(p.layer(1).Data(), p.layer(1).Data() + 32 * 24 * 3);
    const int drawn = p.panel.CompositeThumbnail()->DrawCount();

    QFile damaged(p.dir.filePath("damaged.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The PNG signature followed by plain text: the file looks like a PNG from its first bytes,
    // but there is no picture to decode.
    damaged.write("\x89PNG\r\n\x1a\n this is no picture");
    damaged.close();
    struct Case {
        QString file;
        bool zeroBuffer;
        const char* log;  // null: nothing is read
    };
    // The first two cases fail while reading and log a status. The last two stop before reading,
    // one because no file was chosen and the other because the layer buffer has no size, so
    // neither may log anything.
    const Case cases[] = {
        {damaged.fileName(), false, "CSePa_MaskControls::LoadImage() -> MP_OUTOFMEMORY"},
        {p.dir.filePath("missing.png"), false, "CSePa_MaskControls::LoadImage() -> MP_OUTOFMEMORY"},
        {QString(), false, nullptr},
        {p.picture("second.png", 4, 4, Qt::white), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        p.owner.imageFile = c.file;
        if (c.zeroBuffer) p.layer(1).SetSize(Helper::CSize(0, 0));
        p.flags.clear();
        const std::string out = captured([&] { QTest::mouseClick(p.panel.CompositeThumbnail(), Qt::LeftButton); });
        // The size must be back before the checks, which compare a full 32 x 24 layer and would
        // otherwise look at an empty buffer.
        if (c.zeroBuffer) p.layer(1).SetSize(Helper::CSize(32, 24));
        EXPECT_TRUE(p.flags.empty());
        EXPECT_EQ(contains(out, "LoadImage()"), c.log != nullptr) << out;
        if (c.log) {
            EXPECT_TRUE(contains(out, c.log)) << out;
        }
        EXPECT_EQ(p.param().strCOM_ImagePath, first);
        EXPECT_EQ(p.param().iCOM_OriginalWidth, 6);
        EXPECT_EQ(p.param().iCOM_OriginalHeight, 3);
        EXPECT_TRUE(p.layer(1).IsOccupied());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), p.layer(1).Data()));
        EXPECT_EQ(p.panel.CompositeThumbnail()->DrawCount(), drawn);
    }
    // The status of a failed read is named in the log.
    const std::pair<int, const char*> statuses[] = {{-8, "MP_NOPATH"},
                                                    {-7, "MP_NORESOLUTION"},
                                                    {-2, "MP_ZEROPOINTER"},
                                                    {-1, "MP_OUTOFMEMORY"},
                                                    {-5, "___UNKNOWN___"}};
    // The file itself is good, so each failure comes from the status set on the fake window. A
    // status without a name, such as -5, must still be logged.
    p.owner.imageFile = first;
    for (const auto& [status, name] : statuses) {
        p.owner.imageStatus = status;
        const std::string out = captured([&] { QTest::mouseClick(p.panel.CompositeThumbnail(), Qt::LeftButton); });
        EXPECT_TRUE(contains(out, (std::string("CSePa_MaskControls::LoadImage() -> ") + name + "\n").c_str())) << out;
    }
    EXPECT_EQ(p.param().iCOM_OriginalWidth, 6);
    // With the status at 0 and a good file set, loading would work again, so the missing log line
    // below comes from the selected kind.
    p.owner.imageStatus = 0;
    // A standard mask has no layer picture to load.
    p.chooseKind(0);
    p.owner.imageFile = first;
    EXPECT_TRUE(captured([&] { p.panel.COM_OnImageClicked(); }).find("LoadImage") == std::string::npos);
}

TEST(CSePa_MaskControls, TexturePageChoosesItsTexture)
{
    Panel p;
    p.param().bActive = true;
    // This kind has no entries in its list, yet its page opens because the mask is switched on.
    // Choosing the kind changes no mask, hence flag 0.
    p.panel.OnTypeSelected(2);
    EXPECT_EQ(p.panel.SubTypeSelector()->count(), 0);
    EXPECT_EQ(p.flags, Flags{0});
    EXPECT_EQ(p.panel.TypeStack()->currentIndex(), 3);
    CSePa_Thumbnail* thumb = p.panel.TextureThumbnail();
    EXPECT_TRUE(thumb->isEnabled());
    EXPECT_EQ(thumb->ShownKind(), CSePa_Thumbnail::eCHECKERBOARD);
    EXPECT_EQ(thumb->size(), QSize(123, 123));
    for (int s = MC::eTXT_SCALE; s <= MC::eTXT_COLOR_SOURCE; ++s) EXPECT_FALSE(p.panel.PageSlider(s)->IsEnabled());
    // Collects the texture each click asks for: -1 while none is chosen, then 805 once it is, so
    // that the selector can open on the current one.
    std::vector<int> asked;
    QObject::connect(&p.panel, &MC::SigSelectTexture, [&](int t) { asked.push_back(t); });
    QTest::mouseClick(thumb, Qt::LeftButton);

    p.flags.clear();
    p.panel.OnTextureSelected(805);
    EXPECT_EQ(p.flags, Flags{1});
    EXPECT_EQ(p.param().iTXT_TextureIdx, 805);
    EXPECT_EQ(thumb->TextureSlot(), 805);
    for (int s = MC::eTXT_SCALE; s <= MC::eTXT_COLOR_SOURCE; ++s) EXPECT_TRUE(p.panel.PageSlider(s)->IsEnabled());
    EXPECT_FALSE(p.panel.TextureDefaultsButton()->isEnabled());
    const int recalculated = p.owner.recalculations;
    // Choosing the same texture again must cost nothing: the update list and the recalculation
    // count both stay as they were.
    p.panel.OnTextureSelected(805);
    EXPECT_EQ(p.flags, Flags{1});
    EXPECT_EQ(p.owner.recalculations, recalculated);
    QTest::mouseClick(thumb, Qt::LeftButton);
    EXPECT_EQ(asked, (std::vector<int>{-1, 805}));

    p.slide(MC::eTXT_SPECULARITY, 100);
    // The stored value is relative and the getter scales it to the range in use: position 100 is
    // stored as 1.0 and read as 256.
    EXPECT_FLOAT_EQ(p.param().TXT_Specularity(), 256.0f);
    EXPECT_TRUE(p.panel.TextureDefaultsButton()->isEnabled());
    QTest::mouseClick(p.panel.TextureDefaultsButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.param().fTXT_SpecularityRel, 0.0f);
    // The chosen texture is not one of the settings that Defaults resets.
    EXPECT_EQ(p.param().iTXT_TextureIdx, 805);
    // Switched off: the blank page.
    QTest::mouseClick(p.panel.ActivateButton(), Qt::LeftButton);
    EXPECT_EQ(p.panel.TypeStack()->currentIndex(), 0);
}

TEST(CSePa_MaskControls, SlidersResetToTheirParametersDefaults)
{
    // Positions of the defaults within their ranges, in slider table order.
    const int expected[MC::eSLIDER_COUNT] = {50, 50, 50, 50, 50, 0, 0, 50, 50, 50, 75, 50};
    Panel p;
    // The table has the length of the slider enum. A slider added there without a number here is
    // expected at 0, and removing one leaves too many numbers, which does not compile.
    for (int s = 0; s < MC::eSLIDER_COUNT; ++s)
        EXPECT_EQ(p.panel.PageSlider(s)->Slider()->GetResetValue(), expected[s]) << s;
    EXPECT_EQ(p.panel.IntensitySlider()->Slider()->GetResetValue(), 100);
}

TEST(CSePa_MaskControls, PageGradientContinuesTheGroupBoxBlend)
{
    Panel p;
    p.chooseKind(1);
    QTest::mouseClick(p.panel.ActivateButton(), Qt::LeftButton);
    QWidget* page = p.panel.TypeStack()->currentWidget();
    QWidget* box = p.panel.widget()->findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    // Lets pending layout events run first; positions read before that could be those of the old
    // layout. The background is then computed from the same geometry the test measures.
    QApplication::processEvents();
    static_cast<MC::CTypeControlStack::CTypeControl*>(page)->SetBackground();
    // The page covers the stretch from y / H to (y + h) / H of the box, so these two fractions
    // give the colours its own gradient must start and end with to show no seam.
    const double H = box->height(), y = page->mapTo(box, QPoint(0, 0)).y(), h = page->height();
    // At 0 the page would begin at the top of the box and an ignored offset would go unnoticed.
    ASSERT_GT(y, 0);
    // 0x6a6a6a at the top of the box to 0x404040 at its bottom, then the value times 100/115.
    auto expect = [](double t) {
        // Rounded twice, first the blend and then the darkening. At t = 0.5 the blend is 106 - 21
        // = 85, and 85 * 100 / 115 = 73.9 rounds to 74, giving 4a4a4a.
        const int v = int(std::lround(0x6a + (0x40 - 0x6a) * t));
        return QString("%1").arg(int(std::lround(v * 100 / 115.0)), 2, 16, QChar('0')).repeated(3);
    };
    const QString sheet = page->styleSheet();
    EXPECT_TRUE(sheet.startsWith("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("stop: 0 #" + expect(y / H) + ", stop: 1 #" + expect((y + h) / H) + ");"))
        << sheet.toStdString() << " " << expect(y / H).toStdString() << " " << expect((y + h) / H).toStdString();
    // Without theme colours the page keeps its sheet.
    p.owner.boxColour = "none";
    // Emptied first, so that a sheet still empty afterwards shows that nothing was set.
    page->setStyleSheet("");
    static_cast<MC::CTypeControlStack::CTypeControl*>(page)->SetBackground();
    EXPECT_TRUE(page->styleSheet().isEmpty());
}

TEST(CSePa_MaskControls, TextsInEachLanguage)
{
    struct Case {
        const char* locale;
        const char* darker;  // sub-type 1, which darkens
        const char* brighter;
        const char* layer;  // the third composite mask
        const char* undo;   // the undo button's tip
        const char* question;
    };
    const Case cases[] = {
        {"de_DE", "Dunkler", "Heller", "Ebenenbild 3", "Letzte Änderung der Maske rückgängig machen",
         "Soll die Maske inklusive aller Einstellungen gelöscht werden?"},
        {"en_GB", "Darker", "Brighter", "Layer image 3", "Undo the last change of the mask",
         "Delete the mask together with all of its settings?"},
        {"fr_FR", "Plus sombre", "Plus clair", "Image de calque 3", "Annuler la dernière modification du masque",
         "Supprimer le masque avec tous ses réglages ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load((QString(BRELVIO_DATA_DIR) + "/translations/brelvio_%1.qm").arg(c.locale)));
        // Installed before the panel is built, because texts such as tool tips are fetched during
        // construction. Removed before the checks, so an assertion that ends the test leaves no
        // language behind for later ones.
        QCoreApplication::installTranslator(&translator);
        Panel p;
        // Switched on so that the remove click really asks and the translated question is
        // recorded. The mask must be active as well, since the remove button is disabled
        // otherwise.
        p.owner.safetyQuestions = true;
        p.param().bActive = true;
        p.panel.Update();
        QTest::mouseClick(p.panel.RemoveButton(), Qt::LeftButton);
        // Read before the kind changes, as that refills the list with the composite names.
        const QString items[] = {p.panel.SubTypeSelector()->itemText(1), p.panel.SubTypeSelector()->itemText(2)};
        p.chooseKind(1);
        const QString layer = p.panel.SubTypeSelector()->itemText(2);
        const QString texture = MC::SubTypeName(2, 4);
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(items[0], QString::fromUtf8(c.darker));
        EXPECT_EQ(items[1], QString::fromUtf8(c.brighter));
        EXPECT_EQ(layer, QString::fromUtf8(c.layer));
        // Just the ending is compared: the number is one above the index and follows the name in
        // all three languages.
        EXPECT_TRUE(texture.endsWith(" 5")) << texture.toStdString();
        EXPECT_EQ(p.panel.UndoButton()->toolTip(), "<H4><p>" + QString::fromUtf8(c.undo) + "</p></H4><p></p>");
        ASSERT_EQ(p.owner.containerOwner.prompt.asked.size(), 1u);
        EXPECT_EQ(p.owner.containerOwner.prompt.asked[0].text, QString::fromUtf8(c.question));
    }
}

TEST(CSePa_MaskControls, UndoShortcutClicksUndo)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("shortcuts.ini").string());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SelectivePainter]\nundo=Ctrl+Z\n");
    f.close();
    CShortcutHelper helper(path);
    helper.SetCategory("SelectivePainter");
    Panel p;
    // Without a helper no shortcut is made. The second call can then expect exactly one, taken
    // from the section named by the category.
    p.panel.CreateShortcuts(nullptr);
    EXPECT_TRUE(p.panel.findChildren<QShortcut*>().isEmpty());
    p.panel.CreateShortcuts(&helper);
    const QList<QShortcut*> shortcuts = p.panel.findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0]->key(), QKeySequence("Ctrl+Z"));
    // An inverted mask comes back.
    p.param().bActive = true;
    p.panel.Update();
    QTest::mouseClick(p.panel.OperationButton(MC::eINVERT), Qt::LeftButton);
    ASSERT_EQ(p.mask().Data()[3], 65535);
    // Emitted directly, so the test does not depend on the window having the keyboard focus. The
    // invert before it wrote the undo copy that enables the undo button.
    emit shortcuts[0]->activated();
    EXPECT_EQ(p.mask().Data()[3], 0);
}

}  // namespace
