/*
 * Opens QSettings' default store, chosen by the application's organization and name.
 */
#include "cmfsettings.h"

CMfSettings::CMfSettings(QObject *parent) : QSettings(parent) {}
