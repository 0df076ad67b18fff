/*
 * Writes bracket pictures into a temporary folder, loads and merges them through a document
 * session, and copies the merged samples out; a failed load or merge shows in Loaded().
 */
#include "LoadedSession.h"

#include <QDir>

#include "COptions.h"

namespace ModelTest {

namespace {

// Called from the initialiser list, so m_dir must stay declared before m_session.
QString settingsFolder(const TestSupport::TempDir& dir)
{
    return QString::fromStdString((dir.path() / "settings").string()) + "/";
}

}  // namespace

LoadedSession::LoadedSession(int exposures, int width, int height)
    : m_bPreview(COptions::getInstance()->m_bPreviewBuffer), m_session(settingsFolder(m_dir))
{
    InitEngine();
    COptions::getInstance()->m_bPreviewBuffer = false;
    QDir().mkpath(m_session.SettingsPath());
    for (int i = 0; i < exposures; ++i) {
        const std::string name = "exp" + std::to_string(i) + ".png";
        // The levels are 0.2, 0.55 and 0.9 for three exposures.
        m_files << QString::fromStdString(
            WriteBracketPicture(m_dir.file(name).string(), width, height, 0.2 + 0.35 * i));
    }
    m_bLoaded = m_session.LoadFiles(m_files) > 0 && m_session.Merge(true);
}

LoadedSession::~LoadedSession() { COptions::getInstance()->m_bPreviewBuffer = m_bPreview; }

std::vector<unsigned short> LoadedSession::Merged() const
{
    int w = 0, h = 0;
    // A null buffer becomes an empty vector.
    const unsigned short* p = m_session.MergedBuffer(&w, &h);
    return p ? std::vector<unsigned short>(p, p + std::size_t(w) * h * 3) : std::vector<unsigned short>();
}

}  // namespace ModelTest
