#include "cmfcompanycombobox.h"
#include "hnxcompanychoices.h"
#include "hnxcompanydialog.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedPointer>
#include <QStyledItemDelegate>

namespace
{
// The program's style, but the pick list opens as a list with a scroll bar below the cell instead
// of as a menu over it: before a menu opens, the box measures the text of every entry to make it
// as wide as the widest, which for a hundred thousand firms took most of a second at every
// opening. The list's width comes from the widest entry the shared list keeps (showPopup()).
class ListPopupStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *listPopupStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ListPopupStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
} // namespace

CMfCompanyComboBox::CMfCompanyComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Set before the list is made, which takes its scroll bar and mouse tracking from the style.
    setStyle(listPopupStyle());
    // Some styles draw the list as a menu, where an "&" in a firm's name marks a shortcut letter
    // and each entry is cut to the box's width; plain list entries show the names as they are.
    setItemDelegate(new QStyledItemDelegate(this));
    // Every entry is one line of text: the list lays out its rows without asking each one, which
    // for a hundred thousand firms took seconds at every opening.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
}

void CMfCompanyComboBox::slot_selectedCompanyChanged(int index) { choose(index, NewRow::Company); }
void CMfCompanyComboBox::slot_selectedPersonChanged(int index) { choose(index, NewRow::Person); }
void CMfCompanyComboBox::slot_selectedEntryChanged(int index) { choose(index, NewRow::Either); }

void CMfCompanyComboBox::choose(int index, NewRow what)
{
    if (index != 0) {
        g_documentModified = true;
        return;
    }
    if (!document)
        return;
    const int mode = what == NewRow::Company  ? HNXCompanyDialog::AddCompany
                     : what == NewRow::Person ? HNXCompanyDialog::AddPerson
                                              : HNXCompanyDialog::AddPersonOrCompany;
    QScopedPointer<HNXCompanyDialog> dialog(new HNXCompanyDialog(mode, this));
    m_addingAddress = true;
    const int result = dialog->exec();
    m_addingAddress = false;
    if (result == QDialog::Accepted) {
        const QString company = dialog->company();
        const QString name = dialog->name();
        const QString type = dialog->type();
        const QString personText = formatPersonValues(company, name, type, QStringLiteral(" "));
        if (what == NewRow::Company) {
            const bool companyFormat = kind == 2 || kind == 53 || kind == 55;
            addRow(2, count(), companyFormat ? formatCompanyValues(company, name, type, QStringLiteral(" ")) : personText,
                   company, name, type);
        } else if (what == NewRow::Person) {
            addRow(1, count(), personText, company, name, type);
        } else if (dialog->category() == 1) {
            // Persons come first, right after "Neu...".
            addRow(1, 1, personText, company, name, type);
        } else if (dialog->category() == 2) {
            addRow(2, count(), personText, company, name, type);
        }
    } else {
        setEditable(true);
        clearEditText();
        emit clear();
        setEditable(false);
    }
    dialog.reset();
    // The dialog took the focus. The cell's editor takes it back, as it has it after picking an
    // existing entry: leaving the cell in any way (Tab, a click on another cell or on the free
    // part of the table) then commits the choice. With the dialog gone and no window active yet,
    // the editor's window is the one to go on in.
    if (!QApplication::activeWindow() && window()->isVisible())
        QApplication::setActiveWindow(window());
    setFocus(Qt::OtherFocusReason);
    g_documentModified = true;
}

void CMfCompanyComboBox::addRow(int list, int itemIndex, const QString &text, const QString &company,
                                const QString &name, const QString &type)
{
    insertItem(itemIndex, QIcon(), text, -1);
    setCurrentIndex(itemIndex);
    HNXSqlTableModel *model = list == 1 ? document->modelCompany1() : document->modelCompany2();
    const int row = list == 1 ? document->appendCompany1(type) : document->appendCompany2();
    if (!model || row < 0)
        return;
    model->setValue(row, QStringLiteral("lastname"), name, Qt::EditRole);
    model->setValue(row, QStringLiteral("company"), company, Qt::EditRole);
    if (list == 2)
        model->setValue(row, QStringLiteral("type"), type, Qt::EditRole);
    // Read the id before submitting: the submit may re-sort the rows.
    const QVariant id = model->value(row, QStringLiteral("id"), Qt::EditRole);
    model->submitAllLogged();
    setItemData(itemIndex, id, Qt::UserRole);
    document->masterDataChanged.addressesImported = true;
}

void CMfCompanyComboBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    // Open the list as soon as the cell editor appears.
    const QPointF at(1.0, 1.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

void CMfCompanyComboBox::showPopup()
{
    // At least as wide as the widest entry, even in a narrow cell. The shared list knows which
    // entry that is; only that one is laid out here.
    if (auto *choices = qobject_cast<HNXCompanyChoices *>(model())) {
        const int widest = choices->widestRow(view()->font());
        view()->setMinimumWidth(widest < 0 ? 0 : view()->sizeHintForIndex(choices->index(widest, 0)).width());
    } else {
        view()->setMinimumWidth(view()->sizeHintForColumn(0));
    }
    QComboBox::showPopup();
}
