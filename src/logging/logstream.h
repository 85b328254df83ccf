/*
 * Streams the items of one log statement into a QString owned by LogStatement. Strings go through
 * appendString, which quotes them unless noquote() is set; bool, char, integer and floating values
 * are formatted here; any other type goes through QDebug into a temporary string and is appended
 * raw. After each item a blank follows while space() is on; the quote and space switches hold for
 * the rest of the statement.
 */
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <type_traits>

namespace vxlog {

// Collects the items of one log statement the way QDebug writes them (blank-separated, strings
// in double quotes), without QDebug's per-statement text stream: the common item types are
// appended directly and everything else goes through QDebug.
class LogStream
{
public:
    explicit LogStream(QString *text) : m_text(text) {}

    LogStream &operator<<(const char *text) { appendLiteral(text); return *this; }
    LogStream &operator<<(const QString &text) { appendString(text); return *this; }
    // Latin-1, view and ref texts are copied into a QString and then quoted like any string.
    LogStream &operator<<(QLatin1String text) { appendString(QString(text)); return *this; }
    LogStream &operator<<(QStringView text) { appendString(text.toString()); return *this; }
    LogStream &operator<<(const QStringRef &text) { appendString(text.toString()); return *this; }
    // The bytes are read as Latin-1, one character per byte, and quoted like a string.
    LogStream &operator<<(const QByteArray &bytes) { appendString(QString::fromLatin1(bytes)); return *this; }
    // A QChar is quoted with single quotes, the way QDebug writes characters.
    LogStream &operator<<(QChar c) { appendQuoted(QString(c), QLatin1Char('\'')); return *this; }

    template <typename T>
    LogStream &operator<<(const T &value)
    {
        // bool is tested before the integral branch because it is integral too; it is written as
        // true or false, not as 1 or 0.
        if constexpr (std::is_same_v<T, bool>) {
            appendRaw(value ? QStringLiteral("true") : QStringLiteral("false"));
        } else if constexpr (std::is_same_v<T, char>) {
            // char is written as its character, not as a number, and without quotes.
            appendRaw(QString(QLatin1Char(value)));
        } else if constexpr (std::is_integral_v<T>) {
            appendInteger(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            appendRaw(QString::number(double(value), 'g', std::is_same_v<T, float> ? 6 : 6));
        } else {
            // QDebug writes into item with nospace(), so only this stream adds the separating
            // blank.
            QString item;
            QDebug debug(&item);
            // noquote() on this stream carries over to the QDebug output.
            if (!m_quote)
                debug.noquote();
            debug.nospace() << value;
            appendRaw(item);
        }
        return *this;
    }

    // The QDebug switches that statements use.
    LogStream &noquote() { m_quote = false; return *this; }
    LogStream &quote() { m_quote = true; return *this; }
    LogStream &nospace() { m_space = false; return *this; }
    LogStream &space() { m_space = true; return *this; }

private:
    void appendRaw(const QString &item)
    {
        *m_text += item;
        if (m_space)
            *m_text += QLatin1Char(' ');
    }
    void appendString(const QString &text)
    {
        if (m_quote)
            appendQuoted(text, QLatin1Char('"'));
        else
            appendRaw(text);
    }
    void appendQuoted(const QString &text, QLatin1Char quote);
    void appendLiteral(const char *text);

    // Digits straight into the text: no temporary string for the most common item.
    template <typename T>
    void appendInteger(T value)
    {
        // 24 places hold the 20 digits of the largest 64-bit value.
        char digits[24];
        int n = 0;
        using U = std::make_unsigned_t<T>;
        // Negating in the unsigned type keeps the lowest value exact: for a signed 8-bit -128, 0 -
        // 128 wraps to 128.
        U magnitude = value < 0 ? U(0) - U(value) : U(value);
        do {
            digits[n++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        // The sign goes before the digits, which were stored lowest first.
        if (value < 0)
            *m_text += QLatin1Char('-');
        while (n > 0)
            *m_text += QLatin1Char(digits[--n]);
        if (m_space)
            *m_text += QLatin1Char(' ');
    }

    QString *m_text;
    bool m_quote = true;
    bool m_space = true;
};

} // namespace vxlog
