// A bare Qt window, for comparing start-up: bare_window [WIDTH HEIGHT [TEXT]]. With TEXT it shows
// one label, which is what it costs to draw any text at all (the font configuration is loaded).

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    if (argc >= 3)
        window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc >= 4)
        (new QLabel(QString::fromLocal8Bit(argv[3]), &window))->move(10, 10);
    window.show();
    return app.exec();
}
