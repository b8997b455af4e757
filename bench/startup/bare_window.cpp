// The start-up yardsticks: a bare Qt program that shows one frameless window
// of the main window's size, titled like it, with one label in it, and does
// nothing else. startup_bench starts it alternately with the program.
//
// With --splash it first does what the program's start order asks before any
// main window exists: a splash window of the program's splash size with one
// word in a large font, shown and painted, waited for until it is on the
// screen. That is the least a program that starts this way can do, the floor
// under the program's own start.
//
//   bare_window WIDTH HEIGHT [--splash]

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

void showSplash(QWidget& splash)
{
    splash.setWindowTitle(QStringLiteral("Loading"));
    auto* column = new QVBoxLayout(&splash);
    auto* word = new QLabel(QStringLiteral("Loading..."), &splash);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(64);
    font.setBold(true);
    word->setFont(font);
    column->addWidget(word);
    splash.setFixedSize(446, 134);
    splash.show();
    bool timeUp = false;
    QTimer::singleShot(250, [&timeUp] { timeUp = true; });
    while (splash.windowHandle() && !splash.windowHandle()->isExposed() && !timeUp)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash.repaint();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int width = arguments.size() > 2 ? arguments[1].toInt() : 480;
    const int height = arguments.size() > 2 ? arguments[2].toInt() : 480;

    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    if (arguments.contains(QStringLiteral("--splash")))
        showSplash(splash);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Glimmerset"));
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("Glimmerset"), &window));
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
