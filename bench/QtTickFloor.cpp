// The floor for a Qt Widgets program that ticks ten times a second: one window and one
// 100 ms coarse timer whose handler does nothing. The whole-process benchmark measures it
// beside the clock, so the event loop's own cost per wakeup can be told from the clock's.
#include <QApplication>
#include <QBasicTimer>
#include <QTimerEvent>
#include <QWidget>

namespace {

class Idle : public QWidget {
  public:
    Idle() {
        resize(420, 310);
        timer.start(100, Qt::CoarseTimer, this);
    }

  protected:
    void timerEvent(QTimerEvent* event) override { QWidget::timerEvent(event); }

  private:
    QBasicTimer timer;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Idle window;
    window.show();
    return app.exec();
}
