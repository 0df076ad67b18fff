#pragma once
// HDRPixmapCreator: the one way from a QImage to a QPixmap. Pixmaps may only be made in the GUI
// thread; the creator hands its image to the main window, which converts it at once in the GUI
// thread, or, for a caller on another thread, in the GUI thread's event loop while the caller
// waits. The record belongs to its caller, normally a local variable.
#include <QImage>
#include <QPixmap>

class CDisplayPicture;

class HDRPixmapCreator {
public:
    // No image and a null pixmap; fill it with Create.
    HDRPixmapCreator() = default;
    // Converts image (which must stay alive during the call); m_Pixmap holds the result.
    explicit HDRPixmapCreator(QImage* image);

    // Converts another image, replacing the previous image and pixmap.
    void Create(QImage* image);

    // The pixmap of a display picture (a null pixmap for a null picture).
    static QPixmap FromPicture(const CDisplayPicture& picture);

    QImage* m_pImage = nullptr;  // not owned
    QPixmap m_Pixmap;
};
