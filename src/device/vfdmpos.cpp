/*
 * Drives an MPOS pole display that caches what it last showed. showLines compares the new text
 * with the cached lines, clears and rewrites only the rows that changed, and fits each row to
 * m_displayWidth. That width comes from status replies gathered in readData. When a complete
 * 13-byte reply is in, takeStatus decodes it, and its model byte chooses the line count, the width
 * and the geometry bytes.
 */
#include "device/vfdmpos.h"

VFDMPos::VFDMPos(const QString &portSpec, QObject *parent) : BaseVfd(parent)
{
    startUp(portSpec, false, startUpChain());
}

const BaseVfd::CommandList &VFDMPos::startUpChain()
{
    static const CommandList chain = {
        {QStringLiteral("INIT"), QByteArray("\x1b\x49")},
        {QStringLiteral("STATUS"), QByteArray("\x1b\x53")},
    };
    return chain;
}

void VFDMPos::showLines(const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return;
    const bool changed1 = line1 != m_lastLine1;
    const bool changed2 = line2 != m_lastLine2;
    // Which clear command goes out depends on which rows changed; when neither changed, nothing is
    // cleared or sent and the port is only opened and closed.
    if (changed1 && changed2)
        writeCommand(0x1B49, QStringLiteral("CLEAR"));
    else if (changed1)
        writeCommand(0x1B4301, QStringLiteral("CLEAR"));
    else if (changed2)
        writeCommand(0x1B4302, QStringLiteral("CLEAR"));

    const auto send = [this](int row, const QString &text, QString &cache) {
        const QByteArray line = foldedLine(text, m_displayWidth);
        QByteArray frame("\x1b\x52");
        frame += char(row);
        frame += "\x1b\x57";
        frame += char(line.size());
        frame += '\x01';
        frame += line;
        // Cached only once on the glass, so a failed write is repeated by the next call.
        if (writeBytes(frame, QStringLiteral("LINE")))
            cache = text;
    };
    if (changed1)
        send(1, line1, m_lastLine1);
    if (changed2)
        send(2, line2, m_lastLine2);
    closePort();
}

void VFDMPos::setMode(int a, int b)
{
    if (!openPort())
        return;
    QByteArray command("\x1b\x44");
    command += char(a & 0xff);
    command += char(b & 0xff);
    writeBytes(command, QStringLiteral("MODE"));
    closePort();
}

void VFDMPos::readData(QByteArray &data)
{
    if (data.isEmpty())
        return;
    // An escape byte at the start of a chunk begins a new reply, dropping any partial one
    // collected before.
    if (data.at(0) == '\x1b')
        m_readBuffer.clear();
    m_readBuffer += data;
    // Chunks add up: 8 then 5 bytes make a 13-byte reply, while 8 then 6 make 14 and are thrown
    // away.
    if (m_readBuffer.size() == StatusReplySize) {
        takeStatus(m_readBuffer);
        m_readBuffer.clear();
    } else if (m_readBuffer.size() > StatusReplySize) {
        m_readBuffer.clear(); // not a status reply: wait for the next one
    }
}

void VFDMPos::takeStatus(const QByteArray &reply)
{
    // The fourth byte is the model; values outside the cases leave the earlier line count, width
    // and geometry in place.
    m_model = quint8(reply.at(3));
    switch (m_model) {
    case 5:
    case 9:
        m_lineCount = 2;
        m_displayWidth = 20;
        m_geometry = QByteArray("\xff\x05\x00", 3);
        break;
    case 6:
        m_lineCount = 2;
        m_displayWidth = 24;
        m_geometry = QByteArray("\x7f\x08\x00", 3);
        break;
    case 7:
        m_lineCount = 4;
        m_displayWidth = 20;
        m_geometry = QByteArray("\xff\x05\x00", 3);
        break;
    case 8:
        m_lineCount = 4;
        m_displayWidth = 15;
        m_geometry = QByteArray("\xff\x10\x00", 3);
        break;
    default:
        break;
    }
}

QString VFDMPos::testSequence()
{
    if (!writeCommand(0x1B49, QStringLiteral("INIT")))
        return QString();
    return tr("Kapatma Sinyali başarıyla gönderildi. Port : %1");
}
