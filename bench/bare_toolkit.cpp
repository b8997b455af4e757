// The toolkit's own start as a whole process: the application object on the
// offscreen platform, made and taken down, nothing drawn. It is the least any
// program built on the toolkit pays before its first picture, so
// compare_peers.sh shows it beside the peers: where a peer's whole run is
// shorter than this, no drawing or encoding in the program can win that row.

#include <QGuiApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return 0;
}
