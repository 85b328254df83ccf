#pragma once

#include "device/deviceregistry.h"
#include "setup/portspec.h"

#include <QWidget>

class PortSpecEdit;
class QComboBox;
class QLabel;
class QPushButton;
class RDtoResult;

namespace Ui {
class DeviceSection;
}

// One kind of device on the devices page: its model (the registry's model keys with readable
// names, plus "Yok"), its port when it has one of its own, the printer's width, and the "Test"
// button with the last result. It converts between fields and values and emits; the page acts.
class DeviceSection : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceSection(QWidget *parent = nullptr);
    ~DeviceSection() override;

    // Fills the model list and shows what the kind has (port, notes, width).
    void setKind(DeviceRegistry::Kind kind);
    DeviceRegistry::Kind kind() const { return m_kind; }

    // The chosen model key; empty for "Yok".
    QString model() const;
    // A key the registry does not know is kept as a choice of its own.
    void setModel(const QString &key);
    PortSpec port() const;
    void setPort(const PortSpec &spec);

    void showTesting();
    void showResult(const RDtoResult &result);
    void setTestEnabled(bool enabled);

    QComboBox *modelBox() const;
    PortSpecEdit *portEdit() const;
    QPushButton *testButton() const;
    QLabel *resultLabel() const;

signals:
    void testRequested(DeviceRegistry::Kind kind);
    void edited();

private:
    void showModelDetails();

    Ui::DeviceSection *ui;
    DeviceRegistry::Kind m_kind = DeviceRegistry::Kind::Printer;
    QVector<DeviceRegistry::Model> m_models;
};
