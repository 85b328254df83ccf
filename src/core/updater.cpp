/*
 * Checks an update service at start-up and installs a newer build. runStartupUpdate calls
 * checkForUpdate, which reads update.json and keeps the newest acceptable version and the newest
 * critical one. It then calls offer, which asks the cashier. Finally install downloads the
 * package, checks it against its SHA-256 when one is named, releases the devices and starts
 * updater.bat detached. The only shared state is the question function, which setQuestion can
 * replace so that tests answer instead of the dialog.
 */
#include "core/updater.h"

#include "component/dlgquestion.h"
#include "core/datafolder.h"
#include "core/rest.h"
#include "device/deviceregistry.h"
#include "logging/log.h"
#include "main/appsettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <limits>

namespace {

const int UpdateRequestTimeoutMs = 10000;
// A version list is a few kilobytes; a service that keeps sending is cut off here.
const qint64 UpdateListMaxBytes = 16 * 1024 * 1024;

// The function-local static is made on first use. It stays empty until setQuestion fills it, and
// ask falls back to the dialog while it is empty.
Updater::Question &question()
{
    static Updater::Question current;
    return current;
}

bool ask(const QString &text)
{
    if (question())
        return question()(text);
    return DlgQuestion::ask(nullptr, text, true);
}

// Comma-separated names; blanks around a name and empty names do not count.
QStringList scopeNames(const QString &text)
{
    // For example, " a, ,b" gives ["a","b"], and an empty text gives an empty list.
    QStringList names;
    for (const QString &part : text.split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    return names;
}

// The scopes a version is meant for: a text list or an array of texts. False for anything else.
bool entryScopes(const QJsonValue &value, QStringList &names)
{
    // The text "a,b" gives [a,b], and the array ["a","b,c"] gives [a,b,c]. An empty array gives
    // true with no names, which checkForUpdate reads as "meant for everyone". A single non-text
    // item refuses the whole scope.
    if (value.isString()) {
        names = scopeNames(value.toString());
        return true;
    }
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isString())
                return false;
            names << scopeNames(item.toString());
        }
        return true;
    }
    return false;
}

QString serviceBase()
{
    // A base ending in "upd" gets "/" and then "windows/x86/". A blank setting returns empty,
    // which checkForUpdate reports as "not configured".
    QString base = AppSettings::instance()->textValue(QStringLiteral("updateBaseUrl")).trimmed();
    if (base.isEmpty())
        return base;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("windows/") + QStringLiteral("x86/");
}

// The announced checksum: 64 hex digits, in lower case. False for anything else.
bool packageChecksum(const QJsonValue &value, QString &checksum)
{
    // Either letter case is accepted. The result is lowered because toHex in fileMatches produces
    // lower-case hex.
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!value.isString() || !hex64.match(value.toString()).hasMatch())
        return false;
    checksum = value.toString().toLower();
    return true;
}

// Whether the file holds exactly the bytes of that checksum.
bool fileMatches(const QString &path, const QString &checksum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        VX_ERROR << "Cannot read package" << path << file.errorString();
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The whole file is streamed into the hash; a read error counts as a mismatch.
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()) == checksum;
}

} // namespace

bool Updater::isAllowedLocation(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QString Updater::currentVersion()
{
    return QStringLiteral("1.0.23");
}

qint64 Updater::versionNumber(const QString &version)
{
    // The parts are walked from the right, with a weight that grows by 1000 each step. For
    // "1.0.23" that is 23·1 + 0·1000 + 1·1000000 = 1000023. A part that is not a number still
    // shifts the weight.
    const qint64 max = std::numeric_limits<qint64>::max();
    qint64 sum = 0;
    qint64 weight = 1;
    bool weightOverflow = false;
    const QStringList parts = version.split(QLatin1Char('.'));
    for (int i = parts.size() - 1; i >= 0; --i) {
        bool ok = false;
        const qint64 part = parts.at(i).toLongLong(&ok);
        // Zero parts add nothing, so leading zeros never saturate even after the weight has
        // overflowed.
        if (ok && part != 0) {
            qint64 term = 0;
            if (weightOverflow || __builtin_mul_overflow(part, weight, &term) || __builtin_add_overflow(sum, term, &sum))
                return part > 0 ? max : std::numeric_limits<qint64>::min();
        }
        if (!weightOverflow && __builtin_mul_overflow(weight, qint64(1000), &weight))
            weightOverflow = true;
    }
    return sum;
}

bool Updater::isVersionName(const QString &name)
{
    // Each part has 1 to 9 digits and there is at least one part, so no empty part and no leading
    // or trailing dot.
    static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    return dotted.match(name).hasMatch();
}

UpdateInfo Updater::checkForUpdate(const QString &scopes)
{
    UpdateInfo info;
    const QString base = serviceBase();
    if (base.isEmpty()) {
        VX_INFO << "No update service configured (\"updateBaseUrl\" is empty)";
        info.problem = QCoreApplication::translate("Updater", "Güncelleme adresi (updateBaseUrl) girilmemiş");
        return info;
    }
    if (!isAllowedLocation(QUrl(base))) {
        VX_ERROR << "Update service refused: only https (or http to this machine) is accepted;"
                 << "\"updateBaseUrl\" is" << base;
        info.problem = QCoreApplication::translate(
            "Updater", "Güncelleme adresi (updateBaseUrl) kabul edilmedi: yalnız https (bu makine için http) olabilir");
        return info;
    }
    VX_DEBUG << "Güncelleme Sunucusuna Bağlanılıyor " << base;
    const QString listPath = QStringLiteral("script/update.json");
    // A plain GET with no credentials, limited to 10 s and to UpdateListMaxBytes. The reply is
    // read here, before the event loop runs again, because it is already scheduled for deletion.
    QNetworkReply *reply = RestClient::jsonRequest(false, base, listPath, QString(), QString(), std::nullopt,
                                                   UpdateRequestTimeoutMs, UpdateListMaxBytes);
    if (!reply) {
        VX_ERROR << "Güncelleme Sunucusuna Erişilemedi/Cevap Yok";
        info.problem = QCoreApplication::translate("Updater", "Güncelleme Sunucusuna Erişilemedi/Cevap Yok");
        return info;
    }
    // This also covers a list cut off by the size limit.
    if (reply->error() != QNetworkReply::NoError) {
        VX_ERROR << reply->errorString();
        info.problem = reply->errorString();
        return info;
    }
    // Broken JSON, a top-level array and an empty object all end up here as an empty object.
    const QJsonObject versions = QJsonDocument::fromJson(reply->readAll()).object();
    if (versions.isEmpty()) {
        VX_ERROR << "update.json dosyası geçersiz yada boş";
        info.problem = QCoreApplication::translate("Updater", "update.json dosyası geçersiz yada boş");
        return info;
    }
    VX_DEBUG << "Güncelleme Sunucusundan Bilgi Alındı";

    // Relative package links are taken from where the list came from.
    const QUrl listUrl(base + listPath);
    const QStringList wanted = scopeNames(scopes);
    qint64 current = versionNumber(currentVersion());
    // Text order of the names; a version is taken only when newer than everything taken so far.
    for (auto it = versions.constBegin(); it != versions.constEnd(); ++it) {
        const QString name = it.key();
        if (!isVersionName(name)) {
            VX_WARN << "update.json: version name skipped" << name;
            continue;
        }
        const qint64 number = versionNumber(name);
        if (number <= current)
            continue;
        if (!it.value().isObject()) {
            VX_WARN << "update.json: entry of" << name << "is not an object; skipped";
            continue;
        }
        const QJsonObject entry = it.value().toObject();
        // Without a "scope" key, a version is for everyone. With scope "A, B" and updateScope "B",
        // the version is ours.
        if (entry.contains(QStringLiteral("scope"))) {
            QStringList meantFor;
            if (!entryScopes(entry.value(QStringLiteral("scope")), meantFor)) {
                VX_WARN << "update.json: scope of" << name << "is neither text nor a list of texts; skipped";
                continue;
            }
            bool ours = meantFor.isEmpty();
            for (const QString &scope : meantFor)
                ours = ours || wanted.contains(scope);
            if (!ours) {
                VX_DEBUG << "update.json:" << name << "is meant for" << meantFor << "only";
                continue;
            }
        }
        const QString linkText = entry.value(QStringLiteral("link")).toString().trimmed();
        // A relative link resolves against the list's URL, so "pkg.exe" becomes base +
        // "script/pkg.exe". An empty link would resolve to update.json itself, which is why it is
        // refused explicitly.
        const QUrl link = listUrl.resolved(QUrl(linkText));
        if (linkText.isEmpty() || !link.isValid()
            || (link.scheme() != QLatin1String("http") && link.scheme() != QLatin1String("https"))) {
            VX_WARN << "update.json: version" << name << "has no usable link; skipped" << linkText;
            continue;
        }
        // The scheme test above only filters out non-web links; this check also limits plain http
        // to loopback.
        if (!isAllowedLocation(link)) {
            VX_ERROR << "update.json: package link of" << name << "refused: only https (or http to this machine);"
                     << link.toString();
            continue;
        }
        QString checksum;
        // Without a "sha256" key the checksum stays empty and install skips the check. A malformed
        // value drops the whole version.
        if (entry.contains(QStringLiteral("sha256"))
            && !packageChecksum(entry.value(QStringLiteral("sha256")), checksum)) {
            VX_WARN << "update.json: sha256 of" << name << "is not 64 hex digits; skipped";
            continue;
        }
        info.version = name;
        info.link = link.toString();
        info.notes = entry.value(QStringLiteral("notes")).toString();
        info.sha256 = checksum;
        // toBool treats a text "true" or a number as false; only a JSON true marks the version
        // critical.
        if (entry.value(QStringLiteral("critical")).toBool()) {
            info.criticalVersion = info.version;
            info.criticalLink = info.link;
            info.criticalNotes = info.notes;
            info.criticalSha256 = info.sha256;
        }
        // Later entries must now be newer than this one.
        current = number;
    }
    // The problem stays empty whenever the list was read, even when nothing newer was found.
    return info;
}

UpdateChoice Updater::offer(const UpdateInfo &info)
{
    const QString current = currentVersion();
    UpdateChoice choice;

    // A newest version that is itself critical is asked about once, as critical.
    if (!info.version.isEmpty() && info.version != info.criticalVersion) {
        DeviceRegistry::keyboard(); // the dialog answers to the POS keyboard
        const QString text = QCoreApplication::translate(
            "Updater", "Uygulamanın güncelleştirilmiş sürümü %1 bulundu.\nGüncelleştirme yapılsın mı?\nMevcut Sürüm %2");
        if (ask(text.arg(info.version, current))) {
            choice.link = info.link;
            choice.version = info.version;
            choice.notes = info.notes;
            choice.sha256 = info.sha256;
            return choice;
        }
        VX_WARN << "Güncelleştirme istenmedi " << info.version;
    }
    if (!info.criticalVersion.isEmpty()) {
        DeviceRegistry::keyboard();
        const QString text = QCoreApplication::translate(
            "Updater", "Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.\nGüncelleştirme MUTLAKA yapılmalı.\n"
                       "Şimdi yapılsın mı?\nMevcut Sürüm %2");
        if (ask(text.arg(info.criticalVersion, current))) {
            choice.link = info.criticalLink;
            choice.version = info.criticalVersion;
            choice.notes = info.criticalNotes;
            choice.sha256 = info.criticalSha256;
        } else {
            VX_WARN << "KRİTİK Güncelleştirme yapılmadı " << info.criticalVersion;
            choice.criticalDeclined = true;
        }
    }
    return choice;
}

bool Updater::install(const UpdateChoice &choice)
{
    if (choice.isEmpty())
        return false;
    const QString folder = DataFolder::path();
    const QString problem = DataFolder::writeProblem(folder);
    // An unwritable folder is only logged; the download is still tried and fails there if it must.
    if (!problem.isEmpty())
        VX_ERROR << "Data folder cannot be written:" << QDir::toNativeSeparators(folder) << problem;
    // The version holds only digits and dots, because checkForUpdate takes only such names.
    const QString package = DataFolder::filePath(QStringLiteral("Voxenta-") + choice.version);
    // No credentials are sent, and the default limit of about a minute applies.
    bool received = RestClient::downloadFile(choice.link, QString(), QString(), package);
    // When the checksum differs, the package is deleted, so no wrong file stays behind for the
    // script.
    if (received && !choice.sha256.isEmpty() && !fileMatches(package, choice.sha256)) {
        VX_ERROR << "Package checksum differs from update.json; package deleted" << package;
        QFile::remove(package);
        received = false;
    }
    if (!received) {
        VX_ERROR << "Dosya alınamadı " << choice.link;
        return false;
    }
    // The script replaces the program: no port may stay open behind it.
    DeviceRegistry::releaseAll();
    const QString program = updaterProgram();
    const QStringList arguments{package, choice.notes};
    // The script runs detached in the data folder, with the package path and the notes as
    // arguments, and outlives this process.
    if (QProcess::startDetached(program, arguments, folder)) {
        VX_WARN << "Güncelleştirme tetikleniyor " << arguments.join(QStringLiteral(", "));
        return true;
    }
    // The devices stay released after a failed start.
    VX_ERROR << "Güncelleştirme tetiklenemedi" << program;
    return false;
}

bool Updater::runStartupUpdate()
{
    // The scope list comes from the "updateScope" setting.
    const UpdateInfo info = checkForUpdate(AppSettings::instance()->textValue(QStringLiteral("updateScope")));
    const UpdateChoice choice = offer(info);
    // Every start hands the devices back; the sale screen builds them again when it needs them.
    DeviceRegistry::releaseAll();
    // A declined critical update ends the program.
    if (choice.criticalDeclined)
        return false;
    // install returns true only when the script has taken over, which also ends the program.
    // Nothing chosen, a failed download or a failed start all let the program continue.
    return !install(choice);
}

void Updater::setQuestion(const Question &answer)
{
    question() = answer;
}

QString Updater::updaterProgram()
{
    // The script is looked for beside the executable, with the path in native separators.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator()
                                    + QStringLiteral("updater.bat"));
}
