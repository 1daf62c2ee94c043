#include "TemplateCombo.h"

#include "controls/Utf8.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

namespace tmplui {

namespace {
// The popup menu: text, command id and the command the owning dialog runs.
struct MenuItem {
    const char* text;
    int id;
    CTemplateCombo::MenuCommand command;
};
constexpr MenuItem kMenuItems[] = {
    {QT_TRANSLATE_NOOP("TemplateCombo", "Edit..."), 11, CTemplateCombo::MenuCommand::Edit},
    {QT_TRANSLATE_NOOP("TemplateCombo", "New"), 12, CTemplateCombo::MenuCommand::New},
    {QT_TRANSLATE_NOOP("TemplateCombo", "Dublicate"), 0, CTemplateCombo::MenuCommand::Duplicate},
    {QT_TRANSLATE_NOOP("TemplateCombo", "Delete"), 0, CTemplateCombo::MenuCommand::Delete},
};

bool IsMenuKey(const QKeyEvent* ke)
{
    // Shift+F10, the keyboard's other way to a context menu (the Menu key
    // itself comes as a context menu event from the platform).
    return ke->key() == Qt::Key_F10 &&
           (ke->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}
} // namespace

void CTemplateCombo::Attach(QComboBox* combo)
{
    if (m_combo)
        m_combo->removeEventFilter(this);
    m_combo = combo;
    if (m_combo)
        m_combo->installEventFilter(this);
}

bool CTemplateCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_combo)
        return false;
    if (event->type() == QEvent::Wheel && m_wheelStopsBeforeLast) {
        // The combo box steps to the next item for a wheel turned down (a
        // negative vertical angle); from the item before the last, or from
        // the last itself, that step is swallowed.
        const auto* we = static_cast<QWheelEvent*>(event);
        if (we->angleDelta().y() < 0 && m_combo->currentIndex() >= m_combo->count() - 2) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        // A disabled combo box takes no clicks at all.
        if (me->button() != Qt::RightButton || !m_combo->isEnabled())
            return false;
        // The combo box's own handling of the press comes first, then the menu.
        QPointer<QComboBox> combo = m_combo;
        static_cast<QObject*>(combo.data())->event(event);
        if (combo)
            OnRButtonDown(me->position().toPoint());
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsMenuKey(static_cast<QKeyEvent*>(event)) &&
        KeyboardOpensMenu()) {
        event->accept();
        OpenMenuAt(m_combo->mapToGlobal(QPoint(0, m_combo->height())), true);
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // A right click on the combo box itself has had its menu. One on the
        // edit field of an editable combo box reaches that field, which shows
        // its own menu; so does the keyboard there. Elsewhere the keyboard's
        // menu key opens the menu below the list.
        auto* ce = static_cast<QContextMenuEvent*>(event);
        const QLineEdit* edit = m_combo->lineEdit();
        if (ce->reason() == QContextMenuEvent::Mouse &&
            !(edit && edit->geometry().contains(ce->pos())))
            return true;
        if (ce->reason() == QContextMenuEvent::Keyboard && KeyboardOpensMenu()) {
            OpenMenuAt(m_combo->mapToGlobal(QPoint(0, m_combo->height())), true);
            return true;
        }
    }
    return false;
}

bool CTemplateCombo::KeyboardOpensMenu() const
{
    return m_combo && m_combo->isEnabled() && !m_combo->lineEdit();
}

void CTemplateCombo::OnRButtonDown(const QPoint& clientPoint)
{
    OpenMenuAt(m_combo->mapToGlobal(clientPoint), false);
}

void CTemplateCombo::OpenMenuAt(const QPoint& screenPoint, bool byKeyboard)
{
    if (m_menu)
        return;
    // Built anew for every opening and owned by the combo box while it is
    // open. It runs in the event loop of its caller, not a loop of its own:
    // it opens the same way from a click, a key or assistive technology, and
    // the command chosen runs after the menu has closed.
    auto* menu = new QMenu(m_combo);
    menu->setObjectName(QStringLiteral("TemplateComboMenu"));
    menu->setAccessibleName(QCoreApplication::translate("TemplateCombo", "Templates"));
    // However it closes, it goes (once the item chosen, if any, has run).
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        if (m_menu == menu)
            m_menu = nullptr;
        menu->deleteLater();
    });
    for (const MenuItem& item : kMenuItems) {
        QAction* a = menu->addAction(QCoreApplication::translate("TemplateCombo", item.text));
        a->setData(item.id);
        connect(a, &QAction::triggered, this, [this, command = item.command] {
            // After the menu has gone, so that a dialog the command opens
            // gets the keyboard from the list, not from the menu.
            QMetaObject::invokeMethod(
                this, [this, command] { emit MenuCommandChosen(command); }, Qt::QueuedConnection);
        });
    }
    m_menu = menu;
    // Opened from the keyboard, the menu starts on its first item, which the
    // arrow keys move from and a screen reader reads at once.
    menu->popup(screenPoint);
    if (byKeyboard)
        menu->setActiveAction(menu->actions().constFirst());
}

CTemplateNameModel::CTemplateNameModel(QObject* parent) : QAbstractListModel(parent) {}

bool CTemplateNameModel::HasItem(const QModelIndex& index) const
{
    // The combo box also asks about "no item" (an invalid index); that is no error.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() >= 0 &&
           index.row() < rowCount();
}

void CTemplateNameModel::AppendOwnItem(std::string_view bytes)
{
    m_items.push_back({m_bytes.size(), bytes.size()});
    m_bytes.append(bytes);
}

void CTemplateNameModel::SetNames(const tmpl::TemplateList& list)
{
    beginResetModel();
    m_list = nullptr;
    m_listRows = 0;
    m_bytes.clear();
    m_items.clear();
    m_items.reserve(list.size());
    for (const std::string& line : list)
        AppendOwnItem(tmpl::TemplateNameView(line));
    endResetModel();
}

void CTemplateNameModel::ShowNames(const tmpl::TemplateList& list)
{
    beginResetModel();
    m_list = &list;
    m_listRows = list.size();
    m_bytes.clear();
    m_items.clear();
    endResetModel();
}

void CTemplateNameModel::OwnAllItems()
{
    if (m_listRows == 0)
        return;
    std::string bytes;
    std::vector<Item> items;
    items.reserve(m_listRows + m_items.size());
    for (std::size_t row = 0; row < m_listRows; ++row) {
        const std::string_view name = ItemBytes(static_cast<int>(row));
        items.push_back({bytes.size(), name.size()});
        bytes.append(name);
    }
    for (const Item& item : m_items) {
        items.push_back({bytes.size(), item.length});
        bytes.append(m_bytes, item.offset, item.length);
    }
    m_bytes = std::move(bytes);
    m_items = std::move(items);
    m_list = nullptr;
    m_listRows = 0;
}

std::string_view CTemplateNameModel::ItemBytes(int row) const
{
    if (row < 0)
        return {};
    const auto r = static_cast<std::size_t>(row);
    if (r < m_listRows) {
        // A line the list no longer holds shows no name until the next fill.
        return r < m_list->size() ? tmpl::TemplateNameView((*m_list)[r]) : std::string_view();
    }
    if (r - m_listRows >= m_items.size())
        return {};
    const Item& item = m_items[r - m_listRows];
    return std::string_view(m_bytes).substr(item.offset, item.length);
}

int CTemplateNameModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_listRows + m_items.size());
}

QVariant CTemplateNameModel::data(const QModelIndex& index, int role) const
{
    if (!HasItem(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const std::string_view bytes = ItemBytes(index.row());
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool CTemplateNameModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!HasItem(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    if (static_cast<std::size_t>(index.row()) < m_listRows)
        OwnAllItems();
    // The old bytes stay in the block until the names are replaced.
    const QByteArray bytes = value.toString().toUtf8();
    m_items[static_cast<std::size_t>(index.row()) - m_listRows] = {
        m_bytes.size(), static_cast<std::size_t>(bytes.size())};
    m_bytes.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags CTemplateNameModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool CTemplateNameModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count < 1 || row < 0 || row > rowCount(parent) || parent.isValid())
        return false;
    if (static_cast<std::size_t>(row) < m_listRows)
        OwnAllItems();
    beginInsertRows(QModelIndex(), row, row + count - 1);
    const auto at = static_cast<std::size_t>(row) - m_listRows;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at),
                   static_cast<std::size_t>(count), Item{});
    endInsertRows();
    return true;
}

bool CTemplateNameModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (count < 1 || row < 0 || row + count > rowCount(parent) || parent.isValid())
        return false;
    if (static_cast<std::size_t>(row) < m_listRows)
        OwnAllItems();
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const auto at = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) - m_listRows);
    m_items.erase(m_items.begin() + at, m_items.begin() + at + count);
    endRemoveRows();
    return true;
}

namespace {

CTemplateNameModel* NameModelOf(QComboBox* combo)
{
    auto* model = qobject_cast<CTemplateNameModel*>(combo->model());
    if (!model) {
        model = new CTemplateNameModel(combo);
        combo->setModel(model);
    }
    return model;
}

} // namespace

void FillTemplateCombo(const tmpl::TemplateList& list, QComboBox* combo)
{
    // The names go into the combo box's model in one step: one reset, one
    // block of bytes, instead of one item (and one insertion) each.
    NameModelOf(combo)->SetNames(list);
}

void ShowTemplateNames(const tmpl::TemplateList& list, QComboBox* combo)
{
    NameModelOf(combo)->ShowNames(list);
}

} // namespace tmplui
