#pragma once

#include "setup/portspec.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace Ui {
class PortSpecEdit;
}

// Edits one port spec: the transport, then for a serial line this machine's ports (with their
// descriptions) or any typed name and the baud rate, for TCP the host and port, for Bluetooth
// the address. It only converts between the fields and a PortSpec; checking is the value's.
class PortSpecEdit : public QWidget
{
    Q_OBJECT
public:
    explicit PortSpecEdit(QWidget *parent = nullptr);
    ~PortSpecEdit() override;

    PortSpec spec() const;
    void setSpec(const PortSpec &spec);
    // Lists the serial ports of this machine again (a USB adapter may have been plugged in).
    void refreshSerialPorts();

    QComboBox *transportBox() const;
    QComboBox *serialPortBox() const;
    QComboBox *baudBox() const;
    QLineEdit *hostEdit() const;
    QLineEdit *tcpPortEdit() const;
    QLineEdit *addressEdit() const;

signals:
    // Any field changed by the user or by setSpec.
    void edited();

private:
    void showTransport(int index);
    void serialPortChosen(int index);

    Ui::PortSpecEdit *ui;
    QString m_otherText;
};
