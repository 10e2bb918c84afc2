/*
 * Sets up the picker's drop-down list as a read-only, single-choice view; acting on a choice is
 * left to the box, which handles clicks and Escape.
 */
#include "hnxtexteditcomboboxlistview.h"

#include "hnxtexteditcombobox.h"

HNXTextEditComboBoxListView::HNXTextEditComboBoxListView(HNXTextEditComboBox *box) : QListView(box)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QListView::item:hover{background-color: rgb(51,153,255); color: white};"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

HNXTextEditComboBoxListView::~HNXTextEditComboBoxListView() = default;
