/*
 * Clears the shared AppSettings store when built and again when destroyed, and writes single keys
 * into that store for one test.
 */
#include "support/testsettings.h"

#include "main/appsettings.h"

TestSettings::TestSettings() { AppSettings::instance()->clear(); }

TestSettings::~TestSettings() { AppSettings::instance()->clear(); }

void TestSettings::set(const QString &key, const QVariant &value) { AppSettings::instance()->setValue(key, value); }
