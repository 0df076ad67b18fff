#pragma once
// HDRPostProcessListWidget: the catalogue list of the other post-processing operators. Its context menu adds the
// item under the mouse and switches the list's filters: all and none, the six categories and the panorama filter;
// each entry emits its signal, which the dock connects to the click of the matching (hidden) filter button. The
// category entries show whether their filter is on through the checked state the dock reports.
#include <functional>

#include "HDRTonemappingListWidget.h"

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
    Q_OBJECT
public:
    // The filters in the order of their actions: all, six categories, panorama, none.
    enum EFilter { eALL, eENHANCE, eGEOMETRY, eEXPOSURE, eCOLORIZE, eSMOOTH, eARTISTIC, ePANORAMA, eNONE, eFILTERS };
    explicit HDRPostProcessListWidget(QWidget* parent);
    // Whether the filter of a category or of the panorama is on now (for the menu's icons).
    void SetFilterState(std::function<bool(EFilter)> state) { m_filterState = std::move(state); }
    QAction* FilterAction(EFilter filter) const { return m_apFilterActs[filter]; }
    // The menu as it would open now over item (null: below the last item), for tests.
    QList<QAction*> MenuActions(QListWidgetItem* item) const;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateIcons() const;
    QAction* m_apFilterActs[eFILTERS];
    std::function<bool(EFilter)> m_filterState;
};
