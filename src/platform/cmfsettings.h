#pragma once

#include <QSettings>

// The program's settings handle: the application's own settings (native format, user scope).
// Created on the stack wherever settings are read or written; keys are "group/key".
class CMfSettings : public QSettings
{
    Q_OBJECT
public:
    explicit CMfSettings(QObject *parent = nullptr);
};
