// The faults of Qt's own accessibility that the adapters of controls/accessible
// mend, shown on plain Qt widgets with Qt's own interfaces (nothing of this
// program is linked in). Each test passes while the installed Qt still has the
// fault. When one fails after a Qt upgrade, Qt has mended it itself: remove
// the mend its row of controls/accessible/README.md names, and the test.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QAccessibleInterface* Interface(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// A checkable button's only action is "Toggle", which flips the check and
// emits no click: a command bound to the click never runs.
TEST(QtStillHas, CheckableButtonToggleSkipsItsClick)
{
    QPushButton button(QStringLiteral("Buy"));
    button.setCheckable(true);
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QAccessibleActionInterface* actions = Interface(&button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QTest::qWait(200); // past the delay of an animated click, had there been one

    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(clicks.count(), 0);
}

// A line edit's text attributes come as an empty run at the offset asked
// for; a screen reader that reads a figure run by run then stops short.
TEST(QtStillHas, LineEditAttributeRunsAreEmpty)
{
    QLineEdit edit(QStringLiteral("1.08450"));
    QAccessibleTextInterface* text = Interface(&edit)->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1, end = -1;
    text->attributes(3, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 3);
}

// Asked for the word (or sentence) at the offset after the last character,
// where the caret stands once a figure is typed, Qt's text interface never
// answers: its walk to the end of the word (QAccessibleTextInterface::
// textAtOffset) never finds one past the end of the text, and the program
// hangs there. So the question is asked in a child process, which is killed
// once it has had plenty of time.
TEST(QtStillHas, LineEditHangsOnTheWordAtTheEnd)
{
    QLineEdit edit(QStringLiteral("150"));
    QAccessibleTextInterface* text = Interface(&edit)->textInterface();
    ASSERT_NE(text, nullptr);
    // The line that ends there is read (a different walk).
    int start = -2, end = -2;
    EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("150"));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        text->textAtOffset(3, QAccessible::WordBoundary, &start, &end);
        _exit(0);
    }
    int status = 0;
    pid_t done = 0;
    for (int waited = 0; waited < 3000 && done == 0; waited += 50) {
        done = waitpid(child, &status, WNOHANG);
        if (done == 0)
            QTest::qSleep(50);
    }
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_EQ(done, 0) << "the word at the end was answered";
}

// A combo box has no value, so the AT-SPI bridge (atspiadaptor.cpp, on
// ValueChanged) sends a change of its item as a name change and a selection
// change, which a screen reader takes as repeating what it said: the arrow
// keys on the closed box are silent. (The bus check
// arrow_keys_on_the_template_list_are_heard shows the mend.)
TEST(QtStillHas, ComboBoxHasNoValue)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("USDCHF"), QStringLiteral("EURUSD")});
    QAccessibleInterface* iface = Interface(&combo);
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    EXPECT_EQ(iface->valueInterface(), nullptr);
}

// Toggling an item of a closed combo box's list (a screen reader's or voice
// control's way to choose it) selects the row in the list only: the box keeps
// its item.
TEST(QtStillHas, ComboBoxItemToggleChoosesNothing)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("USDCHF"), QStringLiteral("EURUSD"), QStringLiteral("EURCHF")});
    QSignalSpy activated(&combo, &QComboBox::activated);
    QAccessibleInterface* list = Interface(&combo)->child(0);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface* item = list->tableInterface()->cellAt(2, 0);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();

    EXPECT_TRUE(combo.view()->selectionModel()->isRowSelected(2, QModelIndex()));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(activated.count(), 0);
}

// Text put in over the bus goes past the field's own rules: a read-only
// line edit takes it (and so would a field that refuses characters as they
// are typed).
TEST(QtStillHas, ReadOnlyLineEditTakesTextFromTheBus)
{
    QLineEdit edit(QStringLiteral("1.08450"));
    edit.setReadOnly(true);
    QAccessibleEditableTextInterface* editable = Interface(&edit)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(0, QStringLiteral("9"));
    EXPECT_EQ(edit.text(), QStringLiteral("91.08450"));
}

} // namespace
