/*
 * Drives the EcoLCD, CAS and Toledo scale drivers over a PtyPair pseudo-terminal, both as pushed
 * data and as pulled requests. Pushed bytes are written in chunks, and every scale_read signal is
 * recorded as a "net/tare" string, so the data tables state exactly which readings a split, noisy
 * or malformed stream must yield. For requestWeight, the answer comes from a background thread
 * while the driver blocks. Other cases cover a disabled scale, a dead line, a timeout,
 * testDevice's result codes and messages, and DeviceRegistry picking a driver from the scaleModel
 * setting. Weights are compared as integers, so "1.250kg" is 1250, and -1 marks an unknown net or
 * tare.
 */
#include "device/deviceregistry.h"
#include "device/iscaledevice.h"
#include "device/scalecaserjr.h"
#include "device/scaledlmtoledo8300.h"
#include "device/scaleinterecolcd.h"
#include "device/serialport.h"
#include "repository/rdtoresult.h"
#include "support/chunkfeed.h"
#include "support/ptypair.h"
#include "support/testsettings.h"

#include <QtTest>

#include <memory>
#include <thread>

using Chunks = QList<QByteArray>;
using Readings = QStringList; // "net/tare" per scale_read

namespace {

// Any model name other than "ecolcd" or "cas", a typo included, gets the Toledo driver, so the
// tables must spell those two exactly.
std::unique_ptr<BaseScale> makeScale(const QString &model, const QString &spec)
{
    if (model == QLatin1String("ecolcd"))
        return std::make_unique<ScaleInterEcoLcd>(spec);
    if (model == QLatin1String("cas"))
        return std::make_unique<ScaleCasERJr>(spec);
    return std::make_unique<ScaleDLMToledo8300>(spec);
}

// Answers a weight request from a background thread, chunk by chunk, while the driver blocks
// in requestWeight.
std::thread answerInChunks(PtyPair &pty, int requestBytes, const Chunks &chunks)
{
    // pty is captured by reference and chunks by value, so the caller must join the thread before
    // its PtyPair is destroyed.
    return std::thread([&pty, requestBytes, chunks] {
        // With requestBytes 0, as for CAS, the answer starts at once instead of after the driver's
        // request.
        if (requestBytes > 0)
            pty.waitForBytes(requestBytes);
        for (const QByteArray &chunk : chunks) {
            // The pause between writes makes each chunk likely to reach the driver as a separate
            // read rather than one merged block.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            pty.writeToDevice(chunk);
        }
    });
}

// The explicit length 35 keeps the trailing zero byte. Each line is 17 bytes ("NET:" or "TARE:"
// padded to 8, then "1.250kg" or "0.100kg", then CRLF), so 17 + 17 + 1 = 35, and left(17) ends
// exactly after the net line.
const QByteArray EcoFrame("NET:    1.250kg\r\nTARE:   0.100kg\r\n\0", 35);

} // namespace

class TestScales : public QObject
{
    Q_OBJECT

private slots:
    void pushedFrames_data();
    void pushedFrames();
    void endlessStreamIsBounded_data();
    void endlessStreamIsBounded();
    void ecoLcdBareNumber();
    void requestWeight_data();
    void requestWeight();
    void requestWeightWhileDisabled();
    void requestWeightWriteFails();
    void requestWeightTimesOut();
    void testDevice_data();
    void testDevice();
    void registry_data();
    void registry();
};

// Each row lists the chunks to write and the readings expected, in order. An empty Readings means
// the bytes must produce no signal at all.
void TestScales::pushedFrames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Readings>("readings");

    QTest::newRow("ecolcd frame") << "ecolcd" << Chunks{EcoFrame} << Readings{"1250/100"};
    // Offset 11 falls inside the value: left(11) is "NET:    1.2", so the driver must hold a
    // partial line across reads.
    QTest::newRow("ecolcd frame cut in two")
        << "ecolcd" << Chunks{EcoFrame.left(11), EcoFrame.mid(11)} << Readings{"1250/100"};
    QTest::newRow("ecolcd cut after the net line")
        << "ecolcd" << Chunks{EcoFrame.left(17), EcoFrame.mid(17)} << Readings{"1250/100"};
    QTest::newRow("ecolcd chunked at odd places")
        << "ecolcd" << Chunks{EcoFrame.left(3), EcoFrame.mid(3, 13), EcoFrame.mid(16, 1), EcoFrame.mid(17, 9), EcoFrame.mid(26)}
        << Readings{"1250/100"};
    QTest::newRow("ecolcd noise before a frame")
        << "ecolcd" << Chunks{QByteArray("\xff\x13zz\x00", 5) + EcoFrame} << Readings{"1250/100"};
    QTest::newRow("ecolcd noise line inside the frame's piece")
        << "ecolcd" << Chunks{QByteArray("\x7f\x7f~~\r\n") + EcoFrame} << Readings{"1250/100"};
    QTest::newRow("ecolcd without the zero byte")
        << "ecolcd" << Chunks{"NET:    2.000kg\r\nTARE:   0.000kg\r\n"} << Readings{"2000/0"};
    // When one chunk holds two complete frames, only the later reading is signalled. The next row,
    // with the same frames in separate chunks, expects one signal per frame.
    QTest::newRow("ecolcd two frames in one chunk: the latest")
        << "ecolcd" << Chunks{EcoFrame + QByteArray("NET:    0.750kg\r\nTARE:   0.050kg\r\n\0", 35)}
        << Readings{"750/50"};
    QTest::newRow("ecolcd frames in separate chunks")
        << "ecolcd" << Chunks{EcoFrame, QByteArray("NET:    0.750kg\r\nTARE:   0.050kg\r\n\0", 35)}
        << Readings{"1250/100", "750/50"};
    QTest::newRow("ecolcd upper-case unit")
        << "ecolcd" << Chunks{QByteArray("NET:    1.250KG\r\nTARE:   0.100Kg\r\n\0", 35)} << Readings{"1250/100"};
    // Length 34, because "-OVER-" is one byte shorter than "1.250kg".
    QTest::newRow("ecolcd non-numeric weight")
        << "ecolcd" << Chunks{QByteArray("NET:    -OVER-\r\nTARE:   0.100kg\r\n\0", 34)} << Readings{};
    QTest::newRow("ecolcd empty net")
        << "ecolcd" << Chunks{QByteArray("NET:    \r\nTARE:   0.100kg\r\n\0", 28)} << Readings{};
    // A net line alone gives no reading, even when the zero byte follows it.
    QTest::newRow("ecolcd a lone line") << "ecolcd" << Chunks{QByteArray("NET:    1.250kg\r\n\0", 18)} << Readings{};

    // A CAS line carries one value. An "S" line is expected to give net with tare -1, and an "S T"
    // line tare with net -1.
    QTest::newRow("cas net") << "cas" << Chunks{"S  1.250 kg\r\n"} << Readings{"1250/-1"};
    QTest::newRow("cas tare") << "cas" << Chunks{"S T-0.100 kg\r\n"} << Readings{"-1/100"};
    // "S 1.25kg" is ignored where "S  1.250 kg" is read, so the line's layout matters, not only
    // that it holds a number.
    QTest::newRow("cas short line ignored") << "cas" << Chunks{"S 1.25kg\r\n"} << Readings{};
    QTest::newRow("cas line without S ignored") << "cas" << Chunks{"U  1.250 kg\r\n"} << Readings{};
    QTest::newRow("cas split at odd places")
        << "cas" << Chunks{"S ", " 1.2", "50 k", "g\r", "\n"} << Readings{"1250/-1"};
    QTest::newRow("cas two lines in one chunk: the latest")
        << "cas" << Chunks{"S  1.250 kg\r\nS  1.300 kg\r\n"} << Readings{"1300/-1"};
    // The partial second line must be kept and completed by the following chunk, which gives a
    // second reading.
    QTest::newRow("cas frame and the start of the next")
        << "cas" << Chunks{"S  1.250 kg\r\nS  1.3", "00 kg\r\n"} << Readings{"1250/-1", "1300/-1"};
    QTest::newRow("cas noise before a frame")
        << "cas" << Chunks{"\xfe\xff\x01garbage\r\nS  0.500 kg\r\n"} << Readings{"500/-1"};
    QTest::newRow("cas garbage value") << "cas" << Chunks{"S  ERROR kg\r\n"} << Readings{};
    QTest::newRow("cas no line end yet") << "cas" << Chunks{"S  1.250 kg"} << Readings{};

    // The literal is split after "\x02" because a hex escape would otherwise swallow the following
    // digits "01".
    QTest::newRow("toledo weight") << "toledo" << Chunks{"\x02" "01.250\r"} << Readings{"1250/-1"};
    QTest::newRow("toledo kept until CR")
        << "toledo" << Chunks{"\x02" "01", ".2", "50", "\r"} << Readings{"1250/-1"};
    QTest::newRow("toledo no CR yet") << "toledo" << Chunks{"\x02" "01.250"} << Readings{};
    // A frame ended only by LF yields nothing. Only the later CR-ended frame counts.
    QTest::newRow("toledo LF is no frame end")
        << "toledo" << Chunks{"\x02" "01.250\n", "\x02" "01.260\r"} << Readings{"1260/-1"};
    QTest::newRow("toledo noise before STX")
        << "toledo" << Chunks{"\x11\x7f" "\x02" "02.000\r"} << Readings{"2000/-1"};
    QTest::newRow("toledo two frames, the latest")
        << "toledo" << Chunks{"\x02" "01.250\r\x02" "01.260\r"} << Readings{"1260/-1"};
    // Too short or non-numeric text between STX and CR yields nothing, as does text without STX.
    QTest::newRow("toledo short text ignored") << "toledo" << Chunks{"\x02" "?A\r"} << Readings{};
    QTest::newRow("toledo no STX ignored") << "toledo" << Chunks{"01.250\r"} << Readings{};
    QTest::newRow("toledo non-numeric") << "toledo" << Chunks{"\x02" "ABCDEF\r"} << Readings{};
}

// Records every scale_read as "net/tare" and compares the whole list, so an extra or a missing
// signal fails the row as well as a wrong value.
void TestScales::pushedFrames()
{
    QFETCH(QString, model);
    QFETCH(Chunks, chunks);
    QFETCH(Readings, readings);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    auto scale = makeScale(model, pty.deviceSpec(9600));
    QVERIFY(scale->openScale());
    Readings got;
    connect(scale.get(), &BaseScale::scale_read, this,
            [&got](int net, int tare) { got << QStringLiteral("%1/%2").arg(net).arg(tare); });
    feedChunks(pty, *scale, chunks);
    QCOMPARE(got, readings);
    scale->closeScale();
}

void TestScales::endlessStreamIsBounded_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("reading");
    // Each frame starts with its model's line end (zero byte, CRLF, CR), so the noise written
    // earlier is closed off before the real frame is parsed.
    QTest::newRow("ecolcd") << "ecolcd" << QByteArray(1, '\0') + EcoFrame << "1250/100";
    QTest::newRow("cas") << "cas" << QByteArray("\r\nS  1.250 kg\r\n") << "1250/-1";
    QTest::newRow("toledo") << "toledo" << QByteArray("\r\x02" "01.250\r") << "1250/-1";
}

// A peer that streams without ever ending a line must not make the driver grow without bound,
// and the first real frame after it still counts.
void TestScales::endlessStreamIsBounded()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, frame);
    QFETCH(QString, reading);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    auto scale = makeScale(model, pty.deviceSpec());
    QVERIFY(scale->openScale());
    Readings got;
    connect(scale.get(), &BaseScale::scale_read, this,
            [&got](int net, int tare) { got << QStringLiteral("%1/%2").arg(net).arg(tare); });
    // The port_read counter tells when the driver has taken in every noise byte. The cast requires
    // the driver's port to be a SerialPort.
    auto *serial = dynamic_cast<SerialPort *>(scale->port());
    QVERIFY(serial);
    int delivered = 0;
    connect(serial, &SerialPort::port_read, this, [&delivered](QByteArray &bytes) { delivered += bytes.size(); });
    // 50 writes of 4000 'A' bytes, 200000 in all, with no line end for any of the three models.
    const QByteArray noise(4000, 'A');
    for (int i = 0; i < 50; ++i)
        QVERIFY(pty.writeToDevice(noise));
    // Only once the driver has taken all of it does its buffer size say anything.
    QTRY_COMPARE_WITH_TIMEOUT(delivered, 50 * noise.size(), 10000);
    int held = 0;
    if (auto *eco = qobject_cast<ScaleInterEcoLcd *>(scale.get()))
        held = eco->buffer().size();
    else if (auto *cas = qobject_cast<ScaleCasERJr *>(scale.get()))
        held = cas->pending().size();
    else
        held = qobject_cast<ScaleDLMToledo8300 *>(scale.get())->pending().size();
    // 200000 bytes were delivered, so at most 4096 held shows the driver drops old data rather
    // than piling it up.
    QVERIFY2(held <= 4096, qPrintable(QString::number(held)));
    // Noise alone must never produce a reading.
    QVERIFY(got.isEmpty());

    feedChunks(pty, *scale, {frame});
    QCOMPARE(got, Readings{reading});
}

// A number with no line end at all is the EcoLCD's plain answer: a net weight, tare 0, no signal.
void TestScales::ecoLcdBareNumber()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    ScaleInterEcoLcd scale(pty.deviceSpec());
    QVERIFY(scale.openScale());
    QSignalSpy spy(&scale, &BaseScale::scale_read);
    feedChunks(pty, scale, {"  1.250"});
    // "  1.250" is stored as net 1250 and tare 0, readable through net() and tare(), while the spy
    // stays at 0.
    QCOMPARE(scale.net(), 1250);
    QCOMPARE(scale.tare(), 0);
    QCOMPARE(spy.count(), 0);

    // Text that is no number is the start of a frame, not a weight of 0.
    scale.closeScale();
    // Closed and reopened before the second part. While the frame is incomplete, net() is expected
    // to read -1.
    QVERIFY(scale.openScale());
    feedChunks(pty, scale, {"NET:    1.2"});
    QCOMPARE(scale.net(), -1);
    feedChunks(pty, scale, {"50kg\r\nTARE:   0.100kg\r\n"});
    QCOMPARE(scale.net(), 1250);
    // Completing the frame in a second chunk sets net and emits exactly one signal.
    QCOMPARE(spy.count(), 1);
}

// request is the exact byte string the driver must write before waiting. It is empty for CAS,
// which must write nothing and read what the scale sends unasked.
void TestScales::requestWeight_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<Chunks>("answer");
    QTest::addColumn<int>("net");
    QTest::addColumn<int>("tare");

    QTest::newRow("ecolcd") << "ecolcd" << QByteArray("$") << Chunks{EcoFrame} << 1250 << 100;
    QTest::newRow("ecolcd answer in pieces")
        << "ecolcd" << QByteArray("$") << Chunks{EcoFrame.left(9), EcoFrame.mid(9, 15), EcoFrame.mid(24)} << 1250 << 100;
    QTest::newRow("toledo") << "toledo" << QByteArray("W") << Chunks{"\x02" "00.", "750\r"} << 750 << -1;
    // The first chunk starts with the tail of an earlier line, and the later values are split
    // across chunks. The driver must skip the fragment and join the split lines, each reading
    // 2500.
    QTest::newRow("cas sends on its own")
        << "cas" << QByteArray() << Chunks{"g\r\nS  2.5", "00 kg\r\nS  2.", "500 kg\r\n"} << 2500 << -1;
    // A frame without a weight ends the wait at once: true, with net and tare unknown.
    QTest::newRow("ecolcd overload")
        << "ecolcd" << QByteArray("$") << Chunks{QByteArray("NET:    -OVER-\r\nTARE:   0.000kg\r\n\0", 34)} << -1 << -1;
    QTest::newRow("toledo overload") << "toledo" << QByteArray("W") << Chunks{"\x02" "-OVER-\r"} << -1 << -1;
    QTest::newRow("cas overload") << "cas" << QByteArray() << Chunks{"S  -OVER- kg\r\n"} << -1 << -1;
    // Dashes count as a frame without a weight, just like -OVER-.
    QTest::newRow("cas dashes") << "cas" << QByteArray() << Chunks{"S  ------ kg\r\n"} << -1 << -1;
}

void TestScales::requestWeight()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, request);
    QFETCH(Chunks, answer);
    QFETCH(int, net);
    QFETCH(int, tare);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    auto scale = makeScale(model, pty.deviceSpec(9600));
    QSignalSpy pushed(scale.get(), &BaseScale::scale_read);
    // Started before requestWeight, which blocks. The thread holds its answer until request.size()
    // bytes have been written.
    std::thread peer = answerInChunks(pty, request.size(), answer);
    // Both outputs start at -7, so a value left unwritten can be told apart from the -1 a driver
    // writes for unknown.
    int gotNet = -7;
    int gotTare = -7;
    const bool ok = scale->requestWeight(gotNet, gotTare);
    // Joined before any check, because an early return from a failing QVERIFY would destroy a
    // joinable std::thread, which calls std::terminate.
    peer.join();
    QVERIFY(ok);
    QCOMPARE(gotNet, net);
    QCOMPARE(gotTare, tare);
    // received() must equal request exactly, so the CAS driver may not write even one byte.
    QCOMPARE(pty.received(), request);
    QCOMPARE(pushed.count(), 0); // a pulled reading is not pushed as well
}

void TestScales::requestWeightWhileDisabled()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    ScaleInterEcoLcd scale(pty.deviceSpec());
    // Checked first, so the refusals below come from setEnabled(false) alone.
    QVERIFY(scale.isAvailable());
    scale.setEnabled(false);
    QVERIFY(!scale.openScale());
    int net = 5;
    int tare = 5;
    QVERIFY(!scale.requestWeight(net, tare));
    QCOMPARE(net, 5);
    // Nothing is written to the line within 100 ms while the scale is disabled.
    QCOMPARE(pty.waitForQuiet(100), QByteArray());
    scale.setEnabled(true);
    QVERIFY(scale.openScale());
}

// The request cannot be written: no reading can come, so it must not report one.
void TestScales::requestWeightWriteFails()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    ScaleDLMToledo8300 scale(pty.deviceSpec());
    QVERIFY(scale.openScale());
    pty.stop(); // the scale's line goes dead while the port is open
    int net = 5;
    int tare = 5;
    // Failure must leave both outputs at 5, the values the caller put in.
    QVERIFY(!scale.requestWeight(net, tare));
    QCOMPARE(net, 5);
    QCOMPARE(tare, 5);
}

void TestScales::requestWeightTimesOut()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    ScaleInterEcoLcd scale(pty.deviceSpec());
    // No openScale call precedes the request, as in requestWeight. The reply holds an empty net
    // line, so the wait must end by timeout with false and net() still -1.
    pty.addReply("$", "NET:    \r\n"); // an answer, but no weight in it
    int net = 5;
    int tare = 5;
    QVERIFY(!scale.requestWeight(net, tare));
    QCOMPARE(net, 5);
    QCOMPARE(scale.net(), -1);
}

// The rows expect code -1 with an empty message when a reading is taken, -9902 when the spec can't
// be used or opened, and -9799 when the scale is silent or answers without a weight.
void TestScales::testDevice_data()
{
    QTest::addColumn<QString>("spec"); // "<pty>" stands for the pseudo-terminal
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("info");

    QTest::newRow("reading") << "<pty>" << EcoFrame << -1 << "" << "Ölçülen değerler: Net=1250 , Dara=100";
    QTest::newRow("no port letter") << "X1" << QByteArray() << -9902 << "Port geçişi yapılamadı X1" << "";
    QTest::newRow("empty spec") << "" << QByteArray() << -9902 << "Port geçişi yapılamadı " << "";
    // The system's error text is expected in info, apart from message.
    QTest::newRow("missing line") << "S/nonexistent/ttyVX9" << QByteArray() << -9902
                                  << "Can't open S/nonexistent/ttyVX9" << "No such file or directory";
    QTest::newRow("silent scale") << "<pty>" << QByteArray() << -9799 << "Zaman Aşımı" << "";
    // An overloaded or unsettled scale answers at once, just without a weight.
    QTest::newRow("overload") << "<pty>" << QByteArray("NET:    -OVER-\r\nTARE:   0.000kg\r\n\0", 34) << -9799
                              << "Değer Okunamadı" << "";
    QTest::newRow("dashes") << "<pty>" << QByteArray("NET:    ------\r\nTARE:   ------\r\n\0", 34) << -9799
                            << "Değer Okunamadı" << "";
}

void TestScales::testDevice()
{
    QFETCH(QString, spec);
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, info);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    if (!reply.isEmpty())
        pty.addReply("$", reply);
    if (spec == QLatin1String("<pty>"))
        spec = pty.deviceSpec();
    // Built with the dummy spec "X". The rows expect testDevice to use the spec passed to it.
    ScaleInterEcoLcd scale(QStringLiteral("X"));
    // testDevice hands back a heap result that the caller owns. unique_ptr deletes it even when a
    // later check returns early.
    std::unique_ptr<RDtoResult> result(scale.testDevice(spec, false));
    QVERIFY(result);
    QCOMPARE(result->code, code);
    QCOMPARE(result->message, message);
    QCOMPARE(result->info, info);
}

void TestScales::registry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className"); // empty: no scale
    // Model names match case-sensitively, so "cas_erjr" in the table below gets no scale.
    QTest::newRow("inter") << "INTER_ECOLCD" << "ScaleInterEcoLcd";
    QTest::newRow("cas") << "CAS_ERJR" << "ScaleCasERJr";
    QTest::newRow("toledo") << "DL_MTOLEDO8300" << "ScaleDLMToledo8300";
    QTest::newRow("lower case") << "cas_erjr" << "";
    QTest::newRow("unset") << "" << "";
}

void TestScales::registry()
{
    QFETCH(QString, model);
    QFETCH(QString, className);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    TestSettings settings;
    if (!model.isEmpty())
        settings.set(QStringLiteral("scaleModel"), model);
    // The port is always set, so only scaleModel decides whether a scale exists.
    settings.set(QStringLiteral("scalePort"), pty.deviceSpec());
    IScaleDevice *scale = DeviceRegistry::scale();
    QCOMPARE(DeviceRegistry::hasScale(), !className.isEmpty());
    if (className.isEmpty()) {
        QVERIFY(!scale);
    } else {
        // The class name proves which driver was built. The next line shows repeated calls return
        // the same instance, and portSpec() is expected to equal deviceSpec() without its first
        // character.
        QCOMPARE(QString::fromLatin1(scale->metaObject()->className()), className);
        QCOMPARE(DeviceRegistry::scale(), scale);
        // Built with the port from "scalePort".
        QCOMPARE(scale->portSpec(), pty.deviceSpec().mid(1));
    }
    // releaseAll drops the instance so the next row starts with no scale. hasScale must then be
    // false.
    DeviceRegistry::releaseAll();
    QVERIFY(!DeviceRegistry::hasScale());
}

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
