/*
 * Holds one PortSpec in widgets: the transport combo's index selects the matching page of a
 * stacked widget, and each transport has its own fields. setSpec fills every field whatever the
 * transport, so switching transports in the combo keeps the other values. spec() reads all fields
 * back trimmed, with the transport taken from the combo. The Other entry appears in the combo only
 * while the last loaded spec was of that kind, and its text travels unchanged in m_otherText. Any
 * field change or transport switch emits edited().
 */
#include "setup/portspecedit.h"
#include "ui_portspecedit.h"

#include <QSerialPortInfo>

namespace {

// Positions of the transport list and of the stacked field pages.
enum TransportIndex { NoneIndex, SerialIndex, TcpIndex, BluetoothIndex, OtherIndex };

// The order must match TransportIndex, the combo's items and the stacked pages.
const PortSpec::Transport Transports[] = {PortSpec::Transport::None, PortSpec::Transport::Serial,
                                          PortSpec::Transport::Tcp, PortSpec::Transport::Bluetooth,
                                          PortSpec::Transport::Other};

// A transport not in the table maps to NoneIndex.
int indexOf(PortSpec::Transport transport)
{
    for (int i = 0; i <= OtherIndex; ++i) {
        if (Transports[i] == transport)
            return i;
    }
    return NoneIndex;
}

} // namespace

PortSpecEdit::PortSpecEdit(QWidget *parent) : QWidget(parent), ui(new Ui::PortSpecEdit)
{
    ui->setupUi(this);
    // The baud box starts empty, so an untouched box means the port's default rate.
    ui->cbBaud->setCurrentText(QString());
    refreshSerialPorts();
    connect(ui->cbTransport, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PortSpecEdit::showTransport);
    connect(ui->cbSerialPort, QOverload<int>::of(&QComboBox::activated), this, &PortSpecEdit::serialPortChosen);
    connect(ui->cbSerialPort, &QComboBox::editTextChanged, this, &PortSpecEdit::edited);
    connect(ui->cbBaud, &QComboBox::editTextChanged, this, &PortSpecEdit::edited);
    for (QLineEdit *edit : {ui->leHost, ui->leTcpPort, ui->leAddress})
        connect(edit, &QLineEdit::textChanged, this, &PortSpecEdit::edited);
    // Called directly because the combo's signal does not fire for the index it already has.
    showTransport(NoneIndex);
}

PortSpecEdit::~PortSpecEdit()
{
    delete ui;
}

QComboBox *PortSpecEdit::transportBox() const { return ui->cbTransport; }
QComboBox *PortSpecEdit::serialPortBox() const { return ui->cbSerialPort; }
QComboBox *PortSpecEdit::baudBox() const { return ui->cbBaud; }
QLineEdit *PortSpecEdit::hostEdit() const { return ui->leHost; }
QLineEdit *PortSpecEdit::tcpPortEdit() const { return ui->leTcpPort; }
QLineEdit *PortSpecEdit::addressEdit() const { return ui->leAddress; }

void PortSpecEdit::refreshSerialPorts()
{
    // The typed text is kept across clear(), so a refresh does not lose a hand-typed port name.
    const QString typed = ui->cbSerialPort->currentText();
    ui->cbSerialPort->clear();
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        // The label falls back from description to manufacturer to the bare name, e.g. "ttyUSB0
        // (USB Serial)"; the item data holds only "ttyUSB0".
        const QString description = port.description().isEmpty() ? port.manufacturer() : port.description();
        const QString text = description.isEmpty() ? port.portName()
                                                   : QStringLiteral("%1 (%2)").arg(port.portName(), description);
        ui->cbSerialPort->addItem(text, port.portName());
    }
    // With no item selected, the edit text is the typed name rather than the first listed port.
    ui->cbSerialPort->setCurrentIndex(-1);
    ui->cbSerialPort->setEditText(typed);
}

void PortSpecEdit::serialPortChosen(int index)
{
    // The list shows descriptions; the spec takes the port's name.
    const QString name = ui->cbSerialPort->itemData(index).toString();
    if (!name.isEmpty())
        ui->cbSerialPort->setEditText(name);
}

void PortSpecEdit::showTransport(int index)
{
    ui->stkTransport->setCurrentIndex(index);
    emit edited();
}

PortSpec PortSpecEdit::spec() const
{
    PortSpec spec;
    // qBound turns an index of -1 (an empty combo) into None.
    spec.transport = Transports[qBound(0, ui->cbTransport->currentIndex(), int(OtherIndex))];
    spec.serialName = ui->cbSerialPort->currentText().trimmed();
    spec.baudRate = ui->cbBaud->currentText().trimmed();
    spec.host = ui->leHost->text().trimmed();
    spec.tcpPort = ui->leTcpPort->text().trimmed();
    spec.address = ui->leAddress->text().trimmed();
    spec.otherText = m_otherText;
    return spec;
}

void PortSpecEdit::setSpec(const PortSpec &spec)
{
    // A hand-written spec of another kind is offered as a choice of its own, so it survives.
    m_otherText = spec.otherText;
    if (spec.transport == PortSpec::Transport::Other) {
        // The count check adds the entry only once across repeated loads.
        if (ui->cbTransport->count() <= OtherIndex)
            ui->cbTransport->addItem(tr("Elle yazılmış"));
        ui->lbOther->setText(spec.otherText);
    } else if (ui->cbTransport->count() > OtherIndex) {
        // Removed when a spec of any other kind is loaded, so Other cannot be picked without text
        // to go with it.
        ui->cbTransport->removeItem(OtherIndex);
    }
    // Clearing the index first makes the edit show the spec's value rather than a listed item.
    ui->cbSerialPort->setCurrentIndex(-1);
    ui->cbSerialPort->setEditText(spec.serialName);
    ui->cbBaud->setCurrentIndex(-1);
    ui->cbBaud->setEditText(spec.baudRate);
    ui->leHost->setText(spec.host);
    ui->leTcpPort->setText(spec.tcpPort);
    ui->leAddress->setText(spec.address);
    ui->cbTransport->setCurrentIndex(indexOf(spec.transport));
    // Called explicitly because setCurrentIndex emits nothing when the index is unchanged, which
    // would skip the stack update and edited().
    showTransport(ui->cbTransport->currentIndex());
}
