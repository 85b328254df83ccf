/*
 * Loads, stores and checks the three self-update values kept in AppSettings under fixed keys. save
 * trims each value before writing it and then syncs. validate checks the trimmed forms, so
 * surrounding blanks never cause a refusal. Empty fields pass validation.
 */
#include "setup/updatesettings.h"

#include "core/updater.h"
#include "main/appsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSslCertificate>
#include <QUrl>

namespace {

const QString BaseUrlKey = QStringLiteral("updateBaseUrl");
const QString ScopeKey = QStringLiteral("updateScope");
const QString CertificatesKey = QStringLiteral("trustedCertificates");

} // namespace

UpdateSettings UpdateSettings::load()
{
    const AppSettings *s = AppSettings::instance();
    UpdateSettings value;
    value.updateBaseUrl = s->textValue(BaseUrlKey);
    value.updateScope = s->textValue(ScopeKey);
    value.trustedCertificates = s->textValue(CertificatesKey);
    return value;
}

void UpdateSettings::save() const
{
    AppSettings *s = AppSettings::instance();
    s->setValue(BaseUrlKey, updateBaseUrl.trimmed());
    s->setValue(ScopeKey, updateScope.trimmed());
    s->setValue(CertificatesKey, trustedCertificates.trimmed());
    s->sync();
}

QStringList UpdateSettings::validate() const
{
    QStringList problems;
    const QString base = updateBaseUrl.trimmed();
    if (!base.isEmpty()) {
        // The same rule as the update check: plain http only to this machine.
        if (!Updater::isAllowedLocation(QUrl(base, QUrl::StrictMode)))
            problems << tr("Güncelleme adresi https:// ile (bu makine için http:// ile de) başlayan bir adres "
                           "olmalı, \"%1\" değil.")
                            .arg(base);
    }
    const QString certificates = trustedCertificates.trimmed();
    if (!certificates.isEmpty()) {
        // A missing file and a file with no PEM certificate are reported separately; the file is
        // only parsed once it is known to exist.
        if (!QFileInfo(certificates).isFile())
            problems << tr("Sertifika dosyası bulunamadı: \"%1\".").arg(certificates);
        else if (QSslCertificate::fromPath(certificates, QSsl::Pem).isEmpty())
            problems << tr("Sertifika dosyasında PEM biçiminde sertifika yok: \"%1\".").arg(certificates);
    }
    return problems;
}

bool UpdateSettings::operator==(const UpdateSettings &other) const
{
    // Compares the raw, untrimmed fields, so " x" and "x" differ even though save would store both
    // as "x".
    return updateBaseUrl == other.updateBaseUrl && updateScope == other.updateScope
           && trustedCertificates == other.trustedCertificates;
}
