#pragma once

#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QList>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextEdit>

// The editor kinds of the report form, each named and made in this one place: the form and the
// editor only use these names, so a richer editor replaces a plain one here.

// Table of one report section.
using HNXEntrySectionView = QTableView;
// One-line field with a word list (weather).
using HNXEntryLineEdit = QLineEdit;
// Long text of the report with word list and spell checking.
using HNXEntryTextEdit = QTextEdit;
// Binds the report's single fields to its row of the all-reports model.
using HNXEntryMapper = QDataWidgetMapper;

inline HNXEntrySectionView *newEntrySectionView(QWidget *parent)
{
    return new HNXEntrySectionView(parent);
}

inline HNXEntryLineEdit *newEntryLineEdit(QWidget *parent)
{
    return new HNXEntryLineEdit(parent);
}

inline HNXEntryTextEdit *newEntryTextEdit(QWidget *parent)
{
    auto *edit = new HNXEntryTextEdit(parent);
    edit->setAcceptRichText(false);
    return edit;
}

inline HNXEntryMapper *newEntryMapper(QObject *parent)
{
    return new HNXEntryMapper(parent);
}

inline void setEntryMapperRow(HNXEntryMapper *mapper, int row)
{
    mapper->setCurrentIndex(row);
}

// One visible column of a section table and how wide it is: fixed pixels, or a percentage of
// the width the fixed columns leave.
struct HNXEntrySectionColumn {
    enum Mode { Pixels = 0, Percent = 2 };
    const char *field;
    int mode;
    int value;
};

// Shows only the given columns of the view's model, in the model's order, with their widths.
void showSectionColumns(HNXEntrySectionView *view, const QList<HNXEntrySectionColumn> &columns);
// Editable: rows are selected whole and cells edited on double click or typing; otherwise the
// table neither selects, drags nor edits.
void setSectionViewEditable(HNXEntrySectionView *view, bool editable);
