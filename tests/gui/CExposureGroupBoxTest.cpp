// One exposure's box and the thumbnail labels offscreen: the checked border, clicks, the master,
// synthetic and slot states, the last active exposure, and the slider reports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureGroupBox.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "HDRSlider.h"

TEST(ExposureLabel, BorderAndClicks)
{
    CExposureLabel label;
    EXPECT_EQ(label.size(), QSize(104, 60));
    EXPECT_TRUE(label.styleSheet().isEmpty());
    label.SetChecked(true);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 4px"));
    label.m_iBorderWidth = 3;
    // Setting the field alone cannot restyle the label, so SetChecked runs again. It must rewrite
    // the style although the label is already checked; a width of 3 then gives 5, two more than
    // the field.
    label.SetChecked(true);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 5px"));

    // Each case gets two clicks: afterFirst and afterSecond are the checked states after them, and
    // clicks is how many of the two were reported.
    struct Case {
        const char* name;
        bool stay, disabled;
        bool afterFirst, afterSecond;
        int clicks;
    };
    for (const Case& c : {Case{"toggles", false, false, true, false, 2}, Case{"stays checked", true, false, true, true, 2},
                          Case{"clicks off", false, true, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // A new label for each case keeps the checked state of one case out of the next.
        CExposureLabel l;
        l.m_bStayCheckedOnClick = c.stay;
        l.m_bClicksDisabled = c.disabled;
        QSignalSpy clicked(&l, &CExposureLabel::clicked);
        QTest::mouseClick(&l, Qt::LeftButton);
        EXPECT_EQ(l.m_bChecked, c.afterFirst);
        QTest::mouseClick(&l, Qt::LeftButton);
        EXPECT_EQ(l.m_bChecked, c.afterSecond);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
    // The swatch reports both clicks but never becomes checked, unlike a plain label, which would
    // be checked after the first.
    CExposureLabelWeightColor swatch;
    QSignalSpy clicked(&swatch, &CExposureLabel::clicked);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_FALSE(swatch.m_bChecked);
    EXPECT_EQ(swatch.width(), 24);
}

namespace {

// Three exposures cover the three kinds a box tells apart: index 0 is ordinary, 1 is the master
// and 2 is synthetic.
struct Series {
    Series()
    {
        auto* series = new CExposureSeries(false);
        for (int i = 0; i < 3; ++i) {
            auto* e = new CExposure;
            e->SetFilePath(QString::asprintf("/photos/IMG_%04d.jpg", i + 1));
            series->m_vExposures.append(e);
        }
        series->SetMaster(series->At(1));
        series->At(2)->m_bSynthetic = true;
        session.TakeSeries(series);
    }
    CExposure* at(int i) const { return session.Series()->At(i); }
    // Declared before the session, which is built from its path, and so removed after it. Both
    // exist by the time the constructor body fills the series.
    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
};

}  // namespace

TEST(ExposureGroupBox, MasterSyntheticAndSlotStates)
{
    Series s;
    CExposureGroupBox box(s.session);
    box.SetExposure(s.at(1), false);  // the master
    EXPECT_TRUE(box.styleSheet().contains("border-radius: 0px"));
    EXPECT_TRUE(box.styleSheet().contains("border-width: 2px"));
    EXPECT_FALSE(box.MasterCaption()->isHidden());
    EXPECT_TRUE(box.SetMasterButton()->isHidden());
    EXPECT_TRUE(box.DeleteButton()->isHidden());
    EXPECT_EQ(box.title(), "IMG_0002.jpg");

    // The same box is used again, so SetExposure has to undo what the master left behind: the
    // border goes from 2px to 0px and the caption is hidden.
    box.SetExposure(s.at(2), false);  // synthetic
    EXPECT_TRUE(box.styleSheet().contains("border-width: 0px"));
    EXPECT_TRUE(box.MasterCaption()->isHidden());
    EXPECT_TRUE(box.SyntheticCheckBox()->isChecked());
    EXPECT_FALSE(box.SyntheticCheckBox()->isHidden());
    EXPECT_FALSE(box.SetMasterButton()->isEnabled());
    // The spy starts after SetExposure, so that signals sent while the box is filled would not be
    // counted as clicks.
    QSignalSpy synthetic(&box, &CExposureGroupBox::syntheticExposure);
    box.SyntheticCheckBox()->click();
    ASSERT_EQ(synthetic.count(), 1);
    EXPECT_EQ(synthetic.at(0).at(0).value<CExposure*>(), s.at(2));

    // The slot stands for no exposure. It sends the same signal as a synthetic exposure but with a
    // null pointer, and a receiver must check for that before using the argument.
    box.MakeSyntheticClickable();
    EXPECT_TRUE(box.IsSyntheticSlot());
    EXPECT_EQ(box.SyntheticCheckBox()->text(), "synthetisches Bild hinzufügen");
    // The list's type is spelled out because the accessors return pointers to different widget
    // classes, from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{box.ExposureLabel(), box.WeightmapLabel(), box.Swatch(),
                                                      box.DeleteButton(), box.SetMasterButton(), box.WeightSlider(),
                                                      box.ExposureSlider(), box.MasterCaption()})
        EXPECT_TRUE(w->isHidden());
    box.SyntheticCheckBox()->click();
    ASSERT_EQ(synthetic.count(), 2);
    EXPECT_EQ(synthetic.at(1).at(0).value<CExposure*>(), nullptr);

    box.SetExposure(nullptr, false);
    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(box.IsSyntheticSlot());
    QSignalSpy shown(&box, &CExposureGroupBox::displayExposureColour);
    QTest::mouseClick(box.ExposureLabel(), Qt::LeftButton);
    EXPECT_EQ(shown.count(), 0);  // no exposure: clicks are ignored
}

TEST(ExposureGroupBox, TheLastActiveExposureStaysOn)
{
    Series s;
    CExposureGroupBox box(s.session);
    box.SetExposure(s.at(0), false);
    QSignalSpy activate(&box, &CExposureGroupBox::activateExposure);
    s.at(1)->m_bActive = false;
    s.at(2)->m_bActive = false;
    // A user's click unchecks a group box before its handler runs, and these two calls imitate
    // that. With the other two exposures off, the box has to check itself again and report
    // nothing.
    box.setChecked(false);
    box.activateClicked(false);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(activate.count(), 0);

    // With a second active exposure, switching off is allowed. Just the spy listens and the
    // exposure's own flag is not touched, so the disabled button and slider come from the box
    // itself.
    s.at(1)->m_bActive = true;
    box.setChecked(false);
    box.activateClicked(false);
    ASSERT_EQ(activate.count(), 1);
    EXPECT_EQ(activate.at(0).at(1).toBool(), false);
    EXPECT_FALSE(box.DeleteButton()->isEnabled());
    EXPECT_FALSE(box.WeightSlider()->isEnabled());
}

TEST(ExposureGroupBox, SlidersReportOnTheUnitScale)
{
    Series s;
    CExposureGroupBox box(s.session);
    box.SetExposure(s.at(0), false);
    QSignalSpy weight(&box, &CExposureGroupBox::globalWeightChanged);
    QSignalSpy value(&box, &CExposureGroupBox::synExposureValueChanged);
    box.WeightSlider()->SetValueInt(100);
    box.sliderWeightValueChanged();
    box.ExposureSlider()->SetValueInt(0);
    // The signal has to come from the slider here, whereas sliderWeightValueChanged also reports
    // when called directly. On this slider 0 is reported as 0.5, while 100 on the weight slider is
    // 1.0.
    emit box.ExposureSlider()->valueUpdated();
    box.sliderSynExposureValueChanged();  // not from the slider: nothing
    ASSERT_EQ(weight.count(), 1);
    EXPECT_FLOAT_EQ(weight.at(0).at(1).toFloat(), 1.0f);
    ASSERT_EQ(value.count(), 1);
    EXPECT_FLOAT_EQ(value.at(0).at(1).toFloat(), 0.5f);
}
