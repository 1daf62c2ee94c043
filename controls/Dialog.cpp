#include "Dialog.h"

#include "AccessibleButton.h"
#include "ComboBox.h"
#include "PushLike.h"
#include "Utf8.h"
#include "WindowHints.h"
#include "res/Icons.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace controls {

// --- Edit field ------------------------------------------------------------------

// Marks the user's own input (typing, pasting, dropping) while it is applied,
// so that the field's checks judge it against the text it had before. Text the
// program sets is never refused: it passes the checks outside such a scope.
class UserInputScope {
  public:
    explicit UserInputScope(CEdit* edit) : m_edit(edit)
    {
        if (m_edit->m_userInput++ == 0)
            m_edit->m_textBefore = m_edit->text();
    }
    ~UserInputScope() { --m_edit->m_userInput; }
    UserInputScope(const UserInputScope&) = delete;
    UserInputScope& operator=(const UserInputScope&) = delete;

  private:
    CEdit* m_edit;
};

namespace {
class EditValidator : public QValidator {
  public:
    explicit EditValidator(CEdit* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& input, int&) const override
    {
        if (!m_edit->InUserInput())
            return Acceptable;
        const QString& before = m_edit->TextBeforeInput();
        // A refused character never comes in (deleting one that the program
        // put there is still possible).
        for (QChar c : m_edit->RefusedChars()) {
            if (input.count(c) > before.count(c))
                return Invalid;
        }
        // A field without horizontal scrolling takes no more than fits; text
        // the program put there may still be shortened.
        if (!m_edit->AutoHScroll() && !m_edit->TextFits(input)) {
            const QFontMetrics fm(m_edit->OwnFont());
            if (fm.horizontalAdvance(input) > fm.horizontalAdvance(before))
                return Invalid;
        }
        return Acceptable;
    }

  private:
    CEdit* m_edit;
};
} // namespace

CEdit::CEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new EditValidator(this));
    connect(this, &QLineEdit::textChanged, this, &CEdit::FitShownText);
}

int CEdit::TextRoom() const
{
    // The width the line edit draws its text in: the style's contents
    // rectangle less the text margins and the line edit's own margin of 2.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                        .marginsRemoved(textMargins());
    return r.width() - 2 * 2;
}

bool CEdit::TextFits(const QString& text) const
{
    return QFontMetrics(OwnFont()).horizontalAdvance(text) <= TextRoom();
}

int CEdit::ShownWidth(const QString& text, const QFont& f) const
{
    // The line edit shows a text from its start only when the text, the
    // cursor and the glyphs' overhang on either side fit.
    const QFontMetrics fm(f);
    return qRound(QFontMetricsF(f).horizontalAdvance(text)) + 1 +
           std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
}

void CEdit::FitShownText()
{
    if (m_fitting)
        return;
    const QString t = text();
    const QFont own = OwnFont();
    const int room = TextRoom();
    QFont shown = own;
    const int ownPx = QFontInfo(own).pixelSize();
    const int width = t.isEmpty() ? 0 : ShownWidth(t, own);
    // A field that scrolls shows what the trader types by scrolling; the
    // others, and any read-only one, show the whole text at once.
    const bool mayShrink = !m_autoHScroll || isReadOnly();
    if (mayShrink && width > room && room > 0 && ownPx > 1) {
        const auto fits = [&](int px) {
            QFont f(own);
            f.setPixelSize(px);
            return ShownWidth(t, f) <= room;
        };
        // Searched from the size the width scales to.
        shown.setPixelSize(LargestFitting(ownPx * room / width, 1, ownPx - 1, fits));
    }
    const bool shrink = shown != own;
    if (shrink == m_shrunk && (!shrink || shown == font())) {
        if (shrink)
            setToolTip(t);
        return;
    }
    m_fitting = true;
    if (shrink) {
        if (!m_shrunk) {
            m_ownFont = own;
            m_ownFontSet = testAttribute(Qt::WA_SetFont);
        }
        setFont(shown);
        setToolTip(t);
    } else {
        // A font never given is inherited again.
        setFont(m_ownFontSet ? m_ownFont : QFont());
        setToolTip(QString());
    }
    m_shrunk = shrink;
    m_fitting = false;
}

void CEdit::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    // A read-only field is drawn on the window's colour, as read-only edits
    // are on the desktop, so it does not look like one that takes typing.
    // A disabled one is set off from both: the window's colour moved away
    // from the editable fields' colour.
    QPalette& pal = option->palette;
    if (!isEnabled()) {
        const QColor window = pal.color(QPalette::Disabled, QPalette::Window);
        const bool lightFields = pal.color(QPalette::Active, QPalette::Base).lightness() >=
                                 pal.color(QPalette::Active, QPalette::Window).lightness();
        pal.setColor(QPalette::Disabled, QPalette::Base,
                     lightFields ? window.darker(110) : window.lighter(125));
    } else if (isReadOnly()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            pal.setBrush(group, QPalette::Base, pal.brush(group, QPalette::Window));
    }
}

void CEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (m_fitting)
        return;
    if (event->type() == QEvent::FontChange) {
        // A font given from outside is the field's own from now on.
        m_shrunk = false;
        FitShownText();
    } else if (event->type() == QEvent::StyleChange || event->type() == QEvent::ReadOnlyChange) {
        FitShownText();
    }
}

void CEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitShownText();
}

void CEdit::keyPressEvent(QKeyEvent* event)
{
    // Undo and redo only go back to texts the field already had.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    UserInputScope scope(this);
    QLineEdit::keyPressEvent(event);
}

void CEdit::inputMethodEvent(QInputMethodEvent* event)
{
    UserInputScope scope(this);
    QLineEdit::inputMethodEvent(event);
}

void CEdit::dropEvent(QDropEvent* event)
{
    UserInputScope scope(this);
    QLineEdit::dropEvent(event);
}

void CEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection.
    UserInputScope scope(this);
    QLineEdit::mouseReleaseEvent(event);
}

void CEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the user's input like Ctrl+V. (Qt names the action
    // only by its text, "&Paste" and the shortcut, in the line edit's language.)
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions()) {
        if (a->text() == pasteText || a->text().startsWith(pasteText + QLatin1Char('\t'))) {
            a->setObjectName(QStringLiteral("edit-paste"));
            disconnect(a, &QAction::triggered, this, nullptr);
            connect(a, &QAction::triggered, this, [this]() {
                UserInputScope scope(this);
                paste();
            });
        }
    }
    menu->popup(event->globalPos());
}

// --- Dialog ----------------------------------------------------------------------

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId)
{
    // Buttons activated over the accessibility bus run their click.
    InstallAccessibleButtons();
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
        setWindowTitle(QString::fromUtf8(t.caption));
        setAccessibleName(QString::fromUtf8(t.caption));
    } else if (!(t.style & res::ToolWindow)) {
        flags |= Qt::FramelessWindowHint;
    }
    if (t.caption && (t.style & res::SysMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & res::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);

    std::vector<QPushButton*> captioned;
    for (const res::ControlTemplate& c : t.controls) {
        QWidget* w = MakeControl(c);
        w->setGeometry(PlaceControl(c, w));
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty())
            captioned.push_back(b);
        NameControl(c, w);
    }
    FitButtonCaptions(captioned);
    setFixedSize(m_units.X(t.cx), m_units.Y(t.cy));
}

namespace {
QString Caption(const res::ControlTemplate& c)
{
    return c.text ? QString::fromUtf8(c.text) : QString();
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
        b->setText(Caption(c));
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
    auto* b = new CPushLikeButton(Caption(c), this);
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
    l->setText(Caption(c));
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

QRect CDialog::PlaceControl(const res::ControlTemplate& c, const QWidget* w) const
{
    QRect r = m_units.Rect(c.x, c.y, c.cx, c.cy);
    if (c.kind == res::Kind::EtchedHorz)
        r.setHeight(2);
    // A combo box's height in the template includes its drop-down list; the
    // closed box is 13 units high, clear of a control 14 units below.
    if (IsComboBox(c.kind))
        r.setHeight(m_units.Y(c.cy < 13 ? c.cy : 13));
    // A label whose text is wider in this font than in the designed one shows
    // it whole rather than cut off: it reaches further right.
    if (c.kind == res::Kind::Label)
        r.setWidth(std::max(r.width(), QFontMetrics(w->font()).horizontalAdvance(Caption(c))));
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
    QString name = c.accessibleName ? QString::fromUtf8(c.accessibleName) : Caption(c);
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

bool CDialog::Create()
{
    Build();
    if (OnInitDialog())
        FocusFirstTabStop();
    return true;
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
