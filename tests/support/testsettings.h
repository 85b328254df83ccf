#pragma once

#include <QString>
#include <QVariant>

// Settings for a test: clears the process-wide store before and after, so each case starts from
// the defaults. (Every test already runs with its own HOME, so the developer's settings are safe.)
class TestSettings
{
public:
    TestSettings();
    ~TestSettings();
    void set(const QString &key, const QVariant &value);
};
