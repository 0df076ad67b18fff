#pragma once
// CSePa_CentralControls: the selective painter's central area, a page stack with the painting view
// on page 0 and the texture selector on page 1. Opening the selector stops painting (the paint panel
// releases its tool) and enables Escape, which closes it again, as does a choice in it. GUI thread
// only.
#include "CSectionFrame.h"

class CSePa_Image;
class CSePa_Selector;
class CShortcutHelper;
class ISePa_PanelOwner;
class QShortcut;
class QStackedWidget;

class CSePa_CentralControls : public GUI::CSectionFrame {
    Q_OBJECT
public:
    enum EArea { eIMAGE = 0, eSELECTOR = 1 };

    explicit CSePa_CentralControls(ISePa_PanelOwner* owner, QWidget* parent = nullptr);

    // Shows the page; Escape is enabled exactly on the selector page.
    void ShowArea(EArea area);
    bool IsImageActive() const;
    // The painting view's page and the view's Init.
    void Init();
    void Exit();
    void Update(unsigned int flags);
    // The painting view's shortcuts.
    void CreateShortcuts(CShortcutHelper* shortcuts);

    CSePa_Image* View() const { return m_pImage; }
    CSePa_Selector* Selector() const { return m_pSelector; }
    QShortcut* EscapeShortcut() const { return m_pEscape; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnCloseSelector();

private:
    void CreateImageArea();
    void CreateSelectorArea();

    ISePa_PanelOwner* m_pOwner;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pImageArea = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    CSePa_Image* m_pImage = nullptr;
    QShortcut* m_pEscape = nullptr;
};
