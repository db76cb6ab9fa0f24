#include "calculator/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace planetovka {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 8, 6);
    column->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        group_->addButton(item, i);
        column->addWidget(item);
        items_.push_back(item);
    }
    // idClicked comes from the buttons' clicked: mouse and keyboard, never code.
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::Picked);
}

void RadioGroup::SetItemIndex(int index)
{
    itemIndex_ = index;
    if (index >= 0 && index < Count()) {
        Item(index)->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    KeepTabOnCheckedItem();
}

// Qt gives the Tab focus to one item of an exclusive group, the one that last
// took the focus; an item checked by code keeps it elsewhere, so that Tab
// would skip the group when the program moves its choice off the item the
// user last focused (and disables that item).
void RadioGroup::KeepTabOnCheckedItem()
{
    const QAbstractButton* checked = group_->checkedButton();
    for (QRadioButton* item : items_) {
        const Qt::FocusPolicy policy = item->focusPolicy();
        item->setFocusPolicy(!checked || item == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                         : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void RadioGroup::Picked(int index)
{
    if (index == itemIndex_) return;
    itemIndex_ = index;
    emit Click();
}

}  // namespace planetovka
