#include <memory>
#include <vector>

#include <QSettings>
#include <gtest/gtest.h>

#include "IProject.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace {

// Writes its number under its own key and records the order of the calls.
class Participant : public IProject {
public:
    Participant(int id, std::vector<int>* order, bool registered = true)
        : IProject(registered), m_id(id), m_order(order)
    {}
    void SaveProject(QSettings& s, const QString& folder) const override
    {
        EXPECT_TRUE(IProject::s_bSaving);
        m_order->push_back(m_id);
        s.setValue(QString("P%1/Folder").arg(m_id), folder);
    }
    void LoadProject(QSettings& s, const QString&) override
    {
        EXPECT_TRUE(IProject::s_bLoading);
        m_order->push_back(m_id);
        loaded = s.value(QString("P%1/Folder").arg(m_id)).toString();
    }
    QString loaded;

private:
    int m_id;
    std::vector<int>* m_order;
};

int occupied()
{
    int n = 0;
    for (IProject* p : IProject::s_ppPtr) n += p != nullptr;
    return n;
}

}  // namespace

TEST(ProjectRegistry, EightSlotsInSlotOrderAndFreedSlotsReused)
{
    ASSERT_EQ(occupied(), 0);
    TestSupport::TempDir dir;
    QSettings settings(QString::fromStdString(dir.file("p.brelvio").string()), QSettings::IniFormat);
    std::vector<int> order;

    // Nothing registered: nothing written, flags clear afterwards.
    IProject::Save(settings, "x.data");
    EXPECT_TRUE(settings.allKeys().isEmpty());
    EXPECT_FALSE(IProject::s_bSaving);

    std::vector<std::unique_ptr<Participant>> all;
    for (int i = 0; i < 9; ++i) all.push_back(std::make_unique<Participant>(i, &order));
    EXPECT_EQ(occupied(), 8);
    EXPECT_EQ(IProject::s_ppPtr[7], all[7].get());

    EXPECT_EQ(IProject::LeftOut(), 1);
    ModelTest::RecordingProgress progress;
    // The ninth has no slot: the save runs for the others and reports the project incomplete.
    EXPECT_FALSE(IProject::Save(settings, "/p.data"));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(settings.contains("P8/Folder"));
    ASSERT_EQ(progress.Texts(2).size(), 1u);
    EXPECT_TRUE(progress.Texts(2)[0].contains("1 Teil"));
    EXPECT_FALSE(IProject::s_bSaving);

    // The ninth leaves without touching the registry; a freed slot goes to the next one made.
    all[8].reset();
    EXPECT_EQ(occupied(), 8);
    EXPECT_EQ(IProject::LeftOut(), 0);
    all[2].reset();
    Participant late(20, &order);
    EXPECT_EQ(IProject::s_ppPtr[2], &late);
    Participant unregistered(30, &order, false);

    order.clear();
    EXPECT_TRUE(IProject::Load(settings, "/p.data"));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 20, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(IProject::s_bLoading);
    EXPECT_EQ(all[5]->loaded, "/p.data");
    EXPECT_TRUE(unregistered.loaded.isEmpty());
}
