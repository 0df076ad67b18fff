// Splitting a received message into image paths: one path or several joined by blanks, found at
// known extensions in any case, each path kept in its own case with "\" turned into "/".
#include <gtest/gtest.h>

#include "CMessagePaths.h"

// Lets googletest print a QString as readable text when a comparison fails. It has to be inline
// because other test files define the same function at global scope, and linking them into one
// program would otherwise give duplicate definitions.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(CMessagePaths, SplitsAtKnownExtensions)
{
    // The extensions column runs parallel to the paths, one entry for each, and is in lower case
    // even where the path keeps its capitals.
    struct Case {
        const char* name;
        QString message;
        QStringList paths;
        QStringList extensions;
    };
    // An extension ends a path only at a blank or at the end of the message, so "/p/x.jpg.png" is
    // one path with ".png". A rest without a known extension voids the whole message: "/p/a.jpg
    // /p/notes" gives no path at all, not just the first.
    const Case cases[] = {
        {"upper-case series",
         "/p/a.JPG /p/b.JPG /p/c.JPG",
         {"/p/a.JPG", "/p/b.JPG", "/p/c.JPG"},
         {".jpg", ".jpg", ".jpg"}},
        {"backslashes", "C:\\x\\a.jpg", {"C:/x/a.jpg"}, {".jpg"}},
        {".tiff before .tif", "/p/a.tiff", {"/p/a.tiff"}, {".tiff"}},
        {"whole .jpeg names", "/p/a.jpeg /p/b.JPEG", {"/p/a.jpeg", "/p/b.JPEG"}, {".jpeg", ".jpeg"}},
        {"whole .tif32 names", "/p/a.tif32 /p/b.tif32", {"/p/a.tif32", "/p/b.tif32"}, {".tif32", ".tif32"}},
        {"blank inside a folder name", "/my photos/a.jpg", {"/my photos/a.jpg"}, {".jpg"}},
        {"mixed extensions", "/p/a.jpg /p/b.cr2", {"/p/a.jpg", "/p/b.cr2"}, {".jpg", ".cr2"}},
        {"several blanks between paths", "/p/a.pfm  /p/b.pfm", {"/p/a.pfm", "/p/b.pfm"}, {".pfm", ".pfm"}},
        {"extension inside a name", "/p/x.jpg.png", {"/p/x.jpg.png"}, {".png"}},
        {"folder", "/p/photos", {}, {}},
        {"unknown extension", "/p/a.txt", {}, {}},
        {"image then something else", "/p/a.jpg /p/notes", {}, {}},
        {"only an extension", ".jpg", {}, {}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty for each row, so the rows without paths also show that no extension is
        // reported.
        QStringList extensions;
        EXPECT_EQ(CMessagePaths::Split(c.message, &extensions), c.paths);
        EXPECT_EQ(extensions, c.extensions);
    }
}

TEST(CMessagePaths, KnowsTheFortyFourExtensionsInOrder)
{
    const QStringList& e = CMessagePaths::KnownImageExtensions();
    ASSERT_EQ(e.size(), 44);
    EXPECT_EQ(e.first(), ".ppm");
    EXPECT_EQ(e.last(), ".sgi");
    // The order matters because ".tif" is the beginning of ".tiff": a search taking the first hit
    // in list order would otherwise cut "/p/a.tiff" short.
    EXPECT_LT(e.indexOf(".tiff"), e.indexOf(".tif"));
}
