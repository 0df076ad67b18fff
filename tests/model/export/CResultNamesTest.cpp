/*
 * Builds small lists of exposures in memory and checks the two names derived from them: a file
 * name merged from the source names, and a profile name from the master's camera data. Series owns
 * the exposures and keeps the list of plain pointers that CResultNames reads, so it has to live
 * through the call. The tables make a new Series for each case, so no exposure or master flag
 * carries over. The paths are plain text here and need not lead to files.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CExposure.h"
#include "CResultNames.h"
#include "ModelTestSupport.h"

namespace {

struct Series {
    std::vector<std::unique_ptr<CExposure>> owned;
    QVector<const CExposure*> list;
    // Appends to both containers so that they stay in step. The returned reference remains valid
    // when more are added, because the vector moves its pointers and not the exposures.
    CExposure& add(const QString& path, bool synthetic = false)
    {
        owned.push_back(std::make_unique<CExposure>());
        owned.back()->SetFilePath(path);
        owned.back()->m_bSynthetic = synthetic;
        list.append(owned.back().get());
        return *owned.back();
    }
};

}  // namespace

TEST(ResultNames, MergedFileNameFromTheSourceNames)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;
        int maxLength;
        bool suffix;
        const char* importApplication;
        const char* expect;
    };
    // The names are sorted first, then each later one adds just what differs: IMG_0101, 0102 and
    // 0103 give IMG_0101_2_3. The suffix applies to a single name only. x1_2_3_4 exceeds its limit
    // of 6, so the 3 drops out, but the result may still be longer than the limit, as longname1_2
    // shows with 11 characters against 5.
    const Case cases[] = {
        {"common prefix", {"/a/IMG_0102.CR2", "/a/IMG_0101.jpg", "/a/IMG_0103.tif"}, 255, true, "", "IMG_0101_2_3"},
        {"single with suffix", {"C:\\x\\photo.jpg"}, 255, true, "", "photo_HDR"},
        {"single without suffix", {"photo.jpg"}, 255, false, "", "photo"},
        {"handed over by Lightroom", {"a.jpg", "b.jpg"}, 255, false, "Lightroom", "b_a"},
        {"from anywhere else", {"b.jpg", "a.jpg"}, 255, false, "Photoshop", "a_b"},
        {"case ignored in the order", {"B.jpg", "a.jpg", "c.jpg"}, 255, false, "", "a_B_c"},
        {"too long", {"x1.jpg", "x2.jpg", "x3.jpg", "x4.jpg"}, 6, true, "", "x1_2___4"},
        {"too long, two names", {"longname1.jpg", "longname2.jpg"}, 5, true, "", "longname1_2"},
        {"no extension", {"/p/name"}, 255, true, "", "name_HDR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Series s;
        for (const char* f : c.files) s.add(f);
        EXPECT_EQ(CResultNames::GetMergedFilename(s.list, c.maxLength, c.suffix, c.importApplication),
                  QString(c.expect));
    }
    // Synthetic exposures never contribute: a master with two synthetic ones is a single name.
    Series s;
    // The two synthetic names are left out, so one name remains and gets the suffix.
    s.add("/x/IMG_7.JPG", true);
    s.add("/x/DSC 12.jpeg");
    s.add("/x/IMG_8.JPG", true);
    EXPECT_EQ(CResultNames::GetMergedFilename(s.list, 255, true, ""), "DSC 12_HDR");
    Series none;
    EXPECT_EQ(CResultNames::GetMergedFilename(none.list, 255, true, ""), "");

    // Names that came without a path (a project's keys): folder parts dropped, empty names left out, and a
    // result that would name a folder is empty.
    struct Named {
        const char* name;
        std::vector<QString> names;
        const char* expect;
    };
    const Named named[] = {
        {"parent steps", {"../../x.jpg", "..\\y.jpg"}, "x_y"},
        {"absolute", {"/etc/x.jpg"}, "x"},
        {"empty among others", {"", "b.jpg"}, "b"},
        {"a folder", {"dir/", "."}, ""},
        {"dot-dot alone", {"..."}, ""},
    };
    for (const Named& c : named) {
        SCOPED_TRACE(c.name);
        Series n;
        // Sets the name directly, past SetFilePath, so that folder parts and empty names reach the
        // function as they stand.
        for (const QString& name : c.names) n.add(QString()).m_sFileName = name;
        EXPECT_EQ(CResultNames::GetMergedFilename(n.list, 255, false, ""), QString(c.expect));
    }
}

TEST(ResultNames, ProfileNameOfTheMasterCamera)
{
    struct Case {
        const char* maker;
        const char* model;
        int iso;
        bool restrict;
        const char* expect;
    };
    // The maker shrinks to its first word, NIKON becomes Nikon, and a model that already starts
    // with the maker does not repeat it. An ISO of 0 or -1 leaves that part out. With restrict
    // set, the slash in DSC-RX100/II turns into an underscore.
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 100, false, "Nikon D800 - ISO 100"},
        {"Canon", "EOS 6D", 0, false, "Canon EOS 6D"},
        {"Konica Minolta", "DiMAGE A2", 64, false, "Konica DiMAGE A2 - ISO 64"},
        {"Sony Ericsson Mobile", "K800i", -1, false, "Sony K800i"},
        {"SONY", "DSC-RX100/II", 200, true, "Sony DSC-RX100_II - ISO 200"},
        {"  OLYMPUS IMAGING CORP.  ", "E-M5 Mark II with a longer model name", 200, false,
         "Olympus E-M5 Mark II with a longe - ISO 200"},  // model cut to 25 characters
        {"", "", 100, false, "Unknown"},
        {"X", "Y", 100, false, "Unknown"},  // one character is not a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Series s;
        s.add("a.jpg");  // not the master: never read
        CExposure& master = s.add("b.jpg");
        master.m_bMaster = true;
        master.m_sCameraMaker = c.maker;
        master.m_sCameraModel = c.model;
        master.m_iISOSpeedRatings = c.iso;
        // Gives the first exposure a model of its own, so taking the first instead of the flagged
        // one would change the name.
        s.owned.front()->m_sCameraModel = "Other 1";
        EXPECT_EQ(CResultNames::GetProfileName(s.list, c.restrict), QString(c.expect));
    }
    // A camera model alone is not enough: without a master flag the name is Unknown.
    Series noMaster;
    noMaster.add("a.jpg").m_sCameraModel = "EOS 5D";
    EXPECT_EQ(CResultNames::GetProfileName(noMaster.list, false), "Unknown");
}
