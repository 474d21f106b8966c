// The entry routine: starts the GUI runtime and shows the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cibolux"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
