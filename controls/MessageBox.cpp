#include "MessageBox.h"

#include "ModalHost.h"
#include "Utf8.h"
#include "WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>

#include <utility>

namespace controls {

namespace {

// The box as Qt makes it, telling the window manager (X11) what it offers
// once Qt has given it its one size: moved and closed, never maximised,
// minimised or resized.
class CBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (isWindow())
            ApplyWindowManagerHints(this);
    }
};

} // namespace

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
               MsgButtons buttons, MsgText look)
{
    CBox box(owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(Qs(caption));
    box.setText(Qs(text));
    if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    if (look == MsgText::Columns) {
        // The text's label asks for the width of its longest line (tabs
        // expanded), and the box gives it that, up to the screen's width,
        // however narrow the box would keep prose.
        // QMessageBox offers no access to its text's label: it is found by the
        // object name Qt gives it ("qt_msgbox_label", Qt 6.4), which is not
        // public API. Should a Qt release rename it, the label is not found
        // and the report preview is shown as prose (the UI font, long lines
        // wrapped, its columns out of line) with no error;
        // Rows/BoxLookTest.ReportPreviewIsShownAsColumnsInFixedPitch/save_info_preview
        // (test_window) looks the label up by the same name and fails then.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            label->setWordWrap(false);
            label->setMinimumWidth(label->sizeHint().width());
        }
    }
    // Shown in a window of the program's own where it draws the captions;
    // its close box answers as Escape there.
    ExecModal(owner, box, [&box] {
        if (QAbstractButton* escape = box.escapeButton())
            escape->click();
    });
    QAbstractButton* clicked = box.clickedButton();
    return clicked && box.standardButton(clicked) == QMessageBox::Ok ? IDOK : IDCANCEL;
}

namespace {
std::function<void()>& BeepHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void MessageBeep()
{
    if (BeepHook())
        BeepHook()();
    else
        QApplication::beep();
}

void SetBeepHook(std::function<void()> hook)
{
    BeepHook() = std::move(hook);
}

} // namespace controls
