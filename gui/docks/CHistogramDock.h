#pragma once
// CHistogramDock: the small histogram picture of the current image under its five switches
// (luminance, red, green, blue, cumulative). The dock draws nothing itself: the main window draws the
// picture at the label's size from the switches and hands it over; a switch change asks it to draw
// again (updateHistogram), a press on the picture asks for the large histogram (showHistogram).
#include <array>

#include "HDRDockWidget.h"

class CDocumentSession;
class IPrompt;
class QCheckBox;
class _QLabel;

class CHistogramDock : public HDRDockWidget {
    Q_OBJECT
public:
    static constexpr int kLabelWidth = 270;
    static constexpr int kLabelHeight = 160;

    CHistogramDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent = nullptr);

    // luminance, red, green, blue, cumulative
    std::array<bool, 5> Switches() const;
    // Sets the switches without asking for a drawing.
    void SetSwitches(const std::array<bool, 5>& on);
    void SetPixmap(const QPixmap& pixmap);
    QCheckBox* Switch(int i) const { return m_apSwitches[std::size_t(i)]; }
    _QLabel* HistogramLabel() const { return m_pHistogramLabel; }
    void GetInfoText(QString&) override {}

signals:
    void closeClicked();
    void showHistogram();
    void updateHistogram();

public slots:
    void labelClicked() { emit showHistogram(); }
    void checkBoxToggled() { emit updateHistogram(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QCheckBox*, 5> m_apSwitches{};
    _QLabel* m_pHistogramLabel;
};
