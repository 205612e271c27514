// An empty window of the game's size, titled "Minimal".
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(800, 580);
    window.show();
    return application.exec();
}
