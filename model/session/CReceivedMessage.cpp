/*
 * Sorts a message or a drop into one action and fills the fields that go with it, without opening
 * or loading anything. Empty input returns at once as eNothing with empty fields. A single target
 * goes into m_sPath, several into m_slPaths.
 */
#include "CReceivedMessage.h"

#include <QFileInfo>

#include "CMessagePaths.h"

CReceivedMessage CReceivedMessage::Of(const QString& message)
{
    CReceivedMessage m;
    if (message.isEmpty()) return m;
    // The ending of the whole message decides before it is split, so a message ending in
    // ".brelvio" is taken as one project path.
    if (message.endsWith(QLatin1String(".brelvio"))) {
        m.m_eAction = EAction::eOpenProject;
        m.m_sPath = QString(message).replace(QLatin1Char('\\'), QLatin1Char('/'));
        m.m_slLog << "OpenProject: " + m.m_sPath;
        return m;
    }
    m.m_slLog << "Command Line Load:" + message << "Command Line Lower:" + message.toLower();
    if (message.endsWith(QLatin1String(".lif"))) {
        m.m_eAction = EAction::eReadTransferFile;
        m.m_sPath = message;
        return m;
    }
    QStringList extensions;
    const QStringList paths = CMessagePaths::Split(message, &extensions);
    if (paths.isEmpty()) {
        m.m_eAction = EAction::eNoPictures;
    } else if (paths.size() == 1) {
        m.m_eAction = EAction::eLoadImage;
        m.m_sPath = paths[0];
        // The entries of extensions run parallel to paths, so entry 0 belongs to the one picture.
        if (extensions[0] == QLatin1String(".ppm") || extensions[0] == QLatin1String(".pfm"))
            m.m_sCounter = QStringLiteral("m_iImagesFromPlugin");
    } else {
        m.m_eAction = EAction::eLoadSeries;
        m.m_slPaths = paths;
    }
    return m;
}

CReceivedMessage CReceivedMessage::OfDrop(const QStringList& files)
{
    CReceivedMessage m;
    if (files.isEmpty()) return m;
    // Several files are a series whatever their endings: two dropped ".brelvio" files give
    // eLoadSeries, not a project.
    if (files.size() > 1) {
        m.m_eAction = EAction::eLoadSeries;
        m.m_slPaths = files;
        m.m_sCounter = QStringLiteral("m_iDragDropLoadSeries");
        return m;
    }
    const QString& path = files[0];
    m.m_sPath = path;
    m.m_slLog << path;
    // Endings are tested before the folder check, so a folder named "a.brelvio" counts as a
    // project; whatever matches nothing is passed on as an image.
    if (path.endsWith(QLatin1String(".brelvio"))) {
        m.m_eAction = EAction::eOpenProject;
        m.m_sCounter = QStringLiteral("m_iDragDropLoadProject");
    } else if (path.endsWith(QLatin1String(".qladdon"))) {
        m.m_eAction = EAction::eAddOn;
    } else if (path.endsWith(QLatin1String(".lif"))) {
        // Read as a message from outside: its hand-over and refusals apply as they do to a second start.
        m.m_eAction = EAction::eReadTransferFile;
    } else if (QFileInfo(path).isDir()) {
        m.m_eAction = EAction::eBrowseFolder;
        m.m_sCounter = QStringLiteral("m_iDragDropLoadFolder");
    } else {
        m.m_eAction = EAction::eLoadImage;
        m.m_sCounter = QStringLiteral("m_iDragDropLoadImage");
    }
    return m;
}
