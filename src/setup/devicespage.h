#pragma once

#include "component/vxcontentpage.h"
#include "device/deviceregistry.h"
#include "setup/devicesettings.h"

#include <QVector>

class DeviceSection;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QCheckBox;

namespace Ui {
class DevicesPage;
}

// "Bağlı Aygıtlar" (content id 802): one section per kind of device with its model, port,
// options and test. "Kaydet" checks the whole DeviceSettings value, stores it and has the
// registry build every device again at once; a device whose port does not open is named on
// the page. "Test" runs that device's DeviceTest on the stored settings (saving the page first
// when it differs) and shows its code, info and message.
class DevicesPage : public VxContentPage
{
    Q_OBJECT
public:
    using Kind = DeviceRegistry::Kind;

    explicit DevicesPage(QWidget *parent = nullptr);
    ~DevicesPage() override;

    DeviceSettings settingsFromUi() const;
    void uiFromSettings(const DeviceSettings &settings);
    // Checks, stores and applies the page's settings. False, with the reasons on the page and
    // the stored settings untouched, when the value is refused.
    bool save();
    void runTest(Kind kind);
    void showKind(Kind kind);

    DeviceSection *section(Kind kind) const;
    QLabel *statusLabel() const;
    QPushButton *saveButton() const;
    QListWidget *kindList() const;
    QLineEdit *labelKeyEdit(int number) const;       // 1 … 32
    QLineEdit *receiptHeaderEdit(int number) const;  // 1 … 4
    QLineEdit *receiptFooterEdit(int number) const;  // 1 … 2
    QLineEdit *displayLineEdit(const QString &which, int number) const; // "welcome", "bye", "closed"
    QCheckBox *hardwareFlowBox() const;
    QSpinBox *cardPrefixBox() const;

signals:
    // The page's settings were stored and the devices built again.
    void settingsApplied();

private:
    struct DisplayEdits
    {
        const char *which;
        QStringList DeviceSettings::*lines;
        QVector<QLineEdit *> edits;
    };

    void buildLabelKeyEdits();
    void showStatus(const QString &text);
    void setBusy(bool busy);
    void updateDisplayNote();
    void updateCardPrefixText();

    Ui::DevicesPage *ui;
    QVector<DeviceSection *> m_sections; // in the order of the kind list
    QVector<QLineEdit *> m_labelKeys;
    QVector<QLineEdit *> m_receiptHeader;
    QVector<QLineEdit *> m_receiptFooter;
    QVector<DisplayEdits> m_displayLines;
};
