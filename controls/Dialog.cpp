#include "Dialog.h"

#include "CaptionBar.h"
#include "ComboBox.h"
#include "DialogUnits.h"
#include "Edit.h"
#include "PushLike.h"
#include "Utf8.h"
#include "WindowSystem.h"
#include "accessible/Accessibility.h"
#include "accessible/AccessibleButton.h"
#include "res/Icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace controls {

namespace {
// The push buttons of the program's windows answer assistive technology with
// CAccessibleButton, whose every action is a click; those of Qt's own windows
// (message boxes, the file dialog) keep Qt's interface.
QAccessibleInterface* DialogButtonFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QPushButton"))
        return nullptr;
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button || !qobject_cast<CDialog*>(button->window()))
        return nullptr;
    return new CAccessibleButton(button);
}
} // namespace

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId)
{
    // What assistive technology is told of the window's controls.
    InstallAccessibility();
    InstallFactoryOnce(&DialogButtonFactory);
}

CDialog::~CDialog() = default;

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

void CDialog::Build()
{
    if (m_created)
        return;
    m_created = true;
    const res::DialogTemplate& t = res::GetDialogTemplate(m_templateId);

    setFont(DialogFont());
    m_units = DialogUnits::FromFont(font());
    setObjectName(QString::number(m_templateId));

    // A window with its own task-bar entry is an application window; a plain
    // dialog belongs to its owner (or, without one, to the application's group).
    Qt::WindowFlags flags =
        ((t.style & res::AppWindow) ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint;
    if (t.style & res::ToolWindow)
        flags = Qt::Tool | Qt::FramelessWindowHint;
    if (t.caption) {
        flags |= Qt::WindowTitleHint;
        const QString caption = QCoreApplication::translate(t.context, t.caption);
        setWindowTitle(caption);
        setAccessibleName(caption);
    } else if (!(t.style & res::ToolWindow)) {
        flags |= Qt::FramelessWindowHint;
    }
    if (t.caption && (t.style & res::SysMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & res::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    // Where the desktop leaves the caption to the program, the window draws
    // its own, inside the window above its controls.
    // Qt takes the buttons of a caption for a frame, so the window's flags
    // leave them to the caption bar.
    const bool ownCaption = t.caption && !(t.style & res::ToolWindow) && DrawsOwnCaptions();
    const Qt::WindowFlags offers = flags;
    if (ownCaption)
        flags =
            (flags | Qt::FramelessWindowHint) &
            ~(Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setWindowFlags(flags);
    setSizeGripEnabled(false);
    if (ownCaption) {
        auto* bar = new CCaptionBar(this, offers);
        m_nCaptionHeight = CCaptionBar::Height(font());
        bar->setGeometry(0, 0, m_units.X(t.cx), m_nCaptionHeight);
    }

    std::vector<QPushButton*> captioned;
    std::vector<QLabel*> labels;
    std::vector<QWidget*> all;
    for (const res::ControlTemplate& c : t.controls) {
        QWidget* w = MakeControl(c);
        w->setGeometry(PlaceControl(c));
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty())
            captioned.push_back(b);
        if (c.kind == res::Kind::Label)
            labels.push_back(static_cast<QLabel*>(w));
        all.push_back(w);
        NameControl(c, w);
    }
    SetDesignedSize(this, QSize(m_units.X(t.cx), m_units.Y(t.cy) + m_nCaptionHeight));
    FitButtonCaptions(captioned);
    // Three dialog units between a label and the field it names.
    FitLabels(labels, all, m_units.X(3));
}

namespace {
// The control's caption in the reader's language.
QString Caption(int templateId, const res::ControlTemplate& c)
{
    return c.text ? QCoreApplication::translate(res::GetDialogTemplate(templateId).context, c.text)
                  : QString();
}

bool IsComboBox(res::Kind kind)
{
    return kind == res::Kind::ComboDropList || kind == res::Kind::ComboDropDown;
}
} // namespace

QWidget* CDialog::MakeControl(const res::ControlTemplate& c)
{
    switch (c.kind) {
    case res::Kind::PushButton:
    case res::Kind::DefPushButton: return MakePushButton(c);
    case res::Kind::RadioPushLike:
    case res::Kind::CheckPushLike: return MakePushLikeButton(c);
    case res::Kind::Edit: return MakeEdit(c);
    case res::Kind::ComboDropList:
    case res::Kind::ComboDropDown: return MakeComboBox(c);
    case res::Kind::Label:
    case res::Kind::LabelCentered: return MakeLabel(c);
    case res::Kind::EtchedHorz:
    case res::Kind::BlackFrame: return MakeFrame(c);
    case res::Kind::Icon: return MakeIcon(c);
    }
    std::abort(); // a kind without a maker is a programming error
}

QWidget* CDialog::MakePushButton(const res::ControlTemplate& c)
{
    auto* b = new QPushButton(this);
    if (c.style & res::ShowsIcon)
        b->setIcon(res::LoadIconResource(c.iconId));
    else
        b->setText(Caption(m_templateId, c));
    b->setAutoDefault(true);
    b->setDefault(c.kind == res::Kind::DefPushButton);
    if (c.id == IDOK)
        connect(b, &QPushButton::clicked, this, &CDialog::accept);
    else if (c.id == IDCANCEL)
        connect(b, &QPushButton::clicked, this, &CDialog::reject);
    return b;
}

QWidget* CDialog::MakePushLikeButton(const res::ControlTemplate& c)
{
    auto* b = new CPushLikeButton(Caption(m_templateId, c), this);
    b->setCheckable(true);
    b->setAutoDefault(false);
    if (c.kind == res::Kind::RadioPushLike) {
        // The push-like radio buttons of a dialog form one group: checking
        // one unchecks the others, and a click on the checked one keeps it
        // checked. The exclusivity is kept here rather than by a
        // QButtonGroup, which would make the whole group a single Tab stop.
        m_radioButtons.push_back(b);
        connect(b, &QPushButton::toggled, this, [this, b](bool on) {
            if (!on)
                return;
            for (QPushButton* other : m_radioButtons)
                if (other != b)
                    other->setChecked(false);
        });
        connect(b, &QPushButton::clicked, this, [b](bool on) {
            if (!on)
                b->setChecked(true);
        });
    }
    return b;
}

QWidget* CDialog::MakeEdit(const res::ControlTemplate& c)
{
    if (c.style & res::WantReturn) {
        auto* e = new QPlainTextEdit(this);
        e->setTabChangesFocus(true);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setVerticalScrollBarPolicy((c.style & res::VScroll) ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAsNeeded);
        e->setReadOnly(c.style & res::ReadOnly);
        return e;
    }
    auto* e = new CEdit(this);
    e->SetAutoHScroll(c.style & res::AutoHScroll);
    e->setReadOnly(c.style & res::ReadOnly);
    if (!(c.style & res::Border))
        e->setFrame(false);
    return e;
}

QWidget* CDialog::MakeComboBox(const res::ControlTemplate& c)
{
    auto* cb = new CComboBox(this);
    cb->setEditable(c.kind == res::Kind::ComboDropDown);
    cb->setInsertPolicy(QComboBox::NoInsert);
    if (cb->isEditable()) {
        // The edit part is one of ours, so it can refuse text like the other fields.
        auto* e = new CEdit(cb);
        e->SetAutoHScroll(c.style & res::AutoHScroll);
        cb->setLineEdit(e);
        cb->setCompleter(nullptr);
        // Leaving the field must not make the combo box jump to an item
        // whose text the user typed: the typed text stays.
        disconnect(e, &QLineEdit::editingFinished, cb, nullptr);
    }
    cb->setMaxVisibleItems(30);
    return cb;
}

QWidget* CDialog::MakeLabel(const res::ControlTemplate& c)
{
    auto* l = new QLabel(this);
    l->setTextFormat(Qt::PlainText);
    l->setText(Caption(m_templateId, c));
    l->setAlignment(c.kind == res::Kind::LabelCentered ? Qt::AlignCenter
                                                       : Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QWidget* CDialog::MakeFrame(const res::ControlTemplate& c)
{
    auto* f = new QFrame(this);
    if (c.kind == res::Kind::EtchedHorz) {
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
    } else {
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Plain);
        f->setStyleSheet(QStringLiteral("QFrame { color: black; }"));
        f->lower();
    }
    return f;
}

QWidget* CDialog::MakeIcon(const res::ControlTemplate& c)
{
    // The picture at a size it is drawn at, no larger than the control (which
    // is at least 32 pixels square, see PlaceControl).
    auto* l = new QLabel(this);
    const QIcon icon = res::LoadIconResource(c.iconId);
    const int room = std::max(32, std::min(m_units.X(c.cx), m_units.Y(c.cy)));
    const int side = res::FittingIconSize(icon, room);
    l->setPixmap(icon.pixmap(side, side));
    return l;
}

QRect CDialog::PlaceControl(const res::ControlTemplate& c) const
{
    QRect r = m_units.Rect(c.x, c.y, c.cx, c.cy).translated(0, m_nCaptionHeight);
    if (c.kind == res::Kind::EtchedHorz)
        r.setHeight(2);
    // A combo box's height in the template includes its drop-down list; the
    // closed box is 13 units high, clear of a control 14 units below.
    if (IsComboBox(c.kind))
        r.setHeight(m_units.Y(c.cy < 13 ? c.cy : 13));
    // A label's width is settled once every control is placed (FitLabels).
    if (c.kind == res::Kind::Icon)
        r.setSize(QSize(m_units.X(c.cx), m_units.Y(c.cy)).expandedTo(QSize(32, 32)));
    return r;
}

void CDialog::NameControl(const res::ControlTemplate& c, QWidget* w)
{
    const bool interactive = c.kind != res::Kind::Label && c.kind != res::Kind::LabelCentered &&
                             c.kind != res::Kind::EtchedHorz && c.kind != res::Kind::BlackFrame &&
                             c.kind != res::Kind::Icon;
    w->setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    if (c.id != res::IDC_STATIC) {
        w->setObjectName(QString::number(c.id));
        m_items[c.id] = w;
    } else {
        w->setObjectName(QStringLiteral("static"));
    }
    QString name = c.accessibleName
                       ? QCoreApplication::translate(res::kAccessibleNameContext, c.accessibleName)
                       : Caption(m_templateId, c);
    if (!(c.style & res::NoPrefix))
        name.remove(QLatin1Char('&'));
    w->setAccessibleName(name);
}

void CDialog::FocusFirstTabStop()
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && isAncestorOf(w)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void CDialog::Create()
{
    Build();
    if (OnInitDialog())
        FocusFirstTabStop();
}

int CDialog::DoModal()
{
    Build();
    m_ending = false;
    setResult(0);
    if (OnInitDialog())
        FocusFirstTabStop();
    if (m_ending)
        return result();
    const int r = exec();
    return r == QDialog::Accepted ? IDOK : (r == 0 ? IDCANCEL : r);
}

void CDialog::EndDialog(int result)
{
    m_ending = true;
    done(result == IDOK ? QDialog::Accepted : (result == IDCANCEL ? QDialog::Rejected : result));
}

void CDialog::accept()
{
    OnOK();
}
void CDialog::reject()
{
    OnCancel();
}

void CDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Before the window is mapped, so the window manager decorates it right.
    ApplyWindowManagerHints(this);
}

namespace {
// The dialog whose controls `w` belongs to: the nearest CDialog above it.
const CDialog* OwningDialog(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* d = qobject_cast<const CDialog*>(p))
            return d;
    }
    return nullptr;
}

bool HoldsDialogPart(const QWidget* window)
{
    const QList<CDialog*> parts = window->findChildren<CDialog*>();
    return std::any_of(parts.begin(), parts.end(), [](const CDialog* d) { return !d->isWindow(); });
}
} // namespace

bool CDialog::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    if ((isWindow() && !HoldsDialogPart(this)) || !from || !isAncestorOf(from))
        return QDialog::focusNextPrevChild(next);
    // Round the window's focus chain from the focused control, to the next
    // control of this dialog's own that takes Tab.
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from)
            return true;
        if (OwningDialog(w) == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible() && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void CDialog::closeEvent(QCloseEvent* event)
{
    if (m_ending || !isVisible()) {
        event->accept();
        return;
    }
    // The dialog decides: a close that ended it (OnClose reached EndDialog)
    // is reported as done, one it refused as refused. Quitting the
    // application goes on only when every window agreed.
    OnClose();
    if (m_ending)
        event->accept();
    else
        event->ignore();
}

std::string CDialog::GetDlgItemText(int id) const
{
    QWidget* w = GetDlgItem(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return Ss(e->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        // Line breaks read as CR LF, as a multi-line edit field gives them.
        QString t = p->toPlainText();
        t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return Ss(t);
    }
    if (auto* c = qobject_cast<QComboBox*>(w))
        return Ss(c->currentText());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return Ss(b->text());
    if (auto* l = qobject_cast<QLabel*>(w))
        return Ss(l->text());
    return {};
}

void CDialog::SetDlgItemText(int id, const std::string& text)
{
    QWidget* w = GetDlgItem(id);
    const QString t = Qs(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        QString plain = t;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        p->setPlainText(plain);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
    }
}

namespace {
// Character position in `text` of a byte offset into its UTF-8 form.
int CharPosOfByte(const QString& text, int byteOffset)
{
    const QByteArray bytes = text.toUtf8();
    if (byteOffset <= 0)
        return 0;
    if (byteOffset >= bytes.size())
        return static_cast<int>(text.size());
    // Back to the start of the character holding the byte.
    while (byteOffset > 0 && (static_cast<unsigned char>(bytes[byteOffset]) & 0xC0) == 0x80)
        --byteOffset;
    return static_cast<int>(QString::fromUtf8(bytes.constData(), byteOffset).size());
}
} // namespace

void CDialog::SetSel(int id, int start, int end)
{
    QWidget* w = GetDlgItem(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString t = e->text();
        if (start == 0 && end == -1) {
            e->selectAll();
            return;
        }
        int s = CharPosOfByte(t, start);
        int en = end < 0 ? static_cast<int>(t.size()) : CharPosOfByte(t, end);
        if (en <= s && end > start)
            en = s + 1; // the selected byte starts a character: select that character
        e->setSelection(s, en - s);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (start == 0 && end == -1)
            p->selectAll();
    }
}

void CDialog::ScrollCaret(int id)
{
    QWidget* w = GetDlgItem(id);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->ensureCursorVisible();
    // A line edit always keeps its cursor in view.
}

void CDialog::SetItemFocus(int id)
{
    if (QWidget* w = GetDlgItem(id))
        w->setFocus(Qt::OtherFocusReason);
}

void CDialog::EnableItem(int id, bool enable)
{
    if (QWidget* w = GetDlgItem(id))
        w->setEnabled(enable);
}

void CDialog::SetItemReadOnly(int id, bool readOnly)
{
    QWidget* w = GetDlgItem(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(readOnly);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setReadOnly(readOnly);
}

bool CDialog::IsChecked(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    return b && b->isChecked();
}

void CDialog::SetChecked(int id, bool checked)
{
    if (auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        b->setChecked(checked);
}

} // namespace controls
