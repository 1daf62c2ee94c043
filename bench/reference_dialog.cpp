// The reference floor of the start-up benchmark: about the least a Qt 6
// Widgets program can do to put a small dialog on the screen — one QDialog
// with twenty plain widgets (labels, edit fields, buttons) at fixed places.
//
//   qv_reference_dialog [--window WxH+X+Y [--panel WxH+X+Y]]
//
// --window gives the dialog another size and place; --panel adds a second,
// frameless tool window with eight labels and edit fields. With the
// calculator's own window (and panel) places, it shows what windows of those
// sizes cost the X server and the toolkit, whatever is drawn in them.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const char* const kNames[] = {"Leverage",    "Lots", "Open Pos", "Stop Loss",
                              "Take Profit", "Loss", "Profit",   "Commission"};

// 8 labels and 8 edit fields; returns the y below them.
int AddFields(QWidget* parent)
{
    int y = 8;
    for (const char* n : kNames) {
        auto* label = new QLabel(QString::fromLatin1(n), parent);
        label->setGeometry(8, y, 80, 22);
        auto* edit = new QLineEdit(parent);
        edit->setGeometry(92, y, 100, 22);
        y += 28;
    }
    return y;
}

std::optional<QRect> PlaceArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) != 0)
            continue;
        int w = 0, h = 0, x = 0, y = 0;
        if (std::sscanf(argv[i + 1], "%dx%d+%d+%d", &w, &h, &x, &y) == 4 && w > 0 && h > 0)
            return QRect(x, y, w, h);
        std::fprintf(stderr, "qv_reference_dialog: %s wants WxH+X+Y\n", name);
        std::exit(2);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<QRect> window = PlaceArgument(argc, argv, "--window");
    const std::optional<QRect> panelPlace = PlaceArgument(argc, argv, "--panel");
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Reference"));
    const int y = AddFields(&dialog);
    const char* buttons[] = {"Result", "Clear", "Save", "Close"}; // 4 buttons
    int x = 8;
    for (const char* b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b), &dialog);
        button->setGeometry(x, y + 4, 44, 26);
        x += 48;
    }
    if (window) {
        dialog.setFixedSize(window->size());
        dialog.move(window->topLeft());
    } else {
        dialog.setFixedSize(200, y + 38);
    }
    dialog.show();
    std::optional<QDialog> panel;
    if (panelPlace) {
        panel.emplace(&dialog, Qt::Tool | Qt::FramelessWindowHint);
        AddFields(&*panel);
        panel->setFixedSize(panelPlace->size());
        panel->move(panelPlace->topLeft());
        panel->show();
    }
    return app.exec();
}
