#include "Announcer.h"

#include "accessible/Accessibility.h"

#include <QAccessibleWidget>

namespace controls {

namespace {

// A notification named by its message; read-only text, no actions.
class CAccessibleAnnouncer : public QAccessibleWidget {
  public:
    explicit CAccessibleAnnouncer(CAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = false;
        st.readOnly = true;
        return st;
    }
};

} // namespace

CAnnouncer::CAnnouncer(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleAnnouncers();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room on the screen: the message is for assistive technology only.
    setGeometry(0, 0, 0, 0);
    hide();
}

void CAnnouncer::Announce(const QString& message)
{
    if (message.isEmpty())
        return;
    // Hidden, renamed, shown: the screen reader is told of a notification
    // that appears, and reads its name then (a name change alone is spoken
    // only for the object with the keyboard).
    hide();
    setAccessibleName(message);
    show();
}

void InstallAccessibleAnnouncers()
{
    InstallFactoryOnce(&FactoryFor<CAccessibleAnnouncer, CAnnouncer>);
}

} // namespace controls
