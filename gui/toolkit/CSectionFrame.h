#pragma once
// A framed panel ("Frame") with a one-pixel border in the theme's border colour.
#include <QFrame>

namespace GUI {

class CSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CSectionFrame(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace GUI
