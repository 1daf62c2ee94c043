// A message for screen readers: what a command did that the keyboard focus
// does not show (the panel opened or closed, the figures a calculation
// filled). Qt 6.4 has no announcement event for assistive technology; what
// screen readers speak unasked is an object of the role "notification" that
// appears. So the announcer is such an object, inside its window but taking no
// room on the screen and never the keyboard, which appears anew with each
// message; its name is the message.
#pragma once

#include <QString>
#include <QWidget>

namespace controls {

class CAnnouncer : public QWidget {
    Q_OBJECT
  public:
    explicit CAnnouncer(QWidget* parent);

    // Tells `message` to assistive technology (an empty one tells nothing).
    void Announce(const QString& message);
    // The last message told.
    QString Message() const { return accessibleName(); }
};

// What assistive technology sees of a CAnnouncer (installed once, safe to
// call again).
void InstallAccessibleAnnouncers();

} // namespace controls
