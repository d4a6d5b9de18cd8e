#pragma once

#include <QDialog>

// The About box, laid out from its dialog template: the icon, one line with the product name
// and version, and OK. Closed by OK, Enter, Escape or its close box.
class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // Dialog units to pixels with the template font's base units (6 x 13 pixels for
    // 8-point MS Sans Serif at 96 dpi), rounded to nearest.
    static QRect ToPixels(int x, int y, int width, int height);
};
