/*
 * Offers completions from a word list kept in QSettings under language, table and field, and
 * learns new texts. values holds the full texts and displayValues their shortened one-line forms;
 * both run in parallel, so index i must mean the same entry in each and in the list model. load()
 * fills them, appendEntry() adds to them and saves at once, the Delete key in the pop-up removes
 * from them, and the destructor writes them if anything changed.
 */
#include "hnxcompleter.h"

#include "hnxcompleterlineedit.h"
#include "hnxcompleterlists.h"
#include "hnxcompletertextedit.h"
#include "hnxsettingkeys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStringListModel>
#include <QToolButton>

namespace
{
const QString kSimple = QStringLiteral("simple");
const QString kTableId = QLatin1String(HNXSettingKeys::listTableIdKey);
const QString kColumnId = QLatin1String(HNXSettingKeys::listColumnIdKey);
const QString kRegIdx = QLatin1String(HNXSettingKeys::listRegIdxKey);
const QString kEnabled = QLatin1String(HNXSettingKeys::listEnabledKey);
} // namespace

HNXCompleter::HNXCompleter(int regIdx, QString table, const int &tableId, QString field, const int &columnId,
                           QObject *widget)
    : QCompleter(widget), regIdx(regIdx), table(std::move(table)), field(field.isEmpty() ? kSimple : field),
      tableId(tableId), columnId(columnId)
{
    // The first completer of a language brings the built-in lists into being.
    writeCompleterDefaults(true);
    load();
    setModel(new QStringListModel(displayValues, this));
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);

    // A line edit teaches its text when editing finishes; for a text edit nothing is connected
    // here, and its text arrives through appendEntry(). With a null widget neither branch applies.
    if (auto *lineEdit = qobject_cast<HNXCompleterLineEdit *>(widget)) {
        connect(lineEdit, &QLineEdit::editingFinished, this, &HNXCompleter::updateFromWidget);
        lineEdit->setCompleterEnabled(enabled);
    } else if (auto *textEdit = qobject_cast<HNXCompleterTextEdit *>(widget)) {
        textEdit->setCompleterEnabled(enabled);
    }
    popup()->installEventFilter(this);
    ready = true;
}

HNXCompleter::~HNXCompleter()
{
    save(true);
}

QString HNXCompleter::displayForm(const QString &entry)
{
    static const QRegularExpression lineBreak(QStringLiteral("\n"));
    QString shown = QString(entry).replace(lineBreak, QStringLiteral(" | ")).simplified();
    // A text of 60 characters stays whole and one of 75 keeps its first 60. Two lines "a" and "b"
    // have become "a | b" by then.
    if (shown.size() > 59)
        shown = shown.left(60);
    return shown;
}

QToolButton *HNXCompleter::createFieldButton(QWidget *field)
{
    auto *button = new QToolButton(field);
    button->setObjectName(QStringLiteral("toolButtonCompleter"));
    button->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    button->setCursor(Qt::ArrowCursor);
    return button;
}

void HNXCompleter::restartAt(const QString &prefix)
{
    setCompletionPrefix(prefix);
    selectFirstSuggestion();
}

void HNXCompleter::selectFirstSuggestion()
{
    popup()->setCurrentIndex(completionModel()->index(0, 0));
}

void HNXCompleter::completeBelow(QCompleter *completer, const QRect &anchor)
{
    QAbstractItemView *list = completer->popup();
    QRect rect = anchor;
    // An anchor 100 wide with a column of 180, a scroll bar of 17 and a frame of 1 gives 180 + 17
    // + 2 = 199.
    rect.setWidth(qMax(anchor.width(), list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                                           2 * list->frameWidth()));
    completer->complete(rect);
}

void HNXCompleter::load()
{
    QSettings settings;
    values.clear();
    displayValues.clear();
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(table);
    // The table id sits one group above the field's keys, so it must be read before entering the
    // field group; -1 stands for no id.
    hasTableId = settings.value(kTableId, -1).toInt() != -1;
    settings.beginGroup(field);
    enabled = settings.value(kEnabled, true).toBool();
    // A stored index wins over the one passed to the constructor, which is kept when none is
    // stored.
    regIdx = settings.value(kRegIdx, regIdx).toInt();
    hasColumnId = settings.value(kColumnId, -1).toInt() != -1;
    values = readCompleterEntries(settings);
    for (const QString &entry : qAsConst(values))
        displayValues << displayForm(entry);
}

void HNXCompleter::save(bool onlyIfChanged)
{
    if (onlyIfChanged && !changed)
        return;
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(table);
    settings.setValue(kTableId, tableId);
    settings.beginGroup(field);
    settings.setValue(kEnabled, enabled);
    settings.setValue(kRegIdx, regIdx);
    settings.setValue(kColumnId, columnId);
    writeCompleterEntries(settings, values);
    g_completerTextsChanged = true;
}

void HNXCompleter::reload()
{
    load();
    if (QStringListModel *m = listModel())
        m->setStringList(displayValues);
    else
        setModel(new QStringListModel(displayValues, this));
    tellWidgetEnabled();
}

void HNXCompleter::tellWidgetEnabled()
{
    if (auto *lineEdit = qobject_cast<HNXCompleterLineEdit *>(parent()))
        lineEdit->setCompleterEnabled(enabled);
    else if (auto *textEdit = qobject_cast<HNXCompleterTextEdit *>(parent()))
        textEdit->setCompleterEnabled(enabled);
}

void HNXCompleter::writeRegIdx(int newRegIdx)
{
    // Kept in the member too, so that a later save does not bring back the old index.
    regIdx = newRegIdx;
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(table);
    settings.beginGroup(field);
    settings.setValue(kRegIdx, newRegIdx);
}

void HNXCompleter::writeTableId()
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(table);
    const int stored = settings.value(kTableId, -1).toInt();
    // Only corrects an id that is there: stored 3 with tableId 5 becomes 5, while a table without
    // one stays without.
    if (stored != -1 && stored != tableId)
        settings.setValue(kTableId, tableId);
}

void HNXCompleter::setListEnabled(bool on)
{
    enabled = on;
    popup()->setEnabled(on);
}

// Maps a shortened suggestion back to its full text by position. When two entries share a display
// form the first is returned, and an unknown text comes back as it is.
QString HNXCompleter::fullValueOf(const QString &shown) const
{
    const int i = displayValues.indexOf(shown);
    if (i >= 0 && i < values.size())
        return values.at(i);
    return shown;
}

void HNXCompleter::updateFromWidget()
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(parent()))
        appendEntry(lineEdit->text());
}

void HNXCompleter::appendEntry(QString entry)
{
    const QString text = entry.trimmed();
    // The comparison is case-sensitive, unlike completion, so "Beton" and "beton" are kept as two
    // entries.
    if (values.contains(text) || text.simplified().isEmpty())
        return;
    changed = true;
    values << text;
    displayValues << displayForm(text);
    // setModel() deletes the old model, a child of this completer, so model indexes from before
    // this call are no longer valid.
    setModel(new QStringListModel(displayValues, this));
    save(false);
}

QStringListModel *HNXCompleter::listModel() const
{
    return qobject_cast<QStringListModel *>(model());
}

bool HNXCompleter::eventFilter(QObject *watched, QEvent *event)
{
    // Tab and Shift+Tab close the list without choosing from it and then reach the field as if
    // no list had been open: the typed text stays, and the key moves on to the next cell or field.
    if (event->type() == QEvent::KeyPress && watched == popup() && popup()->isVisible()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            // Guarded, because hiding the pop-up may run code that deletes the field.
            const QPointer<QWidget> field = widget();
            popup()->hide();
            if (field)
                QCoreApplication::sendEvent(field, &again);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched != this &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // QCompleter also filters the events of its field; the cast keeps a Delete typed there out
        // of this branch and leaves it to the base class.
        if (auto *view = qobject_cast<QAbstractItemView *>(watched)) {
            const QModelIndex current = view->currentIndex();
            const QString shown = current.data(Qt::DisplayRole).toString();
            const int i = displayValues.indexOf(shown);
            if (i >= 0) {
                displayValues.removeAt(i);
                if (i < values.size())
                    values.removeAt(i);
            }
            // The pop-up shows a filtered view of our list model; remove the entry's row there.
            if (QStringListModel *m = listModel()) {
                // i counts in the full list, current.row() in the filtered view, so the two must
                // not be mixed.
                if (i >= 0 && i < m->rowCount())
                    m->removeRows(i, 1);
            }
            // After the removal the old row number belongs to the next entry, if there is one:
            // with five rows cut to four, current row 4 becomes 3. An emptied view ends at row 0,
            // which gives an invalid index and so no current entry.
            const int rows = view->model() ? view->model()->rowCount() : 0;
            int row = current.row();
            if (row >= rows)
                row = rows - 1;
            if (row < 0)
                row = 0;
            if (view->model())
                view->setCurrentIndex(view->model()->index(row, 0));
            // Nothing is written here; the flag makes the destructor save.
            changed = true;
            return true;
        }
    }
    return QCompleter::eventFilter(watched, event);
}
