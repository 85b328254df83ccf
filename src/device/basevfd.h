#pragma once

#include "device/ivfddevice.h"

#include <QVector>

// Shared part of the customer display drivers: the enabled switch, start-up and test command
// chains written as data, the texts of welcome/bye/closed and the item lines. Each model keeps
// its own showLines.
class BaseVfd : public IVfdDevice
{
    Q_OBJECT
public:
    // One command of a start-up or test chain.
    struct Command
    {
        QString label;
        QByteArray bytes;
        bool evenAfterFailure = false; // sent even when the command before it failed
    };
    using CommandList = QVector<Command>;

    static constexpr int PortTimeoutMs = 3000;
    static constexpr int LineWidth = 20;

    explicit BaseVfd(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }

    void showWelcome() override;
    void showItem(bool toOperator, const QString &name, const QString &quantity, const QString &unit, int,
                  const QString &amount, int) override;
    void showRateLine(bool toOperator, const QString &name, const QString &rate, const QString &label,
                      const QString &amount, int, int) override;
    void showBye() override;
    void showClosed() override;
    void showSubtotal(int) override {}
    void showPaymentInProgress(int, int, int) override {}
    void showTotals(int, int) override {}
    void showOperatorLines(const QString &, const QString &) override {}
    void setMode(int a, int b) override;
    void setEnabled(bool on) override { m_enabled = on; }
    RDtoResult *testDevice(const QString &portSpec, bool hwFlow) override;

    // The two lines of showItem and showRateLine (20 characters each unless a value is longer).
    static QString itemLine1(const QString &name);
    static QString itemLine2(const QString &quantity, const QString &unit, const QString &amount);
    static QString rateLine2(const QString &rate, const QString &label, const QString &amount, bool spaced);
    // A line in code page 857, cut at the first zero byte, control bytes blanked, centred to 20 bytes.
    static QByteArray codePageLine(const QString &text);
    // The bytes with every control byte (below 0x20, and 0x7F) turned into a blank.
    static QByteArray blankControls(QByteArray bytes);
    // A line folded to ASCII, control bytes blanked, centred to width.
    static QByteArray foldedLine(const QString &text, int width = LineWidth);

public slots:
    void readData(QByteArray &data) override;

protected:
    // Attach the port (an empty spec reads "vfdPort"), open it and send the start-up chain.
    bool startUp(const QString &portSpec, bool hwFlow, const CommandList &chain);
    // Writes each command only while the ones before it were written; true when all were.
    bool runChain(const CommandList &chain);
    // Sends the model's test bytes; returns the success text (with %1 for the port), or empty
    // when the bytes could not be written.
    virtual QString testSequence() = 0;
    virtual void showTestLines();
    static QString setting(const char *key);
    static QString successText();

    bool m_enabled = true;
    QByteArray m_readBuffer;
};
