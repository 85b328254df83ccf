#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The self-update settings of the "Entegrasyon" page as one value.
class UpdateSettings
{
    Q_DECLARE_TR_FUNCTIONS(UpdateSettings)

public:
    QString updateBaseUrl;       // empty: no update check
    QString updateScope;         // comma-separated scope names
    QString trustedCertificates; // PEM file of extra certificates; empty: none

    static UpdateSettings load();
    void save() const;
    // Clear Turkish messages, one per fault; empty when the value may be saved.
    QStringList validate() const;

    bool operator==(const UpdateSettings &other) const;
    bool operator!=(const UpdateSettings &other) const { return !(*this == other); }
};
