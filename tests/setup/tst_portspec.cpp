/*
 * Checks PortSpec, the text form of a device connection: a one-letter transport prefix followed by
 * its fields. parse builds a spec from that text, text() writes it back, and problem() describes
 * bad fields. Every parsed spec must report no problem. It must also parse back from its own text
 * into an equal value, so parse and text() have to stay inverses of each other.
 */
#include "setup/portspec.h"

#include <QtTest>

// Registering both types lets QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(PortSpec)
Q_DECLARE_METATYPE(PortSpec::Transport)

class TestPortSpec : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void problems_data();
    void problems();
};

void TestPortSpec::parse_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<PortSpec::Transport>("transport");
    QTest::addColumn<QStringList>("fields"); // name/host/address, then baud or TCP port
    QTest::addColumn<QString>("written");    // text() of the parsed spec

    using T = PortSpec::Transport;
    // An empty string parses to None and writes back as empty.
    QTest::newRow("empty") << "" << T::None << QStringList{"", ""} << "";
    // A serial spec is the port name, then a bar and the baud rate. The baud part may be left out,
    // as the next row shows.
    QTest::newRow("serial with baud") << "SttyS3|9600" << T::Serial << QStringList{"ttyS3", "9600"} << "SttyS3|9600";
    QTest::newRow("serial path without baud") << "S/dev/ttyUSB0" << T::Serial << QStringList{"/dev/ttyUSB0", ""}
                                              << "S/dev/ttyUSB0";
    QTest::newRow("tcp with port") << "T192.168.1.50;9100" << T::Tcp << QStringList{"192.168.1.50", "9100"}
                                   << "T192.168.1.50;9100";
    // A colon between host and port is accepted but written back as a semicolon, so the round trip
    // compares the normalised form.
    QTest::newRow("tcp written with a colon") << "Tprinter.local:9100" << T::Tcp
                                              << QStringList{"printer.local", "9100"} << "Tprinter.local;9100";
    QTest::newRow("tcp host alone") << "Tprinter" << T::Tcp << QStringList{"printer", ""} << "Tprinter";
    // The hex letters of a Bluetooth address come out upper-cased.
    QTest::newRow("bluetooth") << "B00:11:22:aa:bb:cc" << T::Bluetooth << QStringList{"00:11:22:aa:bb:cc", ""}
                               << "B00:11:22:AA:BB:CC";
    // A prefix other than S, T or B gives Other with empty fields. The whole text is kept and
    // written back unchanged.
    QTest::newRow("raw device kept as it is") << "P/dev/lp0" << T::Other << QStringList{"", ""} << "P/dev/lp0";
}

void TestPortSpec::parse()
{
    QFETCH(QString, spec);
    QFETCH(PortSpec::Transport, transport);
    QFETCH(QStringList, fields);
    QFETCH(QString, written);

    const PortSpec parsed = PortSpec::parse(spec);
    QCOMPARE(parsed.transport, transport);
    // Only the fields that belong to the transport are compared. None and Other rows carry empty
    // placeholders.
    switch (transport) {
    case PortSpec::Transport::Serial:
        QCOMPARE(QStringList({parsed.serialName, parsed.baudRate}), fields);
        break;
    case PortSpec::Transport::Tcp:
        QCOMPARE(QStringList({parsed.host, parsed.tcpPort}), fields);
        break;
    case PortSpec::Transport::Bluetooth:
        QCOMPARE(parsed.address, fields.first());
        break;
    default:
        break;
    }
    QCOMPARE(parsed.text(), written);
    QVERIFY(parsed.problem().isEmpty());
    // Reparsing text() must give an equal spec. The colon form and lower-case addresses converge
    // here.
    QCOMPARE(PortSpec::parse(parsed.text()), parsed);
}

void TestPortSpec::problems_data()
{
    QTest::addColumn<PortSpec>("spec");
    QTest::addColumn<QString>("problem"); // a part of the message; empty: usable

    // The baud rate must be a positive number below some upper limit. Letters, zero, a negative
    // value and 99999999 are all refused.
    QTest::newRow("baud rate not a number") << PortSpec::serial("ttyS0", "96OO") << "baud hızı";
    QTest::newRow("baud rate zero") << PortSpec::serial("ttyS0", "0") << "baud hızı";
    QTest::newRow("baud rate negative") << PortSpec::serial("ttyS0", "-9600") << "baud hızı";
    QTest::newRow("baud rate too high") << PortSpec::serial("ttyS0", "99999999") << "baud hızı";
    QTest::newRow("serial port missing") << PortSpec::serial("", "9600") << "seri port seçilmedi";
    // A bar in the name is refused because the text form uses it to separate the baud rate. This
    // spec gives no baud rate.
    QTest::newRow("bar in the port name") << PortSpec::serial("ttyS0|x") << "\"|\"";
    QTest::newRow("serial usable") << PortSpec::serial("/dev/ttyUSB0", "115200") << "";
    // The TCP port must be 1 to 65535, while an empty port is accepted, as the default port row
    // shows.
    QTest::newRow("tcp port zero") << PortSpec::tcp("10.0.0.5", "0") << "TCP portu";
    QTest::newRow("tcp port above 65535") << PortSpec::tcp("10.0.0.5", "65536") << "TCP portu";
    QTest::newRow("tcp port not a number") << PortSpec::tcp("10.0.0.5", "91OO") << "TCP portu";
    QTest::newRow("tcp host missing") << PortSpec::tcp("", "9100") << "sunucu adı ya da IP adresi";
    // A blank inside the host name is refused, though a missing host gives a different message.
    QTest::newRow("tcp host with a blank") << PortSpec::tcp("my printer", "9100") << "sunucu adı geçersiz";
    QTest::newRow("tcp highest port") << PortSpec::tcp("printer.local", "65535") << "";
    QTest::newRow("tcp default port") << PortSpec::tcp("printer.local", "") << "";
    // A Bluetooth address needs six colon-separated hex pairs. Five pairs, a non-hex pair and
    // dashes are each rejected.
    QTest::newRow("bluetooth too short") << PortSpec::bluetooth("00:11:22:33:44") << "Bluetooth adresi";
    QTest::newRow("bluetooth not hexadecimal") << PortSpec::bluetooth("00:11:22:33:44:GG") << "Bluetooth adresi";
    QTest::newRow("bluetooth with dashes") << PortSpec::bluetooth("00-11-22-33-44-55") << "Bluetooth adresi";
    QTest::newRow("bluetooth usable") << PortSpec::bluetooth("00:1a:7d:da:71:13") << "";
    QTest::newRow("none") << PortSpec() << "";
}

void TestPortSpec::problems()
{
    QFETCH(PortSpec, spec);
    QFETCH(QString, problem);
    // An empty expectation means problem() must be empty. Otherwise only part of the message has
    // to match.
    if (problem.isEmpty())
        QCOMPARE(spec.problem(), QString());
    else
        QVERIFY2(spec.problem().contains(problem), qPrintable(spec.problem()));
}

QTEST_MAIN(TestPortSpec)
#include "tst_portspec.moc"
