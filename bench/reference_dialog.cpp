// The reference floor of the start-up benchmark: about the least a Qt 6
// Widgets program can do to put a small dialog on the screen — one QDialog
// with twenty plain widgets (labels, edit fields, buttons) at fixed places.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Reference"));
    const char* names[] = {"Leverage",    "Lots", "Open Pos", "Stop Loss",
                           "Take Profit", "Loss", "Profit",   "Commission"};
    int y = 8;
    for (const char* n : names) { // 8 labels + 8 edit fields
        auto* label = new QLabel(QString::fromLatin1(n), &dialog);
        label->setGeometry(8, y, 80, 22);
        auto* edit = new QLineEdit(&dialog);
        edit->setGeometry(92, y, 100, 22);
        y += 28;
    }
    const char* buttons[] = {"Result", "Clear", "Save", "Close"}; // 4 buttons
    int x = 8;
    for (const char* b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b), &dialog);
        button->setGeometry(x, y + 4, 44, 26);
        x += 48;
    }
    dialog.setFixedSize(200, y + 38);
    dialog.show();
    return app.exec();
}
