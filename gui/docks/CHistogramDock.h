#pragma once
// CHistogramDock: the small histogram picture of what the central view shows, under its five switches
// (luminance, red, green, blue, cumulative). The dock follows the session: whenever the view or the
// document changes, and at a switch change, it draws the session's shown histogram at the label's
// size and the action's icon (iconDrawn); a switch change also tells the window, whose large
// histogram follows the switches (updateHistogram), and a press on the picture asks for the large
// histogram (showHistogram). Without a document the picture is cleared and the icon is null.
#include <array>

#include "HDRDockWidget.h"

class CDocumentSession;
class IPrompt;
class QCheckBox;
class _QLabel;

class CHistogramDock : public HDRDockWidget {
    Q_OBJECT
public:
    // Wider than the other side docks: the row of switches needs it in every language.
    static constexpr int kDockWidth = 312;
    static constexpr int kLabelWidth = 270;
    static constexpr int kLabelHeight = 160;
    static constexpr int kIconWidth = 32;
    static constexpr int kIconHeight = 28;

    CHistogramDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent = nullptr);

    // luminance, red, green, blue, cumulative
    std::array<bool, 5> Switches() const;
    // Sets the switches without asking for a drawing.
    void SetSwitches(const std::array<bool, 5>& on);
    void SetPixmap(const QPixmap& pixmap);
    // Draws the session's shown histogram again; keeps the picture when the session has none to show
    // (the tone-mapping view before a preset was applied).
    void Redraw();
    QCheckBox* Switch(int i) const { return m_apSwitches[std::size_t(i)]; }
    _QLabel* HistogramLabel() const { return m_pHistogramLabel; }
    void GetInfoText(QString&) override {}

signals:
    void closeClicked();
    void showHistogram();
    void updateHistogram();
    // The histogram drawn at the action icon's size; null when the document was closed.
    void iconDrawn(const QPixmap& icon);

public slots:
    void labelClicked() { emit showHistogram(); }
    void checkBoxToggled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDocumentSession& m_session;
    std::array<QCheckBox*, 5> m_apSwitches{};
    _QLabel* m_pHistogramLabel;
};
