#pragma once
// HDRTimelineDockWidget: the restore points of the open document as a strip at the bottom of the main
// window, oldest left, newest right. Each entry is a group box titled with its date and time that holds
// the 160 x 120 thumbnail and the buttons that load and delete it; hovering the thumbnail shows the
// larger picture "undo.png" centred over the main window. The title tells how many entries there are,
// how much disk space their folders take and how much is left. Entry i lives in the settings folder's
// "temp<i>" (CRestorePoints).
//
// The dock follows the session's restore points itself: their list (CUndoTimeline::entriesChanged),
// their level (title) and a closing document (reset). A load click asks the window to go back to the
// entry (restoreRequested) and then shows that entry alone selected; a delete click asks first while
// "Sicherheitsabfragen immer anzeigen" is on, and when a folder can be neither removed nor renamed the
// entries stay as they are and the user is told. Clicks on a thumbnail change nothing.
//
// Threading: GUI thread only.
#include <QDockWidget>
#include <QString>
#include <vector>

class CDocumentSession;
class CExposureLabel;
class IPrompt;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 640;
    static constexpr int kHeight = 193;
    static constexpr int kButtonSize = 24;

    // Built empty, with the entries the session lists already; title: the base title, translated.
    HDRTimelineDockWidget(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent = nullptr);

    // The base title, then " - <n> Undo-Eintrag/Undo-Einträge", then " - <used> GB " while the
    // entries' folders take space, then "(<free> GB verfügbar)" while the free space is known (GB of
    // 2^30 bytes, two decimals). Without entries the base title alone. Measured anew at every call.
    void SetTitle();
    int GetEntryAmount() const { return int(m_vItems.size()); }
    // The newest entry's number; -1 without entries and after a reset until the window restores it.
    int LastIndex() const;
    void SetAllUnselected();
    // Shows entry index selected; the others stay as they are.
    void SetSelectedByIndex(int index);
    // With apply, a floating dock takes the size of its contents.
    void SetDefaultSizing(bool apply);
    // Empties the strip (the folders stay) unless the restore points' keep flag is set; either way the
    // newest index is forgotten and the flag cleared.
    void Reset();
    // Deletes entry index with its folder and lowers the undo level; the later entries move down and
    // each keeps its own picture. False, with every entry and folder kept and the user told, when a
    // folder could be neither removed nor renamed; false without a word for an index out of range.
    bool DeleteItem(int index);

    // An entry's parts, by entry number.
    CExposureLabel* Thumbnail(int index) const { return m_vItems.at(std::size_t(index)).label; }
    QPushButton* LoadButton(int index) const { return m_vItems.at(std::size_t(index)).load; }
    QPushButton* DeleteButton(int index) const { return m_vItems.at(std::size_t(index)).remove; }
    QGroupBox* EntryBox(int index) const { return m_vItems.at(std::size_t(index)).box; }
    // The large preview's HTML: caption and the entry's own "undo.png" ("undo.jpg" without it); empty
    // for an entry without a thumbnail.
    QString PreviewText(int index) const { return m_vItems.at(std::size_t(index)).preview; }
    bool IsSelected(int index) const;
    QScrollArea* Strip() const { return m_pScrollArea; }

signals:
    // The user closed the dock (emitted before the close is handled).
    void SigClosed();
    // Go back to restore point index; the window first takes a new one when the document changed
    // since the last.
    void restoreRequested(int index);
    // The number of entries shown changed.
    void entryAmountChanged(int amount);

public slots:
    void loadButtonClicked();
    void deleteButtonClicked();
    // The large preview of the hovered thumbnail, centred over the main window; leaving it lets the
    // tool tip go.
    void labelEntered();
    void labelLeft() {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct SItem {
        int serial = 0;        // CRestorePoints::SEntry::serial of the entry shown
        int folder = -1;       // the "temp<folder>" the preview names
        bool picture = false;  // the thumbnail could be shown
        CExposureLabel* label = nullptr;
        QPushButton* load = nullptr;
        QPushButton* remove = nullptr;
        QGroupBox* box = nullptr;
        QString caption;
        QString preview;
    };

    // Brings the strip in line with the session's list: entries that went are destroyed, new ones
    // added (the newest then shown selected and scrolled into view), moved ones point their preview at
    // their new folder; then the title.
    void followEntries();
    SItem makeItem(int serial, const QString& caption, const unsigned short* thumbnail);
    QString previewText(const SItem& item) const;
    // The position of the sending widget among the entries' parts of that kind (-1: none).
    template <class Part>
    int senderIndex(Part* SItem::*part) const;
    QPushButton* makeButton(const char* icon, const char* toolTip, void (HDRTimelineDockWidget::*clicked)());

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    QString m_sBaseTitle;
    QScrollArea* m_pScrollArea;
    QWidget* m_pContent;
    QHBoxLayout* m_pStripLayout;
    std::vector<SItem> m_vItems;
};
