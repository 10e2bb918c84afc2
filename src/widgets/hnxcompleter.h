#pragma once

#include <QCompleter>
#include <QStringList>

class QStringListModel;
class QToolButton;
class QWidget;

// Suggestion engine of a completing field: one word list of the settings (table group and
// field group of the current language), shown case-insensitively in a filtering pop-up,
// learning the texts the user leaves in the field and forgetting a suggestion on Delete.
class HNXCompleter : public QCompleter
{
    Q_OBJECT

public:
    HNXCompleter(int regIdx, QString table, const int &tableId, QString field, const int &columnId, QObject *widget);
    ~HNXCompleter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void load();
    void save(bool onlyIfChanged);
    void reload();
    void writeRegIdx(int regIdx);
    void writeTableId();
    void setListEnabled(bool on);
    QString fullValueOf(const QString &shown) const;

    // Filters the list by prefix and marks its first suggestion.
    void restartAt(const QString &prefix);
    // Marks the first suggestion of the filtered list.
    void selectFirstSuggestion();
    // Shows the completer's pop-up below anchor (in its field's coordinates), at least as wide as
    // its longest suggestion, so that no suggestion is cut.
    static void completeBelow(QCompleter *completer, const QRect &anchor);

    // The one-line form of an entry as the pop-up shows it.
    static QString displayForm(const QString &entry);
    // The small button inside a completing field that opens the list; the field shows and
    // places it.
    static QToolButton *createFieldButton(QWidget *field);

    bool isListEnabled() const { return enabled; }
    bool isChanged() const { return changed; }
    bool isReady() const { return ready; }
    bool storedHasTableId() const { return hasTableId; }
    bool storedHasColumnId() const { return hasColumnId; }
    int listRegIdx() const { return regIdx; }
    int listTableId() const { return tableId; }
    int listColumnId() const { return columnId; }
    QString tableName() const { return table; }
    QString fieldName() const { return field; }
    QStringList entries() const { return values; }
    QStringList shownEntries() const { return displayValues; }

public slots:
    void updateFromWidget();
    void appendEntry(QString entry);

private:
    QStringListModel *listModel() const;
    void tellWidgetEnabled();

    bool enabled = true;
    bool changed = false;
    QStringList values;
    QStringList displayValues;
    int regIdx;
    QString table;
    QString field;
    int tableId;
    bool hasTableId = false;
    int columnId;
    bool hasColumnId = false;
    bool ready = false;
};
