// SPDX-License-Identifier: MIT
// The start-up baseline of the benchmark: the least a Qt window program
// does before its first picture is on the screen. It opens one window
// filling the screen's available area, as the game does, paints it white,
// and with KIROFEN_FIRST_FRAME_MARKER set prints "first-frame" once that
// first picture has gone to the window. Started with "--text", it also
// writes one line in the game's Japanese gothic face, bold: the least a
// window that shows text does.
#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Window final : public QWidget {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::white);
        if (withText) {
            QFont font(QStringLiteral("ＭＳ ゴシック"));
            font.setPointSizeF(12 * 1.5);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::blue);
            p.drawText(QPointF(150, 150), QStringLiteral("個数 の ○ どれか を ｸﾘｯｸ して下さい。"));
        }
        if (reported_ || !std::getenv("KIROFEN_FIRST_FRAME_MARKER"))
            return;
        reported_ = true;
        // Runs after the repaint's flush to the window.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }

public:
    bool withText = false;

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.withText = argc > 1 && QByteArray(argv[1]) == "--text";
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
