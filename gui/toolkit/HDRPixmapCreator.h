#pragma once
// HDRPixmapCreator: the one way from a QImage to a QPixmap. Pixmaps may only be made in the GUI
// thread; the creator hands its image to the converter the main window installs, which converts it
// at once in the GUI thread, or, for a caller on another thread, in the GUI thread's event loop
// while the caller waits. The record belongs to its caller, normally a local variable.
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

    // The converter of every creator: it fills the creator's pixmap and returns true, or returns false
    // (no window to convert on); then only the GUI thread converts, and another thread gets a null
    // pixmap. Installed on the GUI thread before a worker makes a pixmap; null: none.
    using Converter = bool (*)(HDRPixmapCreator* creator);
    static void SetConverter(Converter converter);

    QImage* m_pImage = nullptr;  // not owned
    QPixmap m_Pixmap;
};
