#pragma once

#include "device/deviceregistry.h"
#include "setup/portspec.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

// Everything the devices page edits, as one value: the model and port of each kind of device and
// the options the drivers and the receipt read. load() and save() use the very keys the registry
// and the drivers read; an empty text or model is stored as an absent key.
class DeviceSettings
{
    Q_DECLARE_TR_FUNCTIONS(DeviceSettings)

public:
    using Kind = DeviceRegistry::Kind;

    // Characters per line of a customer display; longer lines are cut there.
    static constexpr int DisplayColumns = 20;
    static constexpr int LabelKeyCount = 32;
    static constexpr int ReceiptHeaderLines = 4;
    static constexpr int ReceiptFooterLines = 2;
    static constexpr int MaxCardPrefix = 255;

    DeviceSettings();

    static DeviceSettings load();
    void save() const;
    // Clear Turkish messages, one per fault; empty when the value may be saved.
    QStringList validate() const;

    // The device's name on the page and in messages ("Fiş yazıcısı", ...).
    static QString title(Kind kind);
    // Whether the kind has a port setting of its own (DeviceRegistry::portSetting).
    static bool hasOwnPort(Kind kind);

    QMap<Kind, QString> models; // model key; empty: none
    QMap<Kind, PortSpec> ports; // the kinds with a port of their own
    bool hwFlowVFD = false;
    QStringList welcomeLines; // panelWelcomeMessage1, 2
    QStringList byeLines;     // panelByeMessage1, 2
    QStringList closedLines;  // panelClosedMessage1, 2
    QStringList labelKeys;    // labelKey1 … labelKey32
    int customerCardNoPrefix = 0;
    QStringList receiptHeader; // receiptHeader1 … receiptHeader4
    QStringList receiptFooter; // receiptFooter1, receiptFooter2

    bool operator==(const DeviceSettings &other) const;
    bool operator!=(const DeviceSettings &other) const { return !(*this == other); }
};
