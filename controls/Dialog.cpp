#include "Dialog.h"

#include "AccessibleButton.h"
#include "ComboBox.h"
#include "PushLike.h"
#include "WindowSystem.h"
#include "res/Icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace controls {

QString Qs(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Ss(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// --- Dialog units --------------------------------------------------------------

DialogUnits DialogUnits::FromFont(const QFont& font)
{
    const QFontMetrics fm(font);
    const int extent = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits u;
    u.bx = (extent / 26 + 1) / 2;
    u.by = fm.height();
    if (u.bx < 1)
        u.bx = 1;
    if (u.by < 1)
        u.by = 1;
    return u;
}

namespace {
// MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long r = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int>(r);
}
} // namespace

int DialogUnits::X(int du) const
{
    return MulDiv(du, bx, 4);
}
int DialogUnits::Y(int du) const
{
    return MulDiv(du, by, 8);
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QFont DialogFont()
{
    return QApplication::font();
}

namespace {
// The largest size in [lo, hi] for which `fits` holds (it holds for every size
// below one that fits), searched from a guess; lo when none fits.
template <typename Fits> int LargestFitting(int guess, int lo, int hi, const Fits& fits)
{
    int n = std::clamp(guess, lo, hi);
    while (n > lo && !fits(n))
        --n;
    while (n < hi && fits(n + 1))
        ++n;
    return n;
}
} // namespace

QFont FigureFont(const QFont& dialogFont)
{
    // At the reference dialog font (vertical base unit 13) the figure font has
    // a cell height of 17 pixels and characters 9 pixels wide.
    const DialogUnits u = DialogUnits::FromFont(dialogFont);
    const int cell = MulDiv(17, u.by, 13);
    // Only the families that are installed: a missing one first sends every
    // lookup of the font through the system's fallback search. One list of
    // the installed families answers all three (asking for each family on its
    // own has the system resolve it as an alias first).
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& name : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("Cousine")}) {
        if (installed.contains(name, Qt::CaseInsensitive))
            families.append(name);
    }
    if (families.isEmpty())
        families.append(QStringLiteral("Courier New"));
    QFont f(families.front());
    f.setFamilies(families);
    f.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    f.setFixedPitch(true);
    f.setWeight(QFont::Normal);
    // The largest pixel size whose line height fits the cell, searched from
    // where a "Courier New"-like face lands (a line height of about 17/15 of
    // its pixel size), down to 6 pixels at the least.
    const auto fits = [&f, cell](int px) {
        QFont probe(f);
        probe.setPixelSize(px);
        return QFontMetrics(probe).height() <= cell;
    };
    f.setPixelSize(LargestFitting((cell * 15 + 8) / 17, 6, std::numeric_limits<int>::max(), fits));
    return f;
}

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

namespace {
// The room a button leaves its caption: its contents less two pixels of air
// on either side, clear of the frame.
int CaptionRoom(QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = QRect(QPoint(0, 0), b->size());
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - 4;
}

// Captions that are wider in the dialog font than their buttons leave room
// for get one slightly smaller font (down to three quarters of the size)
// rather than being cut off at both ends: one size for all of them, so the
// buttons of a window look alike. The size is the largest quarter point at
// which every caption fits.
void FitButtonCaptions(const std::vector<QPushButton*>& buttons)
{
    struct Tight {
        QPushButton* button;
        QString caption;
        int room;
    };
    std::vector<Tight> tight;
    qreal squeeze = 1; // the narrowest room against its caption's width
    for (QPushButton* b : buttons) {
        QString caption = b->text();
        caption.remove(QLatin1Char('&'));
        const int room = CaptionRoom(b);
        const qreal width = QFontMetricsF(b->font()).horizontalAdvance(caption);
        if (width <= room || b->font().pointSizeF() <= 0)
            continue;
        squeeze = std::min(squeeze, room / width);
        tight.push_back({b, caption, room});
    }
    if (tight.empty())
        return;
    const QFont dialogFont = tight.front().button->font();
    const qreal size = dialogFont.pointSizeF();
    const qreal smallest = size * 0.75;
    const auto at = [&dialogFont](qreal pointSize) {
        QFont f(dialogFont);
        f.setPointSizeF(pointSize);
        return f;
    };
    const auto allFit = [&tight](const QFont& f) {
        const QFontMetricsF fm(f);
        return std::all_of(tight.begin(), tight.end(), [&fm](const Tight& t) {
            return fm.horizontalAdvance(t.caption) <= t.room;
        });
    };
    // Start from the size the widths scale to; the text's own rounding may
    // move the answer by a quarter point or two either way.
    qreal s = std::max(smallest, std::min(std::floor(size * squeeze * 4) / 4, size - 0.25));
    QFont font = at(s);
    if (allFit(font)) {
        while (s + 0.25 < size && allFit(at(s + 0.25)))
            font = at(s += 0.25);
    } else {
        while (s > smallest && !allFit(font))
            font = at(s = std::max(smallest, s - 0.25));
    }
    for (const Tight& t : tight)
        t.button->setFont(font);
}
} // namespace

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

// --- Message boxes and the beep ---------------------------------------------------

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
               MsgButtons buttons)
{
    QMessageBox box(owner);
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
