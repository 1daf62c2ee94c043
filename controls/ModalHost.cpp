#include "ModalHost.h"

#include "CaptionBar.h"
#include "WindowSystem.h"

#include <QDialog>
#include <QEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace controls {

namespace {

// The window of the program's own the dialog is shown in; the dialog is a
// control of it while it is open, and the caller's again after.
class CModalHost : public QDialog {
  public:
    CModalHost(QWidget* owner, QDialog& dialog, std::function<void()> onClose)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint),
          m_dialog(dialog), m_onClose(std::move(onClose))
    {
        setObjectName(dialog.objectName() + QStringLiteral("Window"));
        setWindowTitle(dialog.windowTitle());
        setAccessibleName(dialog.windowTitle());
        m_pBar = new CCaptionBar(this, Qt::WindowCloseButtonHint);
        m_nBarHeight = CCaptionBar::Height(font());
        m_pBar->setGeometry(0, 0, dialog.width(), m_nBarHeight);
        dialog.setParent(this, Qt::Widget);
        dialog.installEventFilter(this);
        // The dialog ends (a button of it, Escape in it) and the window
        // closes with its answer.
        connect(&dialog, &QDialog::finished, this, &QDialog::done);
        // Shown with the window (a dialog shown before is hidden now).
        dialog.show();
    }
    // The dialog belongs to the caller.
    ~CModalHost() override
    {
        m_dialog.removeEventFilter(this);
        disconnect(&m_dialog, nullptr, this, nullptr);
        m_dialog.setParent(nullptr);
    }

    void reject() override
    {
        // The close box, the compositor's close and Escape answer the dialog;
        // the window closes when that ends it.
        if (m_dialog.isVisible())
            m_onClose();
        else
            QDialog::reject();
    }

  protected:
    void showEvent(QShowEvent* event) override
    {
        // The dialog, shown with the window before it, has taken its size.
        m_designed = m_dialog.size();
        Fit();
        QDialog::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        PlaceDialog();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A dialog of one size that takes another (a message box's text
        // changed) gets a window to match.
        if (watched == &m_dialog && event->type() == QEvent::Resize && isVisible() && OneSize() &&
            m_dialog.size() != m_designed) {
            m_designed = m_dialog.size();
            Fit();
        }
        return QDialog::eventFilter(watched, event);
    }

  private:
    bool OneSize() const { return m_dialog.minimumSize() == m_dialog.maximumSize(); }
    void Fit()
    {
        SetDesignedSize(this, QSize(m_designed.width(), m_nBarHeight + m_designed.height()));
        PlaceDialog();
    }
    // Below the caption: a dialog of one size in the middle of the room the
    // window has, any other across all of it.
    void PlaceDialog()
    {
        const QSize room(width(), height() - m_nBarHeight);
        if (!OneSize()) {
            m_dialog.setGeometry(QRect(QPoint(0, m_nBarHeight), room.expandedTo(m_designed)));
            return;
        }
        m_dialog.move(std::max(0, (room.width() - m_dialog.width()) / 2),
                      m_nBarHeight + std::max(0, (room.height() - m_dialog.height()) / 2));
    }

    QDialog& m_dialog;
    std::function<void()> m_onClose;
    CCaptionBar* m_pBar = nullptr;
    int m_nBarHeight = 0;
    QSize m_designed;
};

} // namespace

int ExecModal(QWidget* owner, QDialog& dialog, std::function<void()> onClose)
{
    if (!DrawsOwnCaptions())
        return dialog.exec();
    if (!onClose)
        onClose = [&dialog] { dialog.reject(); };
    CModalHost host(owner, dialog, std::move(onClose));
    return host.exec();
}

} // namespace controls
