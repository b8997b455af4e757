// The start-up yardstick: a bare Qt program that shows one frameless window
// of the main window's size, titled like it, with one label in it, and does
// nothing else. startup_bench starts it alternately with the program.
//
//   bare_window WIDTH HEIGHT

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int width = arguments.size() > 2 ? arguments[1].toInt() : 480;
    const int height = arguments.size() > 2 ? arguments[2].toInt() : 480;

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Glimmerset"));
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("Glimmerset"), &window));
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
