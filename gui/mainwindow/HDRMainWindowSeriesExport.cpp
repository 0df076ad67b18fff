// HDRMainWindow: the exposure-series export and creation and the depth map, each CSeriesExport with the
// window's side (paint and preview mode, progress window, theme, editor and compression).
#include <QDir>

#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "CSeriesExport.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"

// Runs one export command with a fresh CSeriesExport that reaches the window only through the
// local Host. The three public methods differ just in the command they pass in. The host and the
// exporter live on the stack, so a command must finish its work before it returns and must not
// keep the reference. The compression a command sets through the host acts on merges via the
// mergeDock hook and is cleared once the command has returned.
void HDRMainWindow::runSeriesExport(const std::function<void(CSeriesExport&)>& command)
{
    class Host : public CSeriesExport::IHost {
    public:
        explicit Host(HDRMainWindow& w) : m_w(w) {}
        void EndPaintMode() override { m_w.endPaintMode(); }
        void TogglePreviewMode() override
        {
            if (m_w.d->m_pImagePreview) m_w.d->m_pImagePreview->TogglePreviewMode();
        }
        // Reached only without a results folder and a remembered one: the pictures folder then.
        QString FallbackFolder() const override { return m_w.lastDialogFolder(COptionsStore::ePATH_RESULTS); }
        QPoint WindowCentre() const override
        {
            const QRect r = m_w.geometry();
            return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
        }
        void SetCompression(std::optional<float> sigmoid) override { m_w.d->m_oCompression = sigmoid; }
        QString StyleSheet(const QString& withThemeCodes) const override
        {
            return m_w.ReplaceStyleSheetCodes(withThemeCodes);
        }
        void CountUsage(const char* key) override { m_w.countUsage(key); }
        bool OpenInEditor(const QStringList& files) override
        {
            // An empty program name ends the expression, so nothing is started and the caller gets
            // false.
            const QString program = m_w.chosenEditor(true);
            return !program.isEmpty() && m_w.startExternalProgram(QDir::toNativeSeparators(program), files);
        }
        void WithProgress(const std::function<void()>& work) override
        {
            // The progress object exists exactly as long as work() runs, which happens in this
            // same call.
            HDRProgressThread scope(1, 0);
            work();
        }

    private:
        HDRMainWindow& m_w;
    } host(*this);
    CSeriesExport exporter(*d->m_pSession, *d->m_pPrompt, host);
    command(exporter);
    // Without the reset, later merges of the document would go on using the export's sigmoid
    // instead of the dock's.
    d->m_oCompression.reset();
}

void HDRMainWindow::exportExposureSeries(const QString& target)
{
    runSeriesExport([&](CSeriesExport& e) { e.ExportLayers(target); });
}

void HDRMainWindow::createExposureSeries(const QString& target)
{
    runSeriesExport([&](CSeriesExport& e) { e.CreateBracket(target); });
}

void HDRMainWindow::SaveDepthMap()
{
    runSeriesExport([](CSeriesExport& e) { e.SaveDepthMap(); });
}
