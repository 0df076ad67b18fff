#pragma once
// CReceivedMessage: what a received message (the start message, a second start's, a dropped transfer
// file) or a drop of files asks the window to do: open a project, read a transfer file, browse a folder,
// or load the pictures named as a single image or a series. It carries the lines the program prints
// before it acts and the usage counter the action counts; the window carries it out.
#include <QString>
#include <QStringList>

class CReceivedMessage {
public:
    enum class EAction {
        eNothing,           // an empty message
        eOpenProject,       // m_sPath, a ".brelvio" project
        eReadTransferFile,  // m_sPath, a ".lif" transfer file of a host plug-in
        eBrowseFolder,      // a dropped folder: the series browser opens
        eLoadImage,         // m_sPath
        eLoadSeries,        // m_slPaths
        eNoPictures,        // the message names no picture: nothing is loaded
        eAddOn,             // m_sPath, a dropped add-on package (".qladdon", case-sensitive) to install
    };

    // The message after the RAW development window took its hand-over: a project (with "\" turned
    // into "/"), a transfer file, else the pictures CMessagePaths finds in it; a single ".ppm" or
    // ".pfm" picture comes from a plug-in and is counted as "m_iImagesFromPlugin".
    static CReceivedMessage Of(const QString& message);
    // Files dropped on the window: one project, add-on, transfer file (read as a message), folder or
    // picture, else a series, each counted as its kind of drop.
    static CReceivedMessage OfDrop(const QStringList& files);

    EAction m_eAction = EAction::eNothing;
    QString m_sPath;
    QStringList m_slPaths;
    // Printed one per line before the action.
    QStringList m_slLog;
    // The usage counter the action adds one to; empty for none.
    QString m_sCounter;
};
