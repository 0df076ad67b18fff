# Precompiled headers for the Qt class layer and the windows: most of a source's compile time there is spent
# reading Qt's headers, which these read once per library. brelvio_precompile(<target> core|widgets): the
# Qt Core headers (the model libraries, which link no Qt Gui or Widgets) or those and the widget headers.
set(BRELVIO_PCH_core <QDir> <QFile> <QFileInfo> <QSettings> <QString> <QStringList> <QVector> <algorithm>
    <functional> <memory> <string> <vector>)
set(BRELVIO_PCH_widgets ${BRELVIO_PCH_core} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox>
    <QHBoxLayout> <QIcon> <QImage> <QLabel> <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QScrollBar>
    <QShortcut> <QTimer> <QVBoxLayout> <QWidget>)

function(brelvio_precompile target level)
  target_precompile_headers(${target} PRIVATE ${BRELVIO_PCH_${level}})
endfunction()
