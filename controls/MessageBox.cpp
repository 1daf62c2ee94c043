#include "MessageBox.h"

#include "CaptionBar.h"
#include "Utf8.h"
#include "WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>

#include <algorithm>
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

// Where the program draws the captions (Wayland), the box is shown inside a
// window of the program's own: Qt would give it a caption with maximise and
// minimise buttons, and hold it to one size, which a maximised window cannot
// keep (the compositor ends the program); and a desktop without a task bar
// could never bring a minimised box back, leaving the calculator waiting for
// it. The window's caption offers the close box only; the window takes any
// size the compositor asks (SetDesignedSize), the box centred in it.
class CBoxWindow : public QDialog {
  public:
    CBoxWindow(QWidget* owner, QMessageBox& box)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint),
          m_box(box)
    {
        setObjectName(QStringLiteral("MessageBoxWindow"));
        setWindowTitle(box.windowTitle());
        setAccessibleName(box.windowTitle());
        m_pBar = new CCaptionBar(this, Qt::WindowCloseButtonHint);
        m_nBarHeight = CCaptionBar::Height(font());
        m_pBar->setGeometry(0, 0, box.width(), m_nBarHeight);
        box.setParent(this, Qt::Widget);
        box.installEventFilter(this);
        // A button of the box answers it, and the window closes with it.
        connect(&box, &QMessageBox::buttonClicked, this, &QDialog::accept);
    }
    // The box belongs to the caller.
    ~CBoxWindow() override
    {
        m_box.removeEventFilter(this);
        m_box.setParent(nullptr);
    }

  protected:
    void showEvent(QShowEvent* event) override
    {
        // The box, shown with the window before it, has taken its size.
        Fit();
        QDialog::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        PlaceBox();
    }
    // The close box, or the compositor closing the window, answers as Escape.
    void closeEvent(QCloseEvent* event) override
    {
        if (isVisible()) {
            if (QAbstractButton* escape = m_box.escapeButton())
                escape->click();
        }
        QDialog::closeEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_box && event->type() == QEvent::Resize && isVisible())
            Fit();
        return QDialog::eventFilter(watched, event);
    }

  private:
    void Fit()
    {
        SetDesignedSize(this, QSize(m_box.width(), m_nBarHeight + m_box.height()));
        PlaceBox();
    }
    // Below the caption, in the middle of the room the window has.
    void PlaceBox()
    {
        const int below = height() - m_nBarHeight;
        m_box.move(std::max(0, (width() - m_box.width()) / 2),
                   m_nBarHeight + std::max(0, (below - m_box.height()) / 2));
    }

    QMessageBox& m_box;
    CCaptionBar* m_pBar = nullptr;
    int m_nBarHeight = 0;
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
    if (DrawsOwnCaptions()) {
        CBoxWindow window(owner, box);
        window.exec();
        QAbstractButton* clicked = box.clickedButton();
        return clicked && box.standardButton(clicked) == QMessageBox::Ok ? IDOK : IDCANCEL;
    }
    const int r = box.exec();
    return r == QMessageBox::Ok ? IDOK : IDCANCEL;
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
