// Two push buttons, "Alpha" and "Beta", and nothing else: what a screen reader says for them
// is known, so a check that hears it knows it hears at all.
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Two buttons"));
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Alpha")));
    layout->addWidget(new QPushButton(QStringLiteral("Beta")));
    window.show();
    return QApplication::exec();
}
