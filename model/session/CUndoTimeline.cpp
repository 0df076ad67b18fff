/*
 * Keeps the level of the newest restore point in step with the folders and list that
 * CRestorePoints manages, and tells the views about changes through two signals. Levels count from
 * 0, so the next point is written at the level plus one, and a deletion lowers the level only
 * after it has succeeded. The Run forms wrap the same work in a session run, which may be refused
 * before anything happens.
 */
#include "CUndoTimeline.h"

#include <QCoreApplication>
#include <vector>

#include "CEngineLink.h"
#include "COptionsStore.h"
#include "CProgress.h"
#include "CRestorePoints.h"
#include "IPrompt.h"

namespace {

// The window's own texts: their translations are listed under its name.
QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

CUndoTimeline::CUndoTimeline(CDocumentSession& session, QObject* parent) : QObject(parent), m_session(session) {}

void CUndoTimeline::SetLevel(int level)
{
    // Every negative value becomes -1, so that level + 1 is 0 for the first point. The signal is
    // sent even when the level stays the same.
    m_iLevel = level < 0 ? -1 : level;
    emit levelChanged(m_iLevel);
}

CProjectFile::STimeline CUndoTimeline::Timeline() const
{
    CProjectFile::STimeline timeline;
    timeline.carry = CEngineLink::SaveTimeline();
    timeline.undoLevel = m_iLevel;
    timeline.settingsPath = m_session.SettingsPath();
    return timeline;
}

CDocumentSession::ERestorePoint CUndoTimeline::Save(CProjectFile::SFrame frame, int width, int height, int background)
{
    using R = CDocumentSession::ERestorePoint;
    if (!m_session.Series()) return R::eNotWritten;
    // The switch is global to the engine, so its value is kept here and put back once the point is
    // written.
    const bool carry = CEngineLink::SaveTimeline();
    CEngineLink::SetSaveTimeline(false);  // a restore point holds no restore points of its own
    const int n = m_iLevel + 1;
    frame.isActualProjectUndo = true;
    // Timeline() reads the switch just turned off, so it has to be called inside this bracket for
    // its carry to be false.
    const R written = m_session.WriteRestorePoint(n, frame, Timeline(), width, height, background);
    CEngineLink::SetSaveTimeline(carry);
    CRestorePoints& points = m_session.RestorePoints();
    if (written == R::eNoFolder)
        CProgress::AddMessage(
            9, windowText("Dateifehler:") + " " + points.Folder(n) + " " + windowText("konnte nicht erstellt werden"),
            2);
    // The level moves before entriesChanged is sent, so its receivers already see the new one.
    if (written == R::eWritten) SetLevel(n);
    emit entriesChanged(points.EntryAmount());
    return written;
}

CDocumentSession::ERestorePoint CUndoTimeline::RunSave(const CProjectFile::SFrame& frame, int width, int height,
                                                       int background)
{
    // Stays refused when the session never calls the step; otherwise Save's own result replaces
    // it.
    auto written = CDocumentSession::ERestorePoint::eRefused;
    m_session.Run(1, [&] {
        written = Save(frame, width, height, background);
        return written == CDocumentSession::ERestorePoint::eWritten;
    });
    return written;
}

void CUndoTimeline::DropNewest()
{
    CRestorePoints& points = m_session.RestorePoints();
    // The level test comes first, so without a restore point no deletion is tried. The views are
    // refreshed either way.
    if (m_iLevel >= 0 && points.DeleteItem(m_iLevel)) SetLevel(m_iLevel - 1);
    emit entriesChanged(points.EntryAmount());
}

bool CUndoTimeline::DeleteItem(int i)
{
    CRestorePoints& points = m_session.RestorePoints();
    if (!points.DeleteItem(i)) return false;
    // Correct for any i, because later points move down: with level 4 and i = 1, points 2 to 4
    // become 1 to 3 and the level is 3.
    SetLevel(m_iLevel - 1);
    emit entriesChanged(points.EntryAmount());
    return true;
}

void CUndoTimeline::Clear()
{
    CProgress::OpenCategory(17, false);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    CRestorePoints& points = m_session.RestorePoints();
    points.DeleteAllFolders();
    points.Reset();
    emit entriesChanged(0);
}

bool CUndoTimeline::RunClear()
{
    return oneStep([this] { Clear(); });
}

int CUndoTimeline::AutoDeleteAmount() const
{
    const COptionsStore& options = m_session.Options();
    return m_session.RestorePoints().AutoDeleteAmount(options.UndoLimit(), options.m_dUndoSafetyMemGB);
}

bool CUndoTimeline::ConfirmAutoDelete(IPrompt& prompt) const
{
    // With the safety questions switched off, the deletion counts as confirmed.
    if (!m_session.Options().m_bAutoSafeBox) return true;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = windowText("Undo-Speicherplatz");
    q.text = windowText(
        "Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
        "Undo-Punkte automatisch bereinigen lassen?");
    q.buttons = {windowText("Ja"), windowText("Nein")};
    q.defaultButton = 0;
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    return prompt.Ask(q) == 0;
}

void CUndoTimeline::DeleteOldest(int amount)
{
    CProgress::OpenCategory(17, false);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    CRestorePoints& points = m_session.RestorePoints();
    const COptionsStore& options = m_session.Options();
    // The callback lowers the level once per deleted point, so a deletion that stops early still
    // leaves the right level.
    points.DeleteOldest(options.UndoLimit(), options.m_dUndoSafetyMemGB, amount, [this] { SetLevel(m_iLevel - 1); });
    emit entriesChanged(points.EntryAmount());
}

bool CUndoTimeline::RunDeleteOldest(int amount)
{
    return oneStep([&] { DeleteOldest(amount); });
}

void CUndoTimeline::RestoreFromProject(const QString& dataFolder, int level)
{
    // Set first because it limits negative levels to -1; the code below uses m_iLevel, not the raw
    // argument.
    SetLevel(level);
    CProjectFile::RestoreTimelineFolders(dataFolder, m_session.SettingsPath(), m_iLevel);
    CRestorePoints& points = m_session.RestorePoints();
    points.Reset();
    // One buffer for all entries: an entry without its thumbnail shows the one before it.
    std::vector<unsigned short> thumbnail(CRestorePoints::kThumbValues, 0);
    // At level -1 the loop does not run, so the division by m_iLevel + 1 never meets a zero. At
    // level 3 the progress goes through 0.85, 0.9, 0.95 and 1.
    for (int i = 0; i <= m_iLevel; ++i) {
        const QString folder = dataFolder + QString::asprintf("/temp%d", i);
        // Thumbnail and date are read from dataFolder, not from the settings folder, so its "temp"
        // folders must still be there after the takeover above.
        CRestorePoints::ReadThumbnail(folder, thumbnail.data());
        points.AddItem(thumbnail.data(), i, CRestorePoints::ReadDateTime(folder));
        CProgress::AddMessage(16, 0.8f + 0.2f * float(i + 1) / float(m_iLevel + 1));
    }
    CProgress::AddMessage(16, 1.0f);
    emit entriesChanged(points.EntryAmount());
}

bool CUndoTimeline::RunRestoreFromProject(const QString& dataFolder, int level)
{
    return oneStep([&] { RestoreFromProject(dataFolder, level); });
}

bool CUndoTimeline::oneStep(const std::function<void()>& work)
{
    // The work reports no failure of its own, so the step counts as done and only a refused run
    // gives false. Callers pass references to their arguments, so the run has to finish before
    // this returns.
    return m_session.Run(1, [&] {
        work();
        return true;
    }) != CDocumentSession::ERunEnd::eRefused;
}
