// A window of plain Qt widgets, with Qt's own accessibility and nothing of
// this program's: what QtFaultsBusTest.py shows Qt 6.4's faults on over the
// real accessibility bus. Three line edits ("First" with the keyboard at
// start, "Empty", "Figure" holding 1.08450) and a checkable button ("Buy").
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain Qt"));
    auto* layout = new QVBoxLayout(&window);
    const auto addEdit = [&](const char* name, const char* text) {
        auto* edit = new QLineEdit(QString::fromLatin1(text), &window);
        edit->setAccessibleName(QString::fromLatin1(name));
        layout->addWidget(edit);
        return edit;
    };
    QLineEdit* first = addEdit("First", "");
    addEdit("Empty", "");
    addEdit("Figure", "1.08450");
    auto* buy = new QPushButton(QStringLiteral("Buy"), &window);
    buy->setCheckable(true);
    layout->addWidget(buy);
    window.show();
    first->setFocus();
    return app.exec();
}
