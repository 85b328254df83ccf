#include "main/testdeviceoption.h"

#include "device/basedevice.h"
#include "device/deviceregistry.h"
#include "device/ibarcodedevice.h"
#include "device/icalleriddevice.h"
#include "device/icashdrawerdevice.h"
#include "device/iprinterdevice.h"
#include "device/iscaledevice.h"
#include "device/ivfddevice.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "repository/rdtoresult.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

const char *const OptionName = "--test-device";

QString setting(const char *key) { return AppSettings::instance()->textValue(QLatin1String(key)); }

QString usage()
{
    return QCoreApplication::translate("TestDeviceOption", "--test-device şunlardan birini bekler: %1")
        .arg(TestDeviceOption::kinds().join(QStringLiteral(", ")));
}

// The device a kind names, in the words of the person at the till.
QString deviceName(const QString &kind)
{
    static const struct {
        const char *kind;
        const char *name;
    } names[] = {
        {"drawer", QT_TRANSLATE_NOOP("TestDeviceOption", "çekmece")},
        {"display", QT_TRANSLATE_NOOP("TestDeviceOption", "müşteri ekranı")},
        {"scale", QT_TRANSLATE_NOOP("TestDeviceOption", "terazi")},
        {"barcode", QT_TRANSLATE_NOOP("TestDeviceOption", "barkod okuyucu")},
        {"callerid", QT_TRANSLATE_NOOP("TestDeviceOption", "arayan numara göstergesi")},
        {"printer", QT_TRANSLATE_NOOP("TestDeviceOption", "yazıcı")},
    };
    for (const auto &entry : names) {
        if (kind == QLatin1String(entry.kind))
            return QCoreApplication::translate("TestDeviceOption", entry.name);
    }
    return kind;
}

RDtoResult *notConfigured(const QString &kind, const char *modelKey)
{
    return new RDtoResult(-9799, QCoreApplication::translate("TestDeviceOption",
                                                             "Yapılandırılmış %1 yok: \"%2\" değeri \"%3\"")
                                     .arg(deviceName(kind), QLatin1String(modelKey), setting(modelKey)));
}

RDtoResult *testPrinter()
{
    IPrinterDevice *printer = DeviceRegistry::printer();
    if (!printer)
        return notConfigured(QStringLiteral("printer"), "printerModel");
    const QString port = setting("printerPort");
    // A port that does not open is a port problem with a reason, not a failed print. (Every
    // printer driver is a BaseDevice.)
    auto *device = dynamic_cast<BaseDevice *>(printer);
    if (!device || !printer->isDefined()) {
        auto *result = new RDtoResult;
        BaseDevice::noteAttachFailure(port, result);
        return result;
    }
    if (!device->openPort()) {
        auto *result = new RDtoResult;
        device->noteOpenFailure(port, result);
        return result;
    }
    if (!printer->printTestPage(printer->hasThermalStation()))
        return new RDtoResult(-9799, QCoreApplication::translate("TestDeviceOption",
                                                                 "Test sayfası %1 üzerinde yazdırılamadı")
                                         .arg(port));
    auto *result = new RDtoResult;
    result->info = QCoreApplication::translate("TestDeviceOption", "Test sayfası %1 üzerinde yazdırıldı").arg(port);
    return result;
}

} // namespace

QStringList TestDeviceOption::kinds()
{
    return {QStringLiteral("drawer"), QStringLiteral("display"), QStringLiteral("scale"),
            QStringLiteral("barcode"), QStringLiteral("callerid"), QStringLiteral("printer")};
}

TestDeviceOption TestDeviceOption::fromArguments(const QStringList &arguments)
{
    TestDeviceOption option;
    for (int i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments.at(i) == QLatin1String(OptionName)) {
            option.present = true;
            if (i + 1 < arguments.size())
                value = arguments.at(i + 1);
        } else if (arguments.at(i).startsWith(QLatin1String(OptionName) + QLatin1Char('='))) {
            option.present = true;
            value = arguments.at(i).mid(int(qstrlen(OptionName)) + 1);
        } else {
            continue;
        }
        option.kind = value.trimmed().toLower();
        if (!kinds().contains(option.kind))
            option.problem = usage();
        break;
    }
    return option;
}

RDtoResult *TestDeviceOption::runTest(const QString &kind)
{
    if (kind == QLatin1String("drawer")) {
        ICashDrawerDevice *drawer = DeviceRegistry::cashDrawer();
        return drawer ? drawer->openDrawer() : notConfigured(kind, "cashDrawerModel");
    }
    if (kind == QLatin1String("display")) {
        IVfdDevice *display = DeviceRegistry::customerDisplay();
        if (!display)
            return notConfigured(kind, "vfdModel");
        return display->testDevice(setting("vfdPort"),
                                   AppSettings::instance()->boolValue(QStringLiteral("hwFlowVFD"), false));
    }
    if (kind == QLatin1String("scale")) {
        IScaleDevice *scale = DeviceRegistry::scale();
        return scale ? scale->testDevice(setting("scalePort"), false) : notConfigured(kind, "scaleModel");
    }
    if (kind == QLatin1String("barcode")) {
        IBarcodeDevice *scanner = DeviceRegistry::barcodeScanner();
        return scanner ? scanner->testDevice(setting("barcodePort"), false) : notConfigured(kind, "barcodeModel");
    }
    if (kind == QLatin1String("callerid")) {
        ICallerIDDevice *unit = DeviceRegistry::callerId();
        return unit ? unit->testDevice() : notConfigured(kind, "callerIDModel");
    }
    if (kind == QLatin1String("printer"))
        return testPrinter();
    return new RDtoResult(-9799, usage());
}

QString TestDeviceOption::describe(const RDtoResult &result)
{
    return QStringLiteral("code: %1\ninfo: %2\nmessage: %3").arg(result.code).arg(result.info, result.message);
}

int TestDeviceOption::run() const
{
    if (!problem.isEmpty()) {
        VX_ERROR << problem;
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    std::unique_ptr<RDtoResult> result(runTest(kind));
    // A driver that failed without a code still failed: its message says so.
    const bool ok = result && result->isSuccess() && result->message.isEmpty();
    const QString text = result ? describe(*result) : QString();
    if (ok)
        VX_INFO << "Device test" << kind << "passed" << result->info;
    else
        VX_ERROR << "Device test" << kind << "failed" << text;
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    DeviceRegistry::releaseAll();
    return ok ? 0 : 1;
}
