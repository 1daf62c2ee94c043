// The combo box that lists the templates (1023 on the calculator window, 1047
// in the Edit Template dialog): a plain combo box that answers a right click
// with the popup menu "Edit...", "New", "Dublicate", "Delete", and so does
// the keyboard (Shift+F10, the Menu key) where the list has it. The dialog
// that owns the list runs the item chosen (MenuCommandChosen).
#pragma once

#include "templates/TemplateLine.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QMenu>
#include <QPointer>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tmplui {

class CTemplateCombo : public QObject {
    Q_OBJECT
  public:
    // The items of the popup menu, in menu order.
    enum class MenuCommand { Edit, New, Duplicate, Delete };

    CTemplateCombo() = default;
    // Binds this object to a combo box of a dialog (the dialog keeps owning it).
    void Attach(QComboBox* combo);
    QComboBox* Combo() const { return m_combo; }

    // The popup menu while it is open, else null.
    QMenu* OpenMenu() const { return m_menu; }

    // Whether the keyboard's menu keys open the menu (they do unless the
    // list's text part is an edit field, whose own menu they open then).
    bool KeyboardOpensMenu() const;

    // The mouse wheel steps through the items but never onto the last one
    // (the calculator's "Edit template..." item, which opens a dialog): it
    // stops at the item before it.
    void KeepWheelOffLastItem(bool on) { m_wheelStopsBeforeLast = on; }

  signals:
    // An item of the popup menu was chosen (after the menu closed).
    void MenuCommandChosen(tmplui::CTemplateCombo::MenuCommand command);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnRButtonDown(const QPoint& clientPoint);
    // Opens the menu at `screenPoint`; returns at once (the menu stays open
    // until an item is chosen or it is closed).
    void OpenMenuAt(const QPoint& screenPoint, bool byKeyboard);
    QPointer<QComboBox> m_combo;
    QPointer<QMenu> m_menu;
    bool m_wheelStopsBeforeLast = false;
};

// The items of a template combo box. The names are kept as the bytes of the
// template lines, all in one block, and become text only when the combo box
// asks for an item: a list of 100,000 templates fills without first building
// 100,000 strings of its own. Items the combo box adds itself (the calculator's
// last item, a name typed into an editable one) are kept the same way.
// Shown from a list instead (ShowNames), the first items are read from the
// list's lines whenever they are asked for, and no copy of the names is made.
class CTemplateNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit CTemplateNameModel(QObject* parent = nullptr);
    // Replaces every item with the names of `list`, in order.
    void SetNames(const tmpl::TemplateList& list);
    // Replaces every item with the names of `list`, read from it when asked
    // for: `list` must outlive the items and change only before a new fill.
    void ShowNames(const tmpl::TemplateList& list);
    // The bytes of item `row` (empty for no item).
    std::string_view ItemBytes(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  private:
    bool HasItem(const QModelIndex& index) const;
    // Turns the items read from the list into items of their own.
    void OwnAllItems();
    void AppendOwnItem(std::string_view bytes);

    struct Item {
        std::size_t offset = 0; // into m_bytes
        std::size_t length = 0;
    };
    const tmpl::TemplateList* m_list = nullptr;
    std::size_t m_listRows = 0; // the first rows, read from m_list
    std::string m_bytes;
    std::vector<Item> m_items; // the rows after them
};

// Empties the combo box and adds the name of every template, in list order.
// Adds nothing else; the caller chooses the item to show (the combo box itself
// shows the first one of a list filled from empty). Emits no `activated`.
void FillTemplateCombo(const tmpl::TemplateList& list, QComboBox* combo);
// The same, but the names are read from `list` whenever the combo box needs
// them (see CTemplateNameModel::ShowNames): for a list that changes only
// before the combo box is filled again.
void ShowTemplateNames(const tmpl::TemplateList& list, QComboBox* combo);

} // namespace tmplui
