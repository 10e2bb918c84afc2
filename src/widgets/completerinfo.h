#pragma once

#include <QObject>
#include <QStringList>

class CompleterStringListModel;

// One word list as the list editor holds it while the user works on it.
class CompleterInfo : public QObject
{
public:
    explicit CompleterInfo(QObject *parent = nullptr) : QObject(parent) {}

    int regIdx = 0;
    QString table;
    QString field; // "simple" for a list without field name
    bool enabled = true;
    bool simple = false;
    bool changed = false; // enabled was changed in the editor
    QStringList values;
    CompleterStringListModel *model = nullptr; // created when the list is first shown
};
