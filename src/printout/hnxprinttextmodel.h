#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QStringList>

struct PrintTextRow {
    QString defaultText;
    QString printedText;
};

// The print texts as the editor shows them: default text and printed text, one row per
// distinct default text, stored per program language in the settings group "printTexts_<n>".
class HNXPrintTextModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    HNXPrintTextModel(const QStringList &defaults, QObject *parent);

    void setDefaults(const QStringList &texts);
    // Merges the stored replacements of the current language into the rows; false when nothing
    // usable is stored (the rows then stay as they are).
    bool load();
    // Writes every row; false when the settings store reports an error.
    bool save();

    QString text(int id) const;
    QMap<QString, QString> textMap() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The "%<digits>" placeholders of a text, in order of appearance.
    static QStringList placeholders(const QString &text);
    // Both texts have the same placeholders, each as often (order does not matter).
    static bool samePlaceholders(const QString &defaultText, const QString &text);

    // The settings group of the current program language.
    static QString settingsGroup();

    QList<PrintTextRow> rows;
    bool modified = false;
    QStringList defaults;
};
