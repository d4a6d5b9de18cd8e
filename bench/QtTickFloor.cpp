// The floor for a Qt Widgets program that ticks ten times a second: one window and one
// 100 ms coarse timer whose handler does nothing. The whole-process benchmark measures it
// beside the clock, so the event loop's own cost per wakeup can be told from the clock's.
// With --menu-and-text the window also has a menu bar and paints a line of text in the
// clock's font, what any Qt clock with a menu pays in code, plugins and fonts before its own
// work, so the clock's memory can be told from Qt's.
#include <QApplication>
#include <QBasicTimer>
#include <QFont>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimerEvent>
#include <QWidget>
#include <cstring>

namespace {

class Idle : public QWidget {
  public:
    explicit Idle(bool withText) : withText(withText) {
        resize(420, 310);
        timer.start(100, Qt::CoarseTimer, this);
    }

  protected:
    void timerEvent(QTimerEvent* event) override { QWidget::timerEvent(event); }
    void paintEvent(QPaintEvent*) override {
        if (!withText) return;
        QPainter painter(this);
        painter.setFont(QFont("Arial", 20, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, "Ve  10:20  2/14");
    }

  private:
    bool withText;
    QBasicTimer timer;
};

}  // namespace

int main(int argc, char** argv) {
    const bool menuAndText = argc > 1 && std::strcmp(argv[1], "--menu-and-text") == 0;
    QApplication app(argc, argv);
    if (!menuAndText) {
        Idle window(false);
        window.show();
        return app.exec();
    }
    QMainWindow frame;
    frame.menuBar()->addMenu("&File")->addAction("E&xit", &app, &QApplication::quit);
    frame.setCentralWidget(new Idle(true));
    frame.show();
    return app.exec();
}
